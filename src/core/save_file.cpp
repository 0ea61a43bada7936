/*
 * Turns the progress tables into a JSON object, stored as base64 text with a closing zero byte,
 * and reads such files back. Slot files are read through read_slot, which checks size, encoding
 * and shape before a table changes; apply then resets the tables, copies the object's values over
 * them and checks their ranges. Saving first judges the file already in the slot and leaves a
 * damaged or newer one untouched. The queries for version, state and percentage read the file and
 * leave the tables alone.
 */
#include "core/save_file.hpp"

#include "core/controller_start.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/neighbours.hpp"
#include "core/progress_tables.hpp"

#include "runtime/files/base64.hpp"
#include "runtime/files/files.hpp"
#include "runtime/files/json.hpp"
#include "runtime/files/log.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace core {
namespace {

using rt::Json;

constexpr std::uintmax_t largest_save = 4 << 20; // far above any real slot; larger files are damaged
constexpr double largest_purse = 999999;         // more silver, souls or sigils than the whole game holds
constexpr const char* inventory_keys[hero_count] = {"veteran",  "ranger",    "salamander",
                                                    "werewolf", "sorceress", "warlock"};

// Whole values are written as integers, so 12.0 becomes 12 while 0.5 stays a fraction. The bound
// of 9e15 lies just under 2^53, up to which a double holds every whole number exactly.
Json number(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 9e15) return static_cast<std::int64_t>(v);
    return v;
}
Json list(const Row& row)
{
    Json out = Json::array();
    for (double v : row) out.push_back(number(v));
    return out;
}
// Only the first column is stored, so after a load the other columns hold what the reset gave
// them. An empty row is written as 0 to keep the later rows at their positions.
Json column0(const Table& table)
{
    Json out = Json::array();
    for (const Row& r : table) out.push_back(number(r.empty() ? 0 : r[0]));
    return out;
}

bool usable(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// These are the keys under which save_text writes its lists. A new list needs its key here as
// well, or a value of the wrong type under it would pass well_formed.
bool list_key(std::string_view key)
{
    static constexpr std::string_view lists[] = {"global",   "mission1", "mission2", "mission3",  "mission4",
                                                 "mission5", "mission6", "mission7", "mission_a", "item",
                                                 "shop",     "sshop",    "active"};
    return std::find(std::begin(lists), std::end(lists), key) != std::end(lists) ||
           std::find(std::begin(inventory_keys), std::end(inventory_keys), key) != std::end(inventory_keys);
}

/// A file of ours holds each of its tables as a list and its version as a number. Anything else there means the
/// file was damaged or written by something else: reading it would reset the tables it holds to their defaults.
/// Every file the game writes says its version, so one without it is no old save to be cleared without a word.
bool well_formed(const Json& object)
{
    if (!object.contains("version")) return false;
    for (const auto& [key, value] : object.items()) {
        // The second half of the conditional is the whole "list_key and not an array" test: the
        // version must be a finite number, a known table must be a list, and an unknown key
        // passes.
        if (key == "version" ? !usable(value) : list_key(key) && !value.is_array()) return false;
    }
    return true;
}

/// The file's JSON object, or none when it is missing, too large, does not decode or is not of our shape.
std::optional<Json> read_slot(int slot)
{
    const std::string name = slot_file(slot);
    if (name.empty() || !rt::file_exists(name)) return std::nullopt;
    std::error_code error;
    const std::optional<std::filesystem::path> path = rt::user_path(name);
    // The size is tested before the file is read, so a huge one is not taken into memory. A failed
    // query returns the largest value and is refused too.
    if (!path || std::filesystem::file_size(*path, error) > largest_save || error) return std::nullopt;
    const std::optional<std::string> bytes = rt::read_text(name);
    if (!bytes) return std::nullopt;
    // Cuts the text at the zero byte that save() appends. Without one, find returns npos, the
    // largest value, and min picks the full size.
    const std::string_view text(bytes->data(), std::min(bytes->size(), bytes->find('\0')));
    const std::optional<std::string> json = rt::base64_decode(text);
    if (!json) return std::nullopt;
    std::optional<Json> value = rt::parse_json(*json);
    if (!value || !value->is_object() || !well_formed(*value)) return std::nullopt;
    return value;
}

bool from_newer_version(const Json& object) { return rt::json_number(object, "version").value_or(0) > g::game_version; }

/// Copies the numbers of a list over a row; surplus entries and entries of the wrong type are passed over.
void copy_list(const Json& object, const char* key, Row& row)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    // The row keeps its length: a shorter list leaves the row's tail at its reset values.
    const std::size_t n = std::min(row.size(), it->size());
    for (std::size_t i = 0; i < n; ++i)
        if (usable((*it)[i])) row[i] = (*it)[i].get<double>();
}

void copy_column0(const Json& object, const char* key, Table& table)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    const std::size_t n = std::min(table.size(), it->size());
    for (std::size_t i = 0; i < n; ++i)
        if (usable((*it)[i]) && !table[i].empty()) table[i][0] = (*it)[i].get<double>();
}

