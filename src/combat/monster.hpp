// The parent of every monster and boss the hero fights. It takes damage, flashes, bleeds, dies into its
// corpse or ash, pays the kill score, is woken by the activator, may be elite, and owns the step skeleton
// that every kind runs: retreat check, counters, look, sound emitter, the kind's own act(), elite behaviour.
#pragma once
#include "combat/breakable.hpp"
#include "combat/elite_fields.hpp"
#include "combat/elite_kinds.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

#include <array>
#include <vector>

struct monster_activator;
struct monster_teleport;

/// How one flying kind steers in the float chase: its speed, its re-aim period and the rules that set it apart.
struct float_chase_rules {
    double speed;         // S: px per step
    double period;        // P: steps between re-aims
    double far_beyond;    // the hero is far beyond this distance...
    double far_from = -1; // ...while his direction lies strictly between these two
    double far_to = 361;
    double rise_line;           // it rises while lower than this far above the hero...
    bool rise_only_grounded;    // ...perhaps only while he stands
    double repick_below;        // T: a horizontal speed below this is picked anew when near
    double away_within;         // near: backs off inside this distance...
    double toward_beyond = 1e9; // ...closes in beyond this one, else sidles either way
};

inline const rt::Sprite spr_elite_sign{"spr_elite_sign"};
inline const rt::Sprite spr_monster_hit_palette{"spr_monster_hit_palette"};
inline const rt::Sprite spr_elite_palette{"spr_elite_palette"};
inline const rt::Sprite spr_summon_palette{"spr_summon_palette"};
inline const rt::Sound snd_monster_scream_2{"snd_monster_scream_2"};

struct monster : breakable, elite_fields {
    /// States the shared routines know; the others are each kind's own.
    enum SharedState {
        moving_state = 1,
        turning = 2,
        moving_up = 3,
        moving_down = 4,
        attacking = 5,
        second_attack = 6,
        first_own_state // a new kind numbers its own states on from here, clear of every shared one
    };
    enum Timers { wake_up = 6, fall_asleep = 8 };
    enum Operations { become_grab_dummy_op = breakable::first_child_op, restore_sound_emitter_op, first_child_op };
    enum Looks { normal_look = 0, wounded_look = 1 };

    bool float_ = false;
    bool active = false;
    bool moving = true;
    int inactive_counter = 0;
    rt::Class spawner;
    int summoned_palette = 0;
    double hp_min = 1000;
    rt::Class corpse;
    int corpse_palette = 0;
    double float_x = 0, float_y = 0;
    int state_counter = 0;
    double x_speed = 0, y_speed = 0;
    bool pushable = true;
    rt::Ref<> dummy;
    rt::PartEmitter blood;
    rt::SoundEmitter monster_emitter;

    // Set by each kind, read by the shared routines and the elite rules.
    int state = moving_state;
    int turning_rate = 8;
    double destination = 0;
    double attack_cd = 0, attack_cd_max = 0;
    double tp_x = 0, tp_y = 0; // where a teleport sets it down
    /// The animation of each state, in its normal and wounded look.
    std::vector<std::array<rt::Sprite, 2>> sprite_array;

    double facing() const { return xscale < 0 ? -1 : 1; }

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void on_room_end() override;
    void touch_activator(monster_activator& a);
    static void setup(rt::ClassSetup& c);

    void take_damage() override;
    void end_hit_flash() override;

    // ---- What each kind says for itself.
    /// The kind's counters, run every active step before its state machine.
    virtual void count() {}
    /// The kind's state machine.
    virtual void act() {}
    /// The ram's charge: the exploding fire elite blows up as it starts.
    virtual bool charge_starting() const { return false; }
    /// The elementalist elite's set-up and its next shot at the start of each attack: only the kinds with a
    /// volley of cycled shots (the cultist wizard) have the fields it changes.
    virtual void elementalist_setup() {}
    virtual void elementalist_next() {}

    // ---- Shared routines, always on the monster itself.
    void enemy_push_x(double n);
    void enemy_push_y(double n);
    void enemy_turn_check();
    void enemy_turn_check(bool random_turn);
    void enemy_turn(int next_state);
    bool facing_player_check() const;
    void enemy_up_check(int steps, bool use_ladder);
    void enemy_down_check(int steps, bool use_ladder);
    void enemy_image_index_cycle(int period);
    void enemy_image_index(int start, int length, int first, int last);
    rt::PaletteRow enemy_hit_palette_swap() const;
    /// The other way to draw a monster: tinted light red while hit instead of the hit palette, else through its
    /// elite colours, then the elite sign. The monster parent's own drawing is the one every kind uses.
    void enemy_draw();
    void monster_emitter_set();
    void enemy_inactive_retreat();
    /// Whether a fall of `dy` more would take its feet past the bottom of the room: over a pit a falling kind
    /// comes to rest there instead of falling for ever.
    bool falls_out_of_room(double dy) const { return box().bottom + dy >= rt::world().room_height(); }
    /// Stands it on the bottom of the room.
    void rest_on_room_bottom()
    {
        y += rt::world().room_height() - box().bottom;
        float_y = y;
    }
    /// Enters a state from its first step.
    void enter(int next_state)
    {
        state = next_state;
        state_counter = 0;
    }

    // ---- Teleporting.
    /// Hands the monster to a new teleport effect of class `effect` (a `monster_teleport` child) made where it
    /// stands, and parks it out of the level until the effect sets it down at (to_x, to_y). The effect, or
    /// none when the class makes no teleport (the monster then stays put) or it is already dead.
    monster_teleport* teleport_through(rt::Class effect, double to_x, double to_y);
    template <class T> T* teleport_through(double to_x, double to_y)
    {
        return static_cast<T*>(teleport_through(rt::Class::of<T>(), to_x, to_y));
    }
    /// The effect carrying it now, or none.
    monster_teleport* teleport_effect() const;

    // ---- The float chase of the flying kinds (monster_float.cpp).
    /// The re-aim timer: 1 a step, 30 more while hit, up to the period; runs in every state.
    void float_chase_count(double& chase_cd, double period) const;
    /// One step of the chase: re-aim when the timer is full, bounce off walls, move.
    void float_chase(const float_chase_rules& rules, double& chase_cd);

    // ---- The elite rules (the kill score is combat::enemy_score_up, for any breakable).
    void elite_create();
    void elite_step();

    /// Makes a T ahead of the monster, facing as it does, on the effects layer.
    template <class T> T* spawn_ahead(double dx, double dy)
    {
        T* t = rt::create<T>(x + dx * facing(), y + dy, monster_effects_layer);
        if (t) t->xscale = facing();
        return t;
    }

protected:
    void restore_sound_emitter();
    void become_grab_dummy();
    void spray(double count, bool new_damage, double range_lo, double range_hi);
    void leave_ash();
    void elite_death_burst();
};
