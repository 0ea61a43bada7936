// What the growth's parts share: hurting the hero by touch and the flesh that flies from a hit.
#include "combat/hero_link.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"

namespace meta {

// There is no cooldown here: a caller that runs it each step reaches hurt_hero on each step of
// overlap. Without a hero it does nothing.
void hurt_on_touch(const rt::Instance& self)
{
    if (rt::Instance* h = combat::hero(); h && self.overlaps(*h)) combat::hurt_hero(*h);
}

void draw_glow(const rt::Instance& i)
{
    // Only two shifted copies are drawn, one pixel against xscale and one pixel up, so the sprite
    // itself must be drawn afterwards to leave them as a rim.
    rt::Look glow{.xscale = i.xscale, .yscale = i.yscale, .flat = rt::Paint(rt::ega::light_green)};
    rt::draw_sprite(i.sprite, i.image, i.x - i.xscale, i.y, glow);
    rt::draw_sprite(i.sprite, i.image, i.x, i.y - 1, glow);
}

bool hero_right_of(double x)
{
    rt::Instance* h = combat::hero();
    return h && h->x > x;
}

void flesh_spray(rt::PartEmitter& se, double left, double top, double right, double bottom, int bursts, int count,
                 double fan, double start_lo, double start_hi)
{
    if (!rt::particle_emitter_exists(se)) return;
    for (int i = 0; i < bursts; ++i) {
        const double px = rt::random_range(left, right), py = rt::random_range(top, bottom);
        const double from = rt::random_range(start_lo, start_hi);
        // Each burst has its own point and fan: a start of 25 with a fan of 30 sprays from 25 to
        // 55 degrees.
        pt::bonehand_damage->set_direction(from, from + fan);
        fx::burst(se, fx::rectangle(px, py, px, py), pt::bonehand_damage, count);
    }
}

} // namespace meta
