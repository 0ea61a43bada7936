// What the monster side needs of the hero in play: where it is, whether it can be hurt, and its hurt rule.
// The hero's class fills in `hero_bridge` once; until it does, the hero reads as standing, vulnerable and
// unhurtable, so monsters still walk and swing but nobody is hurt.
#pragma once
#include "core/globals.hpp"
#include "runtime/instance.hpp"

namespace combat {

struct hero_facts {
    bool invul = false;
    int grounded = 1; // 0 in the air, above 0 standing
    double v_move = 0;
    bool attacking = false;
    int attack_dir = 1;
};

struct hero_link {
    hero_facts (*read)(const rt::Instance& hero) = nullptr;
    /// The hero's collision with a hazard: one hit unless invulnerable.
    void (*hurt)(rt::Instance& hero) = nullptr;
    /// The hero's attack recoil for this step (applied by the hero's own movement).
    void (*recoil)(rt::Instance& hero, double push_x, double push_y) = nullptr;
    /// Blood charge and Wrath charge for hit points a monster lost for the first time.
    void (*charge)(rt::Instance& hero, rt::Instance& monster, double hit_points) = nullptr;
};

inline hero_link hero_bridge;

/// The hero in play: the first instance of the class in `g::character`, or of `player` when none is named.
inline rt::Instance* hero()
{
    static const rt::Class player = rt::Class::find("player");
    rt::Class c = g::character ? g::character : player;
    return c ? c.first() : nullptr;
}

inline hero_facts facts(const rt::Instance& h) { return hero_bridge.read ? hero_bridge.read(h) : hero_facts{}; }

/// Runs the hero's hazard hook on it, as touching any hazard would.
inline void hurt_hero(rt::Instance& h)
{
    if (hero_bridge.hurt) hero_bridge.hurt(h);
}

} // namespace combat
