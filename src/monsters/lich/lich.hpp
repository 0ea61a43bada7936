// The lich: a slow, robed caster of graveyards and mountains. It stands facing the hero, fires a shot that
// speeds up and follows the hero's height, mends the most wounded monster near it, and blinks away to a
// floor spot 100-320 px from the hero; it walks only when the hero is far.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sound snd_lich_cast{"snd_lich_cast"};
inline const rt::Sound snd_lich_impact{"snd_lich_impact"};
inline const rt::Sound snd_lich_scream{"snd_lich_scream"};

struct lich : monster {
    enum State {
        standing = 0,
        walking = moving_state,
        turning = monster::turning,
        casting = attacking,
        healing = 6,
        teleporting = first_own_state + 2
    };

    double attack_mod = 92;
    rt::Ref<monster> heal_target;
    double heal_amount = 0;
    double tp_cd = 0, tp_cd_max = 360;
    int tp_speed = 4;

    lich();
    void on_create() override;
    void count() override;
    void act() override;

    /// The monster within `radius` that misses the most hit points and can be seen, or none.
    monster* heal_choice(double radius, bool small_and_summoned_too);
    /// Standing places on a 16-px grid around it, 100-320 px from the hero, in scan order (at most 29).
    std::vector<std::pair<double, double>> teleport_points() const;

private:
    void walk();
    void stand();
    bool decide(); // the cast, heal, teleport and facing decisions, shared by standing and walking
    void cast();
    void heal();
    void teleport();
    double feet() const { return box().bottom; }
};

/// Its shot: slow at first, faster and faster, drifting toward the hero's height.
struct lich_fireball : fireball {
    lich_fireball();
    void on_create() override;
    void on_step() override;
};

/// The green fire that carries a lich away.
struct lich_tp : monster_teleport {
    lich_tp();
    void on_create() override;
};

/// A slain lich: it bursts apart in gore and a scream, and its robe collapses.
struct lich_corpse : rt::Instance {
    int frame = 0, frame_speed = 5;
    lich_corpse();
    void on_create() override;
    void on_step() override;
};

struct lich_appear0 : monster_appear {};

/// A marker with the lich's own arrival, in the lich's colours (or the elite's).
struct lich_appear1 : monster_appear {
    lich_appear1();
    void on_draw() override;
};
