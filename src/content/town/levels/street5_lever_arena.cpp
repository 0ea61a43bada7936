#include "content/town/levels/street5_lever_arena.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/levels/street5.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "content/town/sewer_gates.hpp"
#include "core/globals.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/undead/gorgon.hpp"
#include "monsters/viper/viper.hpp"
#include "rooms/room_street5.hpp"

MK_CLASS(street5_lever_arena, level_event)

void street5_lever_arena::on_create()
{
    level_event::on_create();
    x_mid = mid;
    hole_x[0] = x + 256;
    hole_x[1] = x + 320;
}

bool street5_lever_arena::in_mouth(const rt::Instance& h)
{
    const world::Bounds& m = rooms::room_street5::mouth_wide;
    return h.x >= m.l && h.x < m.r && h.y >= m.top && h.y < m.bot;
}

bool street5_lever_arena::in_chamber(const rt::Instance& h) const
{
    return h.x > view_l_set + west_gate_clear && h.x < view_r_set && h.y > floor() - chamber_height && h.y <= floor();
}

int street5_lever_arena::arena_count() const
{
    return objects_in_area<monster>(g::view_l, floor() - 200, g::view_r, floor());
}

// The lever's pull starts the arena; until the arena is gone the lever neither blinks nor takes another pull.
void street5_lever_arena::on_step()
{
    level_event::on_step();
    for (auto& l : instances<street5_lever5>()) {
        street5_lever5* lever = l.get();
        if (!lever || !overlaps(*lever)) continue;
        if (lever->hit && !started) {
            started = true;
            // The camera takes in the chamber at once, so that the hero walking in is never off the screen; the
            // lock closes its west side once he is in.
            lock_view({.r = view_r_set}, Glide::full);
            then(lock, 90);
            hold.take(Hold::timer_only, *this);
        }
        if (started) lever->timers[lever_active::blink] = lever->timers[lever_active::guard_end] = 30;
    }
}

void street5_lever_arena::on_wave(int n)
{
    const player* h = the_hero();
    const int side = h && h->x < mid ? -1 : 1;
    switch (Wave(n)) {
    case lock:
        // The view closes on the chamber only with the hero in it, and its west gate shuts behind him: a view
        // locked while he still stood in the mouth would leave him off the screen, and he could walk out of it.
        // A stray shot can pull the lever as he goes up door 1_1 to the street: the chamber waits for him, and
        // keeps in view whenever he is back in the mouth.
        if (!wait_until(h && in_chamber(*h))) {
            if (h && in_mouth(*h) && g::view_r < view_r_set) lock_view({.r = view_r_set}, Glide::full);
            return;
        }
        lock_view({.l = view_l_set, .r = view_r_set}, Glide::full);
        west_gate = rt::nearest<street_sewer_gate2>(view_l_set, floor());
        if (auto* g = west_gate.get()) g->close();
        hold.end();
        then(rats, 90);
        then(gorgons, 30);
        break;
    case rats: {
        auto* r = static_cast<rat_appear1*>(summon<rat_appear1>(hole_x[next_hole], floor(), 5));
        next_hole = 1 - next_hole;
        rats_left -= 1;
        if (r && rats_left < 2) r->rat_type = 1;
        then(rats_left <= 0 ? rats_cleared : rats, 90);
        break;
    }
    case gorgons:
        summon(rt::Class::of<gorgon_appear0>(), mid + 96 * side + rnd(24) - 12, floor() - 50, 10);
        summon(rt::Class::of<gorgon_appear0>(), mid - 96 * side + rnd(24) - 12, floor() - 50, 250);
        break;
    case rats_cleared:
        if (!wait_until(arena_count() <= 1)) return;
        then(hive, 10);
        then(vipers, 150);
        break;
    case hive:
        place(rt::Class::of<::hive>(), mid - 64 * hives, floor() - 112);
        hives -= 1;
        if (hives > 0)
            then(hive, 300);
        else
            then(wyrm, 240);
        break;
    case vipers:
        summon<viper_appear1>(hole_x[0], floor(), 10);
        summon<viper_appear1>(hole_x[1], floor(), 370);
        break;
    case wyrm:
        // It comes out on the side away from the hero.
        summon<wyrm_appear0>(mid + 160 * (h && h->x > mid ? -1 : 1), floor(), 5);
        then(cleared, 360);
        break;
    case cleared:
        if (!wait_until(arena_count() == 0)) return;
        then(open_gates, 120);
        break;
    case open_gates:
        gate1 = found<street_sewer_gate1>(gates_x - x, -48);
        gate2 = found<street_sewer_gate1>(gates_x - x, -144);
        for (auto* g : {gate1.get(), gate2.get()})
            if (g) g->open();
        if (auto* g = west_gate.get()) g->open();
        restore_view();
        glide_full();
        then(gates_gone, 120);
        break;
    case gates_gone:
        gate1.destroy();
        gate2.destroy();
        finish();
        break;
    }
}
