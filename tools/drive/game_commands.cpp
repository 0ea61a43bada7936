// The driver's commands that speak of the game: the language, the hero, where he stands, the artifacts and the
// text export.
#include "harness.hpp"

#include "combat/player.hpp"
#include "core/controller_start.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "hub/artifact_tables.hpp"
#include "runtime/world.hpp"
#include "text/fonts.hpp"
#include "text/text_export.hpp"

#include <algorithm>
#include <stdexcept>

namespace drive {
namespace {

int whole(const std::string& word)
{
    std::size_t used = 0;
    int v = std::stoi(word, &used);
    if (used != word.size()) throw std::invalid_argument("not a whole number: " + word);
    return v;
}

} // namespace

void game_tables()
{
    // The catalogue the game builds at its start-up, for rooms that the driver enters directly.
    if (g::item_size.empty()) core::build_artifact_tables();
}

void add_game_commands()
{
    Harness::add_command("language", [](Harness&, const std::vector<std::string>& w) {
        if (w.size() < 2) throw std::invalid_argument("usage: language 0-14");
        int slot = whole(w[1]);
        if (slot < 0 || slot >= g::translations) throw std::invalid_argument("no language slot " + w[1]);
        g::translation = slot;
        txt::set_fonts();
    });
    Harness::add_command("hero", [](Harness&, const std::vector<std::string>& w) {
        if (w.size() < 2) throw std::invalid_argument("usage: hero NAME");
        rt::Class c = rt::Class::find(w[1]);
        if (!c) throw std::invalid_argument("no hero called " + w[1]);
        g::character = c;
    });
    Harness::add_command("at", [](Harness&, const std::vector<std::string>& w) {
        // Stands the hero with his feet on FEET at X and lets the camera follow him over the whole room, so that
        // any part of a room can be looked at without walking there.
        if (w.size() < 3) throw std::invalid_argument("usage: at X FEET");
        auto* hero = static_cast<player*>(g::character.first());
        if (!hero) throw std::runtime_error("no hero in the room");
        hero->x = hero->real_x = whole(w[1]);
        hero->y = hero->real_y = whole(w[2]) - 16;
        hero->v_move = 0;
        g::view_l = 0, g::view_top = 0;
        g::view_r = rt::world().room_width(), g::view_bot = rt::world().room_height();
    });
    Harness::add_command("artifacts", [](Harness&, const std::vector<std::string>& w) {
        constexpr std::size_t artifact_count = 69; // stable ids 0-68
        if (g::item_active.size() < artifact_count) g::item_active.resize(artifact_count, 0);
        std::fill(g::item_active.begin(), g::item_active.end(), 0); // exactly these, none else
        for (std::size_t i = 1; i < w.size(); ++i) {
            int id = whole(w[i]);
            if (id < 0 || id >= static_cast<int>(g::item_active.size()))
                throw std::invalid_argument("no artifact " + w[i]);
            g::item_active[static_cast<std::size_t>(id)] = 1;
        }
    });
    Harness::add_command("stat", [](Harness&, const std::vector<std::string>& w) {
        if (w.size() < 3) throw std::invalid_argument("usage: stat ENTRY VALUE");
        const int entry = whole(w[1]);
        if (entry < 0 || entry >= core::stat_count || core::GlobalStats::is_text(entry))
            throw std::invalid_argument("no number entry " + w[1]);
        g::global_stats[entry] = whole(w[2]);
    });
    Harness::add_command("own", [](Harness&, const std::vector<std::string>& w) {
        for (std::size_t i = 1; i < w.size(); ++i) {
            const int id = whole(w[i]);
            if (id < 0 || static_cast<std::size_t>(id) >= g::item_access.size())
                throw std::invalid_argument("no artifact " + w[i]);
            g::item_access[static_cast<std::size_t>(id)] = 2;
        }
    });
    Harness::add_command("texts", [](Harness&, const std::vector<std::string>&) {
        if (!txt::write_game_text_to_file()) throw std::runtime_error("the text export could not be written");
    });
}

} // namespace drive
