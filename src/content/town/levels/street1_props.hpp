// The first street's own pieces: the ice over the back door of the two-storey house, which gives only to blows from
// the yard beyond it; the ladder drawn up in the east house's stairwell; and the lever that lets it down.
#pragma once
#include "runtime/audio/audio.hpp"
#include "world/levers.hpp"
#include "world/locks.hpp"

#include <vector>

struct platform_unstable;

inline const rt::Sprite spr_street1_gate_ice{"spr_street1_gate_ice"};
inline const rt::Sprite spr_street1_ladder{"spr_street1_ladder"};
inline const rt::Sound snd_moving_wall2{"snd_moving_wall2"};

/// Ice frozen over the gate's lock: it takes blows only from the side away from the plain lock's, and only the
/// fourth of them breaks it and opens the gate it covers; the first three just flash it.
struct street1_gate_ice : gate_lock1 {
    int toughness = 4;

    street1_gate_ice() { sprite = spr_street1_gate_ice; }
    void on_create() override;
    void take_damage() override;
    void on_destroy() override;
    /// Whether a blow now would count: the hero stands on its open side.
    bool hero_on_open_side() const;
};

/// A ladder drawn up out of reach: its rungs are platforms laid every 16 px down its height, and once let down
/// (timer 0) it and its rungs slide 2 px a step until its top is one rung short of its own foot, carrying along
/// a hero who stands on it.
struct street1_ladder : rt::Instance {
    enum Timers { lower = 0 };
    double move_speed = 2, move_dest = 0;
    std::vector<rt::Ref<platform_unstable>> rungs;
    rt::Voice moving_sound;

    street1_ladder() { sprite = spr_street1_ladder; }
    void on_create() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    bool lowered() const { return y >= move_dest; }
};

/// The lever by the east house's stairwell: shot down, it lets the ladder down half a second later.
struct street1_lever_ladder : lever_active {
    static constexpr int let_down_after = 30;
    void on_destroy() override;
};
