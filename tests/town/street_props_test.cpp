// The streets' smaller props, stood in the creature's park with its fight taken away: the valve's iron ledge
// sinks back into a valve of its own kind, a specimen jar bursts only for a marker that has woken in it, the red
// candle catches and gutters on its last two pictures, a ghost lamp spends one of the ritual's charges, and the
// far park keeps its two copies across the view at its own pace.
#include "combat/spawning.hpp"
#include "content/town/creature/creature.hpp"
#include "content/town/park_pieces.hpp"
#include "content/town/street_pieces.hpp"
#include "monsters/viper/viper.hpp"
#include "runtime/gfx/sprites.hpp"
#include "world/world_fixture.hpp"

#include <cmath>
#include <filesystem>

namespace {

constexpr double floor_line = 224;

class Props : public fixture::Yard {
public:
    void SetUp() override
    {
        Yard::SetUp();
        enter("room_creature", 2);
        rt::each<creature_control>([](creature_control& c) { c.destroy(); });
        put(120, floor_line - 16);
        h.steps(2);
    }
    rt::Layer layer(const char* name) { return rt::layer_or_create(name, 300); }
};

TEST_F(Props, TheShotValveRaisesALedgeThatSinksBackIntoAValveOfItsOwnKind)
{
    auto* v = rt::create<street_temp_platform1_trigger>(200, floor_line - 40, layer("Levers"));
    // Removing the valve stands in for the blow that breaks it.
    v->destroy();
    h.steps(1);
    auto* ledge = rt::first<street_temp_platform1>();
    ASSERT_NE(ledge, nullptr) << "the broken valve raises the ledge at its place";
    EXPECT_EQ(ledge->x, 200);
    until([&] { return ledge->active; }, 40);
    ASSERT_TRUE(ledge->active);
    ASSERT_TRUE(ledge->my_platform) << "a ledge to stand on once it is up";
    // The index comes from skull_temp_platform, whose timers the street ledge shares, which is why
    // the kind of valve left behind is checked at the end.
    ledge->timers[skull_temp_platform::sink] = 1; // as if the hero had just left it
    // The first valve is gone, so one that exists now was left by the sinking ledge.
    until([&] { return rt::exists<street_temp_platform1_trigger>(); }, 60);
    EXPECT_FALSE(rt::exists<street_temp_platform1>());
    EXPECT_TRUE(rt::exists<street_temp_platform1_trigger>()) << "a street valve, not a skull, comes back";
}

TEST_F(Props, ASpecimenJarBurstsOnlyForAMarkerThatHasWokenInItAndLeavesItsShards)
{
    rt::create<street_monster_glass>(200, floor_line, layer("Decor"));
    auto* marker = rt::create<viper_appear0>(200, floor_line - 17, layer("Monsters"));
    h.steps(3);
    EXPECT_TRUE(rt::exists<street_monster_glass>()) << "a marker that is not showing yet leaves it whole";
    // A timer of 1 runs out in the next step, which wakes the marker; until then it stood in the
    // jar for three steps and broke nothing.
    marker->timers[monster_appear::wake] = 1;
    h.steps(3);
    EXPECT_FALSE(rt::exists<street_monster_glass>());
    const auto* after = rt::layer_data(rt::find_layer("Aftereffects"));
    // Fatal, as back() below needs a still to read; the newest one is the last in the list.
    ASSERT_TRUE(after && !after->stills.empty());
    EXPECT_EQ(after->stills.back().sprite, spr_street_broken_glass) << "the street jar's own shards, not the lab's";
}

TEST_F(Props, ARedCandleCatchesThenGuttersOnItsLastTwoPicturesAndGoesOut)
{
    auto* c = rt::create<candle_red>(200, floor_line, layer("Decor"));
    const int last = c->frame_count() - 1;
    // Three pictures at least: 0 for unlit and two more to flicker between.
    ASSERT_GE(last, 2);
    h.steps(5);
    EXPECT_EQ(c->image, 0) << "unlit";
    c->active = true;
    std::vector<int> seen;
    for (int i = 0; i < last + 8; ++i) {
        h.steps(1);
        seen.push_back(static_cast<int>(c->image));
    }
    EXPECT_EQ(seen.front(), 1) << "it catches from its first picture";
    // Entry i is the picture after step i + 1. With five pictures last is 4, twelve steps are
    // recorded, and entries 4 to 11 must each be 3 or 4.
    for (std::size_t i = static_cast<std::size_t>(last); i < seen.size(); ++i)
        EXPECT_GE(seen[i], last - 1) << "step " << i << ": only its last two pictures once caught";
    EXPECT_NE(seen[seen.size() - 1], seen[seen.size() - 2]) << "and it flickers between them";
    c->active = false;
    h.steps(1);
    EXPECT_EQ(c->image, 0);
}

TEST_F(Props, AGhostLampSpendsOneOfTheRitualsChargesAndADarkOneStaysDark)
{
    auto* ritual = rt::create<streetsc_event_lamp>(0, 0, layer("Events"));
    ritual->charges = 2;
    auto* lamp = rt::create<street_ghost_lamp>(200, floor_line - 24, layer("Decor"));
    put(200, floor_line - 16);
    h.steps(2);
    h.hold("up");
    // Here active means the lamp can still be used: it is true at first and falls when Up takes
    // effect, so its turning false marks the start of the count.
    until([&] { return !lamp->active; }, 30);
    h.release("up");
    ASSERT_FALSE(lamp->active) << "Up at the lamp lights it";
    h.steps(9);
    EXPECT_EQ(lamp->image, 1) << "lit nine steps after Up";
    EXPECT_EQ(ritual->charges, 2);
    // Eleven steps after Up now: the lamp was already lit at nine with both charges left, so the
    // spending is a separate, later event.
    h.steps(2);
    EXPECT_EQ(ritual->charges, 1) << "one charge spent two steps after it is lit";
    h.steps(60);
    EXPECT_EQ(lamp->image, 2) << "it flickers";

    // The charge left over is taken away, and no key is held this time: coming near is enough to
    // put the second lamp out.
    ritual->charges = 0;
    auto* dark = rt::create<street_ghost_lamp>(260, floor_line - 24, layer("Decor"));
    put(260, floor_line - 16);
    h.steps(3);
    EXPECT_FALSE(dark->active) << "with no charge left a touch puts it out for good";
    EXPECT_EQ(dark->image, 0);
}

TEST_F(Props, TheFarParkCrossesTheViewAtItsOwnPaceAndAlwaysCoversIt)
{
    auto* p = rt::create<park_parallax>(0, 40, layer("Background"));
    const double w = rt::sprite_data(p->sprite)->width;
    EXPECT_EQ(p->x_max, rt::world().room_width());
    const double view_w = rt::view().width;
    for (const double cx : {0.0, 1.0, 125.0, 500.0, 1235.0}) {
        SCOPED_TRACE(cx);
        // Two copies, each w wide, lie side by side from left, so the park covers left to left + 2
        // * w and the view has to fit inside that.
        const double left = p->strip_left(cx);
        EXPECT_LE(left, cx) << "no bare strip at the view's left";
        EXPECT_GE(left + 2 * w, cx + view_w) << "nor at its right";
        // 100 px more of view: on the screen the park has gone 80 px, so in the room it stands 20 px on.
        const double on = p->strip_left(cx + 100) - left;
        // The strip may have jumped by a whole copy between the two calls. Adding 10 * w before
        // fmod keeps the value positive and drops such jumps: with w at 400, a move of -380
        // becomes 3620, which leaves 20.
        EXPECT_DOUBLE_EQ(std::fmod(on + 10 * w, w), 20);
    }
}

TEST_F(Props, APictureOfThePropsInThePark)
{
    rt::create<park_parallax>(0, 56, layer("Parallax"), [](park_parallax& p) { p.set_depth(800); });
    auto* valve = rt::create<street_temp_platform1_trigger>(84, floor_line - 56, layer("Breakables"));
    rt::create<street_temp_platform1>(250, floor_line - 64, layer("Breakables"));
    rt::create<street_monster_glass>(160, floor_line, layer("Breakables"));
    for (const double x : {200.0, 216.0, 232.0}) {
        auto* c = rt::create<candle_red>(x, floor_line - 8, layer("Breakables"));
        c->active = x != 232;
    }
    auto* ritual = rt::create<streetsc_event_lamp>(0, 0, layer("Events"));
    // One charge, for the lamp at 330; the lamp at 300 is left untouched to show the other look.
    ritual->charges = 1;
    rt::create<street_ghost_lamp>(300, floor_line - 40, layer("Breakables"));
    auto* lit = rt::create<street_ghost_lamp>(330, floor_line - 40, layer("Breakables"));
    lit->take_charge();
    // Time for the ledge to rise, the candles to catch and the lamp to light before the picture is
    // taken.
    h.steps(40);
    ASSERT_TRUE(valve);
    const auto out = std::filesystem::path(MK_TOWN_SHOTS);
    std::filesystem::create_directories(out);
    h.screenshot(out / "street_props.png");
    EXPECT_TRUE(std::filesystem::exists(out / "street_props.png"));
}

} // namespace
