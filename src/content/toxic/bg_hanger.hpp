// The flayed hanger of the works: a bloated carcass on a hook over a door, which it blocks until it dies. It
// watches one side, turns to face the hero, throws three arcing bones at him when he is in front and in sight,
// and bites a hero who comes up against it.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"

struct player;
struct wall;

struct bg_hanger : monster {
    enum State { idle = 0, turning_state = turning, throwing = attacking, biting = second_attack };
    enum Side { right = 0, left = 2 };
    int side = right;
    int idle_cd = 30;
    int turning_speed = 16;

    bg_hanger();
    void on_create() override;
    void count() override;
    void act() override;
    void on_destroy() override;
    bool wounded() const { return hp <= hp_max / 2; }
    double side_sign() const { return side == right ? 1 : -1; }

private:
    void wait();
    void throw_bones();
    void bite();
    void turn();
    void release();
    void set_look(rt::Sprite right_look, rt::Sprite right_wounded, rt::Sprite left_look, rt::Sprite left_wounded);
};

/// A bone on a ballistic arc: bursts on walls, on a floor at the hero's feet level, or just after touching him.
struct bg_hanger_shot : monster_projectile {
    enum Timers { touched = 0 };
    double h_move = 0, v_move = 0, v_gravity = 0.1;
    double destination = 0;
    bool explode = false;
    double float_x = 0, float_y = 0;
    int frame = 0;
    rt::PartEmitter se;

    bg_hanger_shot();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    void touch_wall(wall& w);
    void touch_hero(player& hero);
    static void setup(rt::ClassSetup& c);
};

/// Leaves the hanger's torn remains on the wall and four gobbets of meat.
struct bg_hanger_corpse : rt::Instance {
    bg_hanger_corpse();
    void on_create() override;
};
