// The sewers' stationary monsters: a hive keeps at most five of its maggots alive and breeds again when one dies,
// a sewer wall blows only at a hero inside its mouth's reach, and its stink puffs hurt only in their middle
// frames, waiting out their delay even while the monsters are paused; the stink elite's puffs hurt at once.
#include "combat/elite_kinds.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "monsters/crawler/maggot.hpp"
#include "town_yard.hpp"

#include <cmath>
#include <numbers>

namespace {

using town_test::ground;
using town_test::Tally;
using town_test::TownYard;

TEST_F(TownYard, AHiveKeepsAtMostFiveOfItsMaggotsAlive)
{
    auto* hv = rt::create<hive>(250, 200, monsters());
    hv->active = true;
    put_hero(60, ground);
    int most = 0;
    Tally<maggot> bred;
    for (int i = 0; i < 2400; ++i) {
        hv->active = true;
        rt::each<maggot>([](maggot& m) { m.active = false; }); // the brood lies still where it drops
        h.steps(1);
        bred.look();
        most = std::max(most, hv->brood());
    }
    EXPECT_EQ(most, 5);
    EXPECT_EQ(bred.count(), 5) << "a full brood breeds no more";
    rt::each<maggot>([](maggot& m) { EXPECT_TRUE(m.summoned); });
    // One killed frees its place for the next.
    rt::first<maggot>()->destroy();
    for (int i = 0; i < 400; ++i) {
        hv->active = true;
        h.steps(1);
        bred.look();
    }
    EXPECT_EQ(bred.count(), 6);
    EXPECT_LE(hv->brood(), 5);
}

TEST_F(TownYard, ASewerWallBlowsOnlyAtAHeroInsideItsMouthsReach)
{
    struct Case {
        const char* what;
        bool background, right, upside_down;
        double degrees;
        bool blows;
    };
    const Case cases[] = {
        {"level, ahead", false, true, false, 0, true},
        {"high ahead", false, true, false, 45, true},
        {"straight above", false, true, false, 90, false},
        {"low ahead", false, true, false, 335, true},
        {"hung upside down, high ahead", false, true, true, 45, false},
        {"hung upside down, low ahead", false, true, true, 315, true},
        {"facing left, level", false, false, false, 180, true},
        {"background, high ahead", true, true, false, 45, false},
        {"background, low ahead", true, true, false, 325, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const double wx = 250, wy = 150, a = k.degrees * std::numbers::pi / 180;
        // The hero stands 100 px away in the direction given (y grows downward).
        hero().x = wx + 100 * std::cos(a);
        hero().y = wy - 100 * std::sin(a);
        rt::Class cls = k.background ? rt::Class::of<poop_bg>() : rt::Class::of<poop_wall>();
        auto* w = static_cast<poop_wall*>(cls.create(wx, wy, monsters(), [&](rt::Instance& fresh) {
            fresh.xscale = k.right ? 1 : -1;
            fresh.yscale = k.upside_down ? -1 : 1;
        }));
        w->hp = 1; // hurt, so that it stays roused whatever it sees
        int blown = 0;
        for (int i = 0; i < 400 && !blown; ++i) {
            w->active = true;
            h.steps(1);
            if (w->state == poop_wall::blowing) blown = 1;
        }
        EXPECT_EQ(blown == 1, k.blows);
        w->destroy();
        rt::each<poop_stink>([](poop_stink& s) { s.destroy(); });
        h.steps(1);
    }
}

TEST_F(TownYard, AHiddenWallThatTurnsTakesTheReachOfItsNewFacing)
{
    hero().x = 350, hero().y = 150;
    auto* w = rt::create<poop_wall>(250, 150, monsters(), [](poop_wall& fresh) { fresh.xscale = -1; });
    w->active = true;
    h.steps(3);
    EXPECT_EQ(w->xscale, 1);
    EXPECT_EQ(w->stink_dir_min, 330);
}

TEST_F(TownYard, APuffWaitsOutItsDelayEvenInAPauseAndHurtsOnlyInItsMiddleFrames)
{
    put_hero(200, ground);
    auto* s = rt::create<poop_stink>(hero().x, hero().y, monsters());
    s->delay = 8;
    g::monster_pause = true;
    h.steps(8);
    EXPECT_TRUE(s->visible) << "shown once its delay has run out";
    EXPECT_EQ(s->frame, 0) << "but still until the pause ends";
    g::monster_pause = false;
    const int frames = rt::sprite_data(s->sprite)->frame_count;
    const int lasts = frames * s->frame_speed + 4;
    const rt::Ref<poop_stink> puff(s); // the puff is freed once it has gone; its handle says so
    int first = -1, last = -1;
    for (int step = 0; step < lasts && puff.get(); ++step) {
        const int before = hits();
        yard::hero_now.invul = false;
        h.steps(1);
        if (!puff.get()) break;
        if (hits() > before) {
            if (first < 0) first = static_cast<int>(s->image);
            last = static_cast<int>(s->image);
        }
    }
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, frames - 5);
    EXPECT_FALSE(puff.get()) << "gone at the end of its animation";
}

TEST_F(TownYard, TheStinkElitesPuffsAreShownAndHarmfulAtOnce)
{
    auto& r = make<rat>(200, ground, 1);
    r.elite_type = elite::stink;
    r.elite_create();
    put_hero(400, ground);
    r.active = true;
    r.enter(rat::running);
    r.idle_walk_timer = 100000;
    until([&] { return rt::exists<poop_stink>(); }, 60);
    poop_stink* s = rt::first<poop_stink>();
    ASSERT_TRUE(s) << "the trail is laid";
    EXPECT_TRUE(s->visible);
    EXPECT_TRUE(s->active);
    EXPECT_EQ(s->delay, 0);
    EXPECT_EQ(s->frame_speed, 3);
    EXPECT_EQ(s->sprite, spr_poop_stink2);
    EXPECT_GE(s->frame, 12);
    EXPECT_TRUE(s->harmful());
}

} // namespace
