// Metastasis, the growth at the bottom of the works: a head hidden behind a face, fluid tanks that heal the
// face, tendrils that flourish, pump and throw fire, four mouths in the walls that spit leeches, and claws
// that break up through the floor. The control keeps the beat and gives the orders; the parts carry them out.
#pragma once
#include "combat/boss_fight.hpp"
#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "monsters/crawler/leech.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"

#include <string>

inline const rt::Sprite spr_meta_head{"spr_meta_head"};
inline const rt::Sprite spr_meta_face{"spr_meta_face"};
inline const rt::Sprite spr_meta_face_dead{"spr_meta_face_dead"};
inline const rt::Sprite spr_meta_face_appear{"spr_meta_face_appear"};
inline const rt::Sprite spr_meta_face_heal{"spr_meta_face_heal"};
inline const rt::Sprite spr_meta_container_full{"spr_meta_container_full"};
inline const rt::Sprite spr_meta_container_fg{"spr_meta_container_fg"};
inline const rt::Sprite spr_meta_container_empty{"spr_meta_container_empty"};
inline const rt::Sprite spr_meta_mouth{"spr_meta_mouth"};
inline const rt::Sprite spr_meta_tendril1{"spr_meta_tendril1"};
inline const rt::Sprite spr_meta_tendril1_fire{"spr_meta_tendril1_fire"};
inline const rt::Sprite spr_meta_tendril2_fire{"spr_meta_tendril2_fire"};
inline const rt::Sprite spr_meta_tendril1_heal{"spr_meta_tendril1_heal"};
inline const rt::Sprite spr_meta_tendril2_heal{"spr_meta_tendril2_heal"};
inline const rt::Sprite spr_meta_fireball_start{"spr_meta_fireball_start"};
inline const rt::Sprite spr_meta_fireball{"spr_meta_fireball"};
inline const rt::Sprite spr_meta_fireball_trail{"spr_meta_fireball_trail"};
inline const rt::Sprite spr_meta_fireball_wall{"spr_meta_fireball_wall"};
inline const rt::Sprite spr_meta_fireball_explode{"spr_meta_fireball_explode"};
inline const rt::Sprite spr_meta_claw{"spr_meta_claw"};
inline const rt::Sprite spr_meta_claw_attack{"spr_meta_claw_attack"};
inline const rt::Sprite spr_meta_homing_claw{"spr_meta_homing_claw"};
inline const rt::Sprite spr_meta_summoner_idle{"spr_meta_summoner_idle"};
inline const rt::Sprite spr_meta_summoner_spawn{"spr_meta_summoner_spawn"};
inline const rt::Sprite spr_meta_leech_move{"spr_meta_leech_move"};
inline const rt::Sprite spr_meta_leech_turn{"spr_meta_leech_turn"};
inline const rt::Sprite spr_meta_death{"spr_meta_death"};
inline const rt::Sprite spr_meta_death_summoner{"spr_meta_death_summoner"};
inline const rt::Music msc_action_boss3{"msc_action_boss3"};

struct meta_control;

namespace meta {
/// The control of the fight in this room, if there is one.
meta_control* control();
/// Hurts the hero if he touches `self`.
void hurt_on_touch(const rt::Instance& self);
/// Bits of flesh from a hit part: `bursts` bursts of `count`, each from a random point of the region, fanned
/// over `fan` degrees from a start drawn in `start_lo`..`start_hi`.
void flesh_spray(rt::PartEmitter& se, double left, double top, double right, double bottom, int bursts, int count,
                 double fan, double start_lo, double start_hi);
/// Whether the hero stands right of `x`.
bool hero_right_of(double x);
/// The green edge of a part the tanks feed or shield: two flat light-green copies of its picture, one a pixel
/// behind it and one a pixel above, for the part itself to be drawn over.
void draw_glow(const rt::Instance& i);
} // namespace meta

// ---- The parts that take hits

/// The boss's life. Parked above the room while the face lives; where the face died it can be hurt, and each
/// exposure it takes one more from every blow until a third of its health has gone in it.
struct meta_head : monster {
    double damage_total = 0;
    int idle_speed = 20;

    meta_head();
    void on_create() override;
    void on_step() override;
    void act() override;
    void take_damage() override;
    void end_hit_flash() override;
    bool parked() const { return x < 0 || y < 0; }
    void park() { y = -500; }
};

/// The face over the head: hit, it throws biting mouths into the arena; killed, it uncovers the head.
struct meta_face : breakable {
    enum Operations { heal_op = breakable::first_child_op };
    double hp_heal = 13;
    double heal_mult = 1;
    bool unbreakable = false;
    int frame = 0, frame_speed = 30, frames_cycle = 4;
    int mouth_random_current = 0, mouth_random_old = 0; // the side of the last mouth; 0 before the first
    int mouth_sector_current = 0, mouth_sector_old = -1;
    int mouth_homing = -1;
    bool mouth_thrown = false;
    rt::PartEmitter se;

