// The warlock's sepulchre: its one door, which leads on to the Sepulcher proper once he has risen, and where
// each jar's flame goes, around his head on the dais.
#include "heroes/unlock/unlock_scenes.hpp"
#include "world/door_table.hpp"

namespace {
using namespace world;

const DoorTable doors{
    room_exit("warlock_unlock_door_exit", {}, "room_graveyard3"),
};

// The figure stands on the dais at (608, 272): the flames ring his head, the middle one over it.
constexpr double head_x = 608, head_y = 244;
} // namespace

MK_PRESET(war_unlock_jar, warlock_unlock_jar1)
{
    self.flame_dest_x = head_x - 20;
    self.flame_dest_y = head_y;
}
MK_PRESET(war_unlock_jar, warlock_unlock_jar2)
{
    self.flame_dest_x = head_x;
    self.flame_dest_y = head_y - 12;
}
MK_PRESET(war_unlock_jar, warlock_unlock_jar3)
{
    self.flame_dest_x = head_x + 20;
    self.flame_dest_y = head_y;
}
