#include "monsters/shots/icicle_projectile.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(icicle_projectile, fireball)

namespace {
const rt::Sprite spr_icicle_projectile{"spr_icicle_projectile"};
}

icicle_projectile::icicle_projectile() { sprite = spr_icicle_projectile; }

void icicle_projectile::on_create()
{
    fireball::on_create();
    x_speed = y_speed = 0;
    y_speed_max = 6, y_speed_delta = 0.1;
    ethereal = true;
    rt::Instance* h = combat::hero();
    destination_y = h ? h->y : y;
    xscale = rt::choose({-1.0, 1.0});
    pt::ice_gargoyle_spit->set_direction(0, 359);
    rt::particles_burst(g::se_system1, x, y + 4, pt::ice_gargoyle_spit, 24);
    rt::play_sound_at(snd_icicle_form, x, y, {120, 450, 1});
}

void icicle_projectile::on_step()
{
    fireball::on_step();
    if (g::monster_pause) return;
    if (y_speed < y_speed_max) y_speed += y_speed_delta;
    if (y >= destination_y) ethereal = false;
    // Walls stop it only once it is solid; the hero, always.
    rt::Instance* h = combat::hero();
    const bool on_hero = h && overlaps(*h) && !combat::facts(*h).invul;
    impacting = on_hero || (!ethereal && combat::wall_meets(*this, x, y));
}

void icicle_projectile::on_timer(int n)
{
    // The end of its life counts as meeting a wall, which does nothing while it still falls through them.
    if (n == burn_out && ethereal) return;
    fireball::on_timer(n);
}
