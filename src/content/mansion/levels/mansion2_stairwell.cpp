/*
 * Loops the stairs by shifting the hero a whole flight when he touches either end's trigger on its
 * far side, and clears a pickup's copies once the pickup is gone. Everything that holds a height
 * of its own has to shift by the same amount, or the jump would show.
 */
#include "content/mansion/levels/mansion2_stairwell.hpp"

#include "combat/player.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/sorceress/sorc_thunderstorm.hpp"
#include "heroes/warlock/war_ghost.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_camera.hpp"

MK_CLASS(mansion2_event_down, level_event)
MK_CLASS(mansion2_event_up, level_event)
MK_CLASS(mansion2_event_bonus, level_event)

void mansion::shift_hero(player& hero, double dy)
{
    hero.y += dy;
    hero.real_y += dy;
    if (level_camera* cam = rt::first<level_camera>()) cam->prev_y_view += dy;
    rt::each<sorc_ult_cloud>([&](sorc_ult_cloud& c) { c.y += dy; });
    rt::each<war_ghost>([&](war_ghost& w) { w.y += dy; });
    // A charging beast keeps its height in charging_y as well, so that moves with y.
    if (auto* beast = dynamic_cast<beast_hero*>(&hero); beast && beast->charging) beast->charging_y += dy;
}

void mansion2_event_down::on_touch(player& hero)
{
    // A hero at y + 10 lands at y + 202, where this test no longer holds.
    if (hero.y < y + 16) mansion::shift_hero(hero, mansion::flight);
}

void mansion2_event_up::on_touch(player& hero)
{
    if (hero.y > y) mansion::shift_hero(hero, -mansion::flight);
}

void mansion2_event_bonus::on_touch(player&)
{
    // While the pickup is still here there is nothing to do.
    if (place_meeting<bonus_score_01>(x, y)) return;
    // Its pickup is taken: the copies on the other flights go with it.
    for (double dy : {-mansion::flight, mansion::flight})
        if (auto* copy = rt::Instance::place<bonus_score_01>(x, y + dy)) copy->destroy();
    finish();
}
