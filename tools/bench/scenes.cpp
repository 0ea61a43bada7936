// The game's own scenes, timed frame by frame: a baked room entered as a run enters it, the hero placed by the
// room, its arenas and bosses woken by putting the hero into their triggers, the hero fighting back with real
// key presses, and the death curtain at the end. Each scene reports the step and draw of a frame (average, 99th
// percentile, worst), the room load, a quick-save and a quick-load, against the game's budget.
#include "scenes.hpp"

#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "drive/harness.hpp"
#include "missions/level_data.hpp"
#include "runtime/data.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"
#include "world/chests.hpp"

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

// The budget of a frame, a room load and a quick-save or quick-load, in milliseconds.
constexpr double frame_average_budget = 1, frame_p99_budget = 4, load_budget = 50, snapshot_budget = 5;
// A minute of play after the wake, then the death curtain from the hero's fall to the pause menu.
constexpr int settle_steps = 60, wake_steps_most = 180, measured_frames = 3600, curtain_frames = 180;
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

/// The hero keeps the health he entered with, so that a long measurement is not cut short by his death; he is
/// still hit, staggered and knocked about as usual.
struct Fighter {
    drive::Harness& h;
    double hp = 0;
    int frame = 0;

    explicit Fighter(drive::Harness& harness) : h(harness)
    {
        if (player_playable* p = hero()) hp = p->hp;
    }
    /// One frame of play: an attack every twelfth step, a turn and a jump now and then.
    void play()
    {
        const int f = frame++;
        if (f % 12 == 0) h.hold("x");
        if (f % 12 == 6) h.release("x");
        if (f % 240 == 0) h.hold(f % 480 ? "left" : "right");
        if (f % 240 == 8) h.release(f % 480 ? "left" : "right");
        if (f % 90 == 45) h.press("z");
    }
    void keep_alive() const
    {
        if (player_playable* p = hero(); p && p->hp < hp) p->hp = hp;
    }
};

/// A run of frames: each one's processor time, which a loaded machine hardly changes, and its time by the clock.
struct Frames {
    Times cpu, wall;
    void step()
    {
        const double start = thread_cpu_ms();
        wall.ms.push_back(ms_of([] { rt::world().step(); }));
        cpu.ms.push_back(thread_cpu_ms() - start);
    }
};

