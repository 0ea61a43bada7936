// The lab cultist's acid bottle and its burst. The bottle falls through every floor above the feet of the hero
// it was thrown at and bursts on the first one at or below them, or on a wall; on the hero it only splashes.
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "content/mansion/effects.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

MK_CLASS(cultist_lab_bottle, monster_projectile)
MK_CLASS(cultist_lab_explosion, rt::Instance)

namespace {
const rt::Sprite spr_cultist_lab_bottle{"spr_cultist_lab_bottle"};
const rt::Sprite spr_cultist_lab_explosion{"spr_cultist_lab_explosion"};
const rt::Sound snd_master_explosion{"snd_master_explosion"};
// The bottle lives at most 1200 steps and then vanishes without a burst. Its image changes every 8
// steps.
constexpr int life = 1200, frame_steps = 8;
// Thrown at -2, it rises for 15 steps by 15 pixels in all, hangs for one step, then falls faster
// until it reaches 4 pixels a step.
constexpr double pull = 0.125, fall_max = 4;
} // namespace

cultist_lab_bottle::cultist_lab_bottle()
{
    sprite = spr_cultist_lab_bottle;
    visible = true;
    image_speed = 0;
}

void cultist_lab_bottle::setup(rt::ClassSetup& c) { c.collides<&cultist_lab_bottle::touch_wall>(); }

void cultist_lab_bottle::on_create()
{
    v_speed = -2;
    explode = false;
    // A height of zero or less means there is no surface to burst on, so on_step only splashes. A
    // positive one is where the explosion is placed.
    explode_y = -1;
    // The fractions are kept here, because x and y are rounded on every step and would lose a pull
    // of 0.125.
    float_x = x, float_y = y;
    step_count = 0;
    // Owned by the bottle and released in on_clean_up, whichever way it ends.
    se = rt::particle_emitter_create(g::se_system1);
}

void cultist_lab_bottle::on_step()
{
    if (g::monster_pause) return;
    mansion::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::acid_puddle_particle, 1);
    v_speed = std::min(v_speed + pull, fall_max);
    // Floors count only on the way down, and the test uses the height it is about to reach. With
    // target_y at 200, a platform met at 150 is passed and one met at 201 stops it.
    if (!explode && v_speed > 0) {
        const double ny = float_y + v_speed;
        if (const platform* p = rt::collision_rectangle<platform>(float_x - 4, ny - 4, float_x + 3, ny + 3);
            p && ny >= target_y) {
            explode = true;
            explode_y = p->y;
        }
    }
    // Tested after the floor, so a bottle that reaches both in one step bursts on the floor. An
    // invulnerable hero does not stop it.
    if (rt::Instance* h = combat::hero(); !explode && h && overlaps(*h) && !combat::facts(*h).invul) {
        explode = true;
        explode_y = -1;
    }
    if (explode) {
        if (explode_y > 0)
            rt::create<cultist_lab_explosion>(x, explode_y, layer());
        else
            mansion::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::viper_se, 20);
        destroy();
        return;
    }
    float_x += h_speed;
    float_y += v_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
    step_count += 1;
    image = step_count / frame_steps;
    if (step_count > life) destroy();
}

// Only records the hit; the next on_step that isn't paused makes the burst. The first hit wins, so
// a second wall can't move it. A bottle above the wall's y bursts there, one beside or below it
// splashes.
void cultist_lab_bottle::touch_wall(wall& w)
{
    if (explode) return;
    explode = true;
    explode_y = y < w.y ? w.y : -1;
}

void cultist_lab_bottle::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Burst

cultist_lab_explosion::cultist_lab_explosion()
{
    sprite = spr_cultist_lab_explosion;
    image_speed = 0;
}

void cultist_lab_explosion::on_create()
{
    step_count = 0;
    rt::play_sound_at(snd_master_explosion, x, y, {120, 400, 1}, {.priority = 30});
    mansion::burst_once(fx::rectangle(x - 8, y - 1, x + 8, y), pt::bomb_green_burst, 40);
}

void cultist_lab_explosion::on_step()
{
    if (g::monster_pause) return;
    step_count += 1;
    image = step_count / frame_speed;
    // The blast hurts from its fourth step, not at once. The equality creates one hitbox per
    // explosion.
    if (step_count == 4)
        if (auto* h = rt::create<monster_hitbox>(x - 16, y - 32, layer())) {
            h->xscale = h->yscale = 2;
            h->timers[0] = 4;
        }
    if (image >= frame_count()) destroy();
}
