// How monsters enter a level: spawn markers woken by events or spawn zones, and eggs that hatch near the hero.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sound snd_enemy_appear{"snd_enemy_appear"};
inline const rt::Sound snd_elite_appear_1{"snd_elite_appear_1"};
inline const rt::Sound snd_egg_crack{"snd_egg_crack"};
inline const rt::Sprite spr_appear_palette{"spr_appear_palette"};
inline const rt::Sprite spr_monster_egg_fg{"spr_monster_egg_fg"};

/// The parent of every spawn marker: `<kind>_appear0` makes `<kind>` after its appear animation.
struct monster_appear : rt::Instance {
    enum Timers { wake = 0, flash = 1, take_elite_marker = 3 };
    enum Operations { spawn_op = 0 };
    bool active = false;
    int frame = 0;
    int spawn_speed = 60;
    int elite_type = 0;
    rt::Sound appear_sound = snd_enemy_appear;
    rt::Voice appear_sound_playing;
    bool show_highlight = false;
    rt::Surface elite_highlight; // a copy of the screen for the elite flash
                                 // the elite flash shows this step: the picture recoloured in the kind's colours
    bool spawner_set = false;
    rt::PartType elite_particle1, elite_particle2; // the elite's wake burst
    rt::Ref<> monster;
    rt::Ref<> trigger;
    rt::Sprite figure; // the monster's own picture, risen by a marker that has no appearance of its own

    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    void spawn();
    /// The class the marker makes: its own name without the last 8 characters.
    rt::Class kind() const;

private:
    void draw_rising() const;
};

/// The kind a spawn marker class makes (`imp` for `imp_appear0`); any other class is its own kind.
rt::Class made_kind(rt::Class marker);
/// How far below its origin a kind's feet are: the bottom of its own sprite's box, where its art put the floor. A
/// spawn marker answers for the kind it makes. This is the one source of a kind's height for events and rooms.
double feet_below_origin(rt::Class kind);
/// Where the origin of `kind` (or of a marker of it) goes so that its feet are on the floor line `line`.
inline double standing_on(rt::Class kind, double line) { return line - feet_below_origin(kind); }

/// A spawn zone: when the hero walks in, it wakes the marker 128 px ahead.
struct spawner : rt::Instance {
    int spawn_cd_max = 400, spawn_cd = 400, spawn_delay_max = 12;
    spawner();
    void on_timer(int n) override;
    void on_draw() override {}
    void touch_hero();
    void on_step() override;
};

/// An egg that hatches its kind when the hero comes near; the eggs of the monster kinds set what.
struct monster_egg : breakable {
    bool grounded = true;
    int image_index_start = 0;
    double fg_xscale = 1;
    int fg_frame = 0;
    int spawn_step = 0, spawn_advance = 0, spawn_time = 60;
    double spawn_distance = 88;
    rt::Class egg_spawn;
    rt::PartType egg_particle1, egg_particle2;
    rt::Sprite egg_splat;
    rt::PartEmitter emitter, blood;

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
};
