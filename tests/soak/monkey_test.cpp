// A seeded monkey plays every room and menu with every hero and random artifacts: random keys, pauses, menus,
// quick-saves and quick-loads, re-entered rooms, lost focus and pulled pads. Nothing may crash, no step may
// hang, the hero may not be held for good, and instances, emitters and voices may not pile up. Every action
// goes through the driver, so a failure prints the script that repeats it (mirkhold-drive SCRIPT).
//
// MK_SOAK_STEPS (steps per room, 1500 by default) and MK_SOAK_SEEDS (1 by default) make the run longer;
// MK_SOAK_ROOM keeps it to one room.
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/data.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long setting(const char* name, long otherwise)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : otherwise;
}

std::vector<std::string> all_rooms()
{
    std::vector<std::string> rooms;
    for (const auto& e : std::filesystem::directory_iterator(rt::find_data_dir() / "rooms"))
        if (e.path().extension() == ".json") rooms.push_back(e.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

const char* const heroes[] = {"hunter", "cowgirl", "reptile", "werewolf", "sorceress", "warlock"};
const char* const keys[] = {"left",      "right",     "up",        "down",     "z",        "x",
                            "c",         "v",         "a",         "s",        "enter",    "escape",
                            "pad_face1", "pad_face2", "pad_start", "pad_left", "pad_right"};

// Far above what any room holds in play; a leak passes them in minutes.
constexpr std::size_t most_instances = 6000;
constexpr int most_particle_emitters = 3000, most_sound_emitters = 600, most_voices = 200;
// A minute and a half of steps with the hero held and no menu that the monkey could close.
constexpr int longest_hold = 5400;
constexpr double slowest_step_seconds = 5;

class Monkey {
public:
    Monkey(drive::Harness& h, std::uint64_t seed) : h_(h), random_(seed) {}

    /// Every action is also written to this file before it runs, so that a crash leaves its script behind.
    void report_to(const std::string& file) { out_.open(file, std::ios::trunc); }

    void act(const std::string& line)
    {
        // Runs of single steps are written as one line.
        if (line == "step 1" && !script_.empty() && script_.back().rfind("step ", 0) == 0) {
            script_.back() = "step " + std::to_string(std::stoi(script_.back().substr(5)) + 1);
        } else {
            if (!script_.empty() && out_) out_ << script_.back() << '\n' << std::flush;
            script_.push_back(line);
        }
        h_.run_line(line);
    }
    std::string script() const
    {
        std::ostringstream out;
        for (const std::string& l : script_) out << l << '\n';
        return out.str();
    }
    int roll(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    /// One room with one hero: the steps given, of random play.
    void play(const std::string& room, const std::string& hero, int steps)
    {
        std::string equip = "artifacts";
        for (int i = 0, n = roll(6); i < n; ++i) equip += " " + std::to_string(roll(69));
        act("seed " + std::to_string(random_() % 100000));
        act("hero " + hero);
        act(equip);
        act("room " + room);
        int held = 0;
        bool focus = true, pad = false;
        for (int s = 0; s < steps; ++s) {
            const int r = roll(1000);
            const std::string key = keys[roll(std::size(keys))];
            if (r < 150)
                act("hold " + key);
            else if (r < 330)
                act("release " + key);
            else if (r < 336)
                act("press escape");
            else if (r < 340)
                act("quicksave");
            else if (r < 343)
                act("quickload");
            else if (r < 345)
                act((focus = !focus) ? "focus on" : "focus off");
            else if (r < 347)
                act((pad = !pad) ? "pad on 0" : "pad off 0");
            else if (r < 348)
                act("room " + room); // a restart from the room's start
            const auto start = std::chrono::steady_clock::now();
            act("step 1");
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ASSERT_LT(took, slowest_step_seconds) << "a step took " << took << " s";
            // A menu with no hero in it (the hero choice, the start screens) holds nobody.
            const bool holding = g::player_pause && g::character && g::character.first();
            if (holding && held == 0) held_since_ = script_.size();
            held = holding ? held + 1 : 0;
            ASSERT_LT(held, longest_hold)
                << "the hero has been held for " << held << " steps, since line " << held_since_ << " of the script";
            ASSERT_LT(rt::world().instance_total(), most_instances);
            ASSERT_LT(rt::particle_emitter_count(), most_particle_emitters);
            ASSERT_LT(rt::sound_emitter_count(), most_sound_emitters);
            ASSERT_LT(rt::voice_count(), most_voices);
        }
        if (!focus) act("focus on");
        if (out_ && !script_.empty()) out_ << script_.back() << '\n' << std::flush;
    }

private:
    drive::Harness& h_;
    std::mt19937_64 random_;
    std::vector<std::string> script_;
    std::ofstream out_;
    std::size_t held_since_ = 0;
};

/// Plays one room in a child process of its own, so that its script repeats it exactly from a fresh start,
/// and a crash is caught. Empty when it passed; else what went wrong and the script.
std::string play_apart(const std::string& room, const std::string& hero, std::uint64_t seed, int steps)
{
    char name[] = "/tmp/mirkhold-monkey-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return "no file for the child's report";
    close(fd);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::string report;
        {
            drive::Harness h;
            Monkey monkey(h, seed);
            monkey.report_to(name);
            monkey.play(room, hero, steps);
            if (::testing::Test::HasFailure()) report = monkey.script();
        }
        if (!report.empty()) {
            std::ofstream(name, std::ios::trunc) << report;
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::remove(name);
        return {};
    }
    // The script is kept beside the test, to be run with mirkhold-drive.
    const std::string kept = "monkey_" + room + "_" + std::to_string(seed) + ".txt";
    std::filesystem::copy_file(name, kept, std::filesystem::copy_options::overwrite_existing);
    std::remove(name);
    std::ostringstream out;
    out << "in " << room << " with the " << hero;
    if (WIFSIGNALED(status)) out << ", the game died of signal " << WTERMSIG(status);
    out << "; the script that repeats it is " << std::filesystem::absolute(kept).string();
    return out.str();
}

TEST(Soak, AMonkeyPlaysEveryRoomWithEveryHero)
{
    const int steps = static_cast<int>(setting("MK_SOAK_STEPS", 1500));
    const long seeds = setting("MK_SOAK_SEEDS", 1);
    const std::vector<std::string> rooms = all_rooms();
    ASSERT_FALSE(rooms.empty());
    for (long seed = 1; seed <= seeds; ++seed) {
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            if (const char* only = std::getenv("MK_SOAK_ROOM"); only && rooms[i] != only) continue;
            const std::string hero = heroes[(i + static_cast<std::size_t>(seed)) % std::size(heroes)];
            const std::string failure =
                play_apart(rooms[i], hero, static_cast<std::uint64_t>(seed * 7919 + static_cast<long>(i)), steps);
            ASSERT_EQ(failure, "");
        }
    }
}

} // namespace
