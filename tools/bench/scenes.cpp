// The game's own scenes, timed frame by frame: a baked room entered as a run enters it, the hero placed by the
// room, its arenas and bosses woken by putting the hero into their triggers, the hero fighting back with real
// key presses, and the death curtain at the end. Each scene reports the step and draw of a frame (average, 99th
// percentile, worst), the room load, a quick-save and a quick-load, against the game's budget.
#include "scenes.hpp"

#include "combat/boss_bar.hpp"
#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "drive/harness.hpp"
#include "missions/level_data.hpp"
#include "missions/mission.hpp"
#include "runtime/data.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/numbers.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"
#include "world/chests.hpp"
#include "world/passage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The scene of a room's boss fight, woken once its bar is up.
const std::string boss_scene = "boss";

// The budget of a frame, a room load and a quick-save or quick-load, in milliseconds.
constexpr double frame_average_budget = 1, frame_p99_budget = 4, load_budget = 50, snapshot_budget = 5;
// A minute of play after the wake, then the death curtain from the hero's fall to the pause menu. A boss is
// waited for as long as a lid takes to burst or an approach to walk the hero in.
constexpr int settle_steps = 60, wake_steps_most = 180, boss_wait_most = 3000, measured_frames = 3600,
              curtain_frames = 180;
constexpr int snapshot_rounds = 20;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ms_of(const std::function<void()>& run)
{
    const auto start = Clock::now();
    run();
    return ms_since(start);
}

/// The processor time this thread has used, in milliseconds: steadier than the clock on a busy machine.
double thread_cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

/// The processor time `run` takes on this thread: what a quick-save or a quick-load costs the game itself, which
/// the clock overstates by whatever else the machine runs meanwhile.
double cpu_ms_of(const std::function<void()>& run)
{
    const double start = thread_cpu_ms();
    run();
    return thread_cpu_ms() - start;
}

