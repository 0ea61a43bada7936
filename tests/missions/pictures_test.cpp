// Pictures of the mission screens and of every scene of the ending, to look at; each is checked to hold a picture.
#include "missions_fixture.hpp"

#include "missions/outro.hpp"

#include <fmt/format.h>

#include <filesystem>

using fixture::Missions;
using namespace missions;

#ifdef MK_MISSION_SHOTS
// Compiled only when MK_MISSION_SHOTS is defined. The macro also gives the folder the pictures go
// to, so building with it both turns the test on and says where to look.
TEST_F(Missions, PicturesOfTheMissionScreensAndTheEnding)
{
    const std::filesystem::path out = MK_MISSION_SHOTS;
    std::filesystem::create_directories(out);
    // A picture of 2000 bytes or less fails the check; file_size itself throws when no file was
    // written.
    auto shot = [&](const std::string& name) {
        h->screenshot(out / (name + ".png"), 2);
        EXPECT_GT(std::filesystem::file_size(out / (name + ".png")), 2000u) << name;
    };
    g::translation = 0;
    g::mission_access = {0, 2, 2, 1, 0, 0, 0, 2};
    stat(1, cleared) = 1, stat(1, silver_banked) = 420, stat(1, chests_banked) = 5, stat(1, collectible_got) = 1;
    stat(1, midpoint_reached) = 1, stat(1, best_score) = 11000, stat(1, most_kills) = 300, stat(1, fewest_restarts) = 2;
    stat(1, best_minutes) = 41, stat(1, best_seconds) = 12, stat(1, best_hundredths) = 50;
    h->room("room_mission_map");
    h->steps(160);
    shot("map");
    g::current_mission = 1;
    h->room("room_mission_start");
    h->steps(60);
    shot("briefing");
    tap("enter");
    h->steps(70);
    shot("details");
    tap("enter");
    h->steps(70);
    tap("right");
    h->steps(2);
    shot("card");

    // The number of enters pressed is the page: 0 the briefing, 1 the details, 2 the card. The
    // room is entered again for each page, so the count starts from the briefing each time; four
    // languages by three pages give 12 pictures.
    for (int l : {1, 2, 6, 12}) { // Russian, long lines in Cyrillic; Chinese and Japanese, their own faces; German
        g::translation = l;
        for (int page = 0; page < 3; ++page) {
            g::current_mission = 1;
            h->room("room_mission_start");
            h->steps(60);
            for (int k = 0; k < page; ++k) {
                tap("enter");
                h->steps(70);
            }
            if (page == 2) tap("right");
            h->steps(2);
            shot(fmt::format("lang{}_page{}", l, page));
        }
    }
    g::translation = 0;

    // The finds go in after run_in, which enters the level room and hands back its controller. The
    // victory room ends that controller, so c is not used once that room has been entered.
    game_controller* c = run_in(1);
    c->mission_chests_found = 1, c->mission_silver = 140;
    c->mission_chest_container.assign(9, 0), c->mission_chest_container[2] = 1;
    c->mission_items_container.assign(2, 0), c->mission_items_container[1] = 1;
    g::total_score = 12500, g::monster_kill_count = 350;
    h->room("room_victory");
    h->steps(62);
    shot("debriefing");
    tap("enter");
    h->steps(30);
    shot("stamp");
    h->steps(700);
    shot("results");
    for (int l : {1, 2, 6, 12}) { // the debriefing's name band and the results' title in their own faces
        g::translation = l;
        // Each language needs a run of its own, since the victory room ends the controller of the
        // one before.
        run_in(1);
        h->room("room_victory");
        h->steps(62);
        shot(fmt::format("lang{}_debriefing", l));
        tap("enter");
        h->steps(60);
        tap("enter");
        h->steps(90 + 54);
        shot(fmt::format("lang{}_results", l));
    }
    g::translation = 0;
    run_in(2)->mission_silver = 90;
    h->room("room_retreat");
    h->steps(400);
    shot("retreat");

    const std::vector<std::pair<std::string, int>> scenes = {
        {"room_outro_scene_castle", 200}, {"room_outro_scene_castle", 480}, {"room_outro_scene_walk1", 200},
        {"room_outro_scene_lamp", 200},   {"room_outro_scene_walk3", 300},  {"room_outro_scene_priest", 120},
        {"room_outro_scene_hunter", 330}, {"room_outro_scene_gears", 420},  {"room_outro_scene_skull", 800},
        {"room_outro_scene_skull", 1100}, {"room_outro_scene_eyes", 60},    {"room_outro_credits", 400},
        {"room_outro_credits", 1500}};
    int k = 0;
    for (const auto& [name, at] : scenes) {
        h->room(name);
        h->steps(at);
        // The running number keeps pictures of the same room apart: the two castle entries become
        // ending_00_scene_castle and ending_01_scene_castle, where the bare room name would
        // overwrite the first.
        shot(fmt::format("ending_{:02}_{}", k++, name.substr(std::string("room_outro_").size())));
    }
}
#endif