    meta_face();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;
    /// The heal the tanks pumped in: 13 a tank counted, a quarter of it against the warding artifact.
    void heal();
    /// A volley of `mouths` thrown from the face.
    void throw_mouths(int mouths);
};

/// The face's death: it tears away over eleven pictures and leaves the head bare from the tenth.
struct meta_face_dead : rt::Instance {
    int frame = 0;
    rt::PartEmitter se;
    meta_face_dead();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// The face grows back over the head, covers it from the twelfth picture and then takes its place.
struct meta_face_appear : rt::Instance {
    int frame = 0;
    meta_face_appear();
    void on_create() override;
    void on_step() override;
};

/// The tanks' fluid poured into the face: the heal lands halfway through.
struct meta_face_heal : rt::Instance {
    int frame = 0;
    bool healed = false;
    meta_face_heal();
    void on_create() override;
    void on_step() override;
};

/// A tank of the green fluid that feeds the face. Broken it leaves its empty glass, which fills again.
struct meta_container_full : breakable {
    enum Timers { report = 0, harden = 1 };
    bool unbreakable = false;
    rt::Class empty_container;
    rt::Sprite empty_sprite;
    rt::Sprite hit_sprite = spr_meta_container_fg;
    rt::PartEmitter se;

    meta_container_full();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;
    /// One step after it comes to be, it tells the control how long to wait before the next heal.
    virtual void report_to_control();
};

/// The broken tank, refilling: 30 s, or 40 s once the fight is in its second phase; a forced refill glows.
struct meta_container_empty : rt::Instance {
    enum Timers { refill = 0 };
    bool filling = false;
    int filling_frames = 10;
    bool invul_create = false;
    int frame = 0;
    rt::PartEmitter se;

    meta_container_empty();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;
    void fill_now(); // a forced refill: 30 steps, glowing
};

/// A biting mouth thrown from the face: it flies, grows, waits and bites once.
struct meta_mouth : rt::Instance {
    enum State { flying = 0, growing = 1, waiting = 2, biting = 3 };
    double start_x = 0, start_y = 0, dest_x = 0, dest_y = 0;
    double move_speed = 0.01, move_position = 0;
    int move_frames = 8, move_index = 6, grow_index = 11, pause_frames = 32, attack_frames = 3;
    int state = flying;
    int frame = 0;
    rt::PartEmitter se;

    meta_mouth();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

// ---- The parts that attack

/// A tendril: it plays an idle flourish on every beat, and its kind's action when ordered.
struct meta_hair : rt::Instance {
    enum Timers { idle_timer = 0, action_timer = 1, fire_timer = 2 };
    enum Operations { perform_action_op = 0 };
    int frame = 0;
    rt::Sprite idle_sprite, action_sprite;
    int idle_speed = 4, action_speed = 4;
    int action_frame = -1;
    bool idling = false, action = false;

    meta_hair();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    virtual void perform_action() {}

protected:
    void show_idle();
};

/// A fire tendril: it ignites, and as its action ends launches a fireball on its hook.
struct meta_hair_fire1 : meta_hair {
    bool draw_fire = false;
    int fire_frame = 0;
    double fireball_xscale = 1, fireball_yscale = 1;

    meta_hair_fire1();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void perform_action() override;
    /// The launch: start, go and turn, by facing.
    struct launch {
        double start, go;
        int turn;
    };
    virtual launch launch_angles() const;
};
/// Its hook runs up and over instead of down.
struct meta_hair_fire2 : meta_hair_fire1 {
    launch launch_angles() const override;
};
/// A shallow bend, nearly straight across.
struct meta_hair_fire3 : meta_hair_fire1 {
    launch launch_angles() const override;
};
/// A heal tendril: it pumps the tanks during a heal, unless its own tank is broken.
struct meta_hair_heal1 : meta_hair {
    meta_hair_heal1();
    void on_create() override;
    void perform_action() override;
};

/// A fireball: it charges, hooks round and speeds up, burning a trail; where it meets a wall it leaves a
/// burning patch.
struct meta_fireball : rt::Instance {
    enum State { charging = 0, going = 1 };
    int state = charging;
    int frame = 0;
    int idle_speed = 5, go_frames = 4;
    double float_x = 0, float_y = 0;
    double start_angle = 0, current_angle = 0, go_angle = 0;
    int rot_side = 1;
    double rot_delta = 2;
    double current_speed = 2, speed_delta = 2, max_speed = 18;
    rt::PartEmitter se;

