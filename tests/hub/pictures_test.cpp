// Pictures of the hub from end to end, the hero choice, the welcome, a course's sections, the prize room and
// the range, left in the build folder for a look.
#include "hub_fixture.hpp"

#include <filesystem>

namespace {

class Pictures : public HubTest {
protected:
    void shot(const std::string& name, double view_x = -1)
    {
        std::filesystem::create_directories(MK_HUB_SHOTS);
        if (view_x >= 0) {
            if (rt::Instance* cam = rt::Class::find("level_camera").first()) cam->destroy();
            rt::view().x = view_x;
            h->steps(1);
        }
        h->screenshot(std::string(MK_HUB_SHOTS) + "/" + name + ".png", 2);
    }
};

TEST_F(Pictures, TheHubTheChoiceAndTheWelcome)
{
    g::global_stats[core::silver] = 40; // the Trading Post opens and its owner rides in
    g::global_stats[core::souls] = 1;
    g::global_stats[core::vault_door] = 2;
    enter(1, rt::Class::find("werewolf"), 60);
    for (int x : {0, 384, 768, 1152, 1424}) shot("hub_" + std::to_string(x), x);
    core::fresh_save();
    enter(0, {}, 300);
    shot("choice");
    tap("enter", 150);
    shot("welcome");
    ASSERT_TRUE(rt::Class::find("hub_text_welcome").first());
}

TEST_F(Pictures, ACourseThePrizeRoomAndTheRange)
{
    g::character = rt::Class::find("sorceress");
    g::level_type = core::training;
    h->room("room_tutorial_sorceress");
    h->steps(60);
    for (int k = 0; k < 6; ++k) shot("course_" + std::to_string(k), 384 * k);
    h->room("room_tutorial_prize");
    h->steps(60);
    shot("prize");
    h->room("room_shooting_range");
    h->steps(60);
    shot("range");
    EXPECT_EQ(rt::world().room().name(), "room_shooting_range");
}

} // namespace