void copy_global(const Json& object)
{
    auto it = object.find("global");
    if (it == object.end() || !it->is_array()) return;
    GlobalStats& s = g::global_stats;
    const std::size_t n = std::min<std::size_t>(stat_count, it->size());
    for (std::size_t i = 0; i < n; ++i) {
        const Json& v = (*it)[i];
        const int index = static_cast<int>(i);
        // Two indices hold text and the rest numbers. An entry whose type does not fit its index
        // is skipped, and the reset value stays.
        if (GlobalStats::is_text(index)) {
            if (v.is_string()) (index == run_room ? s.room : s.level_name) = v.get<std::string>();
        } else if (usable(v)) {
            s[index] = v.get<double>();
        }
    }
}

// NaN fails these comparisons and so counts as out of range.
bool whole_in(double v, double lo, double hi) { return v == std::trunc(v) && v >= lo && v <= hi; }

/// Values that others use as indices or names fall back to their defaults when they are out of range.
void check_ranges()
{
    GlobalStats& s = g::global_stats;
    // A run whose mission, room or hero the game does not know is no run; the rest of the slot stands.
    const bool room_known = !s.room.empty() && rt::Room::find(s.room);
    const bool hero_known = whole_in(s[run_hero], 0, hero_count - 1);
    // Mission 0 passes without a room or a hero, but mission 3 with an unknown room becomes
    // mission 0 with no room.
    if (!whole_in(s[run_mission], 0, mission_count - 1) || (s[run_mission] > 0 && (!room_known || !hero_known))) {
        s[run_mission] = 0;
        s.room.clear();
    }
    if (!hero_known) s[run_hero] = 0;
    // A purse is whole and never below nothing; a figure beyond anything the game pays out stops at the top.
    for (int purse : {silver, souls, sigils}) s[purse] = std::clamp(std::trunc(s[purse]), 0.0, largest_purse);
    // The maximum is repaired first because the next line measures against it: with a maximum of
    // 2, a bad vault_slots becomes 2 and not 4.
    if (!whole_in(s[vault_slots_max], 0, 64)) s[vault_slots_max] = 12;
    if (!whole_in(s[vault_slots], 0, s[vault_slots_max])) s[vault_slots] = std::min(4.0, s[vault_slots_max]);
    for (Row& hero : g::inventory)
        for (double& id : hero)
            if (!whole_in(id, -1, artifact_count - 1)) id = -1;
}

void reset_progress_tables()
{
    // The stats go first because default_character_inventory_create takes its row length from
    // them.
    global_stats_reset();
    run(neighbours().mission_stats_reset ? neighbours().mission_stats_reset : &default_mission_stats_reset);
    run(neighbours().artifact_access ? neighbours().artifact_access : &default_artifact_access);
    run(neighbours().artifact_shop ? neighbours().artifact_shop : &default_artifact_shop);
    run(neighbours().character_inventory_create ? neighbours().character_inventory_create
                                                : &default_character_inventory_create);
}

} // namespace

// Slots count from 1. Any other number gives an empty name, which save, read_slot and delete_slot
// test for before they touch a file.
std::string slot_file(int slot)
{
    if (slot < 1 || slot > slot_count) return {};
    return "mk_save" + std::to_string(slot) + ".sav";
}

std::string save_text()
{
    Json out = Json::object();
    Json global = Json::array();
    for (int i = 0; i < stat_count; ++i) {
        // The two texts take their places in the list by index, where copy_global expects them.
        if (i == run_room)
            global.push_back(g::global_stats.room);
        else if (i == run_level_name)
            global.push_back(g::global_stats.level_name);
        else
            global.push_back(number(g::global_stats[i]));
    }
    out["global"] = std::move(global);
    // Row 0, the hub, is not written. A missing row becomes an empty list, because well_formed
    // requires a list under each mission key that is present.
    for (int m = 1; m < mission_count; ++m)
        out["mission" + std::to_string(m)] = static_cast<std::size_t>(m) < g::mission_stats.size()
                                                 ? list(g::mission_stats[static_cast<std::size_t>(m)])
                                                 : Json::array();
    out["mission_a"] = list(g::mission_access);
    out["item"] = list(g::item_access);
    out["shop"] = column0(g::item_shop);
    out["sshop"] = column0(g::secret_item_shop);
    // Loading goes by key, so this order has no effect on it.
    for (int hero : {1, 0, 2, 3, 4, 5}) out[inventory_keys[hero]] = list(g::inventory[static_cast<std::size_t>(hero)]);
    out["active"] = list(g::item_active);
    out["version"] = g::game_version;
    return rt::json_text(out);
}

