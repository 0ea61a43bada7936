// The training targets, the range's dummy spots and lever, and the lessons' judgement: a target taken down
// without the taught move comes back, one taken down with it stays gone.
#include "combat/hero_effects.hpp"
#include "heroes/hunter/hunter.hpp"
#include "heroes/hunter/hunter_shots.hpp"
#include "hub/shooting_range.hpp"
#include "hub/training_targets.hpp"
#include "hub/tutorial_lessons.hpp"
#include "hub/tutorial_props.hpp"
#include "hub_fixture.hpp"
#include "world/holy_pickups.hpp"
#include "world/justice.hpp"

#include <vector>

namespace {

// Each test enters a room, puts a target there or finds one, strikes it through hit and lets the
// harness step, so the outcome comes from the game's own step code. The raw pointers used here
// dangle once the world destroys the instance; where a target may vanish, a test keeps an rt::Ref,
// which then turns false, or looks the target up again.
class Targets : public HubTest {
protected:
    /// A room with a hero in it: the hunter's first section, or any other room by name.
    void enter_room(const char* room, const char* hero = "hunter")
    {
        // Hero and level type are set before the room is made, so that what the room builds on
        // entry finds them; what the range holds, for one, depends on the hero.
        g::character = rt::Class::find(hero);
        g::level_type = core::training;
        h->room(room);
        h->steps(40);
    }
    // The instance is made by T's registered class name, which is what makes the downcast valid.
    template <class T> T* spawn(double x, double y)
    {
        return static_cast<T*>(h->spawn(rt::Class::of<T>().name(), x, y, "Monsters"));
    }
    /// Hits with `damage` and waits out the hit flash.
    void hit(breakable& b, double damage)
    {
        b.deliver(damage, breakable::plain);
        h->steps(6);
    }
};

TEST_F(Targets, EachDummyBreaksOnItsOwnHitAndSinksAway)
{
    enter_room("room_tutorial_hunter");
    struct Row {
        const char* kind;
        int hits;
    };
    for (const Row& r : std::vector<Row>{{"tutorial_dummy", 2}, {"tutorial_dummy2", 3}, {"tutorial_dummy3", 4}}) {
        SCOPED_TRACE(r.kind);
        auto* d = static_cast<tutorial_dummy*>(h->spawn(r.kind, 300, 192, "Monsters"));
        rt::Ref<tutorial_dummy> held = d;
        // Stops one hit short: for tutorial_dummy2, i runs over 1 and 2, and the third hit below
        // breaks it.
        for (int i = 1; i < r.hits; ++i) hit(*d, 1);
        EXPECT_GT(d->hp, 0) << "still standing one hit short";
        EXPECT_FALSE(d->summoned) << "a whole dummy is a real target";
        hit(*d, 1);
        EXPECT_EQ(d->hp, 0);
        EXPECT_TRUE(d->summoned);
        EXPECT_EQ(d->depth(), 600);
        // Recorded after the break, so the later checks compare against a dummy already broken,
        // not a standing one.
        const double y = d->y, wobble = d->wobble_speed;
        hit(*d, 1); // a broken dummy takes nothing and stays still
        EXPECT_EQ(d->hp, 0);
        EXPECT_EQ(d->wobble_speed, wobble);
        // With the six steps inside each of the last two hits this makes 72 since the breaking
        // one, and the dummy is still there; the 20 further down make 92, by when it must be gone.
        h->steps(60);
        ASSERT_TRUE(held);
        EXPECT_GT(d->y, y) << "sinking";
        h->steps(20);
        EXPECT_FALSE(held) << "gone 80 steps after breaking";
    }
}

TEST_F(Targets, TheArmouredDummyTakesAPointLessFromEveryHit)
{
    enter_room("room_tutorial_hunter");
    auto* d = spawn<tutorial_dummy_armored>(300, 192);
    hit(*d, 1);
    EXPECT_EQ(d->hp, 2) << "a 1-damage hit only rocks it";
    EXPECT_EQ(d->wobble_speed, 1) << "slowly";
    // Two less the armour's one takes a single point: 2 down to 1.
    hit(*d, 2);
    EXPECT_EQ(d->hp, 1);
    EXPECT_EQ(d->sprite, spr_tutorial_dummy_a_w) << "damaged at half";
}

TEST_F(Targets, TheMeatNeverDiesAndPaysForEveryHitTheImpShrugsOffTen)
{
    enter_room("room_tutorial_hunter", "reptile");
    auto* meat = spawn<tutorial_meat>(300, 120);
    rt::Ref<tutorial_meat> held = meat;
    h->steps(50);
    EXPECT_EQ(meat->y, 158) << "it comes down 38 px";
    player* p = hero();
    p->ult_charge = 0;
    for (double damage : {1.0, 5.0, 6.0, 30.0}) {
        const double before = p->ult_charge;
        hit(*meat, damage);
        ASSERT_TRUE(held) << "a hit of " << damage << " does not kill it";
        // Leaves the meat time to recover before its hp is read; the next, bigger hit then starts
        // from full again.
        h->steps(10);
        ASSERT_TRUE(held);
        EXPECT_EQ(meat->hp, tutorial_meat::full);
        EXPECT_GT(p->ult_charge, before) << "every hit is fresh damage";
    }
    auto* imp = spawn<tutorial_imp>(340, 160);
    hit(*imp, 10);
    EXPECT_EQ(imp->hp, 4);
    // Ten of the twelve are shrugged off, so 4 goes down to 2; the hit of exactly ten before it
    // took nothing.
    hit(*imp, 12);
    EXPECT_EQ(imp->hp, 2);
}

TEST_F(Targets, TheRangeRaisesTheSameKindAgainAndTheLeverCyclesThem)
{
    enter_room("room_shooting_range");
    // Counts by exact class, so that an instance of a derived class listed under the same kind is
    // not taken for it.
    auto dummies_of = [](const char* kind) {
        int n = 0;
        for (rt::Instance* i : rt::Class::find(kind).list())
            if (i->cls() == rt::Class::find(kind)) ++n;
        return n;
    };
    ASSERT_EQ(dummies_of("tutorial_dummy"), 3);
    auto* first = static_cast<tutorial_dummy*>(rt::Class::find("tutorial_dummy").first());
    // Place and facing are copied while the first dummy still stands, since its replacement is
    // another instance and is compared with these values.
    const double x = first->x, y = first->y;
    const double facing = first->xscale;
    hit(*first, 1);
    hit(*first, 1);
    h->steps(32 + 20 + 10);
    rt::Instance* again = rt::world().collision_point(rt::Class::find("tutorial_dummy"), x, y - 8);
    ASSERT_NE(again, nullptr) << "a new dummy where the broken one stood";
    EXPECT_EQ(again->y, y);
    EXPECT_EQ(again->xscale, facing);

    // The order matters: each pull moves on by one kind from the plain dummy the range starts
    // with, and the fourth comes back round to it.
    const std::vector<const char*> kinds{"tutorial_dummy2", "tutorial_dummy3", "tutorial_dummy_armored",
                                         "tutorial_dummy"};
    for (const char* kind : kinds) {
        // Looked up anew on each round, because the lever of the round before was destroyed.
        rt::Instance* lever = rt::Class::find("range_lever1").first();
        ASSERT_NE(lever, nullptr);
        // Destroying the lever stands in for shooting it down.
        lever->destroy();
        h->steps(15 + 30 + 20 + 30);
        EXPECT_EQ(dummies_of(kind), 3) << "every spot now holds " << kind;
        h->steps(140);
        EXPECT_TRUE(rt::exists<range_lever1>()) << "the lever is back 140 steps after it was shot";
    }
}

TEST_F(Targets, OnlyTheBeastsGetTheMeat)
{
    for (const char* hero : {"hunter", "sorceress", "reptile", "werewolf"}) {
        enter_room("room_shooting_range", hero);
        h->steps(80);
        const bool beast = std::string(hero) == "reptile" || std::string(hero) == "werewolf";
        EXPECT_EQ(rt::exists<tutorial_meat>(), beast) << hero;
    }
}

TEST_F(Targets, ALessonOnlyLetsGoOfATargetTakenDownWithItsMove)
{
    enter_room("room_tutorial_hunter");
    auto* lesson = rt::first<tutorial_event4>();
    ASSERT_NE(lesson, nullptr);
    // Probes the spot afresh on each call, as the target there may have been replaced, and gives
    // null when nothing breakable stands on it.
    auto target_here = [&] { return rt::world().collision_point(rt::Class::of<breakable>(), lesson->x + 8, 180); };
    auto* target = static_cast<breakable*>(target_here());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->hp_max, 3) << "the course's own target";
    hit(*target, 3); // plain shots
    h->steps(60);
    target = static_cast<breakable*>(target_here());
    ASSERT_NE(target, nullptr) << "back, since no grenade was seen";
    EXPECT_EQ(target->hp_max, 3);

