/*
 * Runs the training sections through invisible triggers that react to contact and judge by timers.
 * Contact keeps restarting a countdown, so a timer runs out only once the target or hero has left.
 * The respawner and the lesson share a spot and race: the lesson judges after 5 or 10 empty steps,
 * before the respawner's 20, and removes it if the move was seen. The remaining triggers wait for
 * a cleared screen, restored hp or an opened chest, then open doors.
 */
#include "hub/tutorial_lessons.hpp"

#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "core/storefront/achievements.hpp"
#include "heroes/warlock/war_spells.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"
#include "world/player_exit.hpp"
#include "world/wrath_pickups.hpp"

MK_CLASS(tutorial_event2, rt::Instance)
MK_CLASS(tutorial_event3, rt::Instance)
MK_CLASS(tutorial_event4, tutorial_event3)
MK_CLASS(tutorial_event6, tutorial_event3)
MK_CLASS(tutorial_event8, tutorial_event3)
MK_CLASS(tutorial_event10, tutorial_event3)
MK_CLASS(tutorial_event1, rt::Instance)
MK_CLASS(tutorial_event7, tutorial_event1)
MK_CLASS(tutorial_event5, rt::Instance)
MK_CLASS(tutorial_event9, rt::Instance)

namespace {

constexpr int behind_the_scene = 600;
constexpr int training_finished_achievement = 4;

// Looks the class up by its text name, so a name that matches no class gives false, the same as a
// move not in play.
bool exists_named(const char* name)
{
    rt::Class c = rt::Class::find(name);
    return c && c.first() != nullptr;
}

rt::Layer monsters_layer()
{
    rt::Layer l = rt::world().find_layer("Monsters");
    return l ? l : rt::world().create_layer(60, "Monsters");
}

int picture_height(const rt::Instance& i)
{
    const rt::Box b = i.box();
    return b.height();
}

} // namespace

namespace hub {

bool open_door_in_view()
{
    const rt::View& v = rt::view();
    exit_door* found = nullptr;
    rt::each<exit_door>([&](exit_door& d) {
        // The right and bottom edges are excluded: with a view from 384 to 768, a door at 768
        // belongs to the next section. The search cannot stop early, so later matches are skipped
        // by the test on found.
        if (!found && d.x >= v.x && d.x < v.right() && d.y >= v.y && d.y < v.bottom()) found = &d;
    });
    if (found) found->on_user(exit_door::open_op);
    return found != nullptr;
}

} // namespace hub

// ---- Respawner

tutorial_event2::tutorial_event2()
{
    sprite = spr_tutorial_event;
    visible = false;
}

void tutorial_event2::setup(rt::ClassSetup& c) { c.collides<&tutorial_event2::touch_breakable>(); }

void tutorial_event2::touch_breakable(breakable& b)
{
    // Only the first target is recorded, at its resting place; later ones, the rising copies
    // included, just restart the countdown.
    if (!seen) {
        seen = true;
        place_x = b.x, place_y = b.y;
        facing = b.xscale < 0 ? -1 : 1;
        height = picture_height(b);
        kind = b.cls();
        copy_hp_max = b.hp_max;
    }
    timers[respawn] = 20;
}

void tutorial_event2::on_timer(int n)
{
    if (n == respawn && kind) {
        // Starts one box height below the resting place and far back, so the copy comes up from
        // behind the scene.
        rt::Instance* fresh = rt::world().create_at_depth(kind, place_x, place_y + height, behind_the_scene);
        if (!fresh || !fresh->exists()) return;
        fresh->xscale = facing * std::abs(fresh->xscale);
        if (fresh->is<breakable>()) {
            auto* b = static_cast<breakable*>(fresh);
            // Carries over hp given to the placed target: one set to 3 returns with 3, not the 1
            // its class starts with.
            b->hp = b->hp_max = copy_hp_max;
        }
        risen = fresh;
        timers[rise] = 1;
    }
    if (n == rise) {
        rt::Instance* r = risen.get();
        if (!r) return;
        // Climbs 2 px a step to 4 px above its place, then settles. For place 200 and height 40 it
        // goes from 240 to 196 in 22 moves and is then set to 200. If the copy is destroyed on the
        // way, the empty reference ends the climb.
        if (r->y > place_y - 4) {
            r->y -= 2;
            timers[rise] = 1;
        } else {
            r->y = place_y;
            r->set_layer(layer());
        }
    }
}

// ---- Lessons

tutorial_event3::tutorial_event3()
{
    sprite = spr_tutorial_event;
    visible = false;
}

