// The clone elite: every five seconds, up to four clones from the ends of platforms in view, each from the
// marker its kind names (clone_spawn).
#include "combat/combat_particles.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/random.hpp"

#include <vector>

namespace {

// The cooldown starts at 240 of 300, so the first try comes after 60 steps.
void create(monster& m) { m.clones = 4, m.clone = {}, m.clone_cd_max = 300, m.clone_cd = 240; }

void step(monster& m)
{
    if (m.clone_cd < m.clone_cd_max) {
        m.clone_cd += 1;
        return;
    }
    rt::Instance* h = combat::hero();
    if (!m.clone_spawn || !h) return;
    const rt::Class plat = rt::Class::of<platform>();
    for (int slot = 0; slot < m.clones; ++slot) {
        if (m.clone[static_cast<std::size_t>(slot)]) continue;
        // Reset even if no place is found, so the next try waits the full 300 steps. While every
        // slot is in use it stays full, and a slot that empties is tried at the next step.
        m.clone_cd = 0;
        const std::vector<rt::Instance*> all = plat ? plat.list() : std::vector<rt::Instance*>{};
        if (all.empty()) continue;
        const rt::View& v = rt::view();
        auto in_view = [&](double px, double py) {
            return px >= v.x && px < v.right() && py >= v.y && py < v.bottom();
        };
        // A random start with wrap-around tries each platform at most once: of 5 from index 3, the
        // order is 3, 4, 0, 1, 2.
        const std::size_t start = static_cast<std::size_t>(rt::irandom(static_cast<double>(all.size()) - 1));
        double sx = 0, sy = 0;
        bool found = false;
        for (std::size_t k = 0; k < all.size() && !found; ++k) {
            const rt::Instance& p = *all[(start + k) % all.size()];
            const rt::Box pb = p.box();
            if (in_view(pb.left, p.y))
                sx = pb.left + 16, sy = p.y, found = true;
            else if (in_view(pb.right, p.y))
                sx = pb.right - 16, sy = p.y, found = true;
        }
        if (!found) continue;
        rt::Instance* c = m.clone_spawn.create(sx, sy, rt::layer_or_create("Monsters", 100));
        if (!c) continue;
        c->xscale = sx > h->x ? -1 : 1;
        c->timers[0] = 5;
        // Stands the new instance on the platform: a box bottom at 110 with sy at 100 moves it up
        // by 10.
        c->y -= c->box().bottom - sy;
        m.clone[static_cast<std::size_t>(slot)] = c;
    }
}

} // namespace

// The aura has a chance of 1 in 5 per step; one elite weakener cuts the added 24 hit points to 16.
const elite::rule clone_rule{elite::clone, &combat::combat_types::elite_clone, -5, 24, 8, &create, &step};
