// The mission map, between the hub's mission door and the mission-start screen: the open missions listed by
// name, a marker for each on the map, newly opened missions revealed one after another, and the highlighted
// mission's treasure found so far.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <array>
#include <string>

inline const rt::Sprite spr_map_marker{"spr_map_marker"}; // frames: inactive, cleared, complete, highlighted
inline const rt::Sound snd_map_mission_reveal{"snd_map_mission_reveal"};

struct mission_map_selector : rt::Instance {
    enum Timers { build_list = 0, wake = 1, go_to_start = 2, go_to_hub = 3 };
    int highlighted_mission = 0;
    int next_mission = 0;
    bool active = false;
    int open_missions = 0;
    std::array<bool, 8> mission_on{true, true, true, true, true, true, true, true};
    std::array<rt::Ref<>, 8> mission_marker, mission_lines;
    double list_x = 24, list_y = 40, line_height = 20;
    int first_reveal = 50, reveal_gap = 90;

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;

    void build();
    void move(int direction);
};

struct mission_map_marker : rt::Instance {
    enum Timers { reveal = 0 };
    enum Look { inactive_look = 0, cleared_look = 1, complete_look = 2, highlighted_look = 3 };
    int my_mission = 1;
    int complete = 0; // 0 not cleared, 1 cleared, 2 cleared and complete to 100 %

    mission_map_marker();
    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_step() override;
};

struct mission_map_text : rt::Instance {
    enum Timers { take_name = 0, reveal = 1, next_colour = 2 };
    int my_mission = 0;
    std::string name;
    int colour = 0; // 0 normal; 1-3 the steps of a reveal
    int text_offset = 0;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

struct mission_map_collectibles : rt::Instance {
    bool shown = false;
    int highlighted_mission = 0;
    std::string silver_text, chest_text;
    bool silver_complete = false, chests_complete = false;

    void on_step() override;
    void on_draw() override;
};

namespace missions {
/// A mission's completion in whole per cent: banked silver, chests and collectibles against its goals.
int completion(int mission);
} // namespace missions
