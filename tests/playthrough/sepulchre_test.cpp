// The warlock's sepulchre played by the keys while he is still to be won, by each hero that can free him: the
// jars are broken, he rises and is won, and his unlock is in the saved file; the far door opens on the way on.
#include "journey.hpp"
#include "mission.hpp"

#include "core/global_stats.hpp"
#include "core/save_file.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

namespace {

class Sepulchre : public journey::Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Sepulchre, TheJarsAreBrokenAndTheWarlockIsWonForGood)
{
    ASSERT_NO_FATAL_FAILURE(into_room(GetParam(), "room_warlock_unlock", hub::warlock, 3));
    ASSERT_NE(rt::Class::find("war_unlock").first(), nullptr) << "he waits on his dais";
    route::Route r = mission::routes::warlock_unlock(false);
    r.pop_back(); // the way on leads to the Sepulcher proper, which is not built yet
    r.push_back(route::stand("at the way on", rt::Class::find("warlock_unlock_door_exit").first()->box()));
    // The jars first, with a look at the flames on their way and at him rising; then the rest of the way.
    ASSERT_TRUE(route::play(*p, {r.front()})) << p->failure();
    p->step(60);
    p->shot("sepulchre_flames");
    const rt::Class figure = rt::Class::find("war_unlock"), window = rt::Class::find("text_char_unlock");
    for (int i = 0; i < 900 && figure.first() && figure.first()->image_speed == 0; ++i) p->step(1);
    p->step(40);
    p->shot("sepulchre_rising");
    for (int i = 0; i < 400 && window.count() == 0; ++i) p->step(1);
    p->step(30); // the window opens out
    p->shot("sepulchre_window");
    ASSERT_TRUE(route::play(*p, {r.begin() + 1, r.end()})) << p->failure();
    p->shot("sepulchre_way_on");
    EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::warlock)], 1) << "the warlock is won";
    // What the game saved, read back as the next start would.
    core::fresh_save();
    ASSERT_TRUE(core::load());
    EXPECT_EQ(g::global_stats[core::hero_unlocked + int(hub::warlock)], 1) << "his unlock is in the saved file";
    RecordProperty("steps", p->steps_taken());
}

#ifdef MK_PLAYTHROUGH_SMALL
INSTANTIATE_TEST_SUITE_P(Heroes, Sepulchre, ::testing::Values(int(hub::hunter)), journey::hero_name);
#else
INSTANTIATE_TEST_SUITE_P(Heroes, Sepulchre,
                         ::testing::Values(int(hub::hunter), int(hub::cowgirl), int(hub::reptile), int(hub::werewolf),
                                           int(hub::sorceress)),
                         journey::hero_name);
#endif

} // namespace
