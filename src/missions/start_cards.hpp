// The start-point cards: the last screen of the mission-start screen shows where the run will begin, pages through
// the start points unlocked so far, and warns that a later start point completes no challenges. Midpoint markers in
// the levels unlock the later points.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

struct player_playable;

#include <string>
#include <vector>

inline const rt::Sprite spr_map_car{"spr_map_car"};
inline const rt::Sprite spr_map_card{"spr_map_card"};

/// The card of the current mission: its start points are the mission table's.
struct map : rt::Instance {
    enum Timers { blink = 0 };
    int maps = 0;
    int shown_point = 0;
    int maps_unlocked = 1;
    std::vector<rt::Sprite> map_sprite;
    std::vector<std::string> map_text;
    std::vector<std::string> map_level;      // start room of each point
    std::vector<std::string> point_starters; // the mid starter class of each point; none for point 0
    bool active = false;
    int blink_frame = 0;

    map();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    bool unlocked(int p) const;
    /// The mid starter class that places the hero for point p; none for point 0.
    rt::Class starter(int p) const;
    void page(int direction);
};

/// A midpoint marker in a level: the first touch unlocks the next start point of the mission.
struct event_mission_midpoint1 : rt::Instance {
    enum Timers { unlock = 0 };
    int point = 0; // 0 or 1: unlocks start point 1 or 2
    bool active = false;

    event_mission_midpoint1();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_room_start() override;
    void touch_hero(player_playable& hero);
    void on_timer(int n) override;
};

namespace missions {
/// Replaces a start point of a mission's card: its room and, for a later point, the class of its mid starter
/// (a test room standing in for a level that is not built yet).
void set_start_room(int mission, int point, std::string room, std::string starter = {});
} // namespace missions
