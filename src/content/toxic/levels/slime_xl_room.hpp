// The vat hall where Meiosis is kept. Four levers on the gallery drain the tanks above them into the arena's four
// vats; that frees the two locked levers down in the arena, and the second of those pulled drains the vats into
// the sealed tank in the middle. The monitor over that tank runs the release: the run timer stops, the hero is
// walked clear of the middle, the view locks onto the arena, the lid is struck three times and bursts, and the
// fight begins. Once the slain banner has shown, the arena opens again and the lift takes the hero on.
#pragma once
#include "content/toxic/toxic_monitor.hpp"
#include "core/hold.hpp"
#include "runtime/particles/particles.hpp"
#include "world/level_events.hpp"
#include "world/levers.hpp"

inline const rt::Sprite spr_toxics_lid{"spr_toxics_lid"};
inline const rt::Sprite spr_toxics_vat{"spr_toxics_vat"};
inline const rt::Sprite spr_toxics_container{"spr_toxics_container"};
inline const rt::Sprite spr_toxics_arena_vat{"spr_toxics_arena_vat"};
inline const rt::Sprite spr_toxics_container_eye{"spr_toxics_container_eye"};
inline const rt::Sprite spr_toxics_container_mouth{"spr_toxics_container_mouth"};
inline const rt::Sprite spr_toxics_lever_locked{"spr_toxics_lever_locked"};
inline const rt::Sound snd_water_steer2{"snd_water_steer2"};

/// A tank of sludge behind the play: its picture is how full it is, and a lever sets it draining.
struct toxics_container : rt::Instance {
    enum Timers { drain = 0 };
    bool draining = false;

    toxics_container() { sprite = spr_toxics_container; }
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    int last_frame() const { return frame_count() - 1; }
    bool full() const { return static_cast<int>(image) == 0; }
};

/// An eye in a full tank's sludge that opens when the hero comes near and follows him.
struct toxics_container_eye : rt::Instance {
    enum Timers { look = 0 };
    rt::Ref<toxics_container> container;
    bool active = false;
    double player_distance = 128;
    bool animated = true;
    int playing = 0; // +1 opening, -1 closing, 0 still

    toxics_container_eye() { sprite = spr_toxics_container_eye; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    /// What it does while open, every so often.
    virtual void glance();
    virtual int glance_every() const { return 10; }
};

/// A mouth in a tank's sludge that chews while the hero is near.
struct toxics_container_mouth : toxics_container_eye {
    toxics_container_mouth() { sprite = spr_toxics_container_mouth; }
    void glance() override;
    int glance_every() const override { return 30; }
};

/// A gallery lever: it drains the tank above it and fills one of the arena's vats.
struct toxics_lever_active1 : lever_active {
    rt::Ref<toxics_container> container_to_fill;
    void on_create() override;
    void on_destroy() override;
};

/// One of the arena's two levers: it drains the vats on both sides of it into the middle tank.
struct toxics_lever_active2 : lever_active {
    void on_create() override;
    void on_destroy() override;
};

/// A locked arena lever, until the gallery's four are pulled.
struct toxics_lever_inactive : rt::Instance {
    toxics_lever_inactive() { sprite = spr_toxics_lever_locked; }
    void on_create() override { image_speed = 0; }
    void on_destroy() override;
};

/// The sealed tank's lid, struck from below until it bursts.
struct toxics_lid : rt::Instance {
    enum Timers { drip = 0, gone = 1 };
    enum Operations { bump_op = 0, burst_open_op = 1 };
    rt::PartEmitter acid_se1, acid_se2;
    double particles = 40;
    int particle_slowdown = 1;

    toxics_lid() { sprite = spr_toxics_lid; }
    void on_create() override;
    void on_user(int n) override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void bump();
    void burst_open();
};

/// The sealed tank behind the lid, and what is left of it once the lid has gone.
struct toxics_vat : rt::Instance {
    toxics_vat() { sprite = spr_toxics_vat; }
    void on_create() override { image_speed = 0; }
};

/// The monitor that runs the release and, after the fight, opens the room again. Its timers run on through a
/// message window, as the release keeps time by them.
struct toxics_event1 : toxic_monitor {
    enum Timers {
        start_light = 0,
        lid_bump = 1,
        burst = 2,
        watch_banner = 3,
        reopen = 4,
        monitor_off = 5,
        walk_clear = 10,
        turn_hero = 11
    };
    enum Operations { count_first_levers_op = 0, count_second_levers_op = 1 };
    int levers_activated1 = 0, levers_activated2 = 0;
    double x_mid = 0, x_player = 80;
    double temp_view_top = 0, temp_view_bot = 0, temp_view_l = 0, temp_view_r = 0;
    int bumps = 0;
    bool released = false;
    Hold hold;

    void on_create() override;
    void on_user(int n) override;
    void on_timer(int n) override;
    void count_first_levers();
    void count_second_levers();

private:
    void release();
    void bump_lid();
    void open_room();
};
