#include "start/data_check.hpp"
#include "start/played_rooms.hpp"

#include "core/progress_tables.hpp"
#include "missions/mission.hpp"
#include "text/language_files.hpp"
#include "world/door_table.hpp"
#include "world/player_elevator.hpp"

#include "runtime/asset.hpp"
#include "runtime/data.hpp"
#include "runtime/files/parallel.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace start {
namespace {

/// The first few names and how many more: a whole missing sheet can take hundreds with it. Each name once: the
/// same name declared in two places is still one missing picture.
std::string some_of(const std::vector<std::string>& listed)
{
    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    for (const std::string& name : listed)
        if (seen.insert(name).second) names.push_back(name);
    constexpr std::size_t shown = 6;
    const std::vector<std::string> head(names.begin(), names.begin() + std::min(shown, names.size()));
    std::string out = fmt::format("{}", fmt::join(head, ", "));
    if (names.size() > shown) out += fmt::format(" and {} more", names.size() - shown);
    return out;
}

std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// A sheet's picture without its index: the index was lost, and with it every sprite it lists.
std::vector<std::string> lost_sheet_indices(const std::filesystem::path& data)
{
    std::vector<std::string> lost;
    std::error_code error;
    for (const std::filesystem::path& picture : files_in(data / "sprites", ".png")) {
        std::filesystem::path index = picture;
        index.replace_extension(".json");
        if (!std::filesystem::exists(index, error)) lost.push_back("sprites/" + index.filename().string());
    }
    return lost;
}

void check_assets(const std::filesystem::path& data)
{
    constexpr struct {
        rt::AssetKind kind;
        const char* folder;
    } kinds[] = {{rt::AssetKind::sprite, "sprites"},
                 {rt::AssetKind::font, "fonts"},
                 {rt::AssetKind::sound, "sounds"},
                 {rt::AssetKind::music, "music"}};
    for (const auto& k : kinds) {
        const std::vector<std::string> missing = rt::missing_assets(k.kind);
        if (missing.empty()) continue;
        const std::vector<std::string> lost =
            k.kind == rt::AssetKind::sprite ? lost_sheet_indices(data) : std::vector<std::string>{};
        if (!lost.empty())
            throw rt::DataError(
                fmt::format("{}: missing, and with it the sprites {}", some_of(lost), some_of(missing)));
        throw rt::DataError(
            fmt::format("{}: {} not found (is a file of that folder missing or damaged?)", k.folder, some_of(missing)));
    }
}

/// The tracks the game's tables name as text, which it asks for by name when a room opens or a door or a lift
/// leads on: the missions' rooms, the doors and the lifts. A room no table reaches asks for nothing.
void check_named_tracks()
{
    std::vector<std::string> missing;
    auto need = [&](const char* track, std::string_view where) {
        if (track && *track && !rt::Music::find(track)) missing.push_back(fmt::format("{} ({})", track, where));
    };
    for (int m = 1; m < core::mission_count; ++m)
        if (const missions::Mission* mission = missions::mission(m))
            for (const missions::MissionRoom& row : mission->rooms)
                if (rt::Room::find(row.room)) need(row.music, row.room);
    for (const rt::ClassInfo* info : rt::Class::all()) {
        const rt::Class c(info);
        if (const world::DoorRow* row = world::door_row(c); row && &row->info == info) need(row->end.music, info->name);
        if (const world::ElevatorRow* row = world::elevator_row(c); row && &row->info == info)
            need(row->end.music, info->name);
    }
    if (!missing.empty())
        throw rt::DataError(
            fmt::format("music: {} not found (is a file of that folder missing or damaged?)", some_of(missing)));
}

/// Every room the game has, read as it is when first entered: a damaged file or a picture the game lacks is named
/// before play, a class it places that the game does not know would be left out of it without a word, and a
/// track one of its passages changes to would never play.
} // namespace

void check_rooms()
{
    const std::vector<std::filesystem::path> files = files_in(rt::find_data_dir() / "rooms", ".json");
    std::vector<std::vector<std::string>> faults(files.size());
    rt::for_each_at_once(files.size(), [&](std::size_t i) {
        rt::RoomPlan plan;
        try {
            plan = rt::room_plan_from_file(rt::load_room_file(files[i]));
        } catch (const rt::DataError&) {
            throw;
        } catch (const std::exception& e) {
            throw rt::DataError(e.what());
        }
        std::set<std::string> unknown, tracks;
        for (const rt::LayerPlan& layer : plan.layers)
            for (const rt::Placement& placed : layer.instances) {
                if (!rt::Class::find(placed.class_name)) unknown.insert(placed.class_name);
                const rt::PlacedField* music = placed.field("music_change");
                if (music && !music->text.empty() && !rt::Music::find(music->text)) tracks.insert(music->text);
            }
        const std::string room = "rooms/" + files[i].filename().string();
        if (!unknown.empty())
            faults[i].push_back(fmt::format("{} places the class {}, which the game does not have", room,
                                            some_of({unknown.begin(), unknown.end()})));
        if (!tracks.empty())
            faults[i].push_back(fmt::format("{} changes to the music {}, which is not found", room,
                                            some_of({tracks.begin(), tracks.end()})));
    });
    std::vector<std::string> all;
    for (const std::vector<std::string>& f : faults) all.insert(all.end(), f.begin(), f.end());
    if (all.empty()) return;
    std::string message = all.front();
    if (all.size() > 1) message += fmt::format(" (and {} more faults of that kind in the rooms)", all.size() - 1);
    throw rt::DataError(message);
}

void check_game_data(std::string_view first_room)
{
    if (!rt::Room::find(first_room))
        throw rt::DataError(fmt::format("rooms/{}.json: missing, and the game starts in that room", first_room));
    // Without a room the menus lead through, the game would stand still in the room before it with nothing said.
    std::vector<std::string> rooms;
    for (const char* room : menu_rooms)
        if (!rt::Room::find(room)) rooms.push_back(fmt::format("rooms/{}.json", room));
    if (!rooms.empty()) throw rt::DataError(fmt::format("{}: missing, and the game goes there", some_of(rooms)));
    const std::filesystem::path data = rt::find_data_dir();
    check_assets(data);
    check_named_tracks();
    txt::text_files();
}

} // namespace start
