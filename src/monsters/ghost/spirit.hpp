// What the banshee, the ghost and the eyemouth share: their own spawn points, a fixed kill score, and a
// return to the spawn point when they drift out of the activator's box. They are never elite.
#pragma once
#include "combat/monster.hpp"
#include "runtime/audio/audio.hpp"

/// A spirit's spawn point: unseen until the hero comes near (or a caller forces it), then it plays the first
/// three images of the spirit's appearing and hands over to the spirit itself.
struct spirit_spawn : rt::Instance {
    bool forced_spawn = false;
    bool summoned = false;
    bool spawning = false;
    int frame = 0;
    int spawn_speed = 8;

    void on_create() override;
    void on_step() override;

    /// The spirit it makes.
    virtual rt::Class kind() const { return {}; }
    virtual rt::Sound spawn_sound() const { return {}; }
    /// How near the hero must come, and whether the point must also be in view.
    virtual double trigger_distance() const { return 0; }
    virtual bool needs_view() const { return true; }
    /// Passes the point's own settings on to the spirit it made.
    virtual void hand_over(monster& spirit) const { spirit.summoned = summoned; }
    /// True when it has begun appearing this step or before.
    bool triggered();
    /// Plays the appearing; true on the step it made its spirit (and is gone).
    bool play_appearing();
};

/// The parent of the three spirits.
struct spirit : monster {
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;

    /// The kill score it pays, whatever its hit points were.
    virtual double score_value() const { return hp_max; }
    /// The spawn point it turns back into when left behind.
    virtual rt::Class spawn_class() const { return {}; }
    virtual void hand_back(spirit_spawn&) const {}
    /// Whether it runs the rule for monsters left far behind (the eyemouth does).
    virtual bool retreats() const { return false; }
};
