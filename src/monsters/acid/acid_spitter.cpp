/*
 * Drives the acid spitter, which shuffles about, burns on contact and spits globs at the hero.
 * act() runs the contact check first and then the routine for the current state. Shuffling builds
 * up the attack cooldown and picks an aim; a chosen aim leads into the spit, whose step counter
 * times the sounds, images and release. The aim is one number, attack_direction: its whole part
 * names the side and its fraction the slope, and it must be cleared once the spit ends.
 */
#include "monsters/acid/acid_spitter.hpp"

#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(acid_spitter, monster)
MK_CLASS(acid_spitter_appear0, monster_appear)

namespace {
const rt::Sound snd_acid_charge{"snd_acid_charge"}, snd_acid_spit{"snd_acid_spit"};
const rt::Sprite spr_acid_spitter_stand{"spr_acid_spitter_stand"};
const rt::Sprite spr_acid_spitter_stand_w{"spr_acid_spitter_stand_w"};
const rt::Sprite spr_acid_spitter_walk{"spr_acid_spitter_walk"}, spr_acid_spitter_walk_w{"spr_acid_spitter_walk_w"};
const rt::Sprite spr_acid_spitter_spit{"spr_acid_spitter_spit"}, spr_acid_spitter_spit_w{"spr_acid_spitter_spit_w"};
const rt::Sprite spr_acid_spitter_spit_up{"spr_acid_spitter_spit_up"};
const rt::Sprite spr_acid_spitter_spit_up_w{"spr_acid_spitter_spit_up_w"};
} // namespace

acid_spitter::acid_spitter() { sprite = spr_acid_spitter_stand; }

void acid_spitter::on_create()
{
    monster::on_create();
    hp_max = hp = 4;
    corpse = rt::Class::of<human_corpse>();
    corpse_palette = 2;
    x_speed = 0.1;
    turning_rate = 12;
    state = idle;
    // The random part keeps spitters created together from changing state in unison.
    state_cd = 20 + rt::irandom(60);
    attack_direction = none;
    attack_mod = 40;
    attack_cd_max = 280;
    // Starts at half of attack_cd_max, so the first spit comes sooner than later ones, which build
    // up from 0.
    attack_cd = 140;
    acid_se1 = rt::particle_emitter_create(g::se_system1);
    // The turn shows the first image of the vertical spit.
    sprite_array = {{spr_acid_spitter_stand, spr_acid_spitter_stand_w},
                    {spr_acid_spitter_walk, spr_acid_spitter_walk_w},
                    {spr_acid_spitter_spit_up, spr_acid_spitter_spit_up_w},
                    {},
                    {},
                    {spr_acid_spitter_spit, spr_acid_spitter_spit_w},
                    {spr_acid_spitter_spit_up, spr_acid_spitter_spit_up_w}};
    elite_create();
}

void acid_spitter::on_clean_up()
{
    rt::particle_emitter_destroy(acid_se1);
    monster::on_clean_up();
}

void acid_spitter::act()
{
    if (elite_type == 0) drip();
    // Its skin burns whoever touches it, whatever it is doing.
    if (rt::Instance* h = combat::hero(); h && h->meets_rectangle(x - 4, y - 4, x + 3, y + 3)) combat::hurt_hero(*h);
    switch (state) {
    case idle:
    case walking: shuffle(); break;
    case turning: turn(); break;
    case spitting_sideways:
    case spitting_vertically: spit(); break;
    default: break;
    }
}

void acid_spitter::drip()
{
    const rt::Box b = box();
    fx::burst(acid_se1, fx::rectangle(b.left, b.top + 4, b.right, y),
              {{pt::acid_puddle_particle, -5}, {pt::acid_se, -10}});
}

void acid_spitter::shuffle()
{
    if (state == walking) {
        // At 0.1 px a step the fraction must be kept in float_x; adding it to the rounded x would
        // never move the monster.
        float_x += x_speed * facing();
        x = rt::round(float_x);
        image = state_counter / 10;
    } else {
        image = state_counter / 40;
    }
    if (state_counter >= state_cd) {
        state_counter = 0;
        // A turn keeps the old state_cd for now; turn() draws a new one when it finishes.
        if (rt::irandom(10) > 7) {
            state = turning;
        } else {
            state = state == walking ? idle : walking;
            state_cd = 45 + rt::irandom(90);
        }
        return;
    }
    enemy_turn_check();
    // The turn check may have changed the state, and a spit chosen now would cut the turn short.
    if (state == turning) return;
    // The cap applies before the bonus for a hit: 100 becomes 161, while 280 becomes 340 and drops
    // back to 280 on the next unhit step. A threshold above 280 could be met only in the step of a
    // hit.
    attack_cd = std::min(attack_cd + 1, 280.0) + (hit ? 60 : 0);
    choose_spit();
    if (attack_direction > none) enter(attack_direction >= straight_up ? spitting_vertically : spitting_sideways);
}

