/*
 * Drives the drums, cubes, cracked wall and chute of the yard one counted step at a time and
 * checks what each does to its neighbours. Tests pick up the pieces already standing there by
 * nearest place, or create their own at a free spot, then step and read their state. The exact
 * step counts matter: many checks look at the last step before a change and at the step after it.
 */
#include "combat/hitboxes.hpp"
#include "content/toxic/waste_props.hpp"
#include "works_yard.hpp"
#include "world/exit_door.hpp"

#include <functional>

TEST_F(WorksYard, AShotDrumBlinksBlastsSetsOffItsNeighbourAndOpensTheCrackedDoor)
{
    put(64, 224);
    auto& first = nearest<exploding_barrel>(160, 240);
    auto& second = nearest<exploding_barrel>(224, 240);
    // The second drum is gone by the end, when a plain reference to it could no longer be read;
    // this one can be asked whether it still exists.
    const rt::Ref<exploding_barrel> second_kept = &second;
    auto& door = nearest<exit_door>(304, 192);
    ASSERT_TRUE(rt::exists<toxic_wall_crack>());
    EXPECT_FALSE(door.active);
    first.deliver(1, 0);
    EXPECT_TRUE(first.hit);
    EXPECT_EQ(first.hp, first.hp_max) << "a blow never wears a drum down";
    std::vector<bool> lit;
    for (int i = 0; i < 20; ++i) {
        h.steps(1);
        lit.push_back(first.blink);
    }
    // lit[i] is the drum after i + 1 steps of its fuse.
    EXPECT_TRUE(lit[0] && lit[6] && !lit[7] && !lit[14] && lit[15]) << "8-step phases, lit first";
    // With the 20 steps above this makes 63, the last before the blast; the 64th sets it off.
    h.steps(43);
    EXPECT_FALSE(first.exploded);
    EXPECT_FALSE(second.hit);
    h.steps(1);
    EXPECT_TRUE(first.exploded);
    h.steps(2);
    EXPECT_TRUE(second.hit) << "the blast arms the drum beside it";
    EXPECT_TRUE(rt::exists<toxic_wall_crack>()) << "the first blast does not reach the crack";
    shot("drum_blast", 64);
    // The second drum burns a fuse of its own before it blows, and its blast then needs a moment
    // to reach the crack.
    h.steps(62);
    EXPECT_TRUE(second.exploded);
    h.steps(2);
    EXPECT_FALSE(rt::exists<toxic_wall_crack>());
    EXPECT_TRUE(door.active) << "the door behind is usable at once";
    h.steps(10);
    EXPECT_FALSE(second_kept);
}

TEST_F(WorksYard, OnlyABlowOfTenBreaksTheCrack)
{
    auto& door = nearest<exit_door>(304, 192);
    auto* weak = rt::create<charged_hitbox>(304, 200);
    // Nine is the largest whole damage that must leave the crack standing, ten the smallest that
    // must break it.
    weak->damage = 9;
    h.steps(3);
    EXPECT_TRUE(rt::exists<toxic_wall_crack>());
    EXPECT_FALSE(door.active);
    auto* strong = rt::create<charged_hitbox>(304, 200);
    strong->damage = 10;
    h.steps(2);
    EXPECT_FALSE(rt::exists<toxic_wall_crack>());
    EXPECT_TRUE(door.active);
}

