// The basic cultist in its own yard: walking, turning, climbing toward the hero, punching and dying.
#include "combat/hazards.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/worship.hpp"
#include "still_yard.hpp"

/// The hero as the cultist sees it.
struct standing_hero : still_hero {};
MK_CLASS(standing_hero, still_hero)

namespace {

using yard::hero_now;

// A test places the hero, makes a cultist on a floor line, sets its counters by hand, then steps
// the yard and reads the cultist's public fields. The counters matter as much as the positions:
// most tests raise chase_cd_max so that the turn toward the hero cannot disturb what they measure.
class Yard : public yard::StillYard<standing_hero> {
public:
    Yard() : StillYard("room_cultist_test") {}
    void SetUp() override
    {
        StillYard::SetUp();
        put_hero(64, 240);
    }

    // Takes the floor line rather than the origin, which lies 17 px higher: feet at 240 give y
    // 223, and the box then ends at 240 again.
    cultist1& cultist(double x, double feet, double facing)
    {
        auto* c = rt::create<cultist1>(x, feet - 17, rt::layer_or_create("Monsters", 100));
        c->xscale = facing;
        return *c;
    }
};

TEST_F(Yard, StartsAsTheTableSays)
{

    cultist1& c = cultist(200, 240, 1);
    EXPECT_EQ(c.hp, 2);
    EXPECT_EQ(c.state, cultist1::walking);
    EXPECT_EQ(c.y, 223);
    EXPECT_EQ(c.box().bottom, 240);
    // The ladder count starts at 300 and is back at 0 once a climb begins, so a new cultist can
    // climb soon but not twice in a row.
    EXPECT_EQ(c.ladder_cd, 300);
    EXPECT_EQ(c.chase_cd, 0);
}

TEST_F(Yard, ItsMarkerMakesItWithTheMarkersFacing)
{
    auto* marker = rt::create<cultist1_appear0>(200, 223);
    marker->xscale = -1;
    // Called directly, so the marker's own waiting time plays no part. The facing has to be set
    // before this, since the cultist takes it from the marker here.
    marker->spawn();
    ASSERT_TRUE(rt::exists<cultist1>());
    EXPECT_EQ(rt::first<cultist1>()->facing(), -1);
    EXPECT_EQ(rt::first<cultist1>()->x, 200);
}

TEST_F(Yard, WalksAndTurnsAtAWallAndAtALedge)
{
    struct Case {
        const char* where;
        double x, feet, facing;
        // The band of x in which the turn must happen. Its upper end is the starting x, so a
        // cultist that turns only after drifting the wrong way fails.
        double stop_lo, stop_hi;
    };
    // The hero stays on the cultist's floor, behind it, so nothing but the wall or the ledge turns it.
    // On the ground it walks into the left wall; on the shelf at its left end, where the top rung of the ladder ends.
    const Case cases[] = {{"wall", 40, 240, -1, 16, 40}, {"ledge", 340, 176, -1, 288 + 6, 340}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        put_hero(450, k.feet);
        cultist1& c = cultist(k.x, k.feet, k.facing);
        // With the hero behind it, the chase would turn the cultist before it reached the wall or
        // ledge; this limit lies far beyond the 520 steps a case can take.
        c.chase_cd_max = 10000;
        const double y0 = c.y;
        h.steps(60);
        EXPECT_LT(c.x, k.x) << "it walks along its facing";
        const int n = until([&] { return c.facing() == 1; }, 400);
        EXPECT_LT(n, 400) << "it turned";
        EXPECT_GE(c.x, k.stop_lo);
        EXPECT_LE(c.x, k.stop_hi);
        EXPECT_EQ(c.y, y0) << "walking never changes its height";
        const double turned_at = c.x;
        h.steps(60);
        EXPECT_GT(c.x, turned_at) << "it walks away after the turn";
        c.destroy();
    }
}

TEST_F(Yard, TurnsTowardAHeroBehindItUnlessChasingIsOff)
{
    // The count is set to 120 in both passes, so only the limit differs: at 120 the turn is due at
    // once, at 10000 it stays far off through the 30 steps.
    for (double chase : {120.0, 10000.0}) {
        SCOPED_TRACE(chase);
        put_hero(150, 240);
        cultist1& c = cultist(220, 240, 1);
        c.chase_cd_max = chase;
        c.chase_cd = 120;
        h.steps(30);
        EXPECT_EQ(c.facing() == -1, chase == 120.0);
        c.destroy();
    }
}

TEST_F(Yard, ClimbsTheLadderTowardTheHerosFloorAndWalksOn)
{
    put_hero(420, 176);
    cultist1& c = cultist(270, 240, 1);
    c.chase_cd_max = 10000;
    const int n = until([&] { return c.state == cultist1::climbing_up; }, 200);
    ASSERT_LT(n, 200) << "it starts climbing at the ladder";
    // The destination is a height for the origin, not the feet: 223 - 64 = 159, and 159 + 17 puts
    // the feet on the shelf at 176.
    EXPECT_EQ(c.destination, 223 - 64) << "the whole way to the hero's floor";
    EXPECT_EQ(c.ladder_cd, 0);
    const double x = c.x;
    until([&] { return c.state != cultist1::climbing_up; }, 200);
    EXPECT_EQ(c.state, cultist1::walking);
    EXPECT_EQ(c.box().bottom, 176);
    EXPECT_EQ(c.x, x) << "it climbs straight up";
    h.steps(10);
    EXPECT_EQ(c.state, cultist1::walking) << "no second climb so soon";
}

TEST_F(Yard, AHeroOnTheSameFloorNeverMakesItClimb)
{
    put_hero(420, 240);
    cultist1& c = cultist(270, 240, 1);
    c.chase_cd_max = 10000;
    // Same start and hero x as in the climbing test, with only the hero's floor changed. The state
    // is checked after every step, so even a short climb would be caught.
    for (int i = 0; i < 120; ++i) {
        h.steps(1);
        ASSERT_NE(c.state, cultist1::climbing_up);
    }
}

TEST_F(Yard, PunchesAfterAVisibleWindUp)
{
    put_hero(230, 240);
    cultist1& c = cultist(200, 240, 1);
    c.chase_cd_max = 10000;
    const int n = until([&] { return c.state == cultist1::punching; }, 2000);
    ASSERT_LT(n, 2000);
    // A punch begun at a distance counts from 0; one begun by touch starts at 24, which the next
    // test relies on.
    EXPECT_EQ(c.state_counter, 0);
    int hitbox_at = -1;
    double most_image = 0;
    while (c.state == cultist1::punching) {
        h.steps(1);
        // The state is read again because the step just taken may have ended the punch, and the
        // counter would then belong to another state.
        if (c.state == cultist1::punching && c.state_counter < 40) {
            most_image = std::max(most_image, c.image);
            EXPECT_FALSE(rt::exists<monster_hitbox>()) << "no blow during the wind-up, count " << c.state_counter;
        }
        // Only the first sighting is recorded, so hitbox_at keeps the count at which the blow
        // appeared; -1 means none has yet.
        if (auto* b = rt::first<monster_hitbox>(); b && hitbox_at < 0) {
            hitbox_at = c.state_counter;
            EXPECT_GT(b->box().right, c.box().right) << "the blow reaches ahead";
            EXPECT_TRUE(
                b->meets_rectangle(hero().box().left, hero().box().top, hero().box().right, hero().box().bottom));
        }
    }
    EXPECT_EQ(hitbox_at, 48);
    EXPECT_EQ(most_image, 6) << "the wind-up runs through images 0-6";
    EXPECT_EQ(c.state, cultist1::walking);
}

TEST_F(Yard, TouchSkipsTheWindUpUnlessTheHeroIsInvulnerable)
{
    for (bool invul : {false, true}) {
        SCOPED_TRACE(invul);
        hero_now.invul = invul;
        cultist1& c = cultist(200, 240, 1);
        c.chase_cd_max = 10000;
        put_hero(203, 240);
        until([&] { return c.state == cultist1::punching; }, 12);
        if (invul) {
            // A punch may still start in the ordinary way within these 12 steps. Its count would
            // be near 0, while a touch would have put it at 24.
            EXPECT_TRUE(c.state != cultist1::punching || c.state_counter < 5) << "not by touch";
        } else {
            EXPECT_EQ(c.state, cultist1::punching);
            EXPECT_EQ(c.state_counter, 24);
            // The touch enters at 24, so 24 more steps reach 48, the count at which the blow
            // appears in a full punch.
            h.steps(24);
            EXPECT_TRUE(rt::exists<monster_hitbox>());
        }
        c.destroy();
        h.steps(2);
    }
}

TEST_F(Yard, WoundedLookAndDeathIntoItsCorpse)
{
    put_hero(100, 240);
    cultist1& c = cultist(200, 240, -1);
    h.steps(2);
    EXPECT_EQ(c.sprite.name(), "spr_cultist1_walk");
    c.damage = 1;
    c.take_damage();
    h.steps(6);
    EXPECT_EQ(c.hp, 1);
    EXPECT_EQ(c.sprite.name(), "spr_cultist1_walk_w");
    // The kill count is global and may already hold kills from elsewhere, so only the difference
    // is checked.
    const auto before = g::monster_kill_count;
    c.damage = 1;
    c.take_damage();
    // The second point of damage takes the last of its 2 hp. From here on c must not be read, as
    // the cultist is gone.
    h.steps(3);
    EXPECT_FALSE(rt::exists<cultist1>());
    // A human corpse either falls or, by chance, bursts at once into pieces.
    ASSERT_TRUE(rt::exists<cultist_corpse>() || rt::exists<meat_gib>());
    // When the body has burst into pieces there is no corpse to look at, and these checks are
    // skipped.
    if (auto* body = rt::first<cultist_corpse>()) {
        EXPECT_EQ(body->y, 240) << "the corpse lies on its feet line";
        EXPECT_EQ(body->xscale, -1) << "mirrored to its facing";
        // Searching back from position 0 can match only at the start, so this accepts any sprite
        // whose name begins this way.
        EXPECT_EQ(body->sprite.name().rfind("spr_cultist_corpse", 0), 0u);
    }
    EXPECT_EQ(g::monster_kill_count - before, 1) << "the kill counts";
}

TEST_F(Yard, WorshipsAtItsTotemUntilItIsGone)
{
    auto* zone = rt::create<cultist_worship_item>(200, 210);
    cultist1& c = cultist(200, 240, 1);
    c.state = cultist1::worshipping;
    c.totem = zone;
    h.steps(1);
    // Read after the first step, so the total covers the 29 steps before the hit and the 30 after
    // it: 59 points. A hit that interrupted the worship would leave fewer.
    const double w0 = zone->worship;
    h.steps(29);
    c.damage = 0.5, c.armor = 1;
    c.take_damage();
    h.steps(30);
    EXPECT_EQ(c.state, cultist1::worshipping) << "hits do not end the worship";
    EXPECT_EQ(zone->worship - w0, 59) << "a point per active step";
    zone->destroy();
    const int n = until([&] { return c.state == cultist1::walking; }, 30);
    // Tighter than the 30 steps allowed above: it must be walking again in under 20.
    EXPECT_LT(n, 20);
}

TEST_F(Yard, FreezesWhileMonstersArePaused)
{
    cultist1& c = cultist(200, 240, 1);
    h.steps(20);
    const double x = c.x;
    // Both are compared, since a cultist that stood still while its counter ran on would not be
    // frozen.
    const int count = c.state_counter;
    g::monster_pause = true;
    h.steps(30);
    EXPECT_EQ(c.x, x);
    EXPECT_EQ(c.state_counter, count);
    // The flag is global, and lowering it lets the last 30 steps show that the walk resumes.
    g::monster_pause = false;
    h.steps(30);
    EXPECT_GT(c.x, x);
}

TEST_F(Yard, FilmStrip)
{
    put_hero(236, 240);
    cultist1& c = cultist(200, 240, 1);
    c.chase_cd_max = 10000;
    until([&] { return c.state == cultist1::punching; }, 2000);
    rt::view().x = 100, rt::view().y = 72;
    const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
    std::filesystem::create_directories(out);
    h.film(out / "cultist_punch.png", 8, 8, 1);
    EXPECT_TRUE(std::filesystem::exists(out / "cultist_punch.png"));
}

TEST_F(Yard, FilmStripOfAClimb)
{
    put_hero(420, 176);
    cultist1& c = cultist(280, 240, 1);
    c.chase_cd_max = 10000;
    until([&] { return c.state == cultist1::climbing_up; }, 200);
    rt::view().x = 100, rt::view().y = 72;
    const auto out = std::filesystem::path(MK_MONSTER_SHOTS);
    std::filesystem::create_directories(out);
    h.film(out / "cultist_climb.png", 8, 20, 1); // four rungs of 36 steps each
    // Four rungs of 36 steps make 144 in all; should the climb outlast the strip, up to 40 more
    // steps let it end before the feet are checked.
    until([&] { return c.state != cultist1::climbing_up; }, 40);
    EXPECT_EQ(c.box().bottom, 176) << "up on the shelf just after the strip";
}
} // namespace
