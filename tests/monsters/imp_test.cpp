// The imp in the yard: it throws fire along the floor at a hero ahead, bites one right in front of it and hops
// a row or two between platforms toward the hero's floor; and the sacrifice props of the cultists' rituals.
#include "combat/terrain_classes.hpp"
#include "kinds_yard.hpp"
#include "monsters/bone/gargoyle_inactive.hpp"
#include "monsters/cultist/ritual.hpp"
#include "monsters/imp/imp.hpp"

namespace {

using yard::hero_now;
using yard::KindsYard;

TEST_F(KindsYard, TheImpThrowsAtAHeroAheadAndBitesOneInFront)
{
    struct Case {
        double ahead;
        bool ready;
        int state;
    };
    // With the throw ready it comes first in the order of checks, from 17 px on; without it, the bite.
    const Case cases[] = {{120, true, imp::throwing}, {20, true, imp::throwing}, {20, false, imp::biting}};
    // The hero is 20 px ahead in both the second and third cases, so only the readiness of the
    // throw decides between fire and bite.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ahead);
        auto& m = make<imp>(200, 240, 1);
        m.x_speed = 0; // held in place, so that the distance stays as set
        // Raising the limit, and not just emptying the counter, keeps the throw from becoming
        // ready during the wait.
        if (!k.ready) m.attack_cd_max = 100000;
        m.attack_cd = k.ready ? m.attack_cd_max : 0;
        put_hero(200 + k.ahead, 240);
        until([&] { return m.state == imp::throwing || m.state == imp::biting; }, 30);
        EXPECT_EQ(m.state, k.state);
        if (m.state == imp::throwing) {
            until([&] { return rt::exists<imp_fireball>(); }, 60);
            EXPECT_EQ(m.state_counter, 42) << "the fire leaves the hand after the hold";
            auto* f = rt::first<imp_fireball>();
            ASSERT_TRUE(f);
            EXPECT_EQ(f->xscale, 1);
            until([&] { return m.state == imp::walking; }, 40);
            // A throw uses up its readiness: the counter is back to a quarter of its limit or less
            // once the imp walks again.
            EXPECT_LE(m.attack_cd, m.attack_cd_max / 4);
        } else {
            until([&] { return rt::exists<monster_hitbox>(); }, 60);
            EXPECT_EQ(m.state_counter, 40);
        }
        m.destroy();
        // A fireball still flying would satisfy the next case's wait at once and could hit the
        // hero there, so it is removed and the hit count is cleared.
        rt::each<imp_fireball>([](imp_fireball& f) { f.destroy(); });
        h.steps(2);
        hero_now.hits = 0;
    }
}

TEST_F(KindsYard, TheImpHopsExactlyTwoRowsUpToTheHerosPlatform)
{
    // Eight platforms, from x 96 to 208, lie at y 208. The imp starts on y 240, so the hero's
    // floor is 32 px up, two rows of 16.
    for (double x = 96; x < 224; x += 16) rt::create<platform>(x, 208);
    auto& m = make<imp>(60, 240, 1);
    m.attack_cd_max = 100000; // no throwing
    // The hop is made ready from the start, so the wait covers only the walk to a place under the
    // platforms.
    m.jump_cd = m.jump_cd_max;
    put_hero(180, 208);
    ASSERT_LT(until([&] { return m.state == imp::hopping_up; }, 200), 200);
    EXPECT_EQ(m.destination, m.y - 32);
    // Taken as the hop begins; an equal x at the end shows that there was no sideways drift on the
    // way up.
    const double x = m.x;
    until([&] { return m.state != imp::hopping_up; }, 100);
    EXPECT_EQ(m.box().bottom, 208);
    EXPECT_EQ(m.x, x) << "straight up through the platform";
    EXPECT_LE(m.jump_cd, 60) << "it rests before the next hop";
}

