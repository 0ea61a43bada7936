// The lich's shot and what is left of a lich.
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/lich/lich.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(lich_fireball, fireball)
MK_CLASS(lich_corpse, rt::Instance)

namespace {
const rt::Sprite spr_lich_fireball{"spr_lich_fireball"};
const rt::Sprite spr_lich_corpse{"spr_lich_corpse"};
} // namespace

lich_fireball::lich_fireball() { sprite = spr_lich_fireball; }

void lich_fireball::on_create()
{
    fireball::on_create();
    x_speed = 0.5;
    particle_trail = pt::lich_se1;
    particle1_number = 2;
    particle_burst = pt::lich_se2;
    particle2_number = 30;
}

void lich_fireball::on_step()
{
    if (g::monster_pause) return;
    fireball::on_step();
    // From 0.5 it takes about 45 raises of 0.1 to reach the top speed of 5.
    if (frame % 3 == 0 && x_speed < 5) x_speed += 0.1;
    // It bends toward the hero's height at a tenth of its own speed.
    if (rt::Instance* h = combat::hero(); h && std::abs(h->y - y) > 8) {
        // The drift is 0.05 px a step at the starting speed and 0.5 at full speed. float_y keeps
        // these fractions, which would be lost if they were added to the rounded y. The 8 px
        // margin stops the shot from jittering around the hero's height.
        float_y += x_speed / 10 * rt::sign(h->y - y);
        y = rt::round(float_y);
    }
}

lich_corpse::lich_corpse() { sprite = spr_lich_corpse; }

void lich_corpse::on_create()
{
    x = rt::round(x);
    const double gx = x, gy = y - 18;
    auto gib = [&](double dy, double h_lo, double h_hi, double v_lo, double v_hi) {
        if (auto* g = rt::create<meat_gib>(gx + rt::random_range(-4, 4), gy + dy + rt::random_range(-4, 4), layer())) {
            g->h_move = rt::random_range(h_lo, h_hi);
            g->v_move = rt::random_range(v_lo, v_hi);
        }
    };
    // One piece flies left and one right; the third picks its side by an even draw.
    gib(0, -4, -1, -4, -2);
    gib(0, 1, 4, -4, -2);
    if (rt::irandom(1) == 0)
        gib(rt::random(4), -5, -3, -2, 1);
    else
        gib(rt::random(4), 3, 5, -2, 1);
    // Draws of 3 and 4 out of 0 to 4 pass, so a skull appears 2 times in 5; the ribs below need a
    // 4, 1 time in 5.
    if (rt::irandom(4) >= 3)
        if (auto* s = rt::create<meat_skull>(gx + rt::random_range(-4, 4), gy - 4, layer())) {
            s->h_move = rt::random_range(-3, 3);
            s->v_move = rt::random_range(-3, -1);
        }
    if (rt::irandom(4) == 4) rt::create<meat_ribs>(gx + rt::random_range(-4, 4), gy - 3, layer());
    rt::play_sound_at(snd_lich_scream, x, y, {120, 400, 1}, {.priority = 20});
}

void lich_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    // The last image shows for a single step: with 10 images it comes up at frame 45 and the
    // corpse goes at 46.
    if (frame > (frame_count() - 1) * frame_speed) destroy();
}
