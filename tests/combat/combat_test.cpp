/*
 * Checks the combat rules step by step in the Arena fixture: damage and armour, score, pushes,
 * retreat and waking, teleports, elites and sorting. A test places walkers, props or effects, sets
 * their fields by hand, calls deliver or lets h.steps run the game, then reads the objects,
 * hero_log and the g:: counters. Many step counts sit right at the edge of a rule, so a change of
 * timing by one step shows up. Objects that may vanish during the steps are watched through
 * rt::Ref, or counted by class.
 */
#include "combat/artifacts.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hitboxes.hpp"
#include "combat/kill_score.hpp"
#include "fixture.hpp"

#include "runtime/dormant_contacts.hpp"

#include <filesystem>

using namespace arena;

struct prop : breakable {
    prop() { sprite = box_sprite("test_prop", 16, 16, 8, 8); }
};
MK_CLASS(prop, breakable)

TEST_F(Arena, BreakableTakesWholeHitPointsAndArmourStopsSmallHits)
{
    // A breakable drops the fraction of a hit: 1.5 takes 1 from 5 and leaves 4. Armour equal to
    // the damage stops it, and hp 0 stays 0.
    struct row {
        double hp, armor, damage, left;
    } rows[] = {{5, 0, 2, 3}, {5, 0, 1.5, 4}, {5, 1, 1, 5}, {0, 0, 2, 0}};
    for (const row& r : rows) {
        auto* p = rt::create<prop>(100, 100);
        p->hp = r.hp, p->armor = r.armor;
        p->deliver(r.damage, 0);
        EXPECT_EQ(p->hp, r.left) << r.hp << " " << r.armor << " " << r.damage;
        // The flash does not depend on hp being lost: the third row is fully blocked and still
        // flashes. Only the prop with no hp does not.
        EXPECT_EQ(p->timers[breakable::hit_flash] > 0, r.hp > 0);
    }
}

TEST_F(Arena, MeleeBoxHitsOncePerContactAndNeedsTwelveClearSteps)
{
    auto* p = rt::create<prop>(100, 100);
    p->hp = 10;
    auto swing = [&] {
        auto* b = rt::create<melee_hitbox>(92, 92);
        b->damage = 1;
    };
    swing();
    h.steps(6);
    EXPECT_EQ(p->hp, 9); // four steps of overlap, one hit
    h.steps(6);          // 8 steps since the last contact
    swing();
    h.steps(6);
    EXPECT_EQ(p->hp, 9);
    // Even counted from the blocked swing's contact, the 2 clear steps so far and these 14 make
    // 16, more than the twelve needed.
    h.steps(14);
    swing();
    h.steps(2);
    EXPECT_EQ(p->hp, 8);
}

TEST_F(Arena, ChannelingHitsOnTheTwelfthContactStep)
{
    auto* p = rt::create<prop>(100, 100);
    p->hp = 10;
    auto* f = rt::create<channeling_attack>(92, 92);
    f->sprite = box_sprite("test_flame", 16, 16, 0, 0);
    // A threshold of 11 lets eleven contact steps pass unharmed and hits on the next. The 1.5 is
    // cut to 1, and the attack's status passes to the target.
    f->damage = 1.5, f->status = 1, f->threshold = 11;
    h.steps(11);
    EXPECT_EQ(p->hp, 10);
    h.steps(1);
    EXPECT_EQ(p->hp, 9);
    EXPECT_EQ(p->status, 1);
}

TEST_F(Arena, MonsterHurtRuleCountsArmourAndPaysChargeOnlyOnce)
{
    floor(0, 400);
    struct row {
        // What armour leaves of a hit is rounded up for a monster, where a breakable rounds down:
        // 0.5 costs 1, 1.5 against armour 1 costs 1, and 2.5 against 1 costs 2.
        double damage, armor, lost;
    } rows[] = {{0.5, 0, 1}, {1.5, 1, 1}, {2.5, 1, 2}, {1, 1, 0}};
    hero = rt::create<player>(60, 224);
    for (const row& r : rows) {
        test_walker* m = walker(200);
        m->hp_max = m->hp = 6;
        m->armor = r.armor;
        const double x0 = m->x;
        m->deliver(r.damage, 0);
        EXPECT_EQ(6 - m->hp, r.lost) << r.damage << " vs armour " << r.armor;
        EXPECT_EQ(m->x, x0 + 4); // pushed away from the hero, blocked or not
        m->destroy();
    }
    // Charge is paid only for hp below the lowest the monster has reached. Going from 6 to 4 pays
    // 2; after the heal, 6 to 5 pays nothing; then 5 to 3 goes one below the old low of 4 and pays
    // 1.
    hero_log.charged = 0;
    test_walker* m = walker(200);
    m->hp_max = m->hp = 6;
    m->deliver(2, 0);
    EXPECT_EQ(hero_log.charged, 2);
    m->hp = 6; // healed
    h.steps(5);
    m->deliver(1, 0);
    EXPECT_EQ(hero_log.charged, 2);
    h.steps(5);
    m->deliver(2, 0);
    EXPECT_EQ(m->hp, 3);
    EXPECT_EQ(hero_log.charged, 3);
}

