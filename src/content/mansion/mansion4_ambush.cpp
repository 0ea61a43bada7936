// The upper floors' events: the hidden chest past the stretch of cultists, the lift ambush that brings the way
// down, and the specimen that crawls out behind the hero.
#include "combat/monster.hpp"
#include "combat/monster_elevator.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/mansion/mansion4_events.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/imp/imp.hpp"
#include "world/chests.hpp"
#include "world/player_elevator.hpp"

MK_CLASS(mansion4_event_chest, level_event)
MK_CLASS(mansion4_event1, level_event)
MK_CLASS(mansion4_event2, level_event)

// ---- The hidden chest

void mansion4_event_chest::on_trigger(player&) { next(count_area, 2); }

void mansion4_event_chest::on_wave(int n)
{
    const rt::Box b = box();
    switch (Wave(n)) {
    case count_area: {
        // Markers not yet woken count as monsters still to come.
        const int left = objects_in_area<monster>(b.left - 300, b.top, b.right, b.bottom) +
                         objects_in_area<monster_appear>(b.left - 300, b.top, b.right, b.bottom);
        const player* hero = the_hero();
        if (left == 0)
            next(reveal, 75);
        else if (hero && hero->x < b.right)
            next(count_area, 10);
        else
            active = false; // he walked past with monsters left: the next touch starts over
        break;
    }
    case reveal:
        if (auto* chest = found<bonus_chest_inactive>(-48)) chest->activate();
        finish();
        break;
    }
}

// ---- The lift ambush

void mansion4_event1::on_touch(player&)
{
    marker_a = found<monster_appear>(-96);
    marker_b = found<monster_appear>(128);
    lift = found<monster_elevator>(272);
}

void mansion4_event1::on_trigger(player& hero)
{
    on_touch(hero);
    if (monster_appear* a = marker_a.get()) a->timers[monster_appear::wake] = 10;
    if (monster_appear* b = marker_b.get()) b->timers[monster_appear::wake] = 80;
    next(hero_past, 10);
}

bool mansion4_event1::lift_arriving() const
{
    // The lift's call and this check fall due in the same step; a call still pending counts as the arrival
    // under way, so the cultist rides in whichever of the two runs its timer first.
    const monster_elevator* l = lift.get();
    return l && (l->in || l->timers[monster_elevator::bring].running());
}

void mansion4_event1::on_wave(int n)
{
    switch (Wave(n)) {
    case hero_past: {
        const player* hero = the_hero();
        if (called || !wait_until(hero && hero->x > box().right, 5)) return;
        called = true;
        if (monster_elevator* l = lift.get()) l->timers[monster_elevator::bring] = 5;
        next(lift_arrives, 5);
        // They come from behind, out of sight.
        const double e = rt::view().x - 16, b = floor();
        place(rt::Class::of<cultist4>(), e, b - c4_h);
        place(rt::Class::of<imp>(), e - 64, b - imp_h);
        place(rt::Class::of<imp>(), e - 90, b - imp_h);
        break;
    }
    case lift_arrives: {
        if (!wait_until(!lift_arriving(), 2)) return;
        if (monster_elevator* l = lift.get()) {
            const rt::Class down = rt::Class::find("mansion4_elevator1_1");
            if (rt::Instance* e = down.create(l->x, l->y, rt::layer_or_create("Doors", 300))) {
                auto* cabin = static_cast<player_elevator*>(e);
                cabin->active = true;
                cabin->image = 0;
            }
            l->destroy();
        }
        finish();
        break;
    }
    }
}

// ---- The specimen

void mansion4_event2::on_trigger(player&)
{
    // The specimen is the laboratory's own creature; a build without it has nothing to crawl out.
    if (rt::Class specimen = rt::Class::find("specimen")) place(specimen, box().left - 72, floor() - sp_h);
    finish();
}
