// What the necromancer calls up: a corpse that claws its way out of the floor and shambles toward the hero,
// and a flying skull. Neither dies by hit points: any hit, a wall, a ledge, a bite or its master's death
// sends it sinking back. A blood elite's summons burst in a cloud of blood instead, unless they were struck.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"

struct necro_summon : breakable {
    enum Timers { touch_lapse = 0 };
    double x_start = 0, y_start = 0;
    double x_speed = 0, y_speed = 0;
    double float_x = 0, float_y = 0;
    bool summoning = false, desummoning = false;
    int summon_speed = 10;
    int life = 0, life_time = 900;
    int damage_timer = 0;
    int frame = 0;
    rt::Sprite appear_look, move_look;

    necro_summon();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void take_damage() override;
    void end_hit_flash() override;
    /// Sinks back into the ground where it stands.
    void summon_destroy();

protected:
    /// The sinking, in steps since it began; a blood summon bursts on the way down.
    virtual void sink();
    void park() { x = y = float_x = float_y = -1000; }
};

/// The flying skull: aimed once at the hero, it flies on straight through platforms.
struct necro_summon2 : necro_summon {
    necro_summon2();
    void on_create() override;
};

/// A blood elite's walker: quicker, shorter-lived, and it bursts where it sinks unless it was struck.
struct elite_blood_summon : necro_summon {
    bool exploding = false;
    double explode_radius = 5;
    bool kill_trigger = true;
    rt::PartEmitter emitter;
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    void end_hit_flash() override;

protected:
    void sink() override;
};

/// A blood elite's skull: the same burst, aimed at the hero at 1 px a step.
struct elite_blood_summon2 : elite_blood_summon {
    elite_blood_summon2();
    void on_create() override;
};