    // The explosion is what shows the lesson that a grenade was used. It may take the target down
    // by itself, hence the check before the hit that follows.
    h->spawn("hunter_grenade_explosion", target->x, target->y - 10, "Aftereffects");
    h->steps(4);
    if (target_here()) hit(*static_cast<breakable*>(target_here()), 3);
    // Longer than the 60 steps in which the first target came back, so an empty spot now means
    // that it stays away.
    h->steps(80);
    EXPECT_EQ(target_here(), nullptr) << "taken down with a grenade in the air: it stays gone";
    EXPECT_TRUE(lesson->done);
}

TEST_F(Targets, TheForceFieldThrowsBackOnceAndLetsTheUntouchablePass)
{
    enter_room("room_tutorial_hunter");
    auto* field = rt::first<tutorial_force_field>();
    ASSERT_NE(field, nullptr);
    player* p = hero();
    auto put_in_field = [&](bool evading) {
        p->x = p->real_x = field->x + 4;
        p->y = p->real_y = 176;
        p->xscale = 1;
        // The cool-down counts upwards: 0 is a hero hit just now, who can't be touched, and
        // hit_cd_max is one who can be pushed again.
        p->hit_cd = evading ? 0 : p->hit_cd_max; // just hit: untouchable, as while evading
        h->steps(1);
    };
    put_in_field(true);
    EXPECT_FALSE(rt::exists<player_push>()) << "invulnerable: no push";
    h->steps(130); // the hit cool-down runs out
    h->steps(10);
    put_in_field(false);
    EXPECT_EQ(rt::count<player_push>(), 1);
    h->steps(1);
    put_in_field(false);
    EXPECT_EQ(rt::count<player_push>(), 1) << "one push at a time";
}

} // namespace

