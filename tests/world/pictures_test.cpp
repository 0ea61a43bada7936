// Pictures of the mechanisms at work, left in the build's world_shots folder to be looked at.
#include "world_fixture.hpp"

#include "core/music.hpp"
#include "world/exit_door.hpp"
#include "world/player_elevator.hpp"

#include <filesystem>

namespace {

// The yard already standing in room_world_test, with the picture folder made beforehand so that a
// test can write its first shot at once.
class Pictures : public fixture::Yard {
public:
    std::filesystem::path shots = std::filesystem::path(MK_WORLD_SHOTS);
    void SetUp() override
    {
        Yard::SetUp();
        std::filesystem::create_directories(shots);
        // A music controller that already exists is kept, so this adds no second one.
        if (!core::music_player()) rt::create<music_controller>(0, 0);
        enter("room_world_test");
    }
};

TEST_F(Pictures, ADoorTransferAndALiftRide)
{
    auto& door = *static_cast<exit_door*>(rt::Class::find("world_test_door1_1").first());
    put(door.x + 16, 224);
    h.steps(10);
    h.screenshot(shots / "door_prompt.png", 2);
    hold_for("up", 2);
    h.film(shots / "door_transfer.png", 8, 10, 1);
    h.steps(20);
    // A view top of 264 belongs to the lower hall; the lift ride below brings it back to 0.
    EXPECT_EQ(g::view_top, 264);
    h.screenshot(shots / "door_arrival_hall.png", 2);

    auto& lift = *static_cast<player_elevator*>(rt::Class::find("world_test_lift1_2").first());
    // The second cabin is made usable by hand, so the ride back does not depend on the state the
    // room gave it.
    lift.active = true, lift.image = 0;
    put(lift.x + 16, 432);
    h.steps(3);
    hold_for("up", 2);
    h.film(shots / "lift_ride.png", 10, 12, 1);
    h.steps(80);
    EXPECT_EQ(g::view_top, 0);
    h.screenshot(shots / "lift_arrival_yard.png", 2);
}

} // namespace
