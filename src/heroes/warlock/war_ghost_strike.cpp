// The spectre's strike: it closes in on the nearest enemy, claws twice, and starts again while prey is in reach.
#include "heroes/warlock/war_ghost.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/melee_confirm.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/warlock/warlock.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

namespace {
const rt::Sprite spr_war_ghost_attack{"spr_war_ghost_attack"}, spr_war_ghost_turn{"spr_war_ghost_turn"};
// These are values of frame. At attack_speed = 6 frames an image, the blows fall on images 5 and
// 10.
enum Strike { first_blow = 30, second_chance = 54, second_blow = 60 };
bool strictly_in_view(double px, double py)
{
    const rt::View& v = rt::view();
    return px > v.x && px < v.right() && py > v.y && py < v.bottom();
}
} // namespace

// The rectangle runs from the spectre's x toward the side it faces and takes any breakable, so a
// caller that cares about armor has to test it.
breakable* war_ghost::in_reach(double reach, double half) const
{
    return rt::collision_rectangle<breakable>(x, y - half, x + reach * (xscale < 0 ? -1 : 1), y + half);
}

void war_ghost::break_off()
{
    attacking = false;
    state = following, frame = 0;
}

void war_ghost::strike()
{
    warlock* h = my_parent.get();
    const double f = xscale < 0 ? -1 : 1;
    sprite = spr_war_ghost_attack;
    image = rt::div(frame, attack_speed);
    // Before the first blow, and only while nothing is within 32 px ahead, each step steers toward
    // prey. The nearest one not summoned wins even over a closer summoned target, which is just
    // the fallback.
    if (frame < first_blow && !in_reach(32, 16)) {
        if (!mage_screen::objects_on_screen(16)) return break_off();
        breakable *best = nullptr, *fallback = nullptr;
        double bd = 0, fd = 0;
        rt::each<breakable>([&](breakable& b) {
            if (!strictly_in_view(b.x, b.y) || b.armor > 1) return;
            const double d = rt::point_distance(x, y, b.x, b.y);
            if (!b.summoned) {
                if (!best || d < bd) best = &b, bd = d;
            } else if (b.summoned_target) {
                if (!fallback || d < fd) fallback = &b, fd = d;
            }
        });
        breakable* t = best ? best : fallback;
        if (!t) return break_off();
        if ((best ? bd : fd) > 128) {
            // A cooldown of 1 lets choose_cell run on the second following step instead of after a
            // longer wait.
            attack_cd = 1;
            return break_off();
        }
        double face = f;
        if ((t->x - x) * f < 0) {
            sprite = spr_war_ghost_turn, image = 0;
            xscale = -xscale;
            face = -f;
            attack_side = static_cast<int>(face);
        }
        // The pace is a tenth of the distance to a point 16 px short of the prey, held between 3
        // and 16: prey 100 px ahead gives 8.4 a step.
        move_x = rt::sign(t->x - x) * rt::clamp(std::abs(t->x - 16 * face - x) / 10, 3, 16);
        move_y = rt::sign(t->y - y) * rt::clamp(std::abs(t->y - y) / 10, 2, 16);
        put(float_x + move_x, float_y + move_y);
    }
    if (frame == first_blow || frame == second_blow) {
        rt::play_sound_at(snd_beast_attack_confirm, x, y, {120, 400, 1});
        if (f > 0)
            pt::war_melee->set_direction(345, 420, 0, 5);
        else
            pt::war_melee->set_direction(120, 195, 0, 5);
        fx::burst(attack_se, fx::rectangle(x + 4 * f, y - 4, x + 12 * f, y + 4), pt::war_melee, 12);
        put(float_x + 4 * attack_side, float_y);
        if (auto* hb = rt::create<ghost_hitbox>(x - 10 * f, y - 16, layer())) {
            hb->xscale = 3 * f;
            hb->yscale = 2;
        }
        // Each blow uses up one of the hero's ghost_attacks, whether or not it hits. The return
        // keeps the checks below from replacing the fading state.
        if (--h->ghost_attacks <= 0) {
            state = fading, frame = 0;
            return;
        }
    }
    const int last = attack_speed * frame_count() - 1;
    // With nothing left in reach, jumping to the end skips the second blow.
    if (frame == second_chance && !in_reach(32, 16)) frame = last;
    if (frame >= last) {
        // A slightly longer reach decides what follows: prey with armor below 2 restarts the
        // strike from frame 0 without a new choice of cell.
        breakable* b = in_reach(48, 20);
        if (b && b->armor < 2)
            frame = 0;
        else
            break_off();
    }
}

void ghost_hitbox::on_create()
{
    charged_hitbox::on_create();
    damage = 1.5;
}
