// The cerberus's chest plate: the only side of it the hero can reach from the front.
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "content/mansion/monsters/cerberus.hpp"

#include <cmath>

MK_CLASS(cerberus_armor, armour_plate)

cerberus_armor::cerberus_armor() { visible = false; }

void cerberus_armor::on_create()
{
    armour_plate::on_create();
    active_cd = 0, active_cd_max = 10;
}

void cerberus_armor::follow(const cerberus& body)
{
    const double f = body.facing();
    x = body.x - 28 * f;
    y = body.y - 1;
    xscale = 2.5 * f;
    yscale = 2;
}

void cerberus_armor::on_step()
{
    // It runs while the monsters are paused too: a hero frozen inside it is still pushed out.
    if (orphaned()) return;
    auto* body = static_cast<cerberus*>(parent_id.get());
    if (!body->is<cerberus>()) return;
    follow(*body);
    if (x < 0)
        active_cd = active_cd_max; // the body is parked out of the level
    else if (active_cd > 0)
        active_cd -= 1;
    rt::Instance* h = combat::hero();
    if (!h) return;
    const rt::Box b = box();
    if (!h->meets_rectangle(b.left + 2, b.top + 2, b.right - 3, b.bottom - 3)) return;
    if (active_cd == 0) combat::hurt_hero(*h);
    if (h->is<player>()) {
        auto& hero = static_cast<player&>(*h);
        if (hero.hp >= 0) hero.h_move += 2.5 * body->facing();
    }
}

void cerberus_armor::take_damage()
{
    sparks();
    // A blow of more than a point gets through the iron, a point weaker; the body adds the point back.
    monster* body = parent_id.get();
    if (body && damage > 1 && !body->hit) {
        body->damage = std::ceil(damage - 1);
        body->take_damage();
    }
}
