// The graveyard's monster yard: its statue and its boneguards wake a few seconds after the yard opens, as an
// arena of the graveyard would wake them.
#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "runtime/world.hpp"

MK_PRESET(death_knight_inactive, yard_knight_statue) { self.timers[bone_appear::waking] = 300; }
MK_PRESET(boneguard_mh_appear, yard_boneguard_1) { self.timers[bone_appear::waking] = 240; }
MK_PRESET(boneguard_h_appear, yard_boneguard_2) { self.timers[bone_appear::waking] = 260; }
