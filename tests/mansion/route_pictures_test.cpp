// Pictures along the route through both levels, for looking at: the garden by night stretch by stretch, the
// laboratory, the court in its fight, the cellars, the halls and stairwell, the gallery behind its ghost wall,
// the one-screen rooms, the kitchen ablaze, the roof walk and the way to the generator room with both of its
// arenas, and the surgery before the scientist. Written into mansion_shots/ in the
// folder the test runs in.
#include "content/mansion/levels/mansion2_fires.hpp"
#include "core/global_stats.hpp"
#include "core/music.hpp"
#include "world/world_fixture.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Spot {
    const char* room;
    const char* name;
    double x, feet;
    std::vector<double> view; // top, bottom, left, right
    int steps = 90;
};

class RoutePictures : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        g::global_stats[core::first_loot_seen] = 1;
        std::filesystem::create_directories("mansion_shots");
    }
    void shoot(const std::string& name) { h.screenshot("mansion_shots/" + name + ".png", 2); }
};

TEST_F(RoutePictures, AlongTheRoute)
{
    const Spot spots[] = {
        {"room_mansion1", "m1_gate", 64, 576, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_garden_wall", 330, 592, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_past_the_wall", 560, 592, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_glasshouse", 1060, 576, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_glasshouse_roof", 1200, 432, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_terraces", 1440, 560, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_oaks", 1700, 592, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_dead_oak", 2000, 592, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_well", 2200, 592, {0, 656, 0, 3856}},
        {"room_mansion1", "m1_court", 2420, 592, {0, 656, 0, 2704}, 200},
        {"room_mansion1", "m1_crypt", 300, 816, {528, 832, 128, 512}},
        {"room_mansion1", "m1_cellar_cask", 900, 960, {724, 1008, 0, 3856}},
        {"room_mansion1", "m1_cellars", 1300, 960, {724, 1008, 0, 3856}},
        {"room_mansion1", "m1_corridor", 2900, 864, {724, 1008, 0, 3344}},
        {"room_mansion1", "m1_hall_of_the_way_on", 3600, 992, {724, 1008, 0, 3856}},
        {"room_mansion2", "m2_entrance", 120, 400, {192, 416, 0, 1600}},
        {"room_mansion2", "m2_specimen_room", 820, 400, {192, 416, 368, 1600}},
        {"room_mansion2", "m2_stairwell", 1300, 208, {0, 416, 368, 1600}},
        {"room_mansion2", "m2_library", 1100, 592, {416, 960, 880, 1728}},
        {"room_mansion2", "m2_library_low", 1500, 944, {608, 960, 1232, 1968}},
        {"room_mansion2", "m2_gallery", 1500, 1184, {960, 1200, 896, 1920}},
        {"room_mansion2", "m2_chapel", 400, 896, {464, 1136, 16, 816}},
        {"room_mansion2", "m2_mages_room", 300, 1424, {1232, 1440, 176, 560}, 120},
        {"room_mansion2", "m2_kitchen", 400, 1664, {1488, 1680, 160, 1376}},
        {"room_mansion2", "m2_cellar_stair", 1250, 1728, {1488, 1744, 160, 1376}},
        {"room_frank_intro", "fi_yard_fence", 300, 208, {0, 224, 0, 2624}},
        {"room_frank_intro", "fi_roof_walk", 900, 208, {0, 224, 0, 2624}},
        {"room_frank_intro", "fi_raised_leads", 1300, 176, {0, 224, 0, 2624}},
        {"room_frank_intro", "fi_leads", 1700, 208, {0, 224, 0, 2624}},
        {"room_frank_intro", "fi_hatch", 2300, 208, {0, 224, 0, 2624}},
        {"room_frank_intro", "fi_machine_hall", 400, 672, {320, 688, 0, 1296}},
        {"room_frank_intro", "fi_shaft", 1000, 432, {224, 688, 800, 1408}},
        {"room_frank_intro", "fi_chamber", 1536, 480, {272, 488, 1472, 1856}},
        {"room_frank", "frank_arena", 96, 144, {0, 216, 0, 384}},
        {"room_scientist_intro", "si_surgery", 200, 320, {0, 352, 0, 1520}},
        {"room_frank_elite", "frank_elite_arena", 288, 144, {0, 216, 0, 384}},
    };
    std::string room;
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        if (room != s.room) enter(s.room, 60), room = s.room;
        g::view_top = s.view[0], g::view_bot = s.view[1], g::view_l = s.view[2], g::view_r = s.view[3];
        put(s.x, s.feet - 16);
        hero().hp = hero().hp_max = 99; // a hero who sees the sights, whatever bites him
        h.steps(s.steps);
        shoot(s.name);
    }
    // The kitchen as the blaze takes it.
    enter("room_mansion2", 60);
    auto* stove = rt::first<mansion2_fire_small>();
    ASSERT_NE(stove, nullptr);
    g::view_top = 1488, g::view_bot = 1680, g::view_l = 448, g::view_r = 832;
    put(700, 1648);
    hero().hp = hero().hp_max = 99;
    h.steps(150);
    rt::Class::of<mansion2_fire_big>().create(stove->x, stove->y, rt::layer_or_create("Monsters", 200));
    stove->destroy();
    h.steps(40);
    shoot("m2_kitchen_ablaze");
    h.steps(200);
    rt::first<mansion2_fire_big>()->cease = true;
    h.steps(200);
    shoot("m2_kitchen_burned");
    EXPECT_TRUE(std::filesystem::exists("mansion_shots/m2_kitchen_burned.png"));
}

} // namespace