namespace {

bool apply(const Json& o)
{
    // A slot never inherits what another slot left in memory.
    reset_progress_tables();
    copy_global(o);
    for (int m = 1; m < mission_count && static_cast<std::size_t>(m) < g::mission_stats.size(); ++m)
        copy_list(o, ("mission" + std::to_string(m)).c_str(), g::mission_stats[static_cast<std::size_t>(m)]);
    copy_list(o, "mission_a", g::mission_access);
    copy_list(o, "item", g::item_access);
    copy_column0(o, "shop", g::item_shop);
    copy_column0(o, "sshop", g::secret_item_shop);
    for (int hero = 0; hero < hero_count; ++hero)
        copy_list(o, inventory_keys[hero], g::inventory[static_cast<std::size_t>(hero)]);
    copy_list(o, "active", g::item_active);
    // Runs after the last copy, since it checks the inventories as well as the stats.
    check_ranges();
    return true;
}

} // namespace

// Takes plain JSON as save_text makes it, without the base64 layer. Text that is not an object
// returns false before a table changes.
bool load_text(std::string_view json)
{
    std::optional<Json> value = rt::parse_json(json);
    return value && value->is_object() && apply(*value);
}

namespace {
// Ends the three failures that save() reports through save_failed. A slot number out of range does
// not come here: it returns false without a notice.
bool not_saved()
{
    run(neighbours().save_failed);
    return false;
}
} // namespace

bool save()
{
    const std::string name = slot_file(g::current_save);
    if (name.empty()) return false;
    // The file on disk is read and judged before each write, and only an empty or readable slot
    // goes on to be written.
    switch (slot_state(g::current_save)) {
    case SlotState::damaged:
        rt::log_line("{} is damaged and is kept as it is; nothing was saved", name);
        return not_saved();
    case SlotState::newer:
        rt::log_line("{} was written by a newer version of the game and is kept as it is; nothing was saved", name);
        return not_saved();
    default: break;
    }
    std::string bytes = rt::base64_encode(save_text());
    bytes.push_back('\0');
    if (!rt::write_text(name, bytes)) {
        rt::log_line("{} could not be written; the old file stays", name);
        return not_saved();
    }
    return true;
}

bool load()
{
    // Both refusals below return before apply, so the tables in memory stay as they were.
    std::optional<Json> value = read_slot(g::current_save);
    if (!value) {
        rt::log_line("{} does not decode; it was not loaded", slot_file(g::current_save));
        return false;
    }
    if (from_newer_version(*value)) {
        rt::log_line("{} was written by a newer version of the game; it was not loaded", slot_file(g::current_save));
        return false;
    }
    return apply(*value);
}

std::optional<double> load_save_version(int slot)
{
    std::optional<Json> value = read_slot(slot);
    if (!value) return std::nullopt;
    return rt::json_number(*value, "version");
}

SlotState slot_state(int slot)
{
    const std::string name = slot_file(slot);
    // Existence is tested first because read_slot returns nothing for a missing file as well as
    // for a bad one. Without this an unused slot would count as damaged and save() would refuse
    // it.
    if (name.empty() || !rt::file_exists(name)) return SlotState::empty;
    const std::optional<Json> value = read_slot(slot);
    if (!value) return SlotState::damaged;
    return from_newer_version(*value) ? SlotState::newer : SlotState::readable;
}

std::optional<double> load_percentage(int slot)
{
    std::optional<Json> value = read_slot(slot);
    if (!value) return std::nullopt;
    // A missing key, a short list or an unusable entry reads as 0, so an incomplete file still
    // gives a figure.
    auto at = [&](const char* key, std::size_t i) {
        auto it = value->find(key);
        if (it == value->end() || !it->is_array() || i >= it->size() || !usable((*it)[i])) return 0.0;
        return (*it)[i].get<double>();
    };
    const double percent = std::clamp(std::trunc(at("global", completion)), 0.0, 100.0);
    // Packs two facts into one number: 42 percent gives 42, or 1042 once mission 5 is won. The
    // percentage never exceeds 100, so the two cannot mix.
    return percent + (at("mission5", won) > 0 ? 1000 : 0);
}

void clear_unfinished_writes()
{
    for (int slot = 1; slot <= slot_count; ++slot) rt::delete_file(slot_file(slot) + ".part");
    rt::delete_file("mk_config.ini.part");
}

bool delete_slot(int slot)
{
    const std::string name = slot_file(slot);
    return !name.empty() && rt::delete_file(name);
}

void fresh_save()
{
    // Nothing is written here; the slot's file changes only when save() runs.
    g::level_score = g::level_kills = g::current_score = g::current_kills = g::monster_kill_count = 0;
    g::character = {};
    reset_progress_tables();
}

int character_save(rt::Class hero)
{
    // Without this test a null hero could match an entry whose class is absent.
    if (!hero) return -1;
    for (int i = 0; i < hero_count; ++i)
        if (cls::hero_classes[i].get() == hero) return i;
    return -1;
}

rt::Class character_load(int index)
{
    // Undoes character_save: its -1, like any other index out of range, gives an empty class.
    return index >= 0 && index < hero_count ? cls::hero_classes[index].get() : rt::Class();
}

} // namespace core
