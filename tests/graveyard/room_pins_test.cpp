// The sepulcher's, the festering crypt's and the depths' scripts find what they move by looking at a spot: a
// lever's wall, an arena's gates, a fight's hidden chest, the hilltop's statues. A room edit that shifts one of
// those pieces leaves its script finding nothing, and the way it should open stays shut. Each room is loaded as
// the game loads it and every such look-up is made from where its script stands.
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave35_boneguards.hpp"
#include "content/graveyard/levels/grave35_vault.hpp"
#include "content/graveyard/levels/grave3_hilltop_arena.hpp"
#include "content/graveyard/levels/grave3_mutant_cell.hpp"
#include "content/graveyard/levels/grave3_necromancer_cell.hpp"
#include "content/graveyard/levels/grave3_ossuary.hpp"
#include "content/graveyard/levels/grave3_ram_cell.hpp"
#include "content/graveyard/levels/grave3_spider_nest.hpp"
#include "content/graveyard/levels/grave3_two_floor_hall.hpp"
#include "content/graveyard/levels/grave4_cult_hall.hpp"
#include "content/graveyard/levels/grave5_knights_pit.hpp"
#include "content/graveyard/levels/graveyard3.hpp"
#include "content/graveyard/levels/graveyard4.hpp"
#include "content/graveyard/levels/graveyard5_arenas.hpp"
#include "content/graveyard/levels/graveyard6.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "core/globals.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/bone/bone_appear.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/world_fixture.hpp"

#include <string>

