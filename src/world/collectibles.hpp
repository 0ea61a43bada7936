// The mission's collectibles that are picked up: the soul a great fight leaves behind, and the map scroll. A
// taken one is marked in the run's loot; it is the player's only once the mission banks it.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct player_playable;

inline const rt::Sprite spr_bonus_soul{"spr_bonus_soul"};
inline const rt::Sprite spr_bonus_scroll_map{"spr_bonus_scroll_map"};
inline const rt::Sound snd_soul_appear{"snd_soul_appear"};
inline const rt::Sound snd_soul_take{"snd_soul_take"};

/// A soul: hidden while sparkles gather on it from all sides, then it bursts into sight and burns until taken.
struct bonus_soul : rt::Instance {
    enum Timers { gather = 0, show = 1, burn = 2, collect = 3 };
    int item_n = 0;
    int sparkles = 8;
    int sparkle_delay = 6;
    int sparkle_delay_random = 20;
    int sparkle_time = 16;
    double sparkle_angle = 0;
    bool active = false;
    bool taken = false;
    rt::PartEmitter se;

    bonus_soul() { sprite = spr_bonus_soul; }
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override { rt::particle_emitter_destroy(se); }
    void touch_hero(player_playable& hero);
    void send_sparkle();
};

struct bonus_scroll_map : rt::Instance {
    enum Timers { collect = 0 };
    int item_n = -1;
    bool taken = false;

    bonus_scroll_map() { sprite = spr_bonus_scroll_map; }
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(player_playable& hero);
};

namespace world {
/// Marks collectible `item_n` (from 1) as found in this run; a number outside the mission's marks nothing.
void mark_collectible(int item_n);
} // namespace world
