// The wyrm's two plates: its armoured back and its raised tail, made while it lies coiled, stinging on touch.
#include "combat/hero_link.hpp"
#include "monsters/beast/wyrm.hpp"

#include <cmath>

MK_CLASS(wyrm_armor, armour_plate)

void wyrm_armor_create(wyrm& w)
{
    const double f = w.facing();
    auto plate = [&](double xs, double ys) {
        auto* p = rt::create<wyrm_armor>(w.x, w.y, w.layer_start);
        p->parent_id = &w;
        p->xscale = xs * f;
        p->yscale = ys;
        p->on_step(); // in place at once
        return p;
    };
    w.armor1 = plate(1.5, 0.5); // the wide, low plate of its back
    w.armor2 = plate(0.5, 2);   // the narrow, tall plate of its raised tail
}

void wyrm_armor_destroy(wyrm& w)
{
    if (wyrm_armor* p = w.armor1.get()) p->destroy();
    if (wyrm_armor* p = w.armor2.get()) p->destroy();
}

void wyrm_armor::on_step()
{
    if (orphaned()) return;
    monster& w = *parent_id.get();
    x = w.x - 12 * (xscale < 0 ? -1 : 1);
    y = w.y - 16;
    if (rt::Instance* h = combat::hero()) {
        const rt::Box b = box();
        if (h->meets_rectangle(b.left + 4, b.top + 4, b.right - 5, b.bottom - 5)) combat::hurt_hero(*h);
    }
}

void wyrm_armor::take_damage()
{
    sparks();
    // Unlike the ram's plate, anything above a point gets through, less a point, rounded up.
    monster* w = parent_id.get();
    if (w && damage > 1 && !w->hit) {
        w->damage = std::ceil(damage - 1);
        w->take_damage();
    }
}
