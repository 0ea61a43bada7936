/*
 * Makes and runs the short-lived copies of a mutant. A marker waits for its timer, finds the
 * mutant whose clone slot holds it, grows, and then puts a new clone into that same slot. The
 * clone behaves as a mutant with a particle band and a limited life, and it empties the slot when
 * destroyed. The link to the maker runs both ways: the slot points to the clone, and my_parent
 * keeps the clone alive.
 */
#include "monsters/mutant/mutant_clone.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/elite_types.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(mutant_clone, mutant)
MK_CLASS(mutant_clone_appear, monster_appear)

namespace {
const rt::Sprite spr_mutant_appear{"spr_mutant_appear"};

void band(mutant_clone& c)
{
    const rt::Box b = c.box();
    fx::aim(c.elite_se1, fx::rectangle(b.left + 2, b.top + 4, b.right - 2, b.top + 8));
}

void clone_burst(const rt::Instance& at, double first, double second, bool upward)
{
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = at.box();
    fx::aim(e, fx::rectangle(b.left, b.top, b.right, b.bottom));
    if (pt::elite_clone1) {
        if (upward) pt::elite_clone1->set_direction(0, 180);
        rt::particle_emitter_burst(e, pt::elite_clone1, first);
        // The particle type is shared by all bursts, so the full circle is put back after an
        // upward one; otherwise later bursts would keep the half circle.
        pt::elite_clone1->set_direction(0, 359);
    }
    if (pt::elite_clone2) rt::particle_emitter_burst(e, pt::elite_clone2, second);
    rt::particle_emitter_destroy(e);
}
} // namespace

void mutant_clone::on_create()
{
    mutant::on_create();
    hp_max = hp = 2;
    corpse = {};
    elite_particle = pt::elite_clone;
    elite_particle_amount = -5;
    elite_se1 = rt::particle_emitter_create(g::se_system1);
    band(*this);
    // The marker fills this in right after creating the clone. It must do so before the clone's
    // first step, because on_step() kills a clone without a maker.
    my_parent = {};
    clone_n = -1;
    clone_expire = 750;
    clone_expire_count = 0;
}

void mutant_clone::on_step()
{
    mutant::on_step();
    // The base step may have destroyed the clone, and its emitter with it.
    if (!exists()) return;
    if (active && !g::monster_pause) {
        band(*this);
        if (elite_particle && rt::one_in(-elite_particle_amount))
            rt::particle_emitter_burst(elite_se1, elite_particle, 1);
        clone_expire_count += 1;
    }
    // Its time runs out, or its maker is gone: it dies as from a hit, unless it is dying already.
    if (hp > 0 && (clone_expire_count >= clone_expire || !my_parent.get())) {
        hp = 1;
        damage = 1;
        take_damage();
    }
}

void mutant_clone::end_hit_flash()
{
    const bool was = summoned;
    summoned = true; // no ash pieces from a clone
    monster::end_hit_flash();
    // Put back because the flag is read elsewhere too: a lich, for one, passes over summoned
    // monsters when it first picks whom to heal.
    summoned = was;
}

void mutant_clone::on_destroy()
{
    summoned = true; // no score, no kill
    if (mutant* maker = my_parent.get(); maker && clone_n >= 0 && clone_n < 4) {
        rt::Ref<>& slot = maker->clone[static_cast<std::size_t>(clone_n)];
        // The slot is emptied only if it still holds this clone, so a later occupant is not wiped
        // out.
        if (slot.get() == this) slot = {};
    }
    clone_burst(*this, 20, 40, false);
    rt::particle_emitter_destroy(elite_se1);
    monster::on_destroy();
}

void mutant_clone::on_draw()
{
    const rt::PaletteRow row =
        hit ? rt::PaletteRow{spr_monster_hit_palette, status + 1} : rt::PaletteRow{spr_elite_palette, 12};
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale, .alpha = alpha, .palette = row});
}

// ---- mutant_clone_appear

mutant_clone_appear::mutant_clone_appear() { sprite = spr_mutant_appear; }

void mutant_clone_appear::on_create()
{
    monster_appear::on_create();
    my_parent = {};
    elite_type = elite::clone;
    clone_n = -1;
    monster_index = rt::Class::of<mutant_clone>();
}

void mutant_clone_appear::find_maker()
{
    if (my_parent.get()) return;
    rt::each<mutant>([&](mutant& m) {
        for (int i = 0; i < 4; ++i)
            if (m.clone[static_cast<std::size_t>(i)].get() == this) my_parent = &m, clone_n = i;
    });
}

void mutant_clone_appear::on_timer(int n)
{
    if (n != wake) return monster_appear::on_timer(n);
    find_maker();
    active = true;
    visible = true;
    rt::Instance* h = combat::hero();
    const rt::View& v = rt::view();
    const bool on_screen = x >= v.x - 64 && x <= v.right() + 64 && y >= v.y - 32 && y <= v.bottom() + 32;
    // Far from the hero and well outside the view, nobody sees the growth, so it is cut short.
    if ((!h || rt::point_distance(x, y, h->x, h->y) > 300) && !on_screen) spawn_speed = 10;
    const rt::Box b = box();
    clone_burst(*this, 200, 40, combat::wall_at(x, b.bottom + 1) || combat::platform_at(x, b.bottom));
}

void mutant_clone_appear::on_step()
{
    if (!active || g::monster_pause) return;
    frame += 1;
    // Growth runs at double pace unless the hero overlaps the marker: a spawn_speed of 10 takes 5
    // steps when clear and 10 while he stands in it.
    if (rt::Instance* h = combat::hero(); !h || !overlaps(*h)) frame += 1;
    image = rt::div((frame_count() - 1) * frame, spawn_speed);
    if (frame < spawn_speed) return;
    mutant* maker = my_parent.get();
    // If the maker is gone by now, the marker vanishes without leaving a clone.
    if (maker && monster_index) {
        rt::Instance* c = monster_index.create(x, y, rt::layer_or_create("Monsters", 100));
        if (c && c->exists()) {
            c->xscale = xscale;
            // This replaces the marker's own entry, so the slot stays taken from marker to clone
            // without a gap.
            if (clone_n >= 0 && clone_n < 4) maker->clone[static_cast<std::size_t>(clone_n)] = c;
            if (c->is<mutant_clone>()) {
                auto& made = static_cast<mutant_clone&>(*c);
                made.my_parent = maker;
                made.clone_n = clone_n;
            }
        }
    }
    destroy();
}
