// Harmless critters: birds, centipedes and spiders sit still until the hero comes near or attacks close by, then
// flee and vanish, frightening their neighbours as they go. Spawners keep a spot populated. The family is tied
// together by names: `wildlife_idle_<kind>` turns into `wildlife_active_<kind>`, and `wildlife_spawner_<kind>`
// makes `wildlife_idle_<kind>`.
#pragma once
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

struct monster_activator;
struct wall;

inline const rt::Sprite spr_bird_perch1{"spr_bird_perch1"};
inline const rt::Sprite spr_bird_perch2{"spr_bird_perch2"};
inline const rt::Sprite spr_bird_fly{"spr_bird_fly"};
inline const rt::Sprite spr_bird_fly_steep{"spr_bird_fly_steep"};
inline const rt::Sprite spr_centipede{"spr_centipede"};
inline const rt::Sprite spr_spider1{"spr_spider1"};
inline const rt::Sprite spr_spider2{"spr_spider2"};
inline const rt::Sprite spr_spider_diagonal{"spr_spider_diagonal"};

namespace world {
/// The class named `<prefix><kind>` for an instance of `<own_prefix><kind>`; none when there is no such class.
rt::Class kin(const rt::Instance& self, const char* own_prefix, const char* prefix);
} // namespace world

/// The frightening touch of a fleeing critter: a box five times its marker, for two steps.
struct wildlife_scare_activator : rt::Instance {
    wildlife_scare_activator();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

struct wildlife_idle : rt::Instance {
    rt::Class wildlife_object; // the fleeing kind
    double scare_distance = 120, scare_amp = 0, scare_amp_max = 80;
    bool scared = false;

    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void near_view(monster_activator&);
    void frightened(wildlife_scare_activator&) { flee(); }
    void flee();
    /// A frightened centipede or spider sometimes had company.
    virtual void flee_company() {}
};

struct wildlife_idle_bird : wildlife_idle {
    wildlife_idle_bird() { sprite = spr_bird_perch1; }
    void on_create() override;
};
struct wildlife_idle_centi1 : wildlife_idle {
    wildlife_idle_centi1() { sprite = spr_centipede; }
    void on_create() override;
    void flee_company() override;
};
struct wildlife_idle_spider : wildlife_idle {
    wildlife_idle_spider() { sprite = spr_spider1; }
    void on_create() override;
    void flee_company() override;
};

struct wildlife_active : rt::Instance {
    enum Timers { scare_others = 0, step_move = 1 };
    double img_speed = 0.25, move_speed = 1, heading = 0;
    int dir_side = 1;

    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_outside_view() override { destroy(); }
    void hit_wall(wall&) { destroy(); }
    /// Heading away from the hero, give or take 75 degrees.
    double heading_from_hero() const;
    /// A turn of 10 degrees to the current side, and now and then a change of side.
    void wander();
};

struct wildlife_active_bird : wildlife_active {
    wildlife_active_bird() { sprite = spr_bird_fly; }
    void on_create() override;
    void on_step() override;
};

struct wildlife_active_centi1 : wildlife_active {
    rt::PartType my_particle;
    rt::PartEmitter trail;
    wildlife_active_centi1() { sprite = spr_centipede; }
    void on_create() override;
    void on_timer(int n) override;
    void on_clean_up() override;
};
struct wildlife_active_centi2 : wildlife_active_centi1 {
    void on_create() override;
};

struct wildlife_active_spider : wildlife_active {
    enum Operations { face_direction_op = 0 };
    enum SpiderTimers { turn = 2 };
    wildlife_active_spider() { sprite = spr_spider1; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void face_direction();
};

/// Keeps a spot populated: a new critter a while after the view last took the spot in, now and then.
struct wildlife_spawner : rt::Instance {
    enum Timers { respawn = 0 };
    rt::Class wildlife_object;
    wildlife_spawner();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void near_view(monster_activator&) { timers[respawn] = 300; }
};
struct wildlife_spawner_bird : wildlife_spawner {};
struct wildlife_spawner_centi1 : wildlife_spawner {};
struct wildlife_spawner_spider : wildlife_spawner {};
