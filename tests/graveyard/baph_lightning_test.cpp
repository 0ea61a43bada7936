// The Baphometh's lightning strikes: the warning over the hero's column, then one step of harm down the column,
// a flash for the newest strike only, the slow strike's longer warning, and the monsters' pause.
#include "combat/hazards.hpp"
#include "content/graveyard/baphometh/baph_lightning.hpp"
#include "core/globals.hpp"
#include "runtime/world.hpp"
#include "world/world_fixture.hpp"

namespace {

// Gives each test a one-screen room, 384 by 216, with the floor's top at y 184 and the hero at x
// 100. The level and view globals are set before the room is entered. The tests then step the
// world and look strikes up by id, because a strike removes itself once it has played.
class BaphLightning : public fixture::Yard {
public:
    static constexpr double ground = 184;
    void SetUp() override
    {
        Yard::SetUp();
        g::level_type = 0;
        g::current_mission = 0;
        g::view_top = 0, g::view_bot = 216, g::view_l = 0, g::view_r = 384;
        fixture::Plan p("room_baph_lightning_yard", 384, 216);
        p.wall(0, ground, 384, 32).put("game_controller", 32, 16).hero(100, ground - 16);
        p.define();
        enter("room_baph_lightning_yard", 30);
        // Enough health that one strike shows as a loss without killing the hero.
        hero().hp = 1000;
    }
    // Finds the layer by name or makes it, so the strikes of one test share a layer.
    rt::Layer layer() { return rt::layer_or_create("Boss_Lightning", 550); }
};

TEST_F(BaphLightning, ItStrikesTheHerosColumnOnceAfterItsWarning)
{
    put(100, ground - 16);
    h.steps(1);
    auto* s = baph_lightning::at_column(hero().x, layer());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x, 96) << "the column holding x 100 starts at 96";
    // With the view's top at 0 the bolt begins at y -32, and from there to the floor at 184 is 216
    // px, which meets the 200 px asked of the hitbox below.
    EXPECT_EQ(s->y, rt::view().y - 32);
    const int warning = s->warning_steps();
    ASSERT_GT(warning, 0);

    const double hp = hero().hp;
    int struck_at = -1, hitboxes = 0, harmful_steps = 0;
    double box_x = -1;
    const rt::Id id = s->id();
    // The id is looked up on each pass because the strike goes during the loop; the 40 spare steps
    // leave room for its look to play out.
    for (int i = 1; i <= warning + 40 && rt::world().find(id); ++i) {
        // Cleared before each step, so that invulnerability cannot hide a blow.
        hero().invul = false;
        h.steps(1);
        // The test of struck_at comes first for a reason: once the strike has landed, a later step
        // may remove it, and find would then give null.
        if (struck_at < 0 && static_cast<baph_lightning*>(rt::world().find(id))->striking()) struck_at = i;
        if (auto* b = rt::first<monster_hitbox>()) {
            ++harmful_steps;
            hitboxes = rt::count<monster_hitbox>();
            box_x = b->x;
            EXPECT_GE(b->box().bottom - b->box().top, 200) << "the bolt reaches from above the view to the floor";
        }
    }
    EXPECT_EQ(struck_at, warning);
    // Counts steps in which a hitbox exists, not hitboxes; the next check adds that there was a
    // single one in that step.
    EXPECT_EQ(harmful_steps, 1);
    EXPECT_EQ(hitboxes, 1);
    EXPECT_EQ(box_x, 100);
    EXPECT_LT(hero().hp, hp) << "the hero under it is hurt";
    EXPECT_FALSE(rt::world().find(id)) << "the strike is gone once its look has played";
}

TEST_F(BaphLightning, TheSlowStrikeWarnsTwiceAsLongAndOnlyTheNewestFlashes)
{
    auto* quick = baph_lightning::at_column(40, layer());
    auto* slow = baph_lightning::at_column(300, layer(), true);
    ASSERT_TRUE(quick && slow);
    // If the quick warning were 20 steps, the quick strike would land on step 20, the one made a
    // step later on 21 and the slow one on 40.
    EXPECT_EQ(slow->warning_steps(), 2 * quick->warning_steps());
    const rt::Id q = quick->id(), s = slow->id();
    h.steps(1);
    // A second strike a step behind the first lands while the first still shows and takes the flash from it.
    const rt::Id t = baph_lightning::at_column(200, layer())->id();
    // One step has already run, so this brings the total to exactly the quick strike's warning.
    h.steps(quick->warning_steps() - 1);
    auto* first = static_cast<baph_lightning*>(rt::world().find(q));
    ASSERT_TRUE(first && first->striking());
    EXPECT_TRUE(first->show_highlight);
    h.steps(1);
    auto* second = static_cast<baph_lightning*>(rt::world().find(t));
    ASSERT_TRUE(second && second->striking());
    EXPECT_TRUE(second->show_highlight);
    // Also guards the next line, which reads through the older pointer.
    ASSERT_TRUE(rt::world().find(q)) << "the first is still on screen";
    EXPECT_FALSE(first->show_highlight);
    auto* still_warning = static_cast<baph_lightning*>(rt::world().find(s));
    ASSERT_TRUE(still_warning);
    EXPECT_FALSE(still_warning->striking()) << "the slow strike is still warning";
}

TEST_F(BaphLightning, ItWaitsWhileTheMonstersAreHeld)
{
    auto* s = baph_lightning::at_column(hero().x, layer());
    const rt::Id id = s->id();
    const int warning = s->warning_steps();
    h.steps(warning / 2);
    g::monster_pause = true;
    // Twice the whole warning, so a countdown that ran on under the pause would have struck by
    // now.
    h.steps(warning * 2);
    auto* held = static_cast<baph_lightning*>(rt::world().find(id));
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->striking());
    EXPECT_FALSE(rt::exists<monster_hitbox>());
    g::monster_pause = false;
    int more = 0;
    while (!held->striking() && more < warning) h.steps(1), ++more;
    // The subtraction keeps odd lengths right: of 25 steps, 12 run before the pause and 13 after
    // it.
    EXPECT_EQ(more, warning - warning / 2) << "the warning goes on from where it stopped";
}

} // namespace
