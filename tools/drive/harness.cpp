/*
 * Starts the runtime on a save folder and drives it by method calls or by script lines. A script
 * goes from run to run_line, which splits a line into words, tries the built-in verbs and then
 * looks in a table of added commands shared by all harnesses. The world, the input and the view
 * are reached through rt functions, so the harness itself keeps little more than its save folder
 * and one quicksave. The constructor starts the runtime and the destructor stops it, so all other
 * work on the world belongs between the two.
 */
#include "harness.hpp"

#include "runtime/data.hpp"
#include "runtime/files/files.hpp"
#include "runtime/input/input.hpp"
#include "runtime/runtime.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

#include <istream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace drive {
namespace {

// The table lives inside the function, so it is built by whichever call needs it first and
// add_command does not depend on the order of static initialisation.
std::map<std::string, Harness::Command>& commands()
{
    static std::map<std::string, Harness::Command> table;
    return table;
}

// Index 0 is the verb, so arguments start at 1. A missing word gives the fallback, but a malformed
// one throws.
double number(const std::vector<std::string>& words, std::size_t i, double fallback)
{
    if (i >= words.size()) return fallback;
    std::size_t used = 0;
    double v = std::stod(words[i], &used);
    // stod stops at the first character it can't use. For "12px" it reads 2 of 4 characters, and
    // this check turns that into an error.
    if (used != words[i].size()) throw std::invalid_argument("not a number: " + words[i]);
    return v;
}

// The count n includes the verb: "room NAME" needs 2.
void need(const std::vector<std::string>& words, std::size_t n, const char* usage)
{
    if (words.size() < n) throw std::invalid_argument(std::string("usage: ") + usage);
}

} // namespace

void add_game_commands();
void game_tables();

Harness::Harness(const Options& options)
{
    // A static initialiser runs once in the process, so a second harness doesn't register the
    // game's commands again. The comma expression supplies the value to store.
    static const bool game_commands = (add_game_commands(), true);
    (void)game_commands;
    save_dir_ = options.save_dir;
    if (save_dir_.empty()) {
        std::random_device device;
        save_dir_ = std::filesystem::temp_directory_path() / fmt::format("mirkhold-drive-{:08x}", device());
        // Marks the folder as ours to delete. A folder named by the options or by the script must
        // never get this mark.
        own_save_dir_ = true;
    }
    std::filesystem::create_directories(save_dir_);
    rt::set_user_folder(save_dir_);
    rt::world().clear();
    // Seed 0 is replaced by 1.
    rt::start_runtime({options.data_dir, options.seed == 0 ? 1 : options.seed});
    game_tables();
}

Harness::~Harness()
{
    rt::world().clear();
    rt::stop_runtime();
    if (own_save_dir_) {
        // The error_code form of remove_all reports file system errors without throwing, which
        // matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(save_dir_, ignored);
    }
}

void Harness::room(const std::string& name)
{
    rt::Room r = rt::Room::find(name);
    if (!r) throw std::invalid_argument("no room called " + name);
    rt::world().goto_room(r);
}

rt::Instance* Harness::spawn(const std::string& class_name, double x, double y, const std::string& layer)
{
    rt::Class c = rt::Class::find(class_name);
    if (!c) throw std::invalid_argument("no class called " + class_name);
    rt::Layer l = layer.empty() ? rt::Layer() : rt::layer_or_create(layer, 0);
    return c.create(x, y, l);
}

void Harness::steps(int n)
{
    // The end of the world is checked before each step, so fewer than n may run. Zero or a
    // negative n runs none.
    for (int i = 0; i < n && !rt::world().ended(); ++i) rt::world().step();
}

std::string Harness::list() const
{
    std::string out;
    for (const rt::ClassInfo* info : rt::Class::all()) {
        (void)info;
    }
    rt::world().each(rt::Class::of<rt::Instance>(), [&](rt::Instance& i) {
        out += fmt::format("{} {} {:g} {:g}\n", i.id(), i.cls().name(), i.x, i.y);
    });
    return out;
}

