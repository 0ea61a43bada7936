// Pictures of each of the town's pieces at play in its yard, for looking at: the rats, the sewer walls and the
// hive, the fire walls, the mine and the tentacle on the flood, the serpent risen, and the mimic's car riding.
#include "content/town/mimic/mimic.hpp"
#include "core/globals.hpp"
#include "town_shots.hpp"

namespace {

using town_test::TownShots;

TEST_F(TownShots, EachPieceAtPlayInTheYard)
{
    enter("room_town_yard", 10);
    constexpr double ground = 272, bridge = 256;
    put(560, ground);
    shoot("yard_rats", 150);
    put(700, ground);
    shoot("yard_sewer_walls", 140);
    put(980, ground);
    shoot("yard_fire_wall", 60);
    enter("room_town_yard", 10); // afresh for the flood
    put(1540, bridge);
    shoot("yard_mine", 90);
    put(1200, bridge);
    shoot("yard_tentacle", 160);
    put(1352, bridge);
    shoot("yard_serpent_rising", 190);
    shoot("yard_serpent", 260);
    enter("room_town_yard", 10); // and for the car, whose view its doors give
    g::view_l = 2064, g::view_r = 2448, g::view_top = 56, g::view_bot = 272;
    put(2200, ground);
    shoot("yard_car_waiting", 120);
    rt::first<mimic_chest_closed>()->deliver(0, 0);
    shoot("yard_mimic_waking", 120);
    shoot("yard_car_riding", 200);
    shoot("yard_mimic", 700);
}

} // namespace
