// The graveyard's zombies and the coffins they come out of. A zombie is weak and slow-witted: it runs along the
// ground, stops, stands about, and when it reaches a hero standing on its own floor it grabs him, roots him to
// the spot and bites. A bursting coffin rises out of the earth and breaks open on one zombie; a standing coffin
// rises and stays, opening its lid again and again on summoned zombies until it is smashed.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sprite spr_zombie_idle{"spr_zombie_idle"}, spr_zombie_idle_w{"spr_zombie_idle_w"};
inline const rt::Sprite spr_zombie_run{"spr_zombie_run"}, spr_zombie_run_w{"spr_zombie_run_w"};
inline const rt::Sprite spr_zombie_stop{"spr_zombie_stop"}, spr_zombie_stop_w{"spr_zombie_stop_w"};
inline const rt::Sprite spr_zombie_bite{"spr_zombie_bite"}, spr_zombie_bite_w{"spr_zombie_bite_w"};
inline const rt::Sprite spr_zombie_coffin11{"spr_zombie_coffin11"}, spr_zombie_coffin12{"spr_zombie_coffin12"};
inline const rt::Sprite spr_zombie_coffin1_dead{"spr_zombie_coffin1_dead"};
inline const rt::Sprite spr_zombie_coffin_splinter{"spr_zombie_coffin_splinter"};
inline const rt::Sprite spr_zombie_coffin2_appear{"spr_zombie_coffin2_appear"};
inline const rt::Sprite spr_zombie_coffin2_spawn{"spr_zombie_coffin2_spawn"};
inline const rt::Sprite spr_zombie_coffin2_spawn_w{"spr_zombie_coffin2_spawn_w"};
inline const rt::Sprite spr_zombie_coffin2_dead{"spr_zombie_coffin2_dead"};

struct zombie : monster {
    enum State { idle = 0, running = moving_state, starting = 3, stopping = 4, biting = attacking };
    enum Timers { growl = 0 };
    enum Operations { become_summoned_op = first_child_op };
    static constexpr int bite_speed = 5, bite_hit = 40, bite_warm_up = 15;

    double turning_cd = 0, turning_cd_max = 120;
    double run_stop = 0, run_stop_max = 120;
    int idle_speed = 6;
    rt::Ref<> attack_target;

    zombie();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_destroy() override;
    void count() override;
    void act() override;

    void become_summoned();
    void run();
    void stand();
    void stop();
    void start();
    void bite();
    /// The hero it can grab this step: in reach ahead, standing, on its floor or above, and free to be held.
    rt::Instance* grab_target() const;
};

/// A coffin that rises out of the ground and bursts open on one zombie.
struct zombie_coffin1_appear : monster_appear {
    rt::PartEmitter se1;

    zombie_coffin1_appear();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
    /// Its rise, common to both coffins: true on the step it is fully up.
    bool rise();
    void burst();
};

/// A coffin that rises and stays standing, as a spawner of zombies.
struct zombie_coffin2_appear : zombie_coffin1_appear {
    zombie_coffin2_appear();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    /// The coffin it stands up as once risen.
    virtual rt::Class stands_as() const;
};

/// What the graveyard's standing coffins share: awake while the monster activator touches them, hurt in whole
/// hit points, flashing light while hit, and paying a normal breakable's kill score when smashed.
struct grave_coffin : breakable {
    enum Timers { asleep = 8 };
    bool active = false;
    rt::PartEmitter se1;

    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
    void touch_activator(struct monster_activator&);
    /// Drawn light as while hit.
    virtual bool lit() const { return hit; }
};

/// The standing coffin: it keeps up to four summoned zombies out, opening its lid for each.
struct zombie_coffin_spawner : grave_coffin {
    static constexpr int slots = 4;

    int open_image = 4;
    int spawn_speed = 5;
    double spawn_cd_max = 180, spawn_cd = 165;
    double spawn_distance = 800;
    std::array<rt::Ref<>, slots> zombie_array{};
    int zombies = 0;
    bool spawning = false;
    int spawn_step = 0, spawning_id = 0;
    rt::Voice open_sound;

    zombie_coffin_spawner();
    void on_step() override;
    void take_damage() override;
    void end_hit_flash() override;
    /// The first slot that is empty or whose zombie is gone, or -1.
    int free_slot() const;
    int living() const;
    void release();
};

/// The broken remains of a coffin: they lie still a moment, then fall apart once and vanish.
struct zombie_coffin_dead : rt::Instance {
    int frame = 0, starting_frame = 15, frame_speed = 6;

    zombie_coffin_dead();
    void on_create() override;
    void on_step() override;
};

/// The splinters thrown from a breaking coffin: they fly at once.
struct zombie_coffin_splinter : zombie_coffin_dead {
    zombie_coffin_splinter();
    void on_create() override;
};