namespace {

class GraveRoomPins : public fixture::Yard {
public:
    void TearDown() override
    {
        g::mid_start = {};
        Yard::TearDown();
    }
    /// The first instance of a placed class, which the room must hold.
    template <class T> T& placed(const char* name = nullptr)
    {
        rt::Instance* i = name ? rt::Class::find(name).first() : rt::first<T>();
        if (!i) throw std::runtime_error(std::string("the room holds no ") + (name ? name : "such piece"));
        return static_cast<T&>(*i);
    }
    /// What `self`'s own box would overlap standing at (x, y).
    template <class T> static bool at(rt::Instance& self, double x, double y) { return self.place<T>(x, y) != nullptr; }
};

TEST_F(GraveRoomPins, TheSepulchersScriptsFindWhatTheyMove)
{
    enter("room_graveyard3", 2);
    auto& l8 = placed<lever_active>("grave3_lever8");
    EXPECT_TRUE(at<wall_moving>(l8, l8.x - 16, l8.y + 16)) << "lever 8's wall";
    EXPECT_NE(rt::collision_point<wall_moving>(2768, 1648), nullptr) << "the wall the first start takes away";
    auto& l4 = placed<lever_active>("grave3_lever4_1");
    EXPECT_TRUE(at<wall_moving>(l4, l4.x + 16, l4.y + 160)) << "pair 4's wall";

    auto& hall = placed<grave3_ossuary>();
    EXPECT_NE(hall.found<wall_moving>(128, 16), nullptr) << "the ossuary's east wall";
    EXPECT_NE(hall.found<wall_moving>(-144, -32), nullptr) << "the ossuary's raised wall";
    auto& floors = placed<grave3_two_floor_hall>();
    EXPECT_NE(floors.found<wall_moving>(-192, 208), nullptr) << "the two-floor hall's wall";
    auto& e51 = placed<grave3_mutant_cell>();
    EXPECT_NE(e51.found<wall_moving>(16, 0), nullptr) << "the first elite's wall";
    EXPECT_NE(e51.found<bonus_chest_inactive>(-96, 0), nullptr) << "the first elite's chest";
    EXPECT_NE(placed<grave3_necromancer_cell>().found<bonus_chest_inactive>(144, 0), nullptr)
        << "the second elite's chest";
    EXPECT_NE(placed<grave3_ram_cell>().found<bonus_chest_inactive>(0, 0), nullptr) << "the third elite's chest";

    auto& hill = placed<grave3_hilltop_arena>();
    const double up = hill.floor() - hill.y;
    EXPECT_NE(hill.found<wall_moving>(-336, 0), nullptr) << "the hill's west wall";
    EXPECT_NE(hill.found<wall_moving>(320, 0), nullptr) << "the hill's east wall";
    for (const auto& [dx, h] : {std::pair{-64.0, 144.0}, {64.0, 144.0}, {-192.0, 128.0}, {192.0, 128.0}})
        EXPECT_NE(hill.found<wyvern_appear1>(dx, up - h), nullptr) << "the statue at " << dx;

    // Three nests, each opening a door that starts shut.
    int nests = 0;
    rt::each<grave3_spider_nest>([&](grave3_spider_nest& n) {
        ++nests;
        ASSERT_TRUE(n.door_open) << "a nest with no door";
        const auto* d = static_cast<const exit_door*>(n.door_open.first());
        ASSERT_NE(d, nullptr) << n.door_open.name();
        EXPECT_FALSE(d->active) << n.door_open.name();
    });
    EXPECT_EQ(nests, 3);
}

// A spitter never falls: it walks the line it comes out on. The script gives the hall's and the hill's spitters as
// points over their tiers, and each must come out standing on the floor under its point, in the room as it is.
TEST_F(GraveRoomPins, TheSepulchersSpittersComeOutOnTheirTiers)
{
    enter("room_graveyard3", 2);
    const auto spitters_of = [&](level_event& fight, int wave, int expected, int within) {
        put(fight.x, fight.floor() - 16); // in the fight's trigger, alone there
        h.steps(1);
        rt::each<monster>([](monster& m) { m.destroy(); });
        h.steps(1);
        fight.on_wave(wave);
        for (int i = 0; i < within && rt::count<acid_spitter>() < expected; ++i) h.steps(1);
        EXPECT_EQ(rt::count<acid_spitter>(), expected);
        rt::each<acid_spitter>([&](acid_spitter& s) {
            EXPECT_TRUE(s.place_meeting<wall>(s.x, s.y + 1) || s.place_meeting<platform>(s.x, s.y + 1))
                << fight.cls().name() << ": a spitter in the air at " << s.x << "," << s.y;
            EXPECT_FALSE(s.place_meeting<wall>(s.x, s.y)) << "a spitter in the rock at " << s.x << "," << s.y;
        });
    };
    spitters_of(placed<grave3_ossuary>(), grave3_ossuary::spitters, 2, 200);
    spitters_of(placed<grave3_hilltop_arena>(), grave3_hilltop_arena::spitters, 4, 800);
}

TEST_F(GraveRoomPins, TheFesteringCryptsScriptsFindWhatTheyMove)
{
    enter("room_graveyard4", 2);
    int pair = 0;
    rt::each<grave35_lever1_1>([&](grave35_lever1_1& l) {
        ++pair;
        EXPECT_TRUE(at<wall_moving>(l, grave35::vault_wall_x, grave35::foot_walls_y)) << "the vault's wall";
    });
    EXPECT_EQ(pair, 2);
    EXPECT_TRUE(rt::exists<grave35_lever2>());
    auto& vault = placed<grave35_vault>();
    for (double wx : {grave35::vault_wall_x, grave35::foot_wall_l, grave35::foot_wall_r})
        EXPECT_TRUE(at<wall_moving>(vault, wx, grave35::foot_walls_y)) << "the wall at " << wx;
    auto& head = placed<grave35_boneguards>();
    EXPECT_TRUE(at<wall_moving>(head, head.x, head.y + 160)) << "the way up that shuts";
    for (double wx : {grave35::foot_wall_l, grave35::foot_wall_r, grave35::head_wall_far})
        EXPECT_NE(rt::collision_point<wall_moving>(wx, grave35::head_walls_y), nullptr) << "the head wall at " << wx;
    EXPECT_TRUE(rt::exists<bone_appear>());
}

TEST_F(GraveRoomPins, TheDepthsScriptsFindWhatTheyMove)
{
    enter("room_graveyard6", 2);
    auto& pit = placed<grave5_knights_pit>();
    EXPECT_NE(rt::collision_point<wall_moving>(pit.x_center - 32, pit.y + 16), nullptr) << "the pit's west wall";
    EXPECT_NE(rt::collision_point<wall_moving>(pit.x_center + 32, pit.y + 16), nullptr) << "the pit's east wall";
    auto& gallery = placed<grave5_event5>();
    EXPECT_TRUE(at<wall_moving>(gallery, grave6::sluice1_x, grave6::sluice_y)) << "the first sluice wall";
    EXPECT_TRUE(at<wall_moving>(gallery, grave6::sluice2_x, grave6::sluice_y)) << "the second sluice wall";
    EXPECT_TRUE(rt::exists<grave_green_fire>());
    EXPECT_TRUE(rt::exists<grave5_lever2_1>());
    EXPECT_FALSE(rt::exists<grave5_lever2_2>());
    EXPECT_TRUE(rt::exists<grave5_event_knight>());
    EXPECT_TRUE(rt::exists<grave_door_exit2>());
}

// The cultists' hall calls every wave to a spot on one of three rows over its shelf and its slab. Its cultists and
// its lich never fall: each must come out standing on the floor under its spot, or it fights from the air all fight.
// Every monster is taken away as it comes, so the whole fight runs through to its open gate.
TEST_F(GraveRoomPins, TheCultistsHallsSpawnsStandOnTheShelfOrTheSlab)
{
    enter("room_graveyard5", 2);
    rt::each<monster>([](monster& m) { m.destroy(); });
    auto& hall = placed<grave4_cult_hall>();
    const rt::Box area = hall.box();
    const double floor = hall.floor(); // the fight goes when it is won
    put(area.left + 240, floor - 16);
    int came = 0;
    for (int i = 0; i < 6000 && rt::exists<grave4_cult_hall>(); ++i) {
        h.steps(1);
        rt::each<monster>([&](monster& m) {
            if (m.x < area.left - 32 || m.x > area.right + 32) return;
            ++came;
            const double feet = m.box().bottom;
            EXPECT_TRUE(rt::collision_point<wall>(m.x, feet) || rt::collision_point<platform>(m.x, feet))
                << m.cls().name() << " in the air at " << m.x << "," << m.y;
            EXPECT_FALSE(m.place_meeting<wall>(m.x, m.y)) << m.cls().name() << " in the rock at " << m.x << "," << m.y;
            m.destroy();
        });
        put(area.left + 240, floor - 16);
    }
    EXPECT_FALSE(rt::exists<grave4_cult_hall>()) << "the hall's fight never ended";
    EXPECT_EQ(came, 10 + 5 + 2) << "two streams of five, the lich and his four, the two mutants";
}

} // namespace
