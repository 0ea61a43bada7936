#include "start/data_check.hpp"
#include "start/played_rooms.hpp"

#include "text/language_files.hpp"

#include "runtime/asset.hpp"
#include "runtime/data.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace start {
namespace {

/// The first few names and how many more: a whole missing sheet can take hundreds with it.
std::string some_of(const std::vector<std::string>& names)
{
    constexpr std::size_t shown = 6;
    const std::vector<std::string> head(names.begin(), names.begin() + std::min(shown, names.size()));
    std::string out = fmt::format("{}", fmt::join(head, ", "));
    if (names.size() > shown) out += fmt::format(" and {} more", names.size() - shown);
    return out;
}

} // namespace

void check_game_data(std::string_view first_room)
{
    if (!rt::Room::find(first_room))
        throw rt::DataError(fmt::format("rooms/{}.json: missing, and the game starts in that room", first_room));
    // Without a room the menus lead through, the game would stand still in the room before it with nothing said.
    std::vector<std::string> rooms;
    for (const char* room : menu_rooms)
        if (!rt::Room::find(room)) rooms.push_back(fmt::format("rooms/{}.json", room));
    if (!rooms.empty()) throw rt::DataError(fmt::format("{}: missing, and the game goes there", some_of(rooms)));
    constexpr struct {
        rt::AssetKind kind;
        const char* folder;
    } kinds[] = {{rt::AssetKind::sprite, "sprites"},
                 {rt::AssetKind::font, "fonts"},
                 {rt::AssetKind::sound, "sounds"},
                 {rt::AssetKind::music, "music"}};
    for (const auto& k : kinds) {
        const std::vector<std::string> missing = rt::missing_assets(k.kind);
        if (!missing.empty())
            throw rt::DataError(fmt::format("{}: {} not found (is a file of that folder missing or damaged?)", k.folder,
                                            some_of(missing)));
    }
    txt::text_files();
}

} // namespace start
