// The hidden hell portal: the orb breaks on its sixth hit whatever their strength and cracks on the way; the portal
// quick-saves on its first touch and only then lets the hero go up, refusing him in the air, in an action or held;
// the beacon's first touch lays the lava and starts the area's own figures, a second changes nothing; the head
// drops the scroll when the bowls that were there at its creation are all lit, and starts spent when that scroll
// is banked; a pool bursts twice as often once it is wider than 16 tiles.
#include "content/hell/hell_lava.hpp"
#include "content/hell/hell_portal.hpp"
#include "core/game_controller.hpp"
#include "core/progress_tables.hpp"
#include "grave_yard.hpp"
#include "world/collectibles.hpp"
#include "world/player_exit.hpp"

namespace {

class HellPortal : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        lay("room_hell_yard", 1600, 200);
    }
    /// The orb floats with its portal's floor 21 px under its origin.
    hell_portal_pearl& orb(double x) { return make<hell_portal_pearl>(x, ground - 21); }
    hell_portal_door1& portal(double x) { return make<hell_portal_door1>(x, ground - 32); }
    /// The hero stands in the portal (each step of contact counts).
    void into(const hell_portal_door1& p)
    {
        hero_at(p.x + 8);
        h.steps(1);
    }
};

TEST_F(HellPortal, TheOrbTakesOneHpAHitWhateverTheBlowCracksTwiceAndOpensIntoThePortal)
{
    hell_portal_pearl& o = orb(400);
    const double ox = o.x, oy = o.y;
    const double blows[] = {0.2, 50, 1, 999, 3, 7};
    const int cracks_after[] = {0, 1, 1, 2, 2}; // the pictures go in pairs: the flicker and its twin
    for (int i = 0; i < 5; ++i) {
        o.deliver(blows[i], breakable::plain);
        h.steps(6);
        EXPECT_EQ(o.hp, 5 - i) << "hit " << i + 1;
        EXPECT_EQ(int(o.image) / 2, cracks_after[i]) << "hit " << i + 1;
    }
    o.deliver(blows[5], breakable::plain);
    h.steps(2);
    EXPECT_FALSE(rt::exists<hell_portal_pearl>());
    auto* opening = rt::first<hell_portal_start>();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->x, ox - 8);
    EXPECT_EQ(opening->y, oy - 11);
    EXPECT_LT(until([] { return rt::exists<hell_portal_door1>(); }, 200), 200);
    EXPECT_FALSE(rt::exists<hell_portal_start>());
    EXPECT_EQ(rt::first<hell_portal_door1>()->x, ox - 8);
}

TEST_F(HellPortal, TheFirstTouchOnlySavesAndTheHeroGoesUpOnlyOnTheGroundFreeAndUnheld)
{
    auto& beacon = make<hell_portal_beacon>(1400, 300);
    hell_portal_door1& p = portal(400);
    EXPECT_EQ(p.dest_x, beacon.x);
    auto* controller = rt::first<game_controller>();
    ASSERT_NE(controller, nullptr);
    h.hold("up");
    into(p);
    EXPECT_FALSE(p.quick_save);
    EXPECT_FALSE(rt::exists<player_exit>()) << "the first touch only saves";

    // Away from the portal, the hero's state is set and the portal touched by hand.
    hero_at(700);
    h.steps(1);
    EXPECT_NE(controller->quick_save_buffer, 0) << "the save is made";
    ASSERT_TRUE(hero().stance_up && hero().grounded > 0);
    struct Refusal {
        const char* why;
        void (*set)(test_hero&);
    };
    const Refusal refusals[] = {
        {"in the air", [](test_hero& t) { t.grounded = player::in_air; }},
        {"in an action", [](test_hero& t) { t.action_timer = 10; }},
        {"held", [](test_hero&) { g::player_pause = true; }},
    };
    for (const Refusal& r : refusals) {
        const test_hero before = hero();
        r.set(hero());
        p.touch_hero(hero());
        EXPECT_FALSE(rt::exists<player_exit>()) << r.why;
        hero().grounded = before.grounded, hero().action_timer = before.action_timer;
        g::player_pause = false;
    }
    hero().attacking = true;
    p.touch_hero(hero());
    ASSERT_TRUE(rt::exists<player_exit>()) << "an attack does not stop him";
    auto* t = rt::first<player_exit>();
    EXPECT_EQ(t->dest_x, beacon.x);
    EXPECT_EQ(t->dest_y, beacon.y);
    EXPECT_EQ(t->camera_view_r, beacon.camera_view_r);
    EXPECT_FALSE(t->quick_save);
}

TEST_F(HellPortal, FiveStepsAwayMakeTheNextVisitSaveAgain)
{
    make<hell_portal_beacon>(1400, 300);
    hell_portal_door1& p = portal(400);
    into(p);
    ASSERT_FALSE(p.quick_save);
    hero_at(700);
    h.steps(3);
    EXPECT_FALSE(p.quick_save) << "3 steps away are not enough";
    into(p);
    hero_at(700);
    h.steps(7);
    EXPECT_TRUE(p.quick_save);
    into(p);
    EXPECT_FALSE(p.quick_save) << "the second visit saved";
    EXPECT_FALSE(rt::exists<player_exit>());
}

