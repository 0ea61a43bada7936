// The graveyard's yard: its bursting coffin rises a second after the yard opens, one floor fire runs two
// seconds behind the other, the green fire column burns from the start
// and the putrid coffin rises a second and a half in.
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/monsters/putrid_coffin.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "runtime/world.hpp"

MK_PRESET(zombie_coffin1_appear, grave_yard_bursting_coffin) { self.timers[monster_appear::wake] = 60; }
MK_PRESET(grave_floor_fire, grave_yard_late_fire) { self.timer_start = 120; }
MK_PRESET(grave_green_fire, grave_yard_green_fire) { self.active = true; }
MK_PRESET(putrid_coffin_appear, grave_yard_putrid_coffin) { self.timers[monster_appear::wake] = 90; }
