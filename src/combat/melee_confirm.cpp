/*
 * Makes a beast's landed blow felt by holding the swing for a few steps and kicking the hero back.
 * confirm_beast_hit finds the marker for the target's beast class and creates or restarts it; on
 * creation the marker plays the bite and sends the recoil through the hero bridge.
 */
#include "combat/melee_confirm.hpp"

#include "combat/artifacts.hpp"
#include "combat/breakable.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(melee_confirm, rt::Instance)
MK_CLASS(reptile_melee_confirm, melee_confirm)

using combat::artifact;

void melee_confirm::on_create()
{
    // The pause is 6 steps plain, 5 with a quick_confirm of 1 and 8 with a heavy_confirm of 1.
    timers[0] = static_cast<int>(6 - artifact(combat::quick_confirm) + 2 * artifact(combat::heavy_confirm));
    rt::stop(snd_beast_attack_confirm);
    rt::play_sound(snd_beast_attack_confirm, {.priority = 50, .pitch = rt::random_range(0.9, 1.1)});

    rt::Instance* h = combat::hero();
    if (!h) return;
    const combat::hero_facts f = combat::facts(*h);
    if (!f.attacking) return;
    const double side = -rt::sign(f.attack_dir);
    const int dir = std::abs(f.attack_dir);
    // The sign of attack_dir gives the side, its size the angle: below 2 pushes straight back, 2
    // to 4 back and slightly down, 5 and up back and upward.
    double push_x = 1.2, push_y = -1.2; // a downward strike throws the hero up
    if (dir < 2)
        push_x = 2.2, push_y = 0;
    else if (dir < 5)
        push_y = 0.6;
    const double heavy = 1 + artifact(combat::heavy_confirm);
    if (combat::hero_bridge.recoil) combat::hero_bridge.recoil(*h, push_x * side * heavy, push_y * heavy);
}

void confirm_beast_hit(breakable& target)
{
    // The hit-stop marker of each beast: the reptile's is here, the werewolf's belongs to the werewolf.
    struct marker {
        const char* beast;
        const char* confirm;
        int hold;
    };
    static const marker markers[] = {{"reptile", "reptile_melee_confirm", 6}, {"werewolf", "ww_melee_confirm", 5}};
    for (const marker& m : markers) {
        if (target.beast != rt::Class::find(m.beast)) continue;
        rt::Class confirm = rt::Class::find(m.confirm);
        if (!confirm) return;
        // A running marker is restarted, not doubled.
        if (rt::Instance* existing = confirm.first())
            existing->timers[0] = m.hold;
        else
            confirm.create(target.x, target.y, target.monster_effects_layer);
    }
    if (player* hero = the_hero(); hero && hero->is_beast) hero->beast_melee_landed(target);
}