TEST_F(HellPortal, OnlyTheFirstArrivalLaysTheLavaAndStartsTheAreasFigures)
{
    auto& beacon = make<hell_portal_beacon>(800, ground - 16);
    EXPECT_EQ(beacon.camera_view_bot, 600);
    EXPECT_EQ(beacon.camera_view_r, 1600);
    g::level_score = 3100, g::level_kills = 195, g::current_score = 1200, g::current_kills = 80;
    hero_at(800);
    h.steps(2);
    EXPECT_EQ(rt::Class::of<hell_lava1>().count(), 12);
    EXPECT_TRUE(rt::find_layer("Lava"));
    EXPECT_EQ(g::level_type, 2);
    EXPECT_EQ(g::lvl_map_name, "Infernal Gate");
    EXPECT_EQ(g::level_score, 0);
    EXPECT_EQ(g::current_score, 0);
    EXPECT_EQ(g::current_kills, 0);
    g::current_score = 40;
    hero_at(300);
    h.steps(2);
    hero_at(800);
    h.steps(2);
    EXPECT_EQ(rt::Class::of<hell_lava1>().count(), 12);
    EXPECT_EQ(g::current_score, 40) << "the second arrival changes no figure";
}

class HellFires : public HellPortal {
public:
    hell_portal_fire& bowl(double x) { return make<hell_portal_fire>(x, ground - 40); }
    hell_portal_lever& lever(double x, hell_portal_fire* fire)
    {
        auto& l = make<hell_portal_lever>(x, ground - 40);
        l.portal_fire = fire;
        return l;
    }
    hell_portal_head& head(int item)
    {
        auto& hd = make<hell_portal_head>(600, ground - 56);
        hd.my_item = item;
        h.steps(2);
        return hd;
    }
    void pull(hell_portal_lever& l)
    {
        l.invul = false;
        l.deliver(1, breakable::plain);
        h.steps(6);
    }
};

TEST_F(HellFires, TheHeadDropsTheScrollWhenEveryBowlItCountedBurns)
{
    hero_at(500);
    std::vector<hell_portal_fire*> fires;
    for (int i = 0; i < 4; ++i) fires.push_back(&bowl(300 + 100 * i));
    hell_portal_head& hd = head(2);
    EXPECT_EQ(hd.fire_number, 4);
    std::vector<hell_portal_lever*> levers;
    for (int i = 0; i < 4; ++i) levers.push_back(&lever(320 + 100 * i, fires[i]));
    auto& idle = lever(250, nullptr);
    pull(idle);
    EXPECT_EQ(hd.fire_activated, 0) << "a lever without a bowl lights nothing";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(fires[i]->visible);
        pull(*levers[i]);
        EXPECT_TRUE(fires[i]->visible);
    }
    fires[0]->light(); // a bowl already burning is not counted twice
    EXPECT_EQ(hd.fire_activated, 3);
    EXPECT_FALSE(rt::exists<bonus_scroll_map>());
    pull(*levers[3]);
    EXPECT_EQ(rt::Class::of<hell_portal_lever_activated>().count(), 5);
    EXPECT_FALSE(rt::exists<lever_inactive>()) << "a hell lever leaves its own spent picture, never re-armed";
    EXPECT_EQ(hd.image, hell_portal_head::opened);
    auto* scroll = rt::first<bonus_scroll_map>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->x, hd.x + 32);
    EXPECT_EQ(scroll->y, hd.y + 28);
    EXPECT_EQ(scroll->item_n, 2);
}

TEST_F(HellFires, AScrollBankedOnAnEarlierWinLeavesTheHeadSpent)
{
    g::current_mission = 3;
    core::Table saved = g::mission_stats;
    g::mission_stats.resize(8, core::Row(91, 0));
    g::mission_stats[3][core::collectible_found + 1] = 1; // collectible 2
    hero_at(500);
    hell_portal_fire& f = bowl(300);
    hell_portal_head& hd = head(2);
    EXPECT_EQ(hd.image, hell_portal_head::spent);
    pull(lever(320, &f));
    EXPECT_TRUE(f.visible);
    EXPECT_FALSE(rt::exists<bonus_scroll_map>());
    g::mission_stats = saved;
}

TEST_F(HellPortal, APoolWiderThanSixteenTilesBurstsTwiceAsOften)
{
    struct Case {
        double tiles;
        int frames;
    };
    for (const Case c : {Case{1, 30}, Case{16, 30}, Case{17, 15}, Case{32, 15}}) {
        auto& pool = make<hell_lava2>(300, ground - 8, c.tiles);
        EXPECT_EQ(pool.frames, c.frames) << c.tiles << " tiles";
        int bursts = 0;
        for (int i = 0; i < 600; ++i) {
            const int before = pool.frame;
            h.steps(1);
            if (pool.frame < before) ++bursts;
        }
        // About one burst every frames/1 steps (a growth of 1 a step on average), never regular.
        EXPECT_NEAR(bursts, 600.0 / c.frames, 600.0 / c.frames * 0.25) << c.tiles << " tiles";
        pool.destroy();
    }
}

} // namespace
