/*
 * Settles a won mission as soon as the victory screen is created, then leads through its pages.
 * Creation gathers the run's figures, updates records, pays rewards and saves before input is
 * unlocked. After that, confirm either scrolls to the results or leaves, while the timers do the
 * waiting, the scrolling and the move to the ending. Side missions have one page and keep no
 * records.
 */
#include "missions/mission_end.hpp"

#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/run_timer.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "missions/mission_results.hpp"
#include "missions/mission_tables.hpp"

namespace {

// A whole run time in hundredths, for comparing two times exactly.
double hundredths(double h, double m, double s, double cc) { return ((h * 60 + m) * 60 + s) * 100 + cc; }

} // namespace

void mission_victory::on_create()
{
    using namespace missions;
    bank();
    const int m = g::current_mission;
    outro_text = rt::create<mission_outro_text>(x, y, layer());
    screens = 2;
    if (const game_controller* c = core::level_controller()) restarts_complete = c->restarts;
    if (const ::timer* t = rt::first<::timer>()) {
        timer_complete_hours = t->timer_hours;
        timer_complete_minutes = t->timer_minutes;
        timer_complete_seconds = t->timer_seconds;
        timer_complete_ms = t->timer_ms;
    }
    if (!is_side_mission(m)) {
        // Records and challenges count only for a run from start point 0; a first clear counts
        // from any of them.
        const bool from_start = g::global_stats[core::start_point] == 0;
        if (from_start) keep_records();
        core::steam_achievement_check(16 + 2 * m);
        // This must be read before cleared is set below, or no clear would ever be the first.
        first_clear = stat(m, cleared) == 0;
        stat(m, cleared) = 1;
        if (first_clear) {
            challenge_reward(true, first_clear_challenge);
            mission_progression_unlock();
        }
        if (from_start) {
            const double run_minutes = timer_complete_hours * 60 + timer_complete_minutes;
            // Each entry pairs a test with references to the flags it sets, so the loop writes
            // straight into this screen's fields. Time is judged in whole minutes: a 36-minute
            // target is met at 35:59 and missed at 36:00.
            const struct {
                bool met;
                bool& gold;
                bool& record;
                int challenge;
            } challenges[] = {
                {score_complete >= goal(m, score_target), score_gold, score_record, score_challenge},
                {kills_complete >= goal(m, kills_target), kills_gold, kills_record, kills_challenge},
                {restarts_complete <= goal(m, restarts_allowed), restarts_gold, restarts_record, restarts_challenge},
                {run_minutes < goal(m, time_hours) * 60 + goal(m, time_minutes), time_gold, time_record,
                 time_challenge},
            };
            for (const auto& c : challenges) {
                if (!c.met) continue;
                // gold means the target was met in this run, record that its reward was paid in
                // this run. Meeting it again sets gold but pays nothing.
                c.gold = true;
                double& paid = stat(m, challenge_paid + c.challenge);
                if (paid != 0) continue;
                paid = 1;
                c.record = true;
                challenge_reward(true, c.challenge);
            }
        }
        outro_details = rt::create<mission_outro_details>(x, y + 216, layer());
    } else {
        screens = 1;
        stat(m, cleared) = 1;
    }
    screen = 0;
    active = false;
    timers[wake] = 60;
    core::save();
}

void mission_victory::keep_records()
{
    using namespace missions;
    const int m = g::current_mission;
    if (stat(m, best_score) < score_complete) stat(m, best_score) = score_complete;
    if (stat(m, most_kills) < kills_complete) stat(m, most_kills) = kills_complete;
    if (stat(m, fewest_restarts) < 0 || stat(m, fewest_restarts) > restarts_complete)
        stat(m, fewest_restarts) = restarts_complete;
    // The whole time counts, hundredths included: a run faster by seconds is a better time.
    const bool none = stat(m, best_hundredths) < 0;
    // Without a record the parts are 0, 0, 0 and -1, which give -1; no run is below that, so none
    // is tested separately. A run of 35:12.50 gives 211250.
    const double stored =
        hundredths(stat(m, best_hours), stat(m, best_minutes), stat(m, best_seconds), stat(m, best_hundredths));
    const double run =
        hundredths(timer_complete_hours, timer_complete_minutes, timer_complete_seconds, timer_complete_ms);
    if (none || stored > run) {
        stat(m, best_hours) = timer_complete_hours;
        stat(m, best_minutes) = timer_complete_minutes;
        stat(m, best_seconds) = timer_complete_seconds;
        stat(m, best_hundredths) = timer_complete_ms;
    }
}

void mission_victory::on_step()
{
    if (!active || !core::menu_confirm()) return;
    const bool last_page = screen >= screens - 1;
    // The first confirm creates mission_complete. With two pages it then returns and locks input
    // for the scroll; on a single page the same press goes on and leaves.
    if (!rt::exists<mission_complete>()) {
        rt::create_at_depth<mission_complete>(176, 176, depth() - 10);
        if (!last_page) {
            active = false;
            timers[scroll_down] = 90;
            screen = 1;
            return;
        }
    }
    // Mission 5 leads to the ending on each victory, not just the first; the others, side missions
    // included, return to the hub.
    if (last_page) leave(g::current_mission == missions::last_main_mission ? int{to_ending} : int{to_hub});
}

void mission_victory::on_timer(int n)
{
    switch (n) {
    case wake: active = true; break;
    case scroll_down: {
        rt::View& v = rt::view();
        const double bottom = screen * 216.0;
        // The minimum keeps the view from passing the page; from 0 it takes 54 moves of 4 px to
        // reach 216.
        v.y = std::min(bottom, v.y + 4);
        if (v.y < bottom) {
            timers[scroll_down] = 1;
            break;
        }
        // The page is reached: the results begin once, in this step.
        v.y = bottom;
        if (rt::Instance* d = outro_details.get()) d->on_user(mission_outro_details::show_results);
        break;
    }
    case to_ending:
        core::clear_run();
        g::level_type = 0;
        g::hub_entry = 4;
        g::current_mission = 0;
        core::save();
        if (rt::Room r = rt::Room::find("room_outro_scene_castle")) rt::world().goto_room(r);
        break;
    default: mission_end::on_timer(n); break;
    }
}

MK_CLASS(mission_victory, mission_end)
