/*
 * Runs a walking monster that throws fire from afar, bites up close and hops between levels.
 * Decisions are made in walk(), which enters another state when its conditions are met; each of
 * the other methods plays a fixed sequence by state_counter and returns to walking. The throw and
 * the hop are held back by cooldowns that count up to a maximum and are set to a random low value
 * after use. on_draw() adds the fire in the hand and has to keep step with throw_fire().
 */
#include "monsters/imp/imp.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(imp, monster)
MK_CLASS(imp_appear0, monster_appear)
MK_CLASS(imp_fireball, fireball)
MK_CLASS(imp_corpse, human_corpse)

namespace {
const rt::Sprite spr_imp_walk{"spr_imp_walk"}, spr_imp_walk_w{"spr_imp_walk_w"};
const rt::Sprite spr_imp_hop{"spr_imp_hop"}, spr_imp_hop_w{"spr_imp_hop_w"};
const rt::Sprite spr_imp_throw{"spr_imp_throw"}, spr_imp_throw_w{"spr_imp_throw_w"};
const rt::Sprite spr_imp_bite{"spr_imp_bite"}, spr_imp_bite_w{"spr_imp_bite_w"};
const rt::Sprite spr_imp_fire_hand{"spr_imp_fire_hand"};
const rt::Sprite spr_imp_fireball{"spr_imp_fireball"};
const rt::Sprite spr_imp_corpse02{"spr_imp_corpse02"};
const rt::Sound snd_punch{"snd_zombie_punch"};
} // namespace

imp::imp() { sprite = spr_imp_walk; }
imp_corpse::imp_corpse() { sprite = spr_imp_corpse02; }
imp_fireball::imp_fireball() { sprite = spr_imp_fireball; }

void imp_fireball::on_create()
{
    // The base runs first, so that the values below replace whatever it sets.
    fireball::on_create();
    x_speed = 3;
    particle_trail = pt::imp_se1;
    particle1_number = 1;
    particle_burst = pt::imp_se2;
    particle2_number = 30;
}

void imp::on_create()
{
    monster::on_create();
    hp_max = hp = 2;
    corpse = rt::Class::of<imp_corpse>();
    corpse_palette = 0;
    x_speed = 0.9;
    turning_rate = 6;
    state = walking;
    attack_cd_max = 300;
    // Starts between 210 and 300, so that imps made together do not all throw at the same moment.
    attack_cd = 300 - rt::irandom(90);
    jump_steps = 2;
    jump_cd_max = 75, jump_cd = 0;
    // hop() moves toward this height, so it starts as the present one.
    destination = y;
    // The turn shows the first image of the hop.
    sprite_array = {{rt::Sprite{}, rt::Sprite{}},  {spr_imp_walk, spr_imp_walk_w}, {spr_imp_hop, spr_imp_hop_w},
                    {spr_imp_hop, spr_imp_hop_w},  {spr_imp_hop, spr_imp_hop_w},   {spr_imp_throw, spr_imp_throw_w},
                    {spr_imp_bite, spr_imp_bite_w}};
    elite_create();
}

void imp::count()
{
    attack_cd = std::min(attack_cd + 1, attack_cd_max);
    jump_cd = std::min(jump_cd + 1, jump_cd_max);
}

void imp::act()
{
    switch (state) {
    case walking: walk(); break;
    case turning:
        image = 0;
        enemy_turn(walking);
        break;
    case hopping_up:
    case hopping_down: hop(); break;
    case throwing: throw_fire(); break;
    case biting: bite(); break;
    default: break;
    }
}

void imp::walk()
{
    float_x += x_speed * facing();
    x = rt::round(float_x);
    enemy_image_index_cycle(40);
    // Walks at least 10 steps before choosing anything, which also spaces out bites, as they have
    // no cooldown.
    if (state_counter < 10) return;
    rt::Instance* h = combat::hero();
    if (h) {
        // Distance along the facing, positive in front: facing left from x = 100, a hero at 60 is
        // 40 ahead and one at 140 is -40.
        const double ahead = facing() * (h->x - x), hf = h->box().bottom, feet = box().bottom;
        // Tested before the bite, so with the fire ready a hero 20 px ahead gets the fireball
        // although he is also in biting range.
        if (attack_cd >= attack_cd_max && ahead > 16 && ahead < 300 && std::abs(feet - hf) <= 16 &&
            !combat::wall_on_line(x, y, h->x, h->y))
            return enter(throwing);
        if (ahead > 4 && ahead < 24 && std::abs(h->y - y) < 8) return enter(biting);
    }
    if (jump_cd >= jump_cd_max) {
        enemy_down_check(jump_steps, false);
        enemy_up_check(jump_steps, false);
        // The checks report a hop through the state. Returning here keeps the turn check from
        // replacing the hop that has just begun.
        if (state == hopping_up || state == hopping_down) {
            state_counter = 0;
            rt::play_sound_on(monster_emitter, snd_imp_hop);
            return;
        }
    }
    enemy_turn_check();
}

