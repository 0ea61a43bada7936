// The spitter's glob and the puddle it leaves.
#include "combat/hero_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(acid_shot, monster_projectile)
MK_CLASS(acid_puddle, rt::Instance)

namespace {
const rt::Sprite spr_acid_shot_v{"spr_acid_shot_v"}, spr_acid_shot_h{"spr_acid_shot_h"};
const rt::Sprite spr_acid_puddle{"spr_acid_puddle"};
/// Enough single-pixel steps to cross any move a glob makes in a step.
constexpr int step_bound = 8;
} // namespace

acid_shot::acid_shot() { sprite = spr_acid_shot_v; }

void acid_shot::on_create()
{
    h_move = 0;
    v_move = 1;
    destination = 0;
    monster_effects_layer = {};
    emitter = rt::particle_emitter_create(g::se_system1);
    image_speed = 0;
}

void acid_shot::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void acid_shot::puddle(double at_y)
{
    if (!monster_effects_layer || rt::exists<ult_pause>()) return;
    rt::create<acid_puddle>(x, at_y, monster_effects_layer);
}

void acid_shot::on_step()
{
    if (g::monster_pause) return;
    fx::burst(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4), {{pt::acid_se, 2}, {pt::acid_puddle_particle, -10}});

    if (v_move <= 0) {
        // Rising: it speeds up until level with the target's feet, then slows, turns and falls back.
        if (y > destination)
            v_move = std::max(v_move - 0.25, -4.0);
        else
            v_move += 0.5;
    } else if (v_move < 4 && std::abs(h_move) < 4) {
        h_move *= 1.05;
        v_move = v_move * 1.05 + 0.12;
    }
    if (std::abs(v_move) <= 1) slowed = true;

    // A wall in the way sideways: up against it, and from then on it only falls, sliding down the wall.
    if (h_move != 0 && place_meeting<wall>(x + h_move, y + v_move)) {
        const double d = rt::sign(h_move);
        for (int i = 0; i < step_bound && !place_meeting<wall>(x + d, y); ++i) x += d;
        h_move = 0;
    }
    x += h_move;

    if (place_meeting<wall>(x, y + v_move)) {
        const double d = rt::sign(v_move);
        y = std::floor(y);
        for (int i = 0; i < step_bound && d != 0 && !place_meeting<wall>(x, y + d); ++i) y += d;
        if (v_move > 0) puddle(y + 7);
        destroy();
        return;
    }
    if (v_move > 0) {
        const double lower = y + 7 + v_move;
        if (auto* p = rt::collision_rectangle<platform>(x - 4, y + 7, x + 4, lower); p && destination <= lower) {
            puddle(p->y - 1);
            destroy();
            return;
        }
    }
    y += v_move;
}

void acid_shot::on_draw()
{
    const int i = !slowed ? 0 : std::abs(v_move) <= 1 ? 3 : 2;
    if (h_move == 0)
        rt::draw_sprite(spr_acid_shot_v, i, x, y, {.yscale = v_move > 0 ? -1.0 : 1.0});
    else
        rt::draw_sprite(spr_acid_shot_h, i, x, y, {.xscale = xscale});
}

acid_puddle::acid_puddle() { sprite = spr_acid_puddle; }

void acid_puddle::on_create()
{
    frame = 0;
    life_time = 120;
    part1 = pt::acid_puddle_particle;
    part2 = pt::acid_se;
    image_speed = 0;
    for (rt::PartEmitter* e : {&emitter1, &emitter2}) {
        *e = rt::particle_emitter_create(g::se_system1);
        fx::aim(*e, fx::rectangle(x - 8, y - 4, x + 8, y));
    }
}

void acid_puddle::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // The picture dries up over the puddle's own life, however long a level makes it.
    image = life_time > 0 ? frame_count() * frame / life_time : 0;
    rt::particle_emitter_burst(emitter1, part1, 1);
    rt::particle_emitter_burst(emitter2, part2, -15);
    if (rt::Instance* h = combat::hero(); h && overlaps(*h)) combat::hurt_hero(*h);
    if (frame >= life_time) destroy();
}

void acid_puddle::on_clean_up()
{
    rt::particle_emitter_destroy(emitter1);
    rt::particle_emitter_destroy(emitter2);
}
