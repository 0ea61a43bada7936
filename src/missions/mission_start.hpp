// The mission-start screen: a column of up to three pages the player walks down with confirm: the briefing, the
// mission's details (treasure found so far and the four challenges), and the start-point card with the start
// button. Confirm on the last page starts the mission; back climbs the column and, from the top, returns to the map.
// A page that waits shows the key that turns it.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "text/menu_links.hpp"

#include <string>

inline const rt::Sound snd_menu_car{"snd_menu_car"};

struct mission_start : rt::Instance, txt::MenuOwner {
    enum Timers { wake = 0, scroll = 1, start_mission = 2, back_to_map = 3 };
    int screens = 3;
    int screen = 0;
    static constexpr int screen_height = 216, scroll_speed = 4;
    /// The prompt of the key that turns a page: the menu rows of its words, and where it stands.
    static constexpr int continue_row = 8, start_row = 61;
    static constexpr int prompt_margin = 12, prompt_height = 12, prompt_gap = 4;
    bool active = false;
    int scroll_direction = 0; // +1 down, -1 up, 0 still
    rt::Ref<> card;

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;

    void begin();
};

/// The briefing: the mission's picture, its name on the band and its intro.
struct mission_intro_text : rt::Instance {
    void on_draw() override;
};

/// The details page of a main mission: the treasure line and the four challenge rows.
struct mission_intro_details : rt::Instance {
    void on_create() override;
    void on_draw() override;
};

/// A challenge row: label, target and the player's record, gold once the record meets the target.
struct mission_challenge : rt::Instance {
    int label = 0;
    std::string value;
    bool reached = false;
    void on_draw() override;

protected:
    /// A row of a count: the target from the goals row, the record from the progress row (below 0: none yet).
    void show_count(int label_text, int target_column, int record_entry, bool fewer_is_better);
};
struct mission_challenge_score : mission_challenge {
    void on_create() override;
};
struct mission_challenge_kills : mission_challenge {
    void on_create() override;
};
struct mission_challenge_restarts : mission_challenge {
    void on_create() override;
};
struct mission_challenge_time : mission_challenge {
    void on_create() override;
};

namespace missions {
/// Whether a recorded best time (entry 10 at 0 or more) beats the time target in whole minutes.
bool best_time_reached(int mission);
} // namespace missions