TEST_F(WorksYard, LeaningOnADrumOrACubeBurnsFromTheFifthStep)
{
    struct Case {
        const char* what;
        double hero_x;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"the drum beside the door", 168, [] {}},
        {"a cube", 700, [&] { rt::create<waste_cube>(700 - 8, 224); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hero first waits 200 px off, so that touching begins at a known step, when he is
        // placed beside the piece.
        put(c.hero_x + 200, 224, 10);
        look_at(c.hero_x - 192);
        c.make();
        h.steps(2); // the activator follows the view
        place_hero(hero(), c.hero_x, 224);
        hero().hp = 3;
        hero().hit_cd = hero().hit_cd_max; // over any earlier hit's cover
        // Four steps of contact cost nothing; the fifth takes one point.
        h.steps(4);
        EXPECT_EQ(hero().hp, 3);
        h.steps(1);
        EXPECT_EQ(hero().hp, 2);
    }
}

TEST_F(WorksYard, ADrumArmsItselfOnlyAfterALongDrop)
{
    struct Case {
        double drop;
        bool armed;
    };
    // The height that arms a drum lies above 48 px and no higher than 96.
    for (Case c : {Case{32, false}, Case{48, false}, Case{96, true}, Case{160, true}}) {
        SCOPED_TRACE(c.drop);
        rt::Ref<exploding_barrel> d = rt::create<exploding_barrel>(800, 240 - c.drop);
        h.steps(1);
        // The step before lets the drum begin to fall, or the loop would end at once; the bound
        // keeps a drum that never lands from hanging the test.
        for (int i = 0; i < 150 && d->falling; ++i) h.steps(1);
        ASSERT_TRUE(d) << "it lands before it can go off";
        EXPECT_EQ(d->y, 240) << "it settles on the floor";
        EXPECT_EQ(d->hit, c.armed);
        // 150 steps outlast the 64-step fuse, so an armed drum has had time to vanish.
        h.steps(150);
        EXPECT_EQ(!d, c.armed) << "an armed drum blows itself away, a resting one stays";
        d.destroy();
        h.steps(80);
    }
}

TEST_F(WorksYard, FallingDrumsAndCubesDropThroughLedgesButRestOnThem)
{
    auto& resting = nearest<exploding_barrel>(432, 144);
    // This drum starts above the ledge at 144 and the floor is at 240, so its way down leads
    // through the ledge.
    auto* drum = rt::create<exploding_barrel>(440, 120);
    auto* cube = rt::create<waste_cube>(448, 100);
    h.steps(90);
    EXPECT_EQ(resting.y, 144) << "one already standing on the ledge stays";
    EXPECT_FALSE(resting.falling);
    EXPECT_EQ(drum->y, 240) << "a falling drum drops through to the floor";
    EXPECT_TRUE(drum->hit) << "and the 120-px drop arms it";
    EXPECT_EQ(cube->box().bottom, 240) << "a falling cube drops through to the floor";
}

TEST_F(WorksYard, CubesStackOverlappingAPixelAndAHitRunsThroughTheStack)
{
    auto* low = rt::create<waste_cube>(900, 224);
    auto* high = rt::create<waste_cube>(900, 120);
    h.steps(200);
    EXPECT_EQ(low->y, 224);
    // The low cube's y is 224 on a floor at 240, so a cube is 16 px high. Resting flush, the upper
    // one would be at 208; 209 is one pixel lower.
    EXPECT_EQ(high->y, 209) << "a pixel into the cube below";
    high->deliver(1, 0);
    EXPECT_EQ(high->hp, 3);
    EXPECT_EQ(low->hp, 3) << "once each, however long they touch";
    h.steps(5);
    // Five is more than the three points left in each, so the one blow clears the whole stack.
    high->deliver(5, 0);
    h.steps(2);
    EXPECT_EQ(rt::count<waste_cube>(), 0);
}

TEST_F(WorksYard, TheChuteDropsAfterItsPeriodAndTheBlobBecomesACube)
{
    auto& chute = nearest<waste_generator>(576, 32);
    put(500, 224, 1);
    look_at(420);
    // Blobs already on their way are removed and the counter set to zero, so that the drop falls
    // on step 121 exactly.
    rt::each<waste_cube_appear>([](waste_cube_appear& a) { a.destroy(); });
    chute.frame = 0;
    h.steps(120);
    EXPECT_EQ(rt::count<waste_cube_appear>(), 0);
    h.steps(1);
    EXPECT_EQ(rt::count<waste_cube_appear>(), 1);
    h.steps(80);
    EXPECT_EQ(rt::count<waste_cube_appear>(), 0);
    // At least one, as other cubes may already lie in the yard.
    EXPECT_GE(rt::count<waste_cube>(), 1) << "the blob becomes a cube";
    shot("chute", 420, 8, 10);

    put(1500, 224, 1);
    look_at(1400); // 824 px past the chute, beyond its 120-px margin
    chute.frame = 0;
    h.steps(121 + 100);
    EXPECT_EQ(rt::count<waste_cube_appear>(), 0) << "no drop so far from the view";
    // 221 steps have passed since the counter was zeroed. A value of 100 or less means it started
    // over after its period of 121, although nothing was dropped.
    EXPECT_LE(chute.frame, 100) << "but it keeps counting";
}
