/*
 * An unseen trigger that, at the hero's touch, destroys every mansion_lab_run, whether still
 * waiting, running or leaving, and then itself, so it works once.
 */
#include "content/mansion/levels/frank_lab_exit.hpp"
#include "combat/player_playable.hpp"
#include "content/mansion/frankenstein/mansion_lab_run.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(frank_event_lab, rt::Instance)

namespace {
}

frank_event_lab::frank_event_lab() { sprite = world::spr_trigger_box; }

void frank_event_lab::setup(rt::ClassSetup& c) { c.collides<&frank_event_lab::touch_hero>(); }

void frank_event_lab::touch_hero(player_playable&)
{
    rt::each<mansion_lab_run>([](mansion_lab_run& m) { m.destroy(); });
    destroy();
}
