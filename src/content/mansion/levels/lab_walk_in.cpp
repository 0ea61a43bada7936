/*
 * Walks the hero to the trigger's right edge, then moves the view and starts the scene that fits
 * the player's progress. Creation reads the mission's stats into `skip`, and the trigger stores in
 * `actor` either the waiting accident or a scientist created in its place. The touches that follow
 * move the hero and, at the edge, pass the hold to that actor.
 */
#include "content/mansion/levels/lab_walk_in.hpp"

#include "combat/player.hpp"
#include "content/mansion/levels/lab_accident.hpp"
#include "content/mansion/levels/scientist_arrive.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"

MK_CLASS(mansions_walk_in, level_event)

namespace {
bool cleared_before()
{
    // A mission beyond the table, or a row with fewer than two entries, counts as not cleared.
    const auto m = static_cast<std::size_t>(g::current_mission);
    return m < g::mission_stats.size() && g::mission_stats[m].size() > 1 && g::mission_stats[m][1] > 0;
}
} // namespace

void mansions_walk_in::on_create()
{
    level_event::on_create();
    active = false;
    skip = cleared_before();
}

void mansions_walk_in::on_trigger(player&)
{
    if (!skip) {
        actor = rt::first<mansion_lab_accident>();
        return;
    }
    rt::each<mansion_lab_accident>([](mansion_lab_accident& a) { a.destroy(); });
    if (auto* s = rt::create<mansion_scientist_arrive>(mansion_lab_accident::meeting_x,
                                                       mansion_scientist_arrive::arrive_y, monster_layer)) {
        s->stand_crushed();
        actor = s;
    }
    mansion::show_layer("Spook_Tiles_1");
}

void mansions_walk_in::on_touch(player& hero)
{
    const double edge = box().right;
    if (hero.x < edge) {
        hero.h_move = 2;
        return;
    }
    hero.x = hero.real_x = edge;
    g::view_l = edge - 80;
    glide();
    if (scene* a = actor.get()) {
        // The actor plays on after the walk-in and lets the hero go at the end.
        a->then(0, 90);
        hold.pass_to(a->hold, *a);
    }
    finish();
}
