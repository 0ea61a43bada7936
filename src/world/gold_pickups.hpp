// The gold and silver that lie in the levels or fall from boxes. Touching one turns it white; 8 steps later it
// pays its score (and, for silver at a numbered spot, the mission's silver) and goes. Silver at a spot banked on
// an earlier run gives way to gold of the same worth, which pays score only.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"

#include <string_view>

struct player_playable;

inline const rt::Sprite spr_bonus_score_01{"spr_bonus_score_01"};
inline const rt::Sprite spr_bonus_score_09{"spr_bonus_score_09"};
inline const rt::Sprite spr_bonus_silver{"spr_bonus_silver"};
inline const rt::Sprite spr_bonus_sparkle{"spr_bonus_sparkle"};
inline const rt::Sound snd_bonus_score{"snd_bonus_score"};
inline const rt::Sound snd_coin_pickup{"snd_coin_pickup"};

/// The number that the digits of a name spell (`spr_bonus_score_12` is 12); 0 when it holds none.
int digits_of(std::string_view name);

/// A gold piece; its worth is the score table's entry for the number in its sprite's name.
struct bonus_score_01 : rt::Instance {
    enum Timers { pay = 0, sparkle = 1 };
    double score_plus = 0;
    bool taken = false;
    bool draw_sparkle = false;
    double sparkle_image = 0;

    bonus_score_01() { sprite = spr_bonus_score_01; }
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(player_playable& hero);
};

/// The gold that stands in for silver already banked.
struct bonus_score_09 : bonus_score_01 {
    bonus_score_09() { sprite = spr_bonus_score_09; }
};

/// A silver coin; the digit at the end of its class name picks its worth (1: 20 up to 5: 100).
struct bonus_silver_4 : rt::Instance {
    enum Timers { pay = 0, taken_test = 1, sparkle = 2 };
    double silver_plus = 0;
    int spot_number = 0;
    int my_array_pointer = 41;
    bool active = false;
    bool taken = false;
    bool draw_sparkle = false;
    double sparkle_image = 0;
    rt::Class gold_replace;

    bonus_silver_4() { sprite = spr_bonus_silver; }
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(player_playable& hero);
};

struct bonus_silver_1 : bonus_silver_4 {};
struct bonus_silver_2 : bonus_silver_4 {};
struct bonus_silver_3 : bonus_silver_4 {};
struct bonus_silver_5 : bonus_silver_4 {};

namespace world {
/// Records silver taken from a numbered spot (from 1) in the run's loot: the mission's silver grows and the spot
} // namespace world