TEST_F(Arena, KillScoreByKindAndStatus)
{
    floor(0, 400);
    hero = rt::create<player>(60, 224);
    struct row {
        bool small, summoned;
        int elite;
        // Score is 2 a hit point, 1 for a small monster and 5 for an elite. The weakener cuts the
        // elite's hp from 15 to 10, yet the kill still pays 15 x 5 = 75.
        double weakener, score;
    } rows[] = {{false, false, 0, 0, 12},
                {true, false, 0, 0, 6},
                {false, false, 1, 0, 75},
                {false, false, 1, 1, 75},
                {false, true, 0, 0, 0}};
    for (const row& r : rows) {
        // Set afresh for each row; the last row leaves it at 0.
        g::item_active[combat::elite_weakener] = r.weakener;
        g::current_score = g::current_kills = 0;
        test_walker* m = walker(200, 223, r.elite);
        m->hp_max = 6 + (r.elite ? 9 - 5 * r.weakener : 0);
        m->hp = m->hp_max;
        m->small = r.small, m->summoned = r.summoned;
        // The reference turns false when the walker is gone, while the plain pointer could no
        // longer be read.
        rt::Ref<test_walker> kept = m;
        m->deliver(100, 0);
        h.steps(2);
        EXPECT_FALSE(kept) << "a plain kill goes on the next step";
        EXPECT_EQ(g::current_score, r.score);
        EXPECT_EQ(g::current_kills, r.summoned ? 0 : 1);
    }
}

/// A thing that dies for score and is no monster, as a totem or a boss's body is.
struct scoring_prop : prop {
    // Score is paid from on_destroy, so a plain destroy() pays without any hit, and pays before it
    // returns.
    void on_destroy() override { combat::enemy_score_up(*this); }
};
MK_CLASS(scoring_prop, prop)

TEST_F(Arena, AnyBreakablePaysKillScoreAsAMonsterWould)
{
    struct row {
        bool small, summoned;
        int elite;
        // The same rates on 4 hp: 8 plain, 4 small, 20 elite and nothing for a summoned one, which
        // does not count as a kill either.
        double score;
    } rows[] = {{false, false, 0, 8}, {true, false, 0, 4}, {false, false, 3, 20}, {false, true, 0, 0}};
    for (const row& r : rows) {
        g::current_score = g::current_kills = 0;
        auto* p = rt::create<scoring_prop>(100, 100);
        p->hp = p->hp_max = 4;
        p->small = r.small, p->summoned = r.summoned, p->elite_type = r.elite;
        p->destroy();
        EXPECT_EQ(g::current_score, r.score) << r.small << r.summoned << r.elite;
        EXPECT_EQ(g::current_kills, r.summoned ? 0 : 1);
    }
}

TEST_F(Arena, FireKillsLeaveAshUnlessBig)
{
    floor(0, 400);
    hero = rt::create<player>(60, 224);
    // The two values stand on either side of the limit: 20 leaves no corpse_mark, 21 leaves one.
    // The smaller goes first, because a mark left by the other would spoil its check.
    for (double hp_max : {20.0, 21.0}) {
        test_walker* m = walker(200);
        m->hp_max = m->hp = hp_max;
        const rt::Ref<test_walker> ref(m);
        m->deliver(100, breakable::fire);
        h.steps(5);
        EXPECT_TRUE(ref) << "a fire kill burns for 6 steps";
        h.steps(2);
        EXPECT_FALSE(ref);
        EXPECT_EQ(rt::exists<corpse_mark>(), hp_max > 20);
    }
}

