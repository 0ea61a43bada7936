// The hunter's own shots: the grenade and its blast, and the machine gun's hit-scan round with its boxes.
#pragma once
#include "combat/hitboxes.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct wall;
struct breakable;

inline const rt::Sprite spr_grenade{"spr_grenade"};
inline const rt::Sprite spr_grenade_explosion{"spr_grenade_explosion"};

/// The Wrath grenade: lobbed along the aim, it bursts on the first wall or breakable it touches.
struct hunter_grenade : rt::Instance {
    enum Timers { dud = 0 };
    rt::PartEmitter gren_se;
    double damage = 4;
    int shot_side = 1;
    double h_speed = 0, v_speed = 0, grav = 0.05;
    hunter_grenade() { sprite = spr_grenade; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void burst();
    void touch_wall(wall&) { burst(); }
    void touch_breakable(breakable&) { burst(); }
    static void setup(rt::ClassSetup& c);
};

/// The blast: a growing ring and, during its fourth frame, a round charged hit box six tiles across.
struct hunter_grenade_explosion : rt::Instance {
    rt::PartEmitter ult_se;
    int frame = 0, frame_rate = 3;
    double damage = 4;
    hunter_grenade_explosion() { sprite = spr_grenade_explosion; }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
};

/// One machine-gun round: in its creation it lays its line of boxes up to the first wall and draws a tracer.
struct hunter_ult_shot : rt::Instance {
    enum Timers { gone = 0 };
    int shot_side = 1;
    bool wall_hit = false;
    double x_shift = 0, y_shift = 0;
    int shot_dist = 0;
    double h_shift = 0, v_shift = 0, dest_x = 0, dest_y = 0;
    void on_create() override;
    void on_timer(int n) override
    {
        if (n == gone) destroy();
    }
    void on_draw() override {}
};

/// A box of the machine gun's line: a charged hit box (2 damage, 2 steps), tall enough to close the gaps.
struct hunter_ult_hitbox : charged_hitbox {
    hunter_ult_hitbox();
};
