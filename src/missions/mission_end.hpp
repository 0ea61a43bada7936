// The two rooms a mission run ends in: the victory screen and the retreat screen. Both bank what the run found
// (chests, silver, collectibles) into the mission's records, the artifacts and the wallet, then return to the hub
// at the mission door. The victory screen also keeps the records, pays the challenges, marks the first clear and
// opens what comes next; after the last main mission it leads into the ending.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "text/menu_links.hpp"
#include "text/neighbours.hpp"

struct player_playable;

#include <vector>

inline const rt::Sprite spr_mission_complete{"spr_mission_complete"};
inline const rt::Sound snd_charged_shot{"snd_charged_shot"};

/// The parent of both screens: its timer 11 goes back to the hub, its room start sets the music.
struct mission_end : rt::Instance {
    enum Timers { to_hub = 11 };
    double chests_complete = 0, silver_complete = 0;
    int draw_items = 0;
    std::vector<int> draw_item; // reward codes of the collectibles banked now, in collectible order
    double score_complete = 0, kills_complete = 0, restarts_complete = 0;
    double timer_complete_hours = 0, timer_complete_minutes = 0, timer_complete_seconds = 0, timer_complete_ms = 0;
    bool first_clear = false;
    bool score_gold = false, kills_gold = false, restarts_gold = false, time_gold = false;
    bool score_record = false, kills_record = false, restarts_record = false, time_record = false;
    int screens = 1, screen = 0;
    bool active = false;

    void on_timer(int n) override;
    void on_room_start() override;

    /// Moves the run's finds out of the level controller into the mission's records, the artifacts and the wallet.
    void bank();
    /// Starts the fade-out and the return (timer 10 or 11) 120 steps later.
    void leave(int timer);
};

struct mission_victory : mission_end {
    enum Timers { scroll_down = 0, wake = 1, to_ending = 10 };
    rt::Ref<> outro_text, outro_details;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    /// Records, first clear, challenges: what a won main mission changes besides its finds.
    void keep_records();
};

struct mission_retreat : mission_end, txt::MenuOwner {
    enum Timers { show_treasure = 1, score_row = 2, kills_row = 3, continue_button = 4 };
    bool treasure_shown = false;
    rt::Ref<> button;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
};

/// The mission-complete stamp over the victory screen: a burst of blood and a shot as it lands.
struct mission_complete : rt::Instance {
    mission_complete() { sprite = spr_mission_complete; }
    void on_create() override;
};

/// A retreat zone in a level: standing in it on the ground with no monster in view offers to leave the mission.
struct event_retreat : rt::Instance {
    enum Timers { left_zone = 0, ask = 1, rearm = 2 };
    bool active = true;
    int confirm_delay = 0;
    static constexpr int confirm_active = 18;
    rt::Ref<> arrow, wall, question;
    int arrow_text = 68;

    event_retreat();
    static void setup(rt::ClassSetup& c);
    void touch_hero(player_playable& hero);
    void on_step() override;
    void on_timer(int n) override;
};

namespace missions {
/// What a retreat would bank now, for the retreat question.
txt::RunFinds run_finds();
/// The instance of the screen that ends the run (victory or retreat), or null.
mission_end* ending_screen();
} // namespace missions