TEST_F(KindsYard, ARitualBleedsAfterEightyUnpausedStepsAndLiesStill)
{
    auto* r = rt::create<cultist1_ritual>(200, 223);
    g::monster_pause = true;
    h.steps(30);
    EXPECT_EQ(r->frame, 0) << "it waits while monsters are paused";
    g::monster_pause = false;
    // Image 10 at frame 80 means eight steps an image. The frame count starts from 0 here, as the
    // 30 paused steps added nothing.
    h.steps(80);
    EXPECT_EQ(r->frame, 80);
    EXPECT_EQ(r->image, 10) << "the blow and its blood at image 10";
    until([&] { return r->dead; }, 400);
    EXPECT_TRUE(r->dead);
    const double last = r->image;
    // Thirty steps is more than three images' worth at that pace, so an animation still running
    // would show.
    h.steps(30);
    EXPECT_EQ(r->image, last) << "it lies on its last image";

    auto* soul = rt::create<cultist1_ritual_soul>(200, 223);
    soul->timers[cultist1_ritual_soul::release] = 20;
    // Fifteen steps fall short of the 20 on the timer, so the rise must not have begun.
    h.steps(15);
    EXPECT_EQ(soul->image, 0) << "it waits for its timer";
    until([] { return !rt::exists<cultist1_ritual_soul>(); }, 200);
    EXPECT_FALSE(rt::exists<cultist1_ritual_soul>()) << "gone at the end of its rise";
}

TEST_F(KindsYard, FilmStripsOfTheImp)
{
    auto& m = make<imp>(200, 240, 1);
    m.attack_cd = m.attack_cd_max;
    put_hero(300, 240);
    until([&] { return m.state == imp::throwing; }, 30);
    film("imp_throw.png", 10, 7);
    put_hero(m.x + 16, 240);
    // The counter is emptied so that the bite is chosen; with the throw ready, the hero 16 px
    // ahead might get fire instead.
    m.attack_cd = 0;
    until([&] { return m.state == imp::biting; }, 300);
    film("imp_bite.png", 10, 6);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MK_MONSTER_SHOTS) / "imp_bite.png"));
}

} // namespace

namespace {

TEST_F(KindsYard, ADormantMarkerDigsOutItsMonsterWithTheHitPointsItWasGiven)
{
    struct Case {
        const char* what;
        bool with_kind;
        double hp;
    };
    // hp above 0 is passed on to the monster; -1 leaves it the 2 it is born with. Without a kind
    // the marker plays to its end and nothing comes out.
    for (const Case k :
         {Case{"an imp with 1 hp", true, 1}, Case{"an imp as it comes", true, -1}, Case{"nothing", false, -1}}) {
        SCOPED_TRACE(k.what);
        auto* b = rt::create<bone_appear>(300, 224);
        if (k.with_kind) b->bone_spawn = rt::Class::of<imp>();
        b->hp = k.hp;
        b->xscale = -1;
        // Read now because the marker is gone by the time the length of its animation is checked.
        const int images = b->frame_count();
        b->timers[bone_appear::waking] = 1;
        // Paused although the waking timer is due after one step, so ten steps at frame 0 show
        // that the pause holds the digging back.
        g::monster_pause = true;
        h.steps(10);
        EXPECT_EQ(b->frame, 0) << "paused, it waits";
        g::monster_pause = false;
        const int n = until([] { return !rt::exists<bone_appear>(); }, 200);
        EXPECT_EQ(n, 5 * images) << "five steps an image";
        auto* m = rt::first<imp>();
        EXPECT_EQ(m != nullptr, k.with_kind);
        if (m) {
            EXPECT_EQ(m->hp, k.hp > 0 ? k.hp : 2);
            EXPECT_EQ(m->hp_max, 2) << "its own limit stays";
            EXPECT_EQ(m->facing(), -1);
            // The last case expects no imp at all, so one left from an earlier case would make it
            // fail.
            m->destroy();
        }
        h.steps(1);
    }
}

TEST_F(KindsYard, AGargoyleStatueCrumblesWithItsOwnLook)
{
    auto* s = rt::create<gargoyle_inactive>(300, 224);
    EXPECT_EQ(s->sprite.name(), "spr_gargoyle_inactive");
    // The kind is looked up by its name, so this file needs no gargoyle type of its own.
    EXPECT_EQ(s->bone_spawn, rt::Class::find("gargoyle"));
    // Calls the spawning operation directly, without the waking timer or the digging animation.
    s->on_user(bone_appear::spawn_op);
    h.steps(1);
    EXPECT_FALSE(rt::exists<gargoyle_inactive>());
}

} // namespace