// A name added twice keeps the later command. A built-in verb can't be replaced this way, as
// run_line reaches this table last.
void Harness::add_command(const std::string& name, Command command) { commands()[name] = std::move(command); }

void Harness::run_line(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    // Words split at white space and there is no quoting, so a file name with a space can't be
    // given. A # starts a comment only at the first word.
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') return;
    const std::string& verb = words[0];
    if (verb == "save") {
        need(words, 2, "save FOLDER");
        // This must happen before save_dir_ changes below, or the new folder would be the one
        // removed.
        if (own_save_dir_) {
            // The fresh folder made at the start is not used after all: it goes, or every script leaves one.
            std::error_code ignored;
            std::filesystem::remove_all(save_dir_, ignored);
        }
        save_dir_ = words[1];
        // The folder now belongs to whoever wrote the script, so the destructor leaves it in
        // place.
        own_save_dir_ = false;
        std::filesystem::create_directories(save_dir_);
        rt::set_user_folder(save_dir_);
    } else if (verb == "seed") {
        need(words, 2, "seed N");
        rt::seed_generators(static_cast<std::uint64_t>(number(words, 1, 1)));
    } else if (verb == "room") {
        need(words, 2, "room NAME");
        room(words[1]);
    } else if (verb == "spawn") {
        need(words, 4, "spawn CLASS X Y [LAYER]");
        spawn(words[1], number(words, 2, 0), number(words, 3, 0), words.size() > 4 ? words[4] : "");
    } else if (verb == "step") {
        // "step" alone runs one step. The cast drops fractions, so "step 2.9" runs two.
        steps(static_cast<int>(number(words, 1, 1)));
    } else if (verb == "hold") {
        need(words, 2, "hold KEY");
        hold(words[1]);
    } else if (verb == "release") {
        need(words, 2, "release KEY");
        release(words[1]);
    } else if (verb == "press") {
        need(words, 2, "press KEY");
        press(words[1]);
    } else if (verb == "screenshot") {
        need(words, 2, "screenshot FILE [ZOOM]");
        screenshot(words[1], static_cast<int>(number(words, 2, 1)));
    } else if (verb == "film") {
        need(words, 4, "film FILE FRAMES EVERY [ZOOM]");
        film(words[1], static_cast<int>(number(words, 2, 1)), static_cast<int>(number(words, 3, 1)),
             static_cast<int>(number(words, 4, 1)));
    } else if (verb == "view") {
        need(words, 3, "view X Y");
        rt::view().x = number(words, 1, 0);
        rt::view().y = number(words, 2, 0);
    } else if (verb == "list") {
        fmt::print("{}", list());
    } else if (verb == "focus") {
        need(words, 2, "focus on|off");
        // Any word but "off" counts as on, and the same holds for pad below.
        words[1] == "off" ? rt::input().lose_focus() : rt::input().gain_focus();
    } else if (verb == "pad") {
        need(words, 2, "pad on|off [SLOT]");
        const int slot = static_cast<int>(number(words, 2, 0));
        words[1] == "off" ? rt::input().disconnect_pad(slot) : rt::input().connect_pad(slot, "Test pad");
    } else if (verb == "quicksave") {
        // There is one quicksave, and a new one replaces it. A quickload with none taken does
        // nothing.
        quick_save_ = std::make_shared<rt::Snapshot>(rt::world().snapshot());
    } else if (verb == "quickload") {
        if (quick_save_) rt::world().restore(*quick_save_);
    } else if (auto it = commands().find(verb); it != commands().end()) {
        // The words are passed on with the verb still at index 0, so a command finds its first
        // argument at w[1].
        it->second(*this, words);
    } else {
        throw std::invalid_argument("unknown command " + verb);
    }
}

void Harness::run(std::istream& script, const std::string& source_name)
{
    int number_of_line = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script.
        ++number_of_line;
        try {
            run_line(line);
        } catch (const std::exception& e) {
            // The first failure ends the script, and what earlier lines did stays done.
            throw std::runtime_error(fmt::format("{}:{}: {}", source_name, number_of_line, e.what()));
        }
    }
}

} // namespace drive
