// The way down to the dragon: the rotten floor, the cultists' sacrifice, the skull their ritual raises, the door
// that its death opens and that shuts again behind the hero, and a restart on the pit's floor past the sacrifice.
#include "combat/score_ui.hpp"
#include "core/game_controller.hpp"
#include "core/hold.hpp"
#include "dragon_yard.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/ritual.hpp"
#include "world/checkpoints.hpp"
#include "world/exit_door.hpp"
#include "world/level_totals.hpp"

#include <algorithm>
#include <vector>

namespace {

using grave::DragonYard;

constexpr double passage = 240, pit = 480;

class BoneDragonIntro : public DragonYard {
public:
    void SetUp() override
    {
        DragonYard::SetUp();
        enter("room_bone_dragon_intro");
    }
    exit_door* pit_door() const { return static_cast<exit_door*>(rt::Class::find("graved_door1_1").first()); }
    /// Onto the rotten floor, down into the pit, the sacrifice waited out and the release touched, until the
    /// skull has risen.
    void raise_skull()
    {
        put_hero(238, passage);
        steps(3);
        EXPECT_TRUE(core::run_held()) << "the run timer stops on the rotten floor";
        ASSERT_LT(until([] { return rt::count<cultist1>() == 2; }, 40), 40) << "two cultists walk in";
        ASSERT_LT(until([&] { return hero->y > 400; }, 200), 200) << "the floor gave way under the hero";
        ASSERT_LT(until([] { return rt::count<cultist1_ritual>() == 2; }, 600), 600) << "both reach their places";
        ASSERT_LT(until([] { return !core::run_held(); }, 600), 600) << "the run goes on once the first has died";

        release_skull();
    }
    /// Into the release at the pit's far end, and back, until the skull has risen.
    void release_skull()
    {
        put_hero(572, pit);
        step();
        EXPECT_EQ(g::view_l, 208);
        EXPECT_EQ(g::view_r, 640);
        EXPECT_TRUE(rt::exists<cultist1_ritual_soul>());
        put_hero(300, pit);
        ASSERT_LT(until([] { return rt::exists<bone_skull>(); }, 300), 300) << "the skull rises";
    }
};

TEST_F(BoneDragonIntro, TheSacrificeRaisesTheSkullAndItsDeathOpensTheWayOn)
{
    ASSERT_TRUE(pit_door());
    EXPECT_FALSE(pit_door()->active) << "the way on is shut";
    ASSERT_NO_FATAL_FAILURE(raise_skull());
    const double score = g::current_score;
    steps(60);
    EXPECT_FALSE(pit_door()->active) << "not while the skull lives";
    bone_skull& skull = *rt::first<bone_skull>();
    skull.deliver(skull.hp + 5, 0);
    ASSERT_LT(until([] { return !rt::exists<bone_skull>(); }, 60), 60);
    EXPECT_EQ(g::current_score - score, 24);
    ASSERT_LT(until([&] { return pit_door()->active; }, 300), 300) << "the door opens once the skull is dead";
    // Past the zone beyond the far door, the pit's door shuts again behind him, at once.
    put_hero(826, pit);
    step();
    EXPECT_TRUE(pit_door()->active) << "not while he stands left of it";
    put_hero(842, pit);
    steps(2);
    EXPECT_FALSE(pit_door()->active);
    EXPECT_EQ(pit_door()->image, 0);
    // The walled pit is behind him now: the hall's door does not take him back into it.
    auto* hall_door = static_cast<exit_door*>(rt::Class::find("graved_door1_2").first());
    ASSERT_TRUE(hall_door);
    EXPECT_FALSE(hall_door->active);
    put_hero(hall_door->box().left + 16, pit);
    steps(3);
    h.hold("up");
    steps(2);
    h.release("up");
    steps(120);
    EXPECT_GT(hero->x, 768) << "still in the far hall";
}

// A death past the sacrifice brings the hero back to the pit's floor with the sacrifice made as he saw it made:
// the floor gone, both cultists lying dead where they gave themselves up, the view on the pit. Nothing holds him,
// and the release and the skull's fight come as they did.
TEST_F(BoneDragonIntro, ARestartInThePitDoesNotReplayTheSacrifice)
{
    put_hero(238, passage);
    const auto both_dead = [] {
        int dead = 0;
        rt::each<cultist1_ritual>([&](cultist1_ritual& r) { dead += r.dead; });
        return dead == 2;
    };
    ASSERT_LT(until(both_dead, 1800), 1800);
    struct Body {
        double x, y, xscale, image;
        bool operator<(const Body& o) const { return x < o.x; }
    };
    const auto bodies = [] {
        std::vector<Body> all;
        rt::each<cultist1_ritual>([&](cultist1_ritual& r) { all.push_back({r.x, r.y, r.xscale, r.image}); });
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::vector<Body> seen = bodies();
    game_controller* run = core::level_controller();
    ASSERT_NE(run, nullptr);
    run->restart = true; // as a death or a continued run brings him back
    ASSERT_NO_FATAL_FAILURE(enter("room_bone_dragon_intro"));
    const rt::Instance* cp = rt::first<checkpoint_inactive1>();
    if (!cp) cp = rt::first<checkpoint_active>();
    ASSERT_NE(cp, nullptr);
    EXPECT_NEAR(hero->x, cp->x, 1);
    EXPECT_GT(hero->y, passage) << "down in the pit";
    EXPECT_LT(hero->x, rt::Class::find("graved_event4").first()->x) << "short of the release";
    EXPECT_FALSE(rt::Class::find("graved_event1").first()) << "no sacrifice to sit through again";
    EXPECT_FALSE(rt::Class::find("grave_platform_destructible1").first()) << "the rotten floor is gone";
    EXPECT_TRUE(both_dead());
    const std::vector<Body> lying = bodies();
    ASSERT_EQ(lying.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(lying[i].x, seen[i].x, 2) << i;
        EXPECT_EQ(lying[i].y, seen[i].y) << i;
        EXPECT_EQ(lying[i].xscale, seen[i].xscale) << i;
        EXPECT_EQ(lying[i].image, seen[i].image) << i;
    }
    EXPECT_EQ(g::view_top, 272);
    EXPECT_EQ(g::view_bot, 496);
    steps(240);
    EXPECT_FALSE(core::run_held()) << "nothing holds him";
    EXPECT_EQ(rt::count<cultist1>(), 0) << "no cultist walks in";
    ASSERT_NO_FATAL_FAILURE(release_skull());
}

// The way down and the pit together pay what the mission's table says of them: the skull of the ritual, the
// two of the dragon's withdrawal and the dragon itself, with the gold and the silver left lying about.
TEST_F(BoneDragonIntro, TheWayDownAndThePitYieldTheirScoreAndKills)
{
    score_numbers(); // the start-up's tables of what pickups are worth
    ASSERT_NO_FATAL_FAILURE(enter("room_bone_dragon_intro"));
    g::current_score = g::current_kills = 0;
    steps(3);
    double loot = fixture::loot_worth();
    ASSERT_NO_FATAL_FAILURE(raise_skull());
    fixture::cut_down();
    ASSERT_LT(until([] { return !rt::exists<bone_skull>(); }, 60), 60);

    ASSERT_NO_FATAL_FAILURE(enter("room_bone_dragon"));
    steps(3);
    loot += fixture::loot_worth();
    ASSERT_NO_FATAL_FAILURE(until_fight());
    put_hero(120);
    // Half its health gone before the first withdrawal: its two skulls come then, and are struck down.
    head()->hp = head()->hp_max / 2;
    const auto back_up = [&] { return head()->active && head()->pattern_frame == 0; };
    int skulls = 0;
    ASSERT_LT(until(
                  [&] {
                      skulls = std::max(skulls, rt::count<bone_skull>());
                      fixture::cut_down();
                      return rt::count<bone_skull_appear0>() == 0 && skulls > 0 && !rt::exists<bone_skull>() &&
                             back_up();
                  },
                  4000),
              4000);
    head()->hp = 1;
    head()->deliver(5, 0);
    ASSERT_LT(until([] { return rt::exists<bonedragon_heart>(); }, 300), 300);

    const double score = g::current_score + loot;
    EXPECT_GE(score, 2160) << g::current_score << " paid and " << loot << " left lying";
    EXPECT_LE(score, 2160 * 1.08);
    EXPECT_EQ(g::current_kills, 4);
}

} // namespace