struct Result {
    std::string scene;
    std::string note;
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
/// room makes it.
void start_up(drive::Harness& h)
{
    h.room("room_start");
    h.steps(2);
}

/// Puts the hero into an event's trigger box, standing on its floor, and waits for the event to latch (or to
/// finish, as one that does all its work at the touch does).
bool stand_in(drive::Harness& h, const rt::Ref<level_event>& watched)
{
    player_playable* p = hero();
    if (!p || !watched) return !watched;
    const rt::Box trigger = watched->box(), body = p->box();
    p->x = p->real_x = (trigger.left + trigger.right) / 2.0;
    p->y = p->real_y = p->y + (trigger.bottom - body.bottom);
    for (int i = 0; i < wake_steps_most; ++i) {
        const level_event* e = watched.get();
        if (!e || e->active) return true;
        h.steps(1);
    }
    return false;
}

/// Breaks the chests that lie in an event's trigger and has the hero take what they hold: an ambush may wait
/// for its bait to be gone.
void take_bait(drive::Harness& h, const rt::Ref<level_event>& watched)
{
    auto in_trigger = [&](const rt::Instance& chest) {
        const rt::Box t = watched->box(), c = chest.box();
        return c.left < t.right && t.left < c.right && c.top < t.bottom && t.top < c.bottom;
    };
    for (rt::Instance* c : rt::Class::of<bonus_chest_closed>().list())
        if (in_trigger(*c)) static_cast<bonus_chest_closed*>(c)->deliver(1000, breakable::plain);
    for (int i = 0; i < wake_steps_most && watched; ++i) {
        bonus_chest_open* open = nullptr;
        for (rt::Instance* c : rt::Class::of<bonus_chest_open>().list())
            if (!static_cast<bonus_chest_open*>(c)->taken && in_trigger(*c)) open = static_cast<bonus_chest_open*>(c);
        bonus_chest_closed* closed = nullptr;
        for (rt::Instance* c : rt::Class::of<bonus_chest_closed>().list())
            if (in_trigger(*c)) closed = static_cast<bonus_chest_closed*>(c);
        if (!open && !closed) return;
        if (player_playable* p = hero(); p && open) p->x = p->real_x = open->x;
        h.steps(1);
    }
}

/// Wakes an event as a run comes to it: the hero stands in its trigger. One that waits for something first is
/// given it as a run gives it, and tried again: the bait in its trigger taken, then the room's earlier events
/// woken in their order (one of them may be what arms it).
bool wake(drive::Harness& h, level_event& event)
{
    // The first loot's message is taken as read, as in every run after a save's first: left open, it would hold
    // the monsters and the event's timers until a key closed it.
    g::global_stats[core::first_loot_seen] = 1;
    const rt::Ref<level_event> watched(&event);
    if (stand_in(h, watched)) return true;
    take_bait(h, watched);
    if (stand_in(h, watched)) return true;
    std::vector<rt::Ref<level_event>> earlier;
    for (rt::Instance* e : rt::Class::of<level_event>().list()) {
        if (e == watched.get()) break;
        earlier.emplace_back(static_cast<level_event*>(e));
    }
    for (const rt::Ref<level_event>& e : earlier)
        if (level_event* before = e.get(); before && !before->active && watched) wake(h, *before);
    return stand_in(h, watched);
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
        saves.ms.push_back(ms_of([&] { c->quick_save_now(); }));
        restores.ms.push_back(ms_of([&] {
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

/// One scene: the room entered fresh, an event woken (or none), a minute of play, the saves, then the death.
Result play_scene(const Scene& scene)
{
    drive::Harness h;
    Result r{.scene = scene.room + (scene.event.empty() ? "" : ":" + scene.event)};
    const std::optional<double> first_load = enter_scene_room(h, scene);
    if (!first_load) {
        r.note = rt::Room::find(scene.room) ? "not entered" : "not baked";
        return r;
    }
    r.first_load = *first_load;
    const rt::Room room = rt::world().room();
    h.steps(settle_steps);
    r.load = enter(room);
    h.steps(settle_steps);
    if (!scene.event.empty()) {
        level_event* event = nullptr;
        for (rt::Instance* e : rt::Class::of<level_event>().list())
            if (e->cls().name() == scene.event) event = static_cast<level_event*>(e);
        if (!event) {
            r.note = "no such event";
            return r;
        }
        if (!wake(h, *event)) r.note = "did not wake";
    }
    Fighter fighter(h);
    for (int i = 0; i < measured_frames && !rt::world().ended(); ++i) {
        fighter.play();
        r.frames.step();
        fighter.keep_alive();
        r.instances_most = std::max(r.instances_most, rt::world().instance_total());
        r.particles_most = std::max(r.particles_most, live_particles());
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
    fmt::print("{:<34} {:>6} {:>6} | {:>6} {:>6} {:>6} {:>6} | {:>6} {:>6} {:>6} | {:>6} {:>6} | {:>6} {:>6} | {}\n",
               "scene", "inst", "parts", "avg", "p99", "worst", "wall", "curt", "c.p99", "wall", "load1", "load",
               "save", "qload", "");
    fmt::print("{:<34} {:>6} {:>6} | {:>27} | {:>20} | {:>13} | {:>13} |\n", "", "most", "most", "frame ms",
               "curtain ms", "room ms", "snapshot ms");
}

void print(const Result& r)
{
    if (r.frames.cpu.ms.empty()) {
        // A scene that stops short still says what its first room load took.
        if (r.first_load > 0)
            fmt::print("{:<34} {}, first load {:.2f} ms ({:.2f} ms of processor time)\n", r.scene, r.note, r.first_load,
                       first_load_cpu()[r.scene.substr(0, r.scene.find(':'))]);
        else
            fmt::print("{:<34} {}\n", r.scene, r.note);
        return;
    }
    auto cell = [](double v, double budget) { return fmt::format("{:>5.2f}{:1}", v, verdict(v, budget)); };
    fmt::print("{:<34} {:>6} {:>6} | {} {} {} {} | {} {} {} | {} {} | {} {} | {}\n", r.scene, r.instances_most,
               r.particles_most, cell(r.frames.cpu.average(), frame_average_budget),
               cell(r.frames.cpu.percentile(0.99), frame_p99_budget), cell(r.frames.cpu.worst(), 1e9),
               cell(r.frames.wall.average(), 1e9), cell(r.curtain.cpu.average(), frame_average_budget),
               cell(r.curtain.cpu.percentile(0.99), frame_p99_budget), cell(r.curtain.wall.average(), 1e9),
               cell(r.first_load, load_budget), cell(r.load, load_budget), cell(r.save_worst, snapshot_budget),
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

/// A room as it stands, then once for each kind of event in it.
std::vector<Scene> scenes_of(const std::string& room, const std::string& hero_name, int mission)
{
    std::vector<Scene> scenes{{.room = room, .hero = hero_name, .mission = mission}};
    drive::Harness h;
    start_up(h);
    h.run_line("hero " + hero_name);
    g::current_mission = mission;
    if (rt::Room r = rt::Room::find(room)) {
        enter(r);
        for (rt::Class c : event_classes())
            scenes.push_back({.room = room, .event = c.name(), .hero = hero_name, .mission = mission});
    }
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

int run_scenes(const std::vector<Scene>& scenes)
{
    fmt::print("{} frames a scene after the wake, then the death curtain, each frame in processor time (wall: by the "
               "clock); ! marks a figure over budget (frame average {} ms, 99th percentile {} ms, room load {} ms, "
               "quick-save or quick-load {} ms)\n\n",
               measured_frames, frame_average_budget, frame_p99_budget, load_budget, snapshot_budget);
    print_header();
    for (const Scene& s : scenes) print(play_scene(s));
    return 0;
}

} // namespace bench