void imp::hop()
{
    constexpr int crouch = 10, rise = 20, landed = 40, ready = 46, done = 60;
    if (state_counter > crouch && y != destination) {
        // Moves 2 px a step, and the clamp makes the last move land exactly: 5 px go as 2, 2 and
        // 1. The equality tests on y depend on that.
        y += std::clamp(destination - y, -2.0, 2.0);
        float_y = y;
        // A short hop skips the rest of its air time: 32 px are covered from step 11 to step 26,
        // and the counter then goes to 40 for the landing.
        if (y == destination && state_counter < landed) state_counter = landed;
    }
    image = state_counter <= crouch ? 0 : state_counter < rise ? 1 : state_counter < ready ? 2 : 3;
    if (state_counter == done) {
        enter(walking);
        // The next hop is 15 to 75 counts away.
        jump_cd = rt::irandom(60);
    }
}

void imp::throw_fire()
{
    // The arm is drawn back by step 18, held until 34, and swings until 58, with the fireball
    // leaving at 42. on_draw() repeats 18, 34 and the last step before 42 as plain numbers, so
    // they must be changed together.
    constexpr int sound = 1, hold = 18, swing = 34, release = 42, done = 58;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_imp_fireball);
    enemy_image_index(0, hold, 0, 2);
    enemy_image_index(hold, swing - hold, 2, 2);
    enemy_image_index(swing, done - swing, 3, 5);
    if (state_counter == release) {
        enemy_push_x(4 * facing());
        spawn_ahead<imp_fireball>(28, -2);
    }
    if (state_counter == done) {
        enter(walking);
        // Leaves 225 to 300 counts until the next throw.
        attack_cd = rt::irandom(static_cast<int>(attack_cd_max / 4));
    }
}

void imp::bite()
{
    constexpr int sound = 1, hold = 30, snap = 36, strike = 40, done = 56;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_punch);
    enemy_image_index(0, hold, 0, 4);
    enemy_image_index(hold, snap - hold, 4, 4);
    enemy_image_index(snap, done - snap, 5, 9);
    if (state_counter == strike) {
        rt::play_sound_on(monster_emitter, snd_monster_bite);
        if (auto* b = spawn_ahead<monster_hitbox>(8, -8)) b->xscale = facing();
        const double f = facing();
        const double x1 = x + 8 * f, x2 = x + 12 * f;
        // Gives -20 to 20 degrees facing right and 160 to 200 facing left. The particle type is
        // shared, so the direction is set before each burst.
        pt::imp_bite->set_direction(70 - 90 * f, 110 - 90 * f);
        rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
        // Facing left, x2 is smaller than x1, so the two are sorted to keep the rectangle's left
        // edge on the left.
        fx::burst(e, fx::rectangle(std::min(x1, x2), y - 4, std::max(x1, x2), y), pt::imp_bite, 12);
        // The emitter serves this one burst and is released at once; otherwise each bite would
        // leave one behind.
        rt::particle_emitter_destroy(e);
    }
    if (state_counter == done) enter(walking);
}

void imp::on_draw()
{
    monster::on_draw();
    if (state != throwing || state_counter < 18 || state_counter > 41) return;
    // The fire gathering in its hand, held behind it until the throw.
    const int i = state_counter < 34 ? (state_counter - 18) / 4 : (state_counter - 34) / 4 + 4;
    // Images 0 to 3 play while the arm is held and 4 to 5 during the swing, 4 steps each.
    rt::draw_sprite(spr_imp_fire_hand, i, x - 13 * facing(), y, {.xscale = facing()});
}