void tutorial_event3::setup(rt::ClassSetup& c)
{
    c.collides<&tutorial_event3::touch_breakable>();
    c.collides<&tutorial_event3::touch_respawner>();
}

void tutorial_event3::touch_breakable(breakable&)
{
    timers[left_empty] = settle_steps();
    // A move counts only while a target touches the lesson, and each sighting restarts the window.
    // With a window of 90 and 10 settling steps, the target must be gone within about 80 steps of
    // the last sighting.
    if (needs_move() && move_seen()) {
        mark = true;
        timers[window_over] = window();
    }
}

void tutorial_event3::on_timer(int n)
{
    if (n == window_over) mark = false;
    // Once set, done stays set. If the move was missed, nothing happens here and the next copy's
    // contact starts the judging again.
    if (n == left_empty && (!needs_move() || mark)) done = true;
}

void tutorial_event3::touch_respawner(tutorial_event2& r)
{
    if (!done) return;
    if (holds_while_occupied() && !rt::world().all_touching(*this, rt::Class::of<breakable>()).empty()) return;
    r.destroy();
}

bool tutorial_event4::move_seen() const { return exists_named("hunter_grenade_explosion"); }

bool tutorial_event6::move_seen() const
{
    if (exists_named("sorc_attack_empowered")) return true;
    bool strong = false;
    rt::each<war_attack>([&](war_attack& a) { strong = strong || a.charge > 3; });
    return strong;
}

// Uses the same test as move_seen, so the window fits the spell that was recognised.
int tutorial_event6::window() const { return exists_named("sorc_attack_empowered") ? 90 : 150; }

bool tutorial_event8::move_seen() const { return exists_named("reptile_ult_fire"); }

bool tutorial_event10::move_seen() const { return exists_named("werewolf_ult_control"); }

// ---- Section clear

tutorial_event1::tutorial_event1()
{
    sprite = spr_tutorial_event;
    visible = false;
}

void tutorial_event1::setup(rt::ClassSetup& c) { c.collides<&tutorial_event1::touch_hero>(); }

void tutorial_event1::touch_hero(player&) { timers[judge] = 60; }

bool tutorial_event1::section_clear() const { return objects_on_screen<breakable>() == 0; }

bool tutorial_event7::section_clear() const { return objects_on_screen<monster>() == 0; }

void tutorial_event1::on_timer(int n)
{
    if (n != judge) return;
    // Polls every 60 steps until the section is clear; tutorial_event7 changes only this test.
    if (section_clear())
        hub::open_door_in_view();
    else
        timers[judge] = 60;
}

// ---- Hp zero

tutorial_event5::tutorial_event5()
{
    sprite = spr_tutorial_event;
    visible = false;
}

void tutorial_event5::setup(rt::ClassSetup& c) { c.collides<&tutorial_event5::touch_hero>(); }

void tutorial_event5::touch_hero(player& hero)
{
    // Without this latch, further contact would take away the hp the hero has just regained.
    if (started) return;
    started = true;
    hero.hp = 0;
    timers[judge] = 60;
}

void tutorial_event5::on_timer(int n)
{
    if (n != judge) return;
    if (objects_on_screen<breakable>() > 0) {
        timers[judge] = 60;
        return;
    }
    auto* hero = rt::first<player>();
    if (!hero) {
        timers[judge] = 60;
        return;
    }
    if (hero->hp <= 0) {
        // Offers a pickup only below one chunk (80 of 120, say) and only if none lies at that
        // point, so the 90-step retries do not pile them up.
        if (hero->ult_charge < hero->ult_charge_chunk && !rt::collision_point<bonus_sp>(pickup_x, pickup_y))
            rt::create<special_appear_once>(pickup_x, pickup_y, monsters_layer());
        timers[judge] = 90;
        return;
    }
    hub::open_door_in_view();
}

// ---- The prize room

tutorial_event9::tutorial_event9()
{
    sprite = spr_tutorial_event;
    visible = false;
}

void tutorial_event9::setup(rt::ClassSetup& c) { c.collides<&tutorial_event9::touch_chest>(); }

void tutorial_event9::touch_chest(bonus_chest_item_open&)
{
    // Both countdowns start over while the open chest touches the trigger, so the doors open 15
    // steps after that contact ends.
    timers[open_doors] = 15;
    timers[watch_exit] = 60;
}

void tutorial_event9::on_timer(int n)
{
    if (n == open_doors) rt::each<exit_door>([](exit_door& d) { d.on_user(exit_door::open_op); });
    if (n == watch_exit) {
        if (rt::exists<player_exit>())
            core::steam_achievement_check(training_finished_achievement);
        else
            timers[watch_exit] = 2;
    }
}
