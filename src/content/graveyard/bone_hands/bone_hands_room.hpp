// The mausoleum of the Death Grips: the lever hidden under a bone pile that lifts the gate, the arena that shuts
// the gate behind the hero, bursts the bridge under him with the hands and sets them on him, the bridge's
// segments and their falling stones, the camera zone left behind after the fight and the four layers of the
// night behind the mausoleum.
#pragma once
#include "combat/terrain_classes.hpp"
#include "core/hold.hpp"
#include "world/arena.hpp"
#include "world/level_events.hpp"
#include "world/levers.hpp"

inline const rt::Sprite spr_graveh_bridge{"spr_graveh_bridge"};
inline const rt::Sprite spr_graveh_bridge_part1{"spr_graveh_bridge_part1"};
inline const rt::Sprite spr_graveh_bridge_part2{"spr_graveh_bridge_part2"};
inline const rt::Sprite spr_graveh_bridge_part3{"spr_graveh_bridge_part3"};
inline const rt::Sprite spr_graveh_parallax1{"spr_graveh_parallax1"};
inline const rt::Sprite spr_graveh_parallax2{"spr_graveh_parallax2"};
inline const rt::Sprite spr_graveh_parallax3{"spr_graveh_parallax3"};
inline const rt::Sprite spr_graveh_parallax4{"spr_graveh_parallax4"};

struct player;
struct bonehand_stationary;

namespace graveh {
// Where the room's pieces stand; the scripts find them at these points.
inline constexpr double gate_x = 1408, gate_probe_y = 232; // the mausoleum's gate, over the floor of the way in
inline constexpr double exit_gate_x = 1872;                // the far gate, on the same floor
inline constexpr double divider_x = 1648, divider_y = 32;  // the wall the hero is walked up to in the opening
inline constexpr double taunt_x = 1712, taunt_y = 400;     // the hand that laughs at him
inline constexpr double lever_view_l = 1136;
} // namespace graveh

/// The arena: its first touch shuts the gate behind the hero and sends every hand up through the bridge; its
/// waves stand still while the monsters are paused.
struct graveh_event1 : level_event {
    enum Wave { taunt_begins = 0, taunt_watch = 1, fight_begins = 2, fight_watch = 3, way_out = 4 };

    bool hands_rising = false; // from the first touch until the hand that burst last has gone
    bool player_invul = false;
    int bonehand_number = 0;
    rt::Ref<bonehand_stationary> bonehand;
    double up_limit_start = 0, up_limit_regular = 0;
    bool pushed = false;
    rt::Ref<wall_stable> wall1, wall2;

    void on_create() override;
    void on_step() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void walk_hero_in(player& hero);
};

/// Where the lever lies under its bone pile: once no bone is left over it, the lever stands there.
struct graveh_event2 : rt::Instance {
    graveh_event2();
    void on_step() override;
    void on_draw() override {}
};

/// The hidden lever: shot, it lifts the mausoleum's gate.
struct graveh_lever1 : lever_active {
    void on_destroy() override;
};

/// Left by the arena: past it the view keeps clear of what lies west of the mausoleum.
struct graveh_camera_change1 : rt::Instance {
    double left_limit = 1408;
    bool active = false;

    graveh_camera_change1();
    static void setup(rt::ClassSetup& c);
    void on_draw() override {}
    void touch_hero(player& hero);
};

/// A stone of the bridge over the pit: solid to walk on, burst by a hand coming up through it.
struct graveh_bridge : wall_unstable {
    bool broken = false;

    graveh_bridge();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_draw() override;
    void touch_hand(bonehand_stationary& hand);
    /// Bursts, with the stones above and below it; a stone already broken stays out of it.
    void break_up();
};

/// A falling piece of the bridge.
struct graveh_bridge_part1 : rt::Instance {
    double v_move = 0;
    graveh_bridge_part1();
    void on_step() override;
};
struct graveh_bridge_part2 : graveh_bridge_part1 {
    graveh_bridge_part2();
};
struct graveh_bridge_part3 : graveh_bridge_part1 {
    graveh_bridge_part3();
};

/// The night behind the mausoleum, in four layers that slide with the view at their own rates.
struct graveh_parallax1 : rt::Instance {
    double y_border = 0;
    graveh_parallax1();
    void on_create() override;
    void on_draw() override;
};
struct graveh_parallax2 : rt::Instance {
    graveh_parallax2();
    void on_create() override;
    void on_draw() override;
};
struct graveh_parallax3 : rt::Instance {
    graveh_parallax3();
    void on_create() override;
    void on_draw() override;
};
struct graveh_parallax4 : rt::Instance {
    graveh_parallax4();
    void on_create() override;
    void on_draw() override;
};