TEST_F(Arena, PushStopsAtWallsAndLedges)
{
    floor(0, 400);
    rt::create<wall>(209, 224);
    test_walker* m = walker(200);
    m->enemy_push_x(4); // its right edge is 207: the wall at 216 lets it move 2
    EXPECT_EQ(m->box().right, 209);
    test_walker* e = walker(392);
    const double before = e->x;
    e->enemy_push_x(4); // ground ends at 400 just beyond its edge: it goes the whole way
    EXPECT_EQ(e->x, before + 4);
    // The first push took the right edge from 399 to 403, past the end of the floor, so this one
    // is refused whole rather than shortened.
    e->enemy_push_x(4);
    EXPECT_EQ(e->x, before + 4) << "no ground beyond the edge";
}

TEST_F(Arena, ImageIndexSpreadsFramesEvenly)
{
    floor(0, 400);
    test_walker* m = walker(200);
    m->sprite = rt::Sprite::find("spr_cultist1_attack");
    std::vector<int> seen, back;
    for (int c = 0; c < 8; ++c) {
        m->state_counter = c;
        // Eight counts share four images, two counts each. At count 5, 5 x 4 / 8 = 2.5 shows image
        // 2; with the ends swapped the same count shows image 1.
        m->enemy_image_index(0, 8, 0, 3);
        seen.push_back(static_cast<int>(m->image));
        m->enemy_image_index(0, 8, 3, 0);
        back.push_back(static_cast<int>(m->image));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(back, (std::vector<int>{3, 3, 2, 2, 1, 1, 0, 0}));
}

TEST_F(Arena, WalkerTurnsAtTheLedgeAndSwingsAtTheHero)
{
    floor(0, 320);
    test_walker* m = walker(280);
    h.steps(200);
    EXPECT_LT(m->facing(), 0) << "turned at the end of the floor";
    EXPECT_LT(m->box().right, 320);
    // The walker faces left by now, so 30 px to its left puts the hero in front of it.
    hero = rt::create<player>(m->x - 30, 224);
    h.steps(120);
    EXPECT_EQ(hero_log.hits, 1);
}

TEST_F(Arena, RetreatPutsTheMarkerBackAndSummonsVanish)
{
    floor(0, 1024);
    hero = rt::create<player>(60, 224);
    test_walker* m = walker(900, 223, 3);
    // The class of the marker to put back on retreat. The summoned walker below is given none and
    // simply disappears.
    m->spawner = rt::Class::of<test_walker_appear0>();
    auto* s = walker(920);
    s->summoned = true;
    // The activator would otherwise stay with the hero; sent far off, it leaves both walkers out
    // of play.
    rt::first<monster_activator>()->follow = false;
    rt::first<monster_activator>()->x = -5000;
    const double score = g::current_score;
    h.steps(605);
    EXPECT_EQ(rt::count<test_walker>(), 0);
    EXPECT_EQ(rt::count<test_walker_appear0>(), 1);
    // The elite kind goes back as a trigger, from which a new marker can take it again, as the
    // next test shows.
    EXPECT_EQ(rt::count<trigger_elite_lightning>(), 1);
    EXPECT_EQ(g::current_score, score);
}

TEST_F(Arena, SpawnMarkerWakesIntoAnEliteAndTakesItsMarker)
{
    floor(0, 400);
    hero = rt::create<player>(60, 224);
    // Lies on the same spot as the marker, which takes its kind from it and uses it up.
    rt::create<trigger_elite_stone>(200, 223);
    auto* marker = rt::create<test_walker_appear0>(200, 223, rt::layer_or_create("Monsters", 100));
    h.steps(2);
    EXPECT_EQ(marker->elite_type, 8);
    // Cuts the marker's wait short, so that it wakes on the next step.
    marker->timers[monster_appear::wake] = 1;
    h.steps(12);
    // The handle is copied now because the marker itself is gone when the surface is checked
    // again.
    const rt::Surface flash = marker->elite_highlight;
    EXPECT_TRUE(rt::surface_exists(flash)) << "an elite's marker keeps a copy of the screen for its flash";
    h.steps(19);
    ASSERT_EQ(rt::count<test_walker>(), 1);
    EXPECT_FALSE(rt::surface_exists(flash)) << "and frees it when it is gone";
    EXPECT_EQ(rt::first<test_walker>()->elite_type, 8);
    // The walker's own 2 hp and the 17 that kind 8 adds.
    EXPECT_EQ(rt::first<test_walker>()->hp_max, 2 + 17);
    EXPECT_EQ(rt::count<trigger_elite>(), 0);
}

TEST_F(Arena, HazardLifetimesHealsAndTeleports)
{
    floor(0, 400);
    hero = rt::create<player>(60, 224);
    // With its timer left alone a hit box lasts a single step.
    rt::create<monster_hitbox>(300, 100);
    h.steps(1);
    EXPECT_FALSE(rt::exists<monster_hitbox>());

    test_walker* m = walker(200);
    m->hp_max = 10, m->hp = 5;
    auto* heal = rt::create<monster_heal>(m->x, m->y);
    heal->target = m;
    // The heal lands on the eleventh step and gives 4, which stays below hp_max.
    h.steps(10);
    EXPECT_EQ(m->hp, 5);
    h.steps(1);
    EXPECT_EQ(m->hp, 9);

    m->tp_x = 300, m->tp_y = 223;
    auto* tp = rt::create<monster_teleport>(m->x, m->y);
    tp->sprite = rt::Sprite::find("spr_monster_appear");
    // Six images at 4 steps each take 24 steps to vanish and 24 to appear, so the monster is set
    // down on step 48.
    tp->tp_frames = 6, tp->tp_speed = 4;
    tp->carried = m;
    // Sent after carried is set, since it ties the effect to that monster.
    tp->on_user(monster_teleport::attach_to_monster_op);
    // Parks the walker by hand, as teleport_through does by itself in the test below.
    m->x = m->float_x = -1000;
    m->moving = m->active = false;
    h.steps(47);
    EXPECT_EQ(m->x, -1000);
    h.steps(1);
    EXPECT_EQ(m->x, 300);
}

/// A teleport effect of six images, as the kinds' own effects are.
struct test_tp : monster_teleport {
    test_tp() { sprite = rt::Sprite::find("spr_monster_appear"); }
    void on_create() override
    {
        // Set ahead of the base's on_create, so the frame count is already there when that runs.
        tp_frames = 6;
        monster_teleport::on_create();
    }
};
MK_CLASS(test_tp, monster_teleport)

TEST_F(Arena, AMonsterTeleportsThroughItsEffectOrIsCancelledWithIt)
{
    floor(0, 400);
    hero = rt::create<player>(60, 224);
    test_walker* m = walker(200);
    m->xscale = -1;
    auto* tp = m->teleport_through<test_tp>(300, 223);
    ASSERT_TRUE(tp);
    EXPECT_EQ(m->teleport_effect(), tp);
    EXPECT_EQ(tp->x, 200) << "the effect starts where the monster stood";
    EXPECT_EQ(m->x, -1000);
    EXPECT_EQ(m->float_y, -1000);
    h.steps(47);
    EXPECT_EQ(m->x, -1000) << "parked while the effect vanishes and appears";
    h.steps(1);
    EXPECT_EQ(m->x, 300);
    EXPECT_EQ(m->float_x, 300);
    EXPECT_EQ(m->y, 223);
    EXPECT_EQ(m->facing(), -1) << "set down facing the hero on its left";
    EXPECT_FALSE(rt::exists<test_tp>());
    EXPECT_EQ(m->teleport_effect(), nullptr);

    // Nothing that teleports: it stays where it is instead of waiting off the map.
    EXPECT_EQ(m->teleport_through(rt::Class::of<monster_hitbox>(), 100, 100), nullptr);
    EXPECT_EQ(m->x, 300);

    // Cancelled: the monster goes with its effect, and pays nothing.
    const auto score = g::total_score, kills = g::monster_kill_count;
    ASSERT_TRUE(m->teleport_through<test_tp>(100, 223));
    h.steps(5);
    m->teleport_effect()->on_user(monster_teleport::cancel_teleport_op);
    h.steps(1);
    EXPECT_FALSE(rt::exists<test_walker>());
    EXPECT_FALSE(rt::exists<test_tp>());
    EXPECT_EQ(g::total_score, score);
    EXPECT_EQ(g::monster_kill_count, kills);
}

TEST_F(Arena, FireEliteBurnsOnTheFifthStepAndShieldRaisesArmour)
{
    floor(0, 400);
    test_walker* fire = walker(200, 223, 1);
    fire->moving = false; // stands still, its elite rules still run
    // Standing right on the walker, the hero is in contact from the first step.
    hero = rt::create<player>(200, 224);
    h.steps(4);
    EXPECT_EQ(hero_log.hits, 0);
    h.steps(1);
    EXPECT_EQ(hero_log.hits, 1);
    EXPECT_TRUE(rt::exists<elite_fire>()) << "a trail of fire";

    // Out of reach, so the fire elite plays no further part.
    hero->x = -500;
    test_walker* armoured = walker(300, 223, 2);
    // An armour of its own shows that breaking the shield restores the old value instead of
    // clearing it to 0.
    armoured->armor = 1;
    h.steps(21);
    EXPECT_EQ(armoured->armor, 100);
    // The cast does not check the type, so slot 0 has to hold an elite_shield here.
    auto* shield = static_cast<elite_shield*>(armoured->shield_array[0].get());
    ASSERT_TRUE(shield);
    shield->deliver(5, 0);
    h.steps(11);
    EXPECT_EQ(armoured->armor, 1);
}

TEST_F(Arena, StoneEliteActsEveryOtherStep)
{
    floor(0, 400);
    test_walker* plain = walker(100);
    test_walker* stone = walker(300, 223, 8);
    h.steps(100);
    // Half the pace: 100 counts of the plain walker stand against about 50. The margin of 2 allows
    // for which step each one starts on.
    EXPECT_NEAR(stone->state_counter, plain->state_counter / 2.0, 2);
}

TEST_F(Arena, ThirteenElitesSideBySide)
{
    floor(0, 1024);
    hero = rt::create<player>(20, 224);
    for (int k = 1; k <= 13; ++k) walker(20 + 27 * k, 223, k)->moving = false;
    test_walker* hurt = walker(20 + 27 * 14 - 8);
    h.steps(40);
    // Hit just before the last step, so its flash is still on when the picture is taken and the
    // looks are compared.
    hurt->deliver(1, 0);
    h.steps(1);
    std::filesystem::create_directories("combat_pictures");
    h.screenshot("combat_pictures/elites.png", 3);
    int distinct = 0;
    std::vector<rt::PaletteRow> rows;
    rt::each<test_walker>([&](test_walker& m) {
        // A look is the palette together with its row. Thirteen kinds and the flash make 14.
        const rt::PaletteRow r = m.enemy_hit_palette_swap();
        bool fresh = true;
        for (auto& o : rows) fresh &= !(o.palette == r.palette && o.row == r.row);
        if (fresh) rows.push_back(r), ++distinct;
    });
    EXPECT_EQ(distinct, 14) << "every elite kind and the hit flash each has its own look";
}

TEST_F(Arena, AMonsterOutOfPlaySortsItselfAmongTheOthersOnlyInSight)
{
    floor(0, 1024);
    rt::first<monster_activator>()->follow = false;
    rt::first<monster_activator>()->x = -5000; // every monster out of play
    // Pairs standing a little apart: the one whose feet are higher goes behind the other, in sight.
    test_walker* seen = walker(100, 220);
    test_walker* seen_lower = walker(104);
    test_walker* unseen = walker(700, 220);
    test_walker* unseen_lower = walker(704);
    // Taken before any step; a monster that does not sort itself must keep exactly this depth.
    const double layer_depth = unseen->depth();
    h.steps(2);
    EXPECT_EQ(seen->depth(), seen_lower->depth() + 1);
    EXPECT_EQ(unseen->depth(), layer_depth);
    // A crowd waiting beyond the view costs the collision pass nothing.
    for (int i = 0; i < 200; ++i) walker(600 + i * 2);
    // Lets the newcomers settle for a step, so the next one measures only the waiting.
    h.steps(1);
    // The counter runs on without a reset, so the cost of one step is the difference of two
    // readings.
    std::uint64_t before = rt::contact_candidates();
    h.steps(1);
    const std::uint64_t waiting = rt::contact_candidates() - before;
    // The view comes to them: they sort again in the step that shows them.
    rt::view().x = 600;
    before = rt::contact_candidates();
    h.steps(1);
    // Nearly all the crowd now sorts itself, which must cost over twenty times the waiting step.
    EXPECT_GT(rt::contact_candidates() - before, 20 * waiting);
    EXPECT_EQ(unseen->depth(), unseen_lower->depth() + 1);
}
