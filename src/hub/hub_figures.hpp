// The heroes standing in the hub, each idling in his own way. A figure is hidden while its hero is locked or is
// the hero in play (who stands in its place); the focused one flashes through the lighten palette.
#pragma once
#include "runtime/instance.hpp"

struct hub_player_select : rt::Instance {
    enum Timers { idle = 0, idle2 = 1, flash_toggle = 10 };
    rt::Class character;
    int unlock_number = 0;
    bool flash = false;
    int flash_period = 30;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    /// Starts or stops the flash.
    void set_flash(bool on, int delay);
    /// The figure's hero is locked or in play.
    bool stands_aside() const;
};

struct hub_player_hunter : hub_player_select {
    enum Phase { resting, rising, holding, lowering };
    int phase = resting;
    hub_player_hunter();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};
struct hub_player_hunter_items : hub_player_select {
    hub_player_hunter_items();
};

struct hub_player_cowgirl : hub_player_select {
    int loops_left = 0;
    bool second = false;
    hub_player_cowgirl();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void start_first();
};
struct hub_player_cowgirl_items : hub_player_select {
    hub_player_cowgirl_items();
};

/// Plays its idle, rests a moment, and plays it again, now and then slower.
struct hub_player_reptile : hub_player_select {
    bool restart_from_zero = false;
    hub_player_reptile();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};
struct hub_player_werewolf : hub_player_reptile {
    hub_player_werewolf();
    void on_create() override;
};

struct hub_player_sorc : hub_player_select {
    hub_player_sorc();
    void on_create() override;
};
struct hub_player_sorc_familiar : hub_player_select {
    hub_player_sorc_familiar();
};
struct hub_player_warlock : hub_player_select {
    hub_player_warlock();
};
struct hub_player_war_familiar : hub_player_select {
    hub_player_war_familiar();
};
