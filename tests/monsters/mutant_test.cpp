// The mutant: its rise, the ledge rule and its leaps, the entrance leap, and the clone elite's copies.
#include "beast_yard.hpp"
#include "combat/elite_markers.hpp"
#include "combat/hazards.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/mutant/mutant_clone.hpp"

namespace {
using namespace yard;

class MutantYard : public Yard {
public:
    /// A mutant that has risen and runs.
    mutant& runner(double x, double feet, double facing)
    {
        mutant& m = make<mutant>(x, feet, facing);
        // The step lets the activator wake it before the state is forced. Clearing scream and
        // entering running gives the state a finished rise leaves, without waiting out its 72
        // counts.
        h.steps(1);
        m.scream = false;
        m.enter(mutant::running);
        return m;
    }
};

TEST_F(MutantYard, RisesGrowlingAndRunsAtTheHero)
{
    // From a marker the rise starts on its third image; a lab specimen plays all of it.
    for (int start : {12, 0}) {
        SCOPED_TRACE(start);
        put_hero(100, ground);
        mutant& m = make<mutant>(300, ground, 1);
        m.state_counter = start;
        h.steps(1); // woken by the activator
        // Read after the waking step, so the sum below holds whether or not that step already
        // counted: if first is 13, n must be 59.
        const int first = m.state_counter;
        const int n = until([&] { return m.state != mutant::rising; }, 200);
        EXPECT_EQ(first + n, 72) << "the rise ends at count 72";
        EXPECT_EQ(m.state, mutant::running);
        EXPECT_EQ(m.facing(), -1) << "turned toward the hero";
        EXPECT_FALSE(m.scream);
        m.destroy();
        h.steps(1);
    }
}

TEST_F(MutantYard, TheLedgeRule)
{
    // x and facing are the mutant's. The two level cases differ by side: facing left, a hero at
    // its own height still gets a leap, while facing right he has to be lower.
    struct Case {
        const char* what;
        double x, facing, hero_x, hero_feet;
        bool leaps;
    };
    // The block's edges are at x 320 and 480, 64 px above the ground.
    const Case cases[] = {
        {"facing right, the hero below", 440, 1, 600, ground, true},
        {"facing left, the hero level with it", 360, -1, 100, block_top, true},
        {"facing right, the hero level with it", 440, 1, 700, block_top, false},
        {"facing right, the hero above", 440, 1, 700, block_top - 64, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        put_hero(k.hero_x, k.hero_feet);
        mutant& m = runner(k.x, block_top, k.facing);
        // A chance jump could end the run before the edge is reached, and the state seen below
        // would then say nothing about the ledge.
        m.random_current = 1000000; // no urge to jump
        const int n = until([&] { return m.state != mutant::running; }, 200);
        ASSERT_LT(n, 200);
        if (k.leaps) {
            ASSERT_EQ(m.state, mutant::leaping);
            EXPECT_EQ(m.attack_dir, mutant::course_down);
            // For a leap, destination is the floor line its feet come down to, not a height for
            // its origin.
            EXPECT_EQ(m.destination, ground);
            const double from = m.x;
            until([&] { return m.state != mutant::leaping; }, 200);
            // 2 x 82 + 20 x 64 is 1444, and 1444 / 64 cut to a whole number is 22 steps. 64 / 22
            // is cut to 2 px in the same way, so the leap covers 22 x 2 = 44 px, not the full 64.
            EXPECT_EQ(m.attack_jump_speed, 22) << "(2 x 82 + 20 x 64) div 64";
            EXPECT_EQ(std::abs(m.x - from), 44) << "2 px a step, the whole-number quotient of 64 / 22";
            EXPECT_EQ(m.box().bottom, ground);
        } else {
            EXPECT_EQ(m.state, mutant::turning);
            EXPECT_EQ(m.box().bottom, block_top);
            EXPECT_LT(m.x, 480) << "turned at the edge";
        }
        // The step after destroy lets the old mutant go before the next case puts another on the
        // same block.
        m.destroy();
        h.steps(1);
    }
}

TEST_F(MutantYard, WithTheUrgeToJumpItLeapsUpOntoAPlatformTowardTheHero)
{
    put_hero(640, ledge_top);
    mutant& m = runner(500, ground, 1);
    m.random_current = 0; // the urge has grown certain
    // The cooldown counts up and is ready at attack_cd_max. Starting from 0 holds back the leap at
    // the hero, which would show course_level instead of course_up.
    m.attack_cd = 0;
    const int n = until([&] { return m.state != mutant::running; }, 40);
    ASSERT_LT(n, 40);
    ASSERT_EQ(m.state, mutant::leaping);
    EXPECT_EQ(m.attack_dir, mutant::course_up);
    EXPECT_EQ(m.destination, ledge_top);
    until([&] { return m.state != mutant::leaping; }, 200);
    EXPECT_EQ(m.box().bottom, ledge_top) << "up on the ledge, 64 px on";
}

TEST_F(MutantYard, NoLeapDownOntoAHazardOrThroughAWall)
{
    for (bool spikes : {true, false}) {
        SCOPED_TRACE(spikes ? "a hazard on the floor below" : "a wall across the flight line");
        // With nothing in the way this is the first case of TheLedgeRule, which leaps. The
        // obstacle alone has to turn the leap into a turn.
        put_hero(600, ground);
        // Both arms are cast to the base because hazard and wall_stable pointers have no common
        // type for the conditional operator.
        rt::Instance* in_the_way = spikes ? static_cast<rt::Instance*>(rt::create<hazard>(496, 272))
                                          : static_cast<rt::Instance*>(rt::create<wall_stable>(496, 232));
        // The hazard is stretched along the floor where the leap would land, the wall upright
        // across the path through the air.
        if (spikes)
            in_the_way->xscale = 4;
        else
            in_the_way->yscale = 2;
        mutant& m = runner(440, block_top, 1);
        m.random_current = 1000000;
        const int n = until([&] { return m.state != mutant::running; }, 200);
        ASSERT_LT(n, 200);
        EXPECT_EQ(m.state, mutant::turning) << "it counts as no floor";
        m.destroy();
        // The obstacle has to go as well, or the second pass would meet the hazard and the wall
        // together and prove nothing about the wall.
        in_the_way->destroy();
        h.steps(1);
    }
}

TEST_F(MutantYard, LeapsAtTheHeroAndSwipesAsItLands)
{
    put_hero(180, ground);
    mutant& m = runner(100, ground, 1);
    m.attack_cd = m.attack_cd_max;
    const int n = until([&] { return m.state == mutant::leaping; }, 40);
    ASSERT_LT(n, 40);
    EXPECT_EQ(m.attack_dir, mutant::course_level);
    // Read on the first step seen in the leap, so m.x is still the take-off point. From x 104 the
    // distance would be 180 - 16 - 104 = 60.
    EXPECT_EQ(m.attack_jump_distance, 180 - 16 - m.x) << "it comes down 16 px short of the hero";
    bool blow = false;
    until(
        [&] {
            // The hitbox is looked for at every step, as it may be gone once the leap is over;
            // blow stays true from the first contact. The rectangle, x 173 to 186, is written out
            // around the hero's x of 180.
            if (auto* b = rt::first<monster_hitbox>()) blow = blow || b->meets_rectangle(180 - 7, 258, 180 + 6, 287);
            return m.state != mutant::leaping;
        },
        200);
    EXPECT_TRUE(blow) << "the landing swipe reaches the hero";
    // It went in with a full cooldown, so a value this low shows that the leap used it up and the
    // count began again.
    EXPECT_LE(m.attack_cd, m.attack_cd_max / 4);
    EXPECT_EQ(m.box().bottom, ground);
}

TEST_F(MutantYard, TheEntranceMarkerSendsItLeapingDown)
{
    put_hero(100, ground);
    auto* marker = rt::create<mutant_appear1>(360, 0, rt::layer_or_create("Monsters", 100));
    // Created at y 0 and then moved by the gap between its box bottom and the wanted line, so the
    // height holds wherever the sprite has its origin.
    marker->y += block_top - 48 - marker->box().bottom; // 48 px above the block, over its top
    EXPECT_TRUE(marker->visible);
    marker->spawn();
    mutant* m = rt::first<mutant>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->state, mutant::leaping);
    EXPECT_EQ(m->state_counter, 15);
    EXPECT_EQ(m->destination, block_top);
    const double from = m->x;
    until([&] { return m->state != mutant::leaping; }, 200);
    // 20 steps of 2 px take it from x 360 to 400, well inside the block's 320 to 480, so the
    // landing does not depend on an edge.
    EXPECT_EQ(m->x - from, 40) << "2 px a step over 20 steps of its 48";
    EXPECT_EQ(m->box().bottom, block_top);
    EXPECT_EQ(m->state, mutant::rising) << "and it rises screaming where it lands";
    EXPECT_EQ(m->state_counter, 0);
}

TEST_F(MutantYard, AClonesElitesCopiesDieWithIt)
{
    rt::view().x = 300;
    put_hero(400, ground);
    auto* marker = rt::create<trigger_elite_clone>(200, 0, rt::layer_or_create("Monsters", 100));
    // This mutant is only a gauge: set with its feet on the ground, it gives the y the marker
    // needs to lie where the elite will stand. It is removed before the elite is made.
    mutant& m = make<mutant>(200, ground, 1);
    marker->y = m.y;
    m.destroy();
    h.steps(1);
    mutant& elite = make<mutant>(200, ground, 1);
    // No step runs between make and this check, so the marker has to be in place before the mutant
    // is created.
    ASSERT_EQ(elite.elite_type, 12);
    EXPECT_EQ(elite.hp, 6 + 24);
    EXPECT_EQ(elite.attack_cd_max, 120);
    const int n = until([&] { return rt::count<mutant_clone>() > 0; }, 400);
    ASSERT_LT(n, 400) << "clones come out on the ledge's ends in view";
    mutant_clone* c = rt::first<mutant_clone>();
    EXPECT_EQ(c->hp, 2);
    EXPECT_EQ(c->elite_type, 0);
    EXPECT_EQ(c->box().bottom, ledge_top);
    EXPECT_EQ(c->my_parent.get(), &elite);

    const auto kills = g::monster_kill_count;
    elite.deliver(100, 0);
    // Waits for the mutant_clone_appear instances too, so that the count of clones is taken when
    // none is still on its way.
    until([&] { return rt::count<mutant_clone>() == 0 && !rt::exists<mutant_clone_appear>(); }, 20);
    EXPECT_EQ(rt::count<mutant_clone>(), 0) << "its clones die right after it";
    EXPECT_EQ(g::monster_kill_count - kills, 1) << "only the elite counts";
}

TEST_F(MutantYard, AClonesTimeRunsOutAfter750ActiveSteps)
{
    put_hero(100, ground);
    mutant& maker = make<mutant>(600, ground, -1);
    mutant_clone& c = make<mutant_clone>(300, ground, -1);
    // Clones die with their parent, so this one needs a living maker; otherwise its death could
    // not be put down to the timer.
    c.my_parent = &maker;
    // The reference c may be read only while the clone exists. After the last steps it is gone,
    // and only this Ref can still be asked.
    const rt::Ref<mutant_clone> alive = &c;
    h.steps(2);
    EXPECT_TRUE(alive.get());
    const int lived = c.clone_expire_count;
    // Set one short of the limit, so the next step reaches it without playing the whole life. The
    // count reached by itself is kept in lived first, for the last check.
    c.clone_expire_count = c.clone_expire - 1;
    h.steps(1);
    EXPECT_EQ(c.hp, 0) << "struck down as by a hit";
    EXPECT_TRUE(c.hit);
    const auto kills = g::monster_kill_count;
    const auto score = g::current_score;
    h.steps(3);
    EXPECT_FALSE(alive.get());
    EXPECT_EQ(g::monster_kill_count, kills) << "a clone counts no kill";
    EXPECT_EQ(g::current_score, score) << "and pays no score";
    EXPECT_GT(lived, 0) << "it counted its active steps";
}

TEST_F(MutantYard, FilmStrip)
{
    put_hero(180, ground);
    mutant& m = runner(100, ground, 1);
    // The same start as LeapsAtTheHeroAndSwipesAsItLands, so the strip shows that leap and its
    // swipe.
    m.attack_cd = m.attack_cd_max;
    film("mutant_leap.png", 0, 150, 12, 5);
    EXPECT_TRUE(rt::exists<mutant>());
}
} // namespace
