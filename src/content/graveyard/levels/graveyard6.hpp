// The descent into the depths, the Burial Grounds' sixth level: the great arena at its foot where the cult's
// streams meet three waves and the vampire lord, the death knights' pit between two moving walls, the green-fire
// gallery its lever pair lights and puts out, the lift lever, the hidden vault and the door it unlocks.
// Its pieces and events are named grave5_, as the level's plan numbers them, not grave6_.
#pragma once
#include "content/graveyard/levels/grave_platforms.hpp"
#include "core/hold.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/levers.hpp"
#include "world/moving_pieces.hpp"
#include "world/trigger_box.hpp"

struct death_knight;
struct retract_plane;

namespace grave6 {
/// Where the fire gallery's two sluice walls stand at rest, and where its camera marker goes.
inline constexpr double sluice1_x = 480, sluice2_x = 624, sluice_y = 1568;
/// The gallery's view while its fires are being lit.
inline constexpr double fire_l = 288, fire_top = 1840, fire_bot = 2048;

/// A cultist spawn point of the arena: how far out from its centre, and how high over its floor.
struct SpawnPoint {
    double dx, dy;
};
inline constexpr SpawnPoint cultist_spawn[17] = {
    {230, 48},  {96, 112},  {160, 112}, {230, 112}, {160, 144}, {224, 144}, {64, 80},   {80, 176},  {128, 176},
    {160, 208}, {224, 208}, {64, 240},  {144, 240}, {224, 240}, {64, 272},  {144, 272}, {224, 272},
};
/// Monsters whose origin lies in the view bounds now.
int monsters_in_bounds();
} // namespace grave6

// ---- The level's pieces

/// A stretch of floor over the hidden vault that gives way once the vault is found.
struct grave5_fake_floor : wall {};

/// The marker the fire gallery leaves over its sluice while it burns.
struct grave5_camera_change11 : rt::Instance {
    grave5_camera_change11() { sprite = world::spr_trigger_box; }
    void on_create() override { visible = false; }
};

/// The lift lever: the two lifts west of it start to run.
struct grave5_lever1 : lever_active {
    void on_destroy() override;
};

/// The fire gallery's lever pair: each leaves the other in its place, unstrikable for a while, and lights the
/// gallery or puts it out.
struct grave5_lever2 : lever_active {
    /// What the lever leaves in its place, and what it tells the gallery.
    virtual rt::Class other() const { return {}; }
    virtual int gallery_op() const { return -1; }
    void on_destroy() override;
};
struct grave5_lever2_1 : grave5_lever2 {
    rt::Class other() const override;
    int gallery_op() const override;
};
struct grave5_lever2_2 : grave5_lever2 {
    rt::Class other() const override;
    int gallery_op() const override;
};

// ---- The events

/// The arena's opening pan: the view's floor sinks to the room's bottom, slowly at first, while the run stands
/// still; then the arena takes over.
struct grave5_camera_change1 : rt::Instance {
    static constexpr int hero_in_view = 24; // px of the hero the view's floor shows at the least
    double camera_speed = 0.1;
    rt::Ref<struct grave5_great_arena> arena;
    Hold hold;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
};

/// The first death knight to walk in here raises his shield less often and strikes slower.
struct grave5_event_knight : rt::Instance {
    grave5_event_knight() { sprite = world::spr_trigger_box; }
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void touch_knight(death_knight& k);
};

/// The green-fire gallery: lit from the west one column at a time while the run waits and the hero is sheltered,
/// with a pit plane that carries a fallen hero back and the sluice walls down; put out again by the other lever.
struct grave5_event5 : scene {
    enum Operations { fire_on_op = 0, fire_off_op = 1 };
    enum Wave { light_next = 0 };
    rt::Ref<retract_plane> death_plane;
    rt::Ref<wall_moving> wall1, wall2;
    rt::Ref<grave5_camera_change11> camera_change;
    double view_l_temp = 0, view_top_temp = 0;
    bool walls_found = false;
    double wall1_y = 0, wall2_y = 0; // where the sluice walls rest while the gallery is out

    // The lighting waits out a pause like the room's monsters, which go on while it shelters the hero.
    grave5_event5()
    {
        sprite = world::spr_trigger_box;
        runs_while_paused = false;
    }
    void on_create() override { visible = false; }
    void on_user(int n) override;
    void on_wave(int n) override;
    void fire_on();
    void fire_off();

private:
    /// The lighting is done: the run goes on and the view comes back.
    void lit();
};
