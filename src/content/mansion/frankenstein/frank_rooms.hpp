// The approach to the generator room and the set-up of its two arenas: the dynamo watchers that switch the
// lightning fields off, the awakening, the battery panel that opens the test chamber, the lab man who runs away
// and the rain over the roof walk.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "world/arena.hpp"

struct player_playable;

inline const rt::Sprite spr_frank_intro_bg{"spr_frank_intro_bg"};
inline const rt::Sprite spr_frank_intro_body{"spr_frank_intro_body"};
inline const rt::Sprite spr_frank_intro_fg{"spr_frank_intro_fg"};
inline const rt::Sprite spr_mansion_battery_panel{"spr_mansion_battery_panel"};
inline const rt::Sprite spr_mansion_battery_slot{"spr_mansion_battery_slot"};
inline const rt::Sprite spr_mansion_lab_run{"spr_mansion_lab_run"};
inline const rt::Sprite spr_mansion_lab_run_exit{"spr_mansion_lab_run_exit"};
inline const rt::Sprite spr_mansion_frank_sky{"spr_mansion_frank_sky"};
inline const rt::Sprite spr_frank_trigger_box{"spr_trigger_box"}; // the invisible 16-px box of every trigger

/// Sits on a dynamo; 5 steps after the dynamo is gone it arms every switch of its `event_trigger` class.
struct frank_event_gen_main : rt::Instance {
    enum Timers { gone = 0 };
    rt::Class event_trigger;
    frank_event_gen_main() { sprite = spr_frank_trigger_box; }
    void on_create() override { visible = false; }
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

/// Stands on a lightning field and the block behind it; once armed it switches both off and goes.
struct frank_event_gen0 : rt::Instance {
    enum Operations { arm_switch_op = 0 };
    bool active = false;
    frank_event_gen0() { sprite = spr_frank_trigger_box; }
    void on_create() override { visible = false; }
    void on_user(int n) override;
    void on_step() override;
    void on_draw() override {}
    /// Its watcher's dynamo is gone: on the next step it switches its field and block off.
    void arm_switch() { active = true; }
};
struct frank_event_gen1 : frank_event_gen0 {};
struct frank_event_gen2 : frank_event_gen0 {};
struct frank_event_gen3 : frank_event_gen0 {};

/// Where the Prototype wakes: the first touch starts the scene and holds the run timer.
struct frank_event_intro : level_event {
    enum Wave { hold_timer = 0 };
    frank_event_intro() { sprite = spr_frank_trigger_box; }
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    void on_draw() override {}
};

/// The awakening: current arcs over the slab, the room goes dark and light, the giant sits up and stands.
struct frank_intro : rt::Instance {
    enum Timers { strike = 0, armour_glow = 1, begin = 2, darkness = 3, late_bursts = 4 };
    static constexpr int armor_cycle[7] = {120, 15, 50, 15, 20, 30, 30};
    static constexpr int dark_cycle[10] = {330, 15, 60, 15, 15, 25, 150, 50, 15, 15};
    int frame_speed = 20;
    int frame = 0;
    bool active = false;
    int lightning_cycle = 72;
    int armor_cycle_n = 0, dark_cycle_n = 0;
    bool show_armor = false, darken = false, glow_over = false;
    int armor_shader = 0;
    rt::Layer dark_layer;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    int background_picture() const;

private:
    void lightning_strike();
    void end_scene();
};

/// The panel beside the test chamber's door: a lit cell for each battery put in; all four open the door.
struct mansion_battery_panel : rt::Instance {
    enum Timers { insert = 0 };
    int charges = 0;
    int on_the_way = 0; // batteries being put in whose cell is not lit yet: two put in at once both count
    int inserting = 0;  // of those, the ones whose cell lights next step
    mansion_battery_panel();
    void on_create() override;
    void on_timer(int n) override;
    /// Batteries the hero still has to put in.
    int batteries_left() const { return charges - on_the_way; }
    /// A socket has taken a battery: its cell lights next step.
    void take_battery();
};

/// One socket for a battery.
struct mansion_battery_slot : rt::Instance {
    enum Timers { inserted = 0, prompt_off = 1 };
    bool active = true;
    rt::Ref<> arrow;
    rt::Class charge_object;
    mansion_battery_slot();
    void on_create() override;
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
};

/// A laboratory hand who bolts for the door when he sees the hero.
struct mansion_lab_run : rt::Instance {
    int frame = 0, frame_speed = 5;
    double walk_speed = 0.5;
    bool active = false, door_exit = false;
    double float_x = 0;
    mansion_lab_run();
    void on_create() override;
    void on_step() override;
};

/// Touching it clears the lab man away (he got out).
struct frank_event_lab : rt::Instance {
    frank_event_lab() { sprite = spr_frank_trigger_box; }
    void on_create() override { visible = false; }
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
    void on_draw() override {}
};

/// The storm over the roof walk: rain and splashes while the hero is up there; its picture follows the view.
struct mansion_frank_sky_bg1 : rt::Instance {
    rt::PartEmitter rain;
    mansion_frank_sky_bg1();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_room_end() override { rt::particle_emitter_destroy(rain); }
    void on_clean_up() override { rt::particle_emitter_destroy(rain); }
};
