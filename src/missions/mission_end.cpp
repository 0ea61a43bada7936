/*
 * Turns what a run collected into lasting progress and runs the zone that offers a retreat. bank()
 * copies the level controller's counts and flags into the mission's records, the artifacts and the
 * wallet, and keeps figures on the screen for the results rows. It has to come before the return
 * to the hub, which clears the run and sets the current mission to 0. The retreat zone builds its
 * prompt while the hero touches it, and a two-step timer, wound back at each contact, takes the
 * prompt down afterwards.
 */
#include "missions/mission_end.hpp"

#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "missions/mission_tables.hpp"
#include "text/arrow_up_text.hpp"
#include "text/question_windows.hpp"
#include "text/text_info.hpp"
#include "world/level_events.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>

namespace {

// An index outside the container counts as not set, so a container shorter than the mission's goal
// needs no check by the callers.
double flag(const std::vector<double>& f, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < f.size() ? f[static_cast<std::size_t>(i)] : 0;
}

void fade(int speed, bool out)
{
    if (auto* f = rt::create_at_depth<transition_fade>(0, 0, 0)) {
        if (speed > 0) f->fade_speed = speed;
        f->on_user(out ? transition_fade::fade_out_op : transition_fade::fade_in_op);
    }
}

} // namespace

// Must run once for each run: the sums are added to the records and the controller's counts stay
// as they are, so a second call would count the same finds twice.
void mission_end::bank()
{
    using namespace missions;
    fade(0, false);
    g::global_stats[core::run_mission] = 0;
    const game_controller* c = core::level_controller();
    // Stands in when there is no level controller, so that the code below needs no null tests.
    static const game_controller none;
    const game_controller& run = c ? *c : none;
    chests_complete = run.mission_chests_found;
    silver_complete = run.mission_silver;
    const int m = g::current_mission;

    if (const int chests = static_cast<int>(goal(m, chest_goal)); chests > 0) {
        stat(m, chests_banked) += chests_complete;
        for (int i = 0; i < chests; ++i) {
            if (flag(run.mission_chest_container, i) <= 0) continue;
            // An entry below 0 or beyond item_access unlocks no artifact, but the chest is still
            // marked as taken.
            const int artifact = static_cast<int>(core::entry(g::mission_chests, m, i));
            if (artifact >= 0 && static_cast<std::size_t>(artifact) < g::item_access.size())
                g::item_access[static_cast<std::size_t>(artifact)] = 2;
            stat(m, chest_taken + i) = 1;
        }
    }
    // The same silver goes to two places: the mission's record, which the map measures against the
    // goal, and the wallet.
    if (const int spots = static_cast<int>(goal(m, silver_spot_count)); spots > 0) {
        stat(m, silver_banked) += silver_complete;
        g::global_stats[core::silver] += silver_complete;
        for (int i = 0; i < spots; ++i)
            if (flag(run.mission_silver_container, i) > 0) stat(m, spot_taken + i) = 1;
    }
    // Flags of 1, 0, 1 push the kinds of collectibles 0 and 2 and raise draw_items by 2.
    for (int i = 0; i < goal(m, collectible_count); ++i) {
        if (flag(run.mission_items_container, i) <= 0) continue;
        challenge_reward(false, i);
        draw_item.push_back(static_cast<int>(goal(m, collectible_kind + i)));
        ++draw_items;
    }
    score_complete = g::total_score;
    kills_complete = g::monster_kill_count;
}

// This class's on_timer handles to_hub alone; a screen that passes another timer must handle it in
// its own override.
void mission_end::leave(int timer)
{
    active = false;
    timers[timer] = 120;
    fade(20, true);
}

void mission_end::on_timer(int n)
{
    if (n != to_hub) return;
    core::clear_run();
    g::level_type = 0;
    g::hub_entry = 4;
    g::current_mission = 0;
    if (rt::Room hub = rt::Room::find("room_hub")) rt::world().goto_room(hub);
}

void mission_end::on_room_start() { core::music_map_set(); }

MK_CLASS(mission_end, rt::Instance)

// ---- The stamp

void mission_complete::on_create()
{
    // The directions are set on the shared particle types, so they stay in force after this burst.
    pt::blood1->set_direction(0, 359);
    pt::blood2->set_direction(0, 359);
    const rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::menu_system1);
    fx::burst(e, fx::rectangle(b.left + 8, b.top + 4, b.right - 8, b.bottom - 4),
              {{pt::blood1, 100}, {pt::blood2, 60}});
    rt::particle_emitter_destroy(e);
    rt::play_sound(snd_charged_shot);
}

MK_CLASS(mission_complete, rt::Instance)

// ---- The retreat zone

event_retreat::event_retreat()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void event_retreat::setup(rt::ClassSetup& c) { c.collides<&event_retreat::touch_hero>(); }

void event_retreat::touch_hero(player_playable& hero)
{
    // Returning here also lets left_zone run out, so a jump or a monster in view takes the prompt
    // down and restarts the wait.
    if (hero.grounded <= 0 || objects_on_screen(rt::Class::find("monster")) >= 1) return;
    if (!arrow) {
        const rt::Box b = box();
        arrow = rt::create_at_depth<arrow_up_text>(x + rt::round(b.width() / 2.0), y - 9, 80);
    }
    if (auto* a = static_cast<arrow_up_text*>(arrow.get())) {
        a->arrow_text = arrow_text;
        a->arrow_confirm = true;
    }
    // The count rises before the test below, so confirm is first heard in the 18th step of
    // contact; a press made on arrival does nothing.
    confirm_delay = std::min(confirm_delay + 1, confirm_active);
    timers[left_zone] = 2;
    // The wall rests on the hero's head, so that confirm, which is also jump, cannot lift the hero off the ground.
    const double above_head = hero.box().top - 16;
    if (!wall) wall = rt::create<wall_unstable>(hero.x - 8, above_head, layer());
    if (rt::Instance* w = wall.get()) w->x = hero.x - 8, w->y = above_head;
    if (active && core::menu_confirm() && confirm_delay >= confirm_active) {
        rt::play_sound(snd_menu_confirm);
        active = false;
        g::player_pause = g::monster_pause = true;
        timers[ask] = 15;
    }
}

void event_retreat::on_step()
{
    // The question has closed unanswered: the hero may move again, and the zone listens 20 steps later.
    if (question.id() != 0 && !question.get()) {
        // A closed question leaves its id behind with no instance. The reset drops it, so the
        // pause is lifted once and not in every later step.
        question.reset();
        g::player_pause = g::monster_pause = false;
    }
}

void event_retreat::on_timer(int n)
{
    switch (n) {
    case left_zone:
        arrow.destroy();
        wall.destroy();
        confirm_delay = 0;
        break;
    case ask: question = rt::create_at_depth<text_retreat>(x, y, 12); break;
    case rearm: active = true; break;
    default: break;
    }
}

MK_CLASS(event_retreat, rt::Instance)

namespace missions {

// Reads the same controller fields as bank() but changes nothing. With no controller the finds are
// empty.
txt::RunFinds run_finds()
{
    txt::RunFinds f;
    const game_controller* c = core::level_controller();
    if (!c) return f;
    f.silver = static_cast<int>(c->mission_silver);
    f.chests = static_cast<int>(c->mission_chests_found);
    const int m = g::current_mission;
    for (int i = 0; i < goal(m, collectible_count); ++i)
        if (flag(c->mission_items_container, i) > 0)
            f.collectibles.push_back(static_cast<int>(goal(m, collectible_kind + i)));
    return f;
}

mission_end* ending_screen() { return rt::first<mission_end>(); }

} // namespace missions