void acid_spitter::choose_spit()
{
    rt::Instance* h = combat::hero();
    if (!h || attack_cd < attack_cd_max) return;
    // A hero higher up is aimed at as soon as the cooldown allows; otherwise a random draw must
    // come up 0 first.
    if (!(rt::irandom(attack_mod) == 0 || h->y < y)) return;
    const rt::View& v = rt::view();
    if (x < v.x || x >= v.right() || y < v.y || y >= v.bottom()) return;
    const double mouth = y - 12;
    // The line starts at the mouth, 12 px above y, as does the angle below, so sight and aim
    // agree.
    if (combat::wall_on_line(x, mouth, h->x, h->y)) return;
    const double d = rt::point_direction(x, mouth, h->x, h->y);
    // Facing right, 330 degrees gives 1 + 50 / 75 = 1.67; facing left, the mirrored 210 gives
    // 2.67. The flatter the angle, the larger the fraction. Angles outside these ranges leave the
    // aim unset, and no spit follows.
    if (facing() > 0 && d >= 305 && d < 355)
        attack_direction = 1 + (d - 280) / 75;
    else if (facing() < 0 && d > 185 && d <= 235)
        attack_direction = 2 + (260 - d) / 75;
    else if (d > 75 && d < 105)
        attack_direction = straight_up;
    else if (d > 255 && d < 285)
        attack_direction = straight_down;
}

void acid_spitter::turn()
{
    image = 0;
    enemy_turn(walking);
    // Until enemy_turn sets the walking state the turn is still running; after that, an even
    // chance decides between walking on and standing idle.
    if (state != walking) return;
    state_cd = 45 + rt::irandom(90);
    if (rt::one_in(2)) {
        state = idle;
        state_cd = 45 + rt::irandom(90);
    }
}

void acid_spitter::spit()
{
    constexpr int release = 53, done = 88;
    const int c = state_counter;
    if (c == 1) rt::play_sound_on(monster_emitter, snd_acid_charge);
    if (c >= 1 && c <= 12)
        image = (c - 1) / 4;
    else if (c >= 13 && c <= 51)
        image = 3;
    else if (c >= 52)
        image = 4 + static_cast<int>(rt::div(c - 53, 9));
    // The upward spit has its own images for the throat and the release.
    if (attack_direction == straight_up && c >= 53 && c <= 76) image += 4;
    if (c == release) {
        rt::play_sound_on(monster_emitter, snd_acid_spit);
        const double f = facing();
        // Dropping the fraction leaves the side: 1 right, 2 left, 3 up, anything else down.
        const int a = static_cast<int>(attack_direction);
        const double dx = a <= 2 ? 10 * f : 0, dy = a <= 2 ? -9 : a == 3 ? -16 : -7;
        // The fields are set after creation because the shot's own on_create resets its speeds,
        // destination and layer. Without the layer it would leave no puddle.
        if (auto* s = rt::create<acid_shot>(x + dx, y + dy, monster_effects_layer)) {
            s->xscale = f;
            // The hero's feet at the moment of release; the shot doesn't follow him afterwards.
            if (rt::Instance* h = combat::hero()) s->destination = h->box().bottom;
            s->monster_effects_layer = monster_effects_layer;
            switch (a) {
            // An aim of 1.67 gives about 2.67 px sideways and 0.83 down; flatter aims fly faster
            // sideways and sink more slowly.
            case 1: s->h_move = 4 * (attack_direction - 1) * f, s->v_move = 2.5 - attack_direction; break;
            case 2: s->h_move = 4 * (attack_direction - 2) * f, s->v_move = 3.5 - attack_direction; break;
            case 3: s->h_move = 0, s->v_move = -1.6; break;
            default: s->h_move = 0, s->v_move = 1.6; break;
            }
        }
    }
    if (c == done) {
        // Left set, the aim would send the next shuffle step straight back into a spit, whatever
        // the cooldown.
        attack_direction = none;
        enter(idle);
        attack_cd = 0;
        state_cd = 20 + rt::irandom(120);
    }
}
