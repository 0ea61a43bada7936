// What the Overseer throws: the hand missile that forms at its claw, launches at the hero and bends after him,
// bursting on the floor; and the charging orb in its two forms, the great missile dropped after a chain and the
// bomb of its finale, whose blast ends the boss itself.
#pragma once
#include "combat/hazards.hpp"
#include "runtime/asset.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_baph_missile{"spr_baph_missile"};
inline const rt::Sprite spr_baph_hand_missile{"spr_baph_hand_missile"};
inline const rt::Sprite spr_baph_exploder{"spr_baph_exploder"};
inline const rt::Sprite spr_baph_explosion{"spr_baph_explosion"};
inline const rt::Sound snd_baph_attack_1{"snd_baph_attack_1"};

struct baphometh;
struct wall;
struct platform;
struct player_playable;

/// The hand missile: it takes shape at the claw for 40 steps, then flies at where the hero stood and curves after
/// him, speeding up, until it meets the floor, a wall or the hero.
struct baph_missile : monster_projectile {
    static constexpr int frame_go = 40;
    double float_x = 0, float_y = 0, old_x = 0, old_y = 0, start_x = 0;
    int frame = 0;
    double player_x = 0;
    double x_speed = 0, y_speed = 0, x_speed_max = 4, y_speed_max = 5;
    rt::PartEmitter emitter;

    baph_missile() { sprite = spr_baph_hand_missile; }
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    void touch_wall(wall& w);
    void touch_platform(platform& p);
    void touch_hero(player_playable& hero);

private:
    void touch_terrain(const rt::Instance& terrain);
};

/// Where a hand missile meets the floor: a burst that hurts for four steps.
struct baph_explosion : rt::Instance {
    int frame = 0;
    baph_explosion() { sprite = spr_baph_explosion; }
    void on_create() override;
    void on_step() override;
};

/// The charging orb: sparks, a white warning ring 15 steps before its blast, then a blast that lights the screen.
struct baphometh_ball : rt::Instance {
    int frame = 0, frame_go = 100;
    bool explosion = false, warning = false;
    double explosion_size = 12;
    bool highlight_on = false;
    rt::Surface highlight;
    rt::PartEmitter emitter;

    baphometh_ball() { sprite = spr_baph_exploder; }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_clean_up() override;
    baphometh* boss() const;

protected:
    void charge();
};

/// Dropped after a full chain: it hangs over the boss for a second, sinks and goes off at step 150.
struct baph_big_missile : baphometh_ball {
    double float_x = 0, float_y = 0, y_speed = 8;
    baph_big_missile() { sprite = spr_baph_missile; }
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void touch_hero(player_playable& hero);
};

/// The finale's bomb, carried over the hero: its end is the boss's.
struct baph_deathtrap : baphometh_ball {
    void on_create() override;
    void on_destroy() override;
};

/// The boss's remains: a spray of flesh and nothing else.
struct baph_corpse : rt::Instance {
    void on_create() override;
};