struct Times {
    std::vector<double> ms;
    double average() const { return ms.empty() ? 0 : std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size(); }
    double percentile(double p) const
    {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
        return sorted[at];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

player_playable* hero() { return rt::first<player_playable>(); }

int live_particles()
{
    int n = 0;
    for (rt::PartSystem s : {g::menu_system1, g::blood_system1, g::se_system1, g::se_system2, g::bg_system1})
        if (rt::particle_system_exists(s)) n += rt::particle_count(s);
    return n;
}

/// One frame of play: an attack every twelfth step, a turn and a jump now and then.
struct Fighter {
    drive::Harness& h;
    int frame = 0;

    void play()
    {
        const int f = frame++;
        if (f % 12 == 0) h.hold("x");
        if (f % 12 == 6) h.release("x");
        if (f % 240 == 0) h.hold(f % 480 ? "left" : "right");
        if (f % 240 == 8) h.release(f % 480 ? "left" : "right");
        if (f % 90 == 45) h.press("z");
    }
};

/// A run of frames: each one's processor time, which a loaded machine hardly changes, and its time by the clock.
struct Frames {
    Times cpu, wall;
    void step()
    {
        const double start = thread_cpu_ms();
        // A frame as the window shows it: the picture is drawn only when it is read.
        wall.ms.push_back(ms_of([] {
            rt::world().step();
            (void)rt::last_picture();
        }));
        cpu.ms.push_back(thread_cpu_ms() - start);
    }
};

struct Result {
    std::string scene;
    std::string note;
    bool woke = true; // what the scene names came to life (a room as it stands names nothing)
    int wake_steps = 0;
    double first_load = 0, load = 0;
    Frames frames, curtain;
    double save_average = 0, save_worst = 0, restore_average = 0, restore_worst = 0;
    std::size_t instances_most = 0;
    int particles_most = 0;
};

/// A room's plan is read from its file once per run of the program; the first entry of each room is timed
/// wherever it happens.
std::map<std::string, double>& first_loads()
{
    static std::map<std::string, double> loads;
    return loads;
}

std::map<std::string, double>& first_load_cpu()
{
    static std::map<std::string, double> loads;
    return loads;
}

/// Enters a room at once and times it; the first entry of the program's run is kept.
double enter(rt::Room room)
{
    const double cpu = thread_cpu_ms();
    const double ms = ms_of([&] { rt::world().goto_room(room); });
    first_loads().emplace(room.name(), ms);
    first_load_cpu().emplace(room.name(), thread_cpu_ms() - cpu);
    return ms;
}

/// What the game makes at its launch and keeps for the whole run (the particle systems, the tables), as the first
/// room makes it, and the language a player picks at the first start: without one every window is a blank plate.
void start_up(drive::Harness& h)
{
    h.room("room_start");
    h.steps(2);
    h.run_line("language 0");
}

// ---- Waking a scene, as a run comes to it
//
// The bench plays as a player does: it puts the hero somewhere, presses keys and lets the game run. It never
// starts a fight itself, so a scene that the game would not start by what the hero does does not wake.

/// Whether an event has woken: its touch has latched, one of its waves has run, or it has done its work and gone.
bool woken(const rt::Ref<level_event>& watched)
{
    const level_event* e = watched.get();
    return !e || e->active || e->wave >= 0;
}

/// Whether a boss fight is under way: its bar is up, with the boss (or one of the parts, or the keeper of the pool)
/// that it follows there.
bool fight_on()
{
    auto follows = [](const rt::Ref<breakable>& boss, const std::vector<rt::Ref<breakable>>& parts) {
        return boss.get() || std::any_of(parts.begin(), parts.end(), [](const auto& p) { return p.get(); });
    };
    bool on = false;
    rt::each<boss_hp_bar_appear>(
        [&](boss_hp_bar_appear& b) { on = on || follows(b.bar.boss, b.bar.parts) || b.bar.bar_create; });
    rt::each<boss_hp_bar>([&](boss_hp_bar& b) { on = on || b.following(); });
    return on;
}

/// The hero as the bench plays him: put in places, moved by keys, and kept at the health he came in with, so
/// that neither a wake nor a long measurement is cut short by his death (he is still hit, staggered and knocked
/// about as usual).
struct Player {
    drive::Harness& h;
    double hp = 0;

    explicit Player(drive::Harness& harness) : h(harness)
    {
        if (player_playable* p = hero()) hp = p->hp;
    }
    void keep_alive() const
    {
        if (player_playable* p = hero(); p && p->hp < hp) p->hp = hp;
    }
    void step()
    {
        h.steps(1);
        keep_alive();
    }
    /// Steps until `done`, at most `most` times; whether it came.
    bool wait(const std::function<bool()>& done, int most)
    {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    /// Stands the hero at x with his feet on `feet`, at rest.
    static void put(double x, double feet)
    {
        player_playable* p = hero();
        if (!p) return;
        const rt::Box body = p->box();
        p->x = p->real_x = x;
        p->y = p->real_y = p->y + (feet - body.bottom);
        p->h_move = p->v_move = 0;
    }
    /// The hero's origin that puts his body's right edge (side -1) or left edge (side 1) `gap` px beside a box.
    static double beside(const rt::Box& b, int side, double gap)
    {
        const player_playable* p = hero();
        if (!p) return 0;
        const rt::Box body = p->box();
        return side < 0 ? b.left - gap - (body.right - p->x) : b.right + gap + (p->x - body.left);
    }
    /// Walks the hero through a box by the arrow key of `dir` (1: from its left), from just outside it until he
    /// is out of its far side or `done`.
    bool walk_through(const rt::Box& b, int dir, const std::function<bool()>& done)
    {
        put(beside(b, -dir, 1), b.bottom);
        const std::string key = dir > 0 ? "right" : "left";
        h.hold(key);
        const int most = 2 * static_cast<int>(b.right - b.left) + 120;
        bool came = false;
        for (int i = 0; i < most && !(came = done()); ++i) {
            step();
            const player_playable* p = hero();
            if (!p || (dir > 0 ? p->box().left >= b.right : p->box().right <= b.left)) break;
        }
        h.release(key);
        return came || done();
    }
    /// Strikes a thing from beside it, from either side in turn and with a jump when it stands high, until it is
    /// gone or `most` rounds have passed.
    bool strike(rt::Instance& target, int most = 8)
    {
        const rt::Ref<> handle(&target);
        for (int round = 0; round < most && handle.get(); ++round) {
            const rt::Box b = handle.get()->box();
            const int side = round % 2 ? 1 : -1;
            put(beside(b, side, 6), b.bottom);
            h.press(side < 0 ? "right" : "left"); // to face it
            for (int i = 0; i < 72 && handle.get(); ++i) {
                if (i % 12 == 0) h.hold("x");
                if (i % 12 == 6) h.release("x");
                if (round >= 2 && i % 24 == 0) h.press("z");
                step();
            }
            h.release("x");
        }
        return !handle.get();
    }
};

/// One thing a run has done before it comes to a scene: a place the hero has stood in, a thing he has struck, a
/// key he has pressed at a thing. Each names the class of what it is done to.
struct Act {
    enum Kind {
        stand_in, // in every one of them in turn, the lowest first, for `stay` steps or until it is gone
        strike,   // every one of them (of that very class) until it is gone
        press_up, // Up at the one nearest the scene's event
        door      // through the first of them, by Up, as a run comes in (the door sets the view's bounds)
    } kind;
    std::string what;
    int stay = 60;
};

/// The way in to a scene that the hero's touch of its trigger does not start, as a run goes.
struct LeadIn {
    std::string scene;
    std::vector<Act> acts;
};

const std::vector<LeadIn>& lead_ins()
{
    static const std::vector<LeadIn> ways{
        // The vat hall's fight: two levers set the tanks going, and the lid bursts by itself.
        {"room_slime_xl:boss", {{Act::strike, "toxics_lever_active1"}, {Act::strike, "toxics_lever_active2"}}},
        // The climb out of the acid: the shut-in at the shaft's foot, then each floor reached raises the acid
        // behind the hero, until it reaches the flooded floor.
        {"room_toxic2:toxic2_flooded_arena",
         {{Act::stand_in, "toxic2_rising_acid", 300}, {Act::stand_in, "toxic2_floor_trigger", 150}}},
        // The intake arena starts when the sleeping host sees the hero.
        {"room_toxic3:toxic3_intake_arena", {{Act::door, "toxic3_door4_1"}, {Act::stand_in, "toxic3_host_wakes"}}},
        // The totem's guard rises once the totem is broken.
        {"room_graveyard1:grave1_totem_guard", {{Act::strike, "buff_totem_inactive"}, {Act::strike, "buff_totem"}}},
        // The vault: the lever on the ledge, then the one on the floor before the first springs back.
        {"room_graveyard4:grave35_vault", {{Act::strike, "grave35_lever1_1"}, {Act::strike, "grave35_lever2"}}},
        // The torch gallery's arena is lit by its torch.
        {"room_graveyard5:grave4_torch_arena", {{Act::press_up, "ghost_torch"}}},
        // The Broken Bridge: the cellar lever starts the tentacle pit, and the drawbridge scene waits for the door
        // back up from the cellars.
        {"room_street2:street2_tentacle_pit", {{Act::door, "street2_door1_1"}, {Act::strike, "street2_lever1"}}},
        {"room_street2:street2_drawbridge_scene",
         {{Act::door, "street2_door1_1"}, {Act::strike, "street2_lever1"}, {Act::door, "street2_door1_2"}}},
        // The Underground: the mimic's car is set off by a blow on its chest; the viper pit by a hero climbing in
        // through its hatch from the tunnel under it.
        {"room_street3:street3_mimic_car", {{Act::door, "street3_door18_1"}, {Act::strike, "mimic_chest_closed"}}},
        {"room_street3:street3_viper_pit", {{Act::stand_in, "street3_camera_change10"}}},
        // The Death Grips: the bone heap broken, the lever under it struck, and the bridge into the arena.
        {"room_bone_hands:boss",
         {{Act::strike, "breakable_bone"}, {Act::strike, "graveh_lever1"}, {Act::stand_in, "graveh_event1"}}},
    };
    return ways;
}

const LeadIn* lead_in(const std::string& scene)
{
    for (const LeadIn& l : lead_ins())
        if (l.scene == scene) return &l;
    return nullptr;
}

/// Every live instance of a class; `exact`: of that very class, not of a child.
std::vector<rt::Ref<>> all_of(const std::string& name, bool exact)
{
    std::vector<rt::Ref<>> found;
    if (const rt::Class c = rt::Class::find(name))
        for (rt::Instance* i : c.list())
            if (!exact || i->cls() == c) found.emplace_back(i);
    return found;
}

/// Does what a run has done before a scene; `near` is where the scene is.
void lead_in_to(Player& hero_player, const LeadIn& way, double near_x, double near_y, const std::function<bool()>& done)
{
    for (const Act& act : way.acts) {
        if (done()) return;
        switch (act.kind) {
        case Act::stand_in: {
            // Only what lies near the view is live, so each is looked for again from where the last one left
            // him, and the view is let free to follow him, as the driver's `at` does: the bounds of where he
            // came from do not hold where he is put.
            std::set<const rt::Instance*> visited;
            for (int n = 0; n < 16 && !done(); ++n) {
                rt::Ref<> place;
                const auto next = [&] {
                    for (const rt::Ref<>& i : all_of(act.what, false))
                        if (!visited.count(i.get()) && (!place.get() || i.get()->y > place.get()->y)) place = i;
                    return place.get() != nullptr;
                };
                // The next may come to life as the view catches up with him.
                if (!hero_player.wait(next, visited.empty() ? 1 : 600)) break;
                visited.insert(place.get());
                const rt::Box b = place.get()->box();
                Player::put((b.left + b.right) / 2, b.bottom);
                g::view_l = 0, g::view_top = 0;
                g::view_r = rt::world().room_width(), g::view_bot = rt::world().room_height();
                hero_player.wait([&] { return !place.get() || done(); }, act.stay);
            }
            break;
        }
        case Act::strike:
            for (const rt::Ref<>& thing : all_of(act.what, true))
                if (thing.get() && !done()) hero_player.strike(*thing.get());
            break;
        case Act::door: {
            const std::vector<rt::Ref<>> doors = all_of(act.what, true);
            if (doors.empty() || !doors.front().get()) break;
            const rt::Box b = doors.front().get()->box();
            Player::put((b.left + b.right) / 2, b.bottom);
            hero_player.h.hold("up");
            hero_player.wait(world::transfer_running, 60);
            hero_player.h.release("up");
            hero_player.wait([] { return !world::transfer_running() && hero() && !player::paused(); }, 900);
            hero_player.wait(done, 10);
            break;
        }
        case Act::press_up: {
            rt::Instance* nearest = nullptr;
            double best = 1e18;
            for (const rt::Ref<>& thing : all_of(act.what, false))
                if (const double d = rt::point_distance(thing.get()->x, thing.get()->y, near_x, near_y); d < best)
                    best = d, nearest = thing.get();
            if (!nearest) break;
            const rt::Box b = nearest->box();
            Player::put((b.left + b.right) / 2, b.bottom);
            for (int i = 0; i < 30 && !done(); ++i) {
                hero_player.h.press("up");
                hero_player.wait(done, 4);
            }
            break;
        }
        }
    }
}

/// Puts the hero into an event's trigger as a run comes to it: standing in its middle, then walking in from
/// either side (some start only once he is past a line); and then watches it for a while to begin.
bool enter_trigger(Player& hero_player, const rt::Ref<level_event>& watched)
{
    auto done = [&] { return woken(watched); };
    if (!watched.get()) return done();
    const rt::Box t = watched.get()->box();
    Player::put((t.left + t.right) / 2, t.bottom);
    if (hero_player.wait(done, wake_steps_most)) return true;
    for (int dir : {1, -1})
        if (watched.get() && hero_player.walk_through(t, dir, done)) return hero_player.wait(done, wake_steps_most);
    return hero_player.wait(done, wake_steps_most);
}

/// Breaks the chests that lie in an event's trigger and has the hero take what they hold: an ambush may wait
/// for its bait to be gone.
void take_bait(Player& hero_player, const rt::Ref<level_event>& watched)
{
    auto in_trigger = [&](const rt::Instance& chest) {
        const rt::Box t = watched.get()->box(), c = chest.box();
        return c.left < t.right && t.left < c.right && c.top < t.bottom && t.top < c.bottom;
    };
    std::vector<rt::Ref<>> bait;
    for (rt::Instance* c : rt::Class::of<bonus_chest_closed>().list())
        if (in_trigger(*c)) bait.emplace_back(c);
    for (const rt::Ref<>& c : bait)
        if (c.get()) hero_player.strike(*c.get());
    for (int i = 0; i < wake_steps_most && watched.get(); ++i) {
        bonus_chest_open* open = nullptr;
        for (rt::Instance* c : rt::Class::of<bonus_chest_open>().list())
            if (!static_cast<bonus_chest_open*>(c)->taken && in_trigger(*c)) open = static_cast<bonus_chest_open*>(c);
        if (!open) return;
        Player::put(open->x, open->box().bottom);
        hero_player.step();
    }
}

/// Wakes an event as a run comes to it: the hero goes into its trigger. One that waits for something first is
/// given it as a run gives it, and tried again: the bait in its trigger taken, the way in that the bench knows
/// for it, then the room's earlier events woken in their order (one of them may be what arms it).
bool wake(Player& hero_player, level_event& event, const std::string& scene)
{
    // The first loot's message is taken as read, as in every run after a save's first: left open, it would hold
    // the monsters and the event's timers until a key closed it.
    g::global_stats[core::first_loot_seen] = 1;
    const rt::Ref<level_event> watched(&event);
    auto done = [&] { return woken(watched); };
    // The way a run comes in goes first where the bench knows one: a touch of the trigger out of its turn may
    // spoil it (a floor reached before the floors beneath it).
    if (const LeadIn* way = lead_in(scene)) {
        lead_in_to(hero_player, *way, event.x, event.y, done);
        // What it waits for may take its time to come (a gauge to run out, an acid to climb).
        if (hero_player.wait(done, boss_wait_most)) return true;
    }
    if (enter_trigger(hero_player, watched)) return true;
    take_bait(hero_player, watched);
    if (enter_trigger(hero_player, watched)) return true;
    std::vector<rt::Ref<level_event>> earlier;
    for (rt::Instance* e : rt::Class::of<level_event>().list()) {
        if (e == watched.get()) break;
        earlier.emplace_back(static_cast<level_event*>(e));
    }
    for (const rt::Ref<level_event>& e : earlier)
        if (level_event* before = e.get(); before && !woken(e) && watched.get())
            wake(hero_player, *before, scene.substr(0, scene.find(':')) + ":" + before->cls().name());
    return enter_trigger(hero_player, watched);
}

/// Wakes a room's boss fight: the way in that the bench knows for it, if any, then a wait for the bar.
bool wake_boss(Player& hero_player, const std::string& scene)
{
    g::global_stats[core::first_loot_seen] = 1;
    if (const LeadIn* way = lead_in(scene)) {
        const player_playable* p = hero();
        lead_in_to(hero_player, *way, p ? p->x : 0, p ? p->y : 0, fight_on);
    }
    return hero_player.wait(fight_on, boss_wait_most);
}

/// The classes of a room's level events, in creation order, each once.
std::vector<rt::Class> event_classes()
{
    std::vector<rt::Class> classes;
    std::set<std::string> seen;
    for (rt::Instance* e : rt::Class::of<level_event>().list())
        if (seen.insert(e->cls().name()).second) classes.push_back(e->cls());
    return classes;
}

void measure_snapshots(Result& r)
{
    // The hub's controller is one too, but the hub keeps no quick-save.
    game_controller* c = core::level_controller();
    if (!c || c->cls() != rt::Class::of<game_controller>()) return;
    Times saves, restores;
    for (int i = 0; i < snapshot_rounds; ++i) {
        saves.ms.push_back(cpu_ms_of([&] { c->quick_save_now(); }));
        restores.ms.push_back(cpu_ms_of([&] {
            c->quick_load_now(); // outside a step the world is put back at once
            if ((c = core::level_controller())) {
                c->timers[game_controller::repair_after_snapshot].cancel(); // repaired here, not by the timer
                c->repair_after_restore();
            }
        }));
        if (!c) return;
    }
    r.save_average = saves.average(), r.save_worst = saves.worst();
    r.restore_average = restores.average(), r.restore_worst = restores.worst();
}

/// One scene: the room entered fresh, an event or the boss woken (or none), a minute of play, the saves, then the
/// death. A scene whose event or boss did not wake is not measured: its figures would be an idle room's.
Result play_scene(const Scene& scene, const Options& options)
{
    drive::Harness h;
    Result r{.scene = scene.room + (scene.event.empty() ? "" : ":" + scene.event)};
    const std::optional<double> first_load = enter_scene_room(h, scene);
    if (!first_load) {
        r.note = rt::Room::find(scene.room) ? "not entered" : "not baked";
        r.woke = false;
        return r;
    }
    r.first_load = *first_load;
    const rt::Room room = rt::world().room();
    h.steps(settle_steps);
    r.load = enter(room);
    h.steps(settle_steps);
    Player hero_player(h);
    const std::int64_t before = rt::world().step_index();
    if (scene.event == boss_scene) {
        r.woke = wake_boss(hero_player, r.scene);
        if (!r.woke) r.note = "did not wake: no boss bar";
    } else if (!scene.event.empty()) {
        level_event* event = nullptr;
        for (rt::Instance* e : rt::Class::of<level_event>().list())
            if (e->cls().name() == scene.event) event = static_cast<level_event*>(e);
        if (!event) {
            r.note = "no such event";
            r.woke = false;
            return r;
        }
        r.woke = wake(hero_player, *event, r.scene);
        if (!r.woke) r.note = "did not wake";
    }
    r.wake_steps = static_cast<int>(rt::world().step_index() - before);
    auto shot = [&](const std::string& when) {
        if (options.shots.empty()) return;
        std::string name = r.scene + "_" + when + ".png";
        std::replace(name.begin(), name.end(), ':', '_');
        std::filesystem::create_directories(options.shots);
        h.screenshot(options.shots / name);
    };
    shot("wake");
    if (!r.woke || options.wake_only) return r;
    Fighter fighter{h};
    for (int i = 0; i < measured_frames && !rt::world().ended(); ++i) {
        fighter.play();
        r.frames.step();
        hero_player.keep_alive();
        r.instances_most = std::max(r.instances_most, rt::world().instance_total());
        r.particles_most = std::max(r.particles_most, live_particles());
        if (i == measured_frames / 2) shot("play");
    }
    h.release("x"), h.release("left"), h.release("right");
    measure_snapshots(r);
    if (player_playable* p = hero()) {
        p->die();
        for (int i = 0; i < curtain_frames && !rt::world().ended(); ++i) {
            r.curtain.step();
            r.particles_most = std::max(r.particles_most, live_particles());
        }
    }
    return r;
}

std::string verdict(double value, double budget) { return value <= budget ? "" : "!"; }

void print_header()
{
    fmt::print("{:<34} {:>6} {:>6} | {:>6} {:>6} {:>6} {:>6} | {:>6} {:>6} {:>6} | {:>6} {:>6} | {:>6} {:>6} {:>6} "
               "{:>6} | {}\n",
               "scene", "inst", "parts", "avg", "p99", "worst", "wall", "curt", "c.p99", "wall", "load1", "load",
               "save", "worst", "qload", "worst", "");
    fmt::print("{:<34} {:>6} {:>6} | {:>27} | {:>20} | {:>13} | {:>27} |\n", "", "most", "most", "frame ms",
               "curtain ms", "room ms", "snapshot ms, avg and worst");
}

void print(const Result& r)
{
    if (r.frames.cpu.ms.empty()) {
        // A scene that stops short (one that did not wake, or only woken) still says what its first room load
        // took, and how long its wake took.
        const bool names_something = r.scene.find(':') != std::string::npos;
        const std::string woke = !r.woke || !r.note.empty() ? r.note
                                 : names_something          ? fmt::format("woke after {} steps", r.wake_steps)
                                                            : std::string("entered, nothing to wake");
        if (r.first_load > 0)
            fmt::print("{:<34} {}, first load {:.2f} ms ({:.2f} ms of processor time)\n", r.scene, woke, r.first_load,
                       first_load_cpu()[r.scene.substr(0, r.scene.find(':'))]);
        else
            fmt::print("{:<34} {}\n", r.scene, woke);
        std::fflush(stdout);
        return;
    }
    auto cell = [](double v, double budget) { return fmt::format("{:>5.2f}{:1}", v, verdict(v, budget)); };
    fmt::print("{:<34} {:>6} {:>6} | {} {} {} {} | {} {} {} | {} {} | {} {} {} {} | {}\n", r.scene, r.instances_most,
               r.particles_most, cell(r.frames.cpu.average(), frame_average_budget),
               cell(r.frames.cpu.percentile(0.99), frame_p99_budget), cell(r.frames.cpu.worst(), 1e9),
               cell(r.frames.wall.average(), 1e9), cell(r.curtain.cpu.average(), frame_average_budget),
               cell(r.curtain.cpu.percentile(0.99), frame_p99_budget), cell(r.curtain.wall.average(), 1e9),
               cell(r.first_load, load_budget), cell(r.load, load_budget), cell(r.save_average, snapshot_budget),
               cell(r.save_worst, snapshot_budget), cell(r.restore_average, snapshot_budget),
               cell(r.restore_worst, snapshot_budget), r.note);
    std::fflush(stdout);
}

std::vector<std::string> baked_rooms()
{
    std::vector<std::string> rooms;
    std::error_code error;
    for (const auto& e : std::filesystem::directory_iterator(rt::find_data_dir() / "rooms", error))
        if (e.path().extension() == ".json") rooms.push_back(e.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

/// A room as it stands, then once for each kind of event in it, then its boss fight if it has one: in a boss
/// arena the room as it stands is the fight, and a room where the bench knows a way in to a fight has it too.
std::vector<Scene> scenes_of(const std::string& room, const std::string& hero_name, int mission)
{
    const missions::MissionRoom* row = missions::mission_room(room);
    const bool arena = row && row->kind == missions::RoomKind::boss_arena;
    std::vector<Scene> scenes{{.room = room, .event = arena ? boss_scene : "", .hero = hero_name, .mission = mission}};
    drive::Harness h;
    start_up(h);
    h.run_line("hero " + hero_name);
    g::current_mission = mission;
    if (rt::Room r = rt::Room::find(room)) {
        enter(r);
        for (rt::Class c : event_classes())
            scenes.push_back({.room = room, .event = c.name(), .hero = hero_name, .mission = mission});
    }
    if (!arena && lead_in(room + ":" + boss_scene))
        scenes.push_back({.room = room, .event = boss_scene, .hero = hero_name, .mission = mission});
    return scenes;
}

} // namespace

std::optional<double> enter_scene_room(drive::Harness& h, const Scene& scene)
{
    start_up(h);
    h.run_line("hero " + scene.hero);
    g::hub_entry = 1; // in the hub the hero comes back through a door, not to the hero choice
    g::current_mission = scene.mission;
    if (scene.mission > 0) g::level_type = core::mission_level;
    const rt::Room room = rt::Room::find(scene.room);
    if (!room) return std::nullopt;
    enter(room);
    if (rt::world().room() != room) return std::nullopt;
    return first_loads()[room.name()];
}

std::vector<std::string> default_scenes()
{
    return {"room_mansion1", "room_mansion2",        "room_frank_intro",   "room_frank",       "room_mansion3",
            "room_mansion4", "room_scientist_intro", "room_scientist",     "room_frank_elite", "room_hub",
            "room_bestiary", "room_tutorial_hunter", "room_shooting_range"};
}

std::vector<Scene> scenes_from(const std::vector<std::string>& words, const std::string& hero_name, int mission)
{
    // A level room is played in a run of its own mission unless the caller says otherwise.
    auto mission_for = [&](const std::string& room) { return mission >= 0 ? mission : missions::mission_of(room); };
    std::vector<Scene> scenes;
    auto add_room = [&](const std::string& room) {
        auto more = scenes_of(room, hero_name, mission_for(room));
        scenes.insert(scenes.end(), more.begin(), more.end());
    };
    for (const std::string& w : words) {
        if (w == "all") {
            for (const std::string& room : baked_rooms()) add_room(room);
        } else if (w.rfind("mission", 0) == 0 && w.size() > 7 &&
                   std::all_of(w.begin() + 7, w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            if (const missions::Mission* m = missions::mission(std::stoi(w.substr(7))))
                for (const missions::MissionRoom& room : m->rooms) add_room(room.room);
        } else if (auto colon = w.find(':'); colon != std::string::npos) {
            const std::string room = w.substr(0, colon);
            scenes.push_back(
                {.room = room, .event = w.substr(colon + 1), .hero = hero_name, .mission = mission_for(room)});
        } else {
            add_room(w);
        }
    }
    return scenes;
}

int run_scenes(const std::vector<Scene>& scenes, const Options& options)
{
    if (options.wake_only) {
        fmt::print("Each scene woken and left there: what it names (an event, a boss fight) must come to life\n\n");
    } else {
        fmt::print("{} frames a scene after the wake, then the death curtain, each frame in processor time (wall: by "
                   "the clock), then {} quick-saves and quick-loads, also in processor time; ! marks a figure over "
                   "budget (frame average {} ms, 99th percentile {} ms, room load {} ms, quick-save or quick-load {} "
                   "ms); a scene that did not wake is not measured\n\n",
                   measured_frames, snapshot_rounds, frame_average_budget, frame_p99_budget, load_budget,
                   snapshot_budget);
        print_header();
    }
    int asleep = 0;
    for (const Scene& s : scenes) {
        const Result r = play_scene(s, options);
        if (!r.woke) ++asleep;
        print(r);
    }
    if (asleep > 0) fmt::print("\n{} of {} scenes did not wake\n", asleep, scenes.size());
    return asleep > 0 ? 1 : 0;
}

} // namespace bench
