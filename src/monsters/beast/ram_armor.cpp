// The ram's plate: it strikes only while the ram charges or skids round, and passes on only strong blows.
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "monsters/beast/ram.hpp"

#include <cmath>

MK_CLASS(ram_armor, armour_plate)

void ram_armor::on_step()
{
    if (orphaned()) return;
    monster* bearer = parent_id.get();
    if (!bearer->is<ram>()) return;
    ram& r = static_cast<ram&>(*bearer);
    if (r.state != ram::charging && r.state != ram::drift_turn) return;
    if (rt::Instance* h = combat::hero()) {
        const rt::Box b = box();
        if (!combat::facts(*h).invul && h->meets_rectangle(b.left + 4, b.top + 4, b.right - 5, b.bottom - 5))
            r.rammed_hero(*h);
    }
    if (place_meeting<wall>(x, y) && !r.hit) {
        r.bonk();
        damage = 1;
        take_damage();
    }
}

void ram_armor::take_damage()
{
    sparks();
    // Only a strong blow gets through the iron: a point less, rounded up.
    monster* bearer = parent_id.get();
    if (bearer && std::floor(damage) > 1 && !bearer->hit) {
        bearer->damage = std::ceil(damage - 1);
        bearer->take_damage();
    }
}