    meta_fireball();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;

private:
    void fly();
    bool hit_wall();
};

/// A piece of the burning trail: it hurts, but not in its last four pictures (embers).
struct meta_fireball_trail : rt::Instance {
    int frame = 0, burn_speed = 5;
    double x_speed = 0, float_x = 0;
    meta_fireball_trail();
    void on_create() override;
    void on_step() override;
    bool burning() const { return image < frame_count() - 4; }
};

/// A fireball's patch on a wall: it burns, blows up and lays a row of fire back into the room.
struct meta_fireball_wall : rt::Instance {
    int frame = 0, frame_speed = 12;
    bool exploding = false;
    int explode_speed = 5;
    rt::PartEmitter se;
    meta_fireball_wall();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    double facing() const { return xscale < 0 ? -1 : 1; }
};

/// A claw that breaks up from the bottom of the view under the hero, holds and sinks again.
struct meta_claw : rt::Instance {
    enum State { appearing = 0, rising = 1, holding = 2, sinking = 3 };
    int state = appearing;
    int frame = 0;
    int appear_speed = 6;
    double rise_speed = 2, rise_speed_delta = 2, rise_speed_max = 32;
    rt::Sprite rise_sprite = spr_meta_claw_attack;
    int pause_frames = 30, idle_speed = 10;

    meta_claw();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    /// Sets it to rise `steps` before its appearing would end of itself.
    void rise_in(int steps);

private:
    void keep_apart();
    static double view_bottom();
};

/// An unseen zone that follows the hero: if he stays in its reach for three seconds, a claw comes for him.
struct meta_homing_claw : rt::Instance {
    enum Timers { jump = 0 };
    int frame = 0, trigger_frame = 180;
    double y_max = 0;
    meta_homing_claw();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

/// A mouth in the wall: each order queues one leech, spat out one a spawn loop.
struct meta_summoner : rt::Instance {
    enum Timers { queue = 0, death = 1 };
    bool spawning = false;
    int spawn_queue = 0;
    int spawn_frame = 40;
    int frame = 0;
    rt::PartEmitter se;
    meta_summoner();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
};

/// A summoned leech: quicker to re-aim, and it pays nothing.
struct meta_leech : leech {
    meta_leech();
    void on_create() override;
};

// ---- The fight and its end

/// The fight: a beat every 150 steps, read from one of three patterns, the face's heals and regrowth, and the
/// end. It stands at the middle of the arena's bottom edge.
struct meta_control : boss_fight<meta_head> {
    enum Timers { beat = first_child_timer, claw, leech_order, fire, heal_landing, regrowth, exposure, end_fight };
    enum Digit { idle_beat = 0, claw_beat = 1, leech_beat = 2, fire_beat = 3 };
    static constexpr const char* patterns[3] = {"000102003", "02010030021", "030030203020"};

    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int cycle_frames = 150;
    int cycle_pattern_current = 0, cycle_pattern_i = 0, cycle_pattern = 0;
    int phase = 0;
    int spikes_max = 3, spikes_current = 3, spike_delay = 45;
    int summons_max = 3, summons_current = 3, summon_delay = 60;
    rt::Ref<meta_summoner> summoner[4];
    int summoner_current = 0;
    rt::Ref<meta_hair_fire1> hair_fireball[6];
    int fireballs = 0, fireball_danger = 0, fireball_point = -1;
    int heal_cd = 0, heal_cd_max = 3, heal_delay = 120;
    int heals = 0;
    double hp_measure = 0;
    double face_x = 0, face_y = 0; // where the face hangs, and grows back
    double hp_measure_min = 0.22, hp_measure_max = 0.28, hp_measure_current = 0.22;

    const boss_fight_settings& settings() const override;
    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;

    /// The face died: the exposure is measured from the head's health now.
    void face_died(double head_hp);
    /// A tank came to be: the wait before the next heal is set by it.
    void container_filled(bool forced);

private:
    void on_beat();
    void schedule_heal();
    void check_exposure();
    void raise_claw();
    void order_leech();
    void order_fire();
    void end();
    int pattern_length() const;
};

/// The growth's death: it bleeds down its length, throws gore along a path and fades the mission out.
struct meta_death : rt::Instance {
    enum Timers { start = 0, bleed = 1, fade = 2, leave = 3 };
    static constexpr int steps_per_frame = 15;
    double y_top = 0;
    int frame = 0;
    bool running = false;
    Hold hold;
    rt::PartEmitter se;
    rt::Ref<rt::Instance> blood_path;
    meta_death();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
};

/// The gore thrown by the death along its fixed path down through the arena.
struct meta_death_blood : rt::Instance {
    enum Timers { reaim = 0 };
    int array_point = 0;
    double speed_mult = 6;
    rt::PartEmitter se;
    meta_death_blood();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_clean_up() override;

private:
    void head_for(int point, double previous_t);
};

/// A wall mouth, dead: it sags out of its socket and bleeds toward the middle.
struct meta_death_summoner : rt::Instance {
    int frame = 0, frame_speed = 12;
    int x_side = 1;
    int life = 1200;
    rt::PartEmitter se;
    meta_death_summoner();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};