namespace {

TEST_F(Targets, TheHeartFeedsOnlyABeastsBlood)
{
    for (const char* hero_name : {"reptile", "hunter"}) {
        enter_room("room_tutorial_hunter", hero_name);
        auto* heart = spawn<bonus_hp_heart>(300, 150);
        rt::Ref<bonus_hp_heart> held = heart;
        // Read again for each hero, with a single hit before the comparison, so the 16 is what one
        // hit feeds.
        const double before = hero()->gauges().beast_blood;
        hit(*heart, 5);
        EXPECT_EQ(heart->hp, 7) << "every hit takes one point, whatever it carried";
        const bool beast = std::string(hero_name) == "reptile";
        EXPECT_EQ(hero()->gauges().beast_blood - before, beast ? 16 : 0) << hero_name;
        // Seven points are left after the first hit, so seven more of one point each finish it.
        for (int i = 0; i < 7; ++i) hit(*heart, 1);
        h->steps(4);
        EXPECT_FALSE(held) << "eight hits break it";
    }
}

TEST_F(Targets, TheSwordKeepsARunningRetributionLoadedAndGivesTheOldRoundsBack)
{
    enter_room("room_tutorial_hunter", "hunter");
    auto* gunner = static_cast<hunter*>(rt::Class::find("hunter").first());
    ASSERT_NE(gunner, nullptr);
    gunner->ult_on = true; // Retribution running, 5 rounds left
    gunner->mgun_bullets = 5;
    auto* aura = rt::create<holy_sword_aura>(gunner->x, gunner->y);
    // The target has to be set before engage, which loads this hero's gun and puts his 5 old
    // rounds aside as the reserve.
    aura->target = gunner;
    aura->engage();
    EXPECT_EQ(gunner->mgun_bullets, 18) << "a full load at once";
    EXPECT_EQ(aura->ult_reserve, 5);
    EXPECT_FALSE(aura->prepare);
    gunner->mgun_bullets = 17; // one round fired
    h->steps(1);
    EXPECT_EQ(gunner->mgun_bullets, 18) << "topped up";
    // The division is a whole one: 66 steps for the round, plus the one step just run, gives 67.
    EXPECT_EQ(aura->frame, 1200 / 18 + 1) << "the round costs the window 1200 / 18 steps";
    aura->frame = holy_sword_aura::window_steps + 1; // the window is over: now the reserve pays
    // Three rounds short of 18, so the reserve goes from 5 to 2.
    gunner->mgun_bullets = 15;
    h->steps(1);
    EXPECT_EQ(gunner->mgun_bullets, 18);
    EXPECT_EQ(aura->ult_reserve, 2);
    rt::Ref<holy_sword_aura> held = aura;
    // Eight rounds are missing but the reserve holds two, so the gun reaches 12 and the reserve is
    // empty.
    gunner->mgun_bullets = 10;
    h->steps(1);
    EXPECT_EQ(gunner->mgun_bullets, 12) << "only what the reserve still holds";
    h->steps(1);
    EXPECT_FALSE(held) << "the reserve spent: it ends";
    gunner->ult_on = false;
}

} // namespace

namespace {

TEST_F(Targets, TheHintArrowShowsAfterAWhileOnScreenAndGoesWhenReached)
{
    enter_room("room_tutorial_hunter");
    auto* arrow = rt::first<tutorial_arrow>();
    ASSERT_NE(arrow, nullptr);
    rt::Ref<tutorial_arrow> held = arrow;
    // The 40 steps of entering the room count as well: 340 so far, still under 450, and 500 after
    // the next wait.
    h->steps(300);
    EXPECT_FALSE(arrow->visible);
    h->steps(160);
    EXPECT_TRUE(arrow->visible) << "shown after 450 steps in view";
    player* p = hero();
    p->x = p->real_x = arrow->x;
    p->y = p->real_y = arrow->y + 18;
    h->steps(2);
    EXPECT_FALSE(held) << "the hero under it takes it away";
}

} // namespace
