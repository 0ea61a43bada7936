// The two pages of the victory screen: the debriefing with the mission's picture, name and closing text, and the
// results page that tallies the banked treasure and then lists the run's results one row at a time. The result
// rows are also what the retreat screen shows of the run's score and kills.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"
#include "text/menu_links.hpp"

#include <string>
#include <vector>

inline const rt::Sound snd_challenge_reward_dingle{"snd_challenge_reward_dingle"};

struct mission_outro_text : rt::Instance {
    int mission = 0;
    void on_create() override;
    void on_draw() override;
};

struct mission_outro_details : rt::Instance, txt::MenuOwner {
    enum Timers { next_row = 0 };
    enum Operation { show_results = 0 };
    double silver = 0, chests = 0;
    std::vector<int> items;
    std::vector<rt::Class> rows; // still to come
    double row_y = 0;
    bool tallying = false;

    void on_create() override;
    void on_user(int n) override;
    void on_timer(int n) override;
    void on_draw() override;
};

/// A result row: a line, a label, the value, and the reward when this victory earned it.
struct mission_result : rt::Instance {
    enum Timers { reward = 0, free_emitter = 1 };
    int challenge_description = -1; // message row of the label; none below 0
    std::string challenge_text;
    bool record_challenge = false, gold_challenge = false;
    int challenge_number = 0;
    bool show_reward = false;
    rt::PartEmitter emitter;

    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    /// Takes the row's words in the language in use (on creation; again after a change of language).
    virtual void label() {}
};

struct mission_result_clear : mission_result {
    void on_create() override;
    void label() override;
};
struct mission_result_score : mission_result {
    void on_create() override;
};
struct mission_result_kills : mission_result {
    void on_create() override;
};
struct mission_result_restarts : mission_result {
    void on_create() override;
};
struct mission_result_time : mission_result {
    void on_create() override;
};

namespace missions {
/// How a page lays out its treasure line: the counts end `half` px either side of a base that moves `shift` px
/// left per collectible, and the collectibles follow from `items_from` px right of the base.
struct TreasureLayout {
    double half, shift, items_from;
};
/// The treasure line: silver, chests and the banked collectibles about x; icons stand 3 px above the counts.
void draw_treasure(double centre, double y, double silver, double chests, const std::vector<int>& items,
                   TreasureLayout layout);
} // namespace missions
