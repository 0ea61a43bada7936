// The laboratory lift's control: it wakes when the view reaches it, rides to the nearer stop, waits there and
// then fetches the hero from whichever floor he stands on.
#include "mansion4_fixture.hpp"

#include "content/mansion/wall_elevator_control.hpp"
#include "world/moving_pieces.hpp"
#include "world/terrain_blocks.hpp"

namespace {

class LiftControl : public mansion::LowerFloors {
public:
    void SetUp() override
    {
        LowerFloors::SetUp();
        // An upper floor left of the shaft (top 128) and the ground (top 288); the shaft is x 300-348.
        fixture::Plan p("room_lift_control", 800, 304);
        p.wall(0, 288, 800, 16).wall(0, 128, 300, 16).put("game_controller", 32, 16).hero(420, 272);
        p.define();
        enter("room_lift_control", 20);
        lift = world::lay<wall_moving>(300, 150, 3, 1, rt::layer_or_create("Walls", 100));
        control = &trigger<wall_elevator_control>(300, 100, 48, 176); // stops at y 116 and 260
    }
    rt::Ref<wall_moving> lift;
    wall_elevator_control* control = nullptr;
};

TEST_F(LiftControl, ItRidesToTheNearerStopThenFetchesTheHeroFromTheOtherFloor)
{
    ASSERT_TRUE(steps_until([&] { return lift->y == control->top_stop(); }, 800)) << "the top stop is nearer";
    EXPECT_TRUE(control->active);
    // The hero waits on the ground: after its wait at the top the lift comes down for him.
    h.steps(wall_elevator_control::wait - 5);
    EXPECT_EQ(lift->y, control->top_stop()) << "it waits at the stop first";
    ASSERT_TRUE(steps_until([&] { return lift->y == control->bottom_stop(); }, 900));
    // Now he has gone up to the upper floor: the lift goes back up for him.
    put(200, 112);
    ASSERT_TRUE(steps_until([&] { return lift->y == control->top_stop(); }, 900));
    EXPECT_FALSE(control->carry) << "nobody rode it";
}

} // namespace
