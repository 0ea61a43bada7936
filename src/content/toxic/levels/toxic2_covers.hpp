// What hides the works' second level's secret ways: loose steel panels that give under a few blows, and the
// black that lies over what is behind them until they are gone.
#pragma once
#include "runtime/asset.hpp"
#include "world/props.hpp"

struct player_playable;
struct bg_hanger;

inline const rt::Sprite spr_toxic_fake_wall{"spr_toxic_fake_wall"};

/// A loose panel in a wall: it blocks its own box until it is beaten in.
struct toxic_fake_wall : wood_wall {
    toxic_fake_wall() { sprite = spr_toxic_fake_wall; }
    void on_create() override;
};

/// Black over a hidden part of the room. While it lies on a loose panel it stays; 5 steps after the panel
/// is gone it lifts.
struct toxic2_cover : rt::Instance {
    enum Timers { lift = 0 };
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_draw() override;
    void touch_panel(toxic_fake_wall&) { timers[lift] = 5; }
};

/// The first cover also opens the view over what it hid: out to its own right edge.
struct toxic2_cover_black1 : toxic2_cover {
    void on_timer(int n) override;
};

/// The second kind lifts, all of its kind at once, when its panel goes or when the hero walks into it.
struct toxic2_cover_black2 : toxic2_cover {
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_hero_of(player_playable&) { on_timer(lift); }
};

/// The hanger over the way east: once the hero has come by, it throws more often, and while it hangs in view it
/// drops acid bombs as the bomb elite it was made.
/// Once toxic2_event5.
struct toxic2_hanger_switch : rt::Instance {
    enum Timers { gone = 0 };
    bool active = false;

    toxic2_hanger_switch();
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void on_draw() override {}
    void touch_hero(player_playable&);
    void touch_hanger(bg_hanger& hanger);
};
