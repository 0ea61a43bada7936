#include "missions/level_data.hpp"

#include "core/globals.hpp"
#include "text/tables/mission_text.hpp"
#include "text/text_tables.hpp"

#include <algorithm>

namespace missions {

namespace {

using L = LevelRow;
constexpr double keep = -1;

L row(std::vector<std::string> rooms, double top, double bottom, double left, double right, double score, double kills,
      int type, std::string music, std::optional<int> level_type = {})
{
    L r{std::move(rooms), top, bottom, left, right, {}, {}, type, std::move(music), level_type};
    if (score != keep) r.score = score, r.kills = kills;
    return r;
}

std::vector<LevelRow>& rows()
{
    static std::vector<LevelRow> table = {
        row({"room_tutorial_hunter", "room_tutorial_cowgirl", "room_tutorial_reptile", "room_tutorial_werewolf",
             "room_tutorial_sorceress", "room_tutorial_warlock", "room_tutorial_prize", "room_shooting_range"},
            0, 216, 0, 384, keep, keep, 0, "msc_tutorial"),
        row({"room_mansion1"}, 0, 656, 0, 3856, 1410, 59, 0, "msc_transition_open1"),
        row({"room_mansion2"}, 192, 416, 0, 1600, 1430, 61, 0, "msc_explore_dungeon1"),
        row({"room_frank_intro"}, 0, 224, 0, 2624, 1200, 1, 1, "msc_transition_open1"),
        row({"room_frank", "room_frank_elite"}, 0, 216, 0, 384, 1200, 1, 2, ""),
        row({"room_mansion3"}, 896, 1344, 208, 1440, 3370, 105, 0, "msc_transition_open1"),
        row({"room_mansion4"}, 208, 464, 0, 2576, 1560, 69, 0, "msc_explore_dungeon1"),
        row({"room_scientist_intro"}, 112, 352, 0, 384, 1300, 49, 1, "msc_bg_danger1"),
        row({"room_scientist"}, 0, 216, 0, 384, 1300, 49, 2, ""),
        row({"room_toxic1"}, 0, 496, 0, 7264, 2750, 203, 0, "msc_explore_open2"),
        row({"room_toxic2"}, 192, 832, 400, 944, 1500, 130, 0, "msc_explore_dungeon2"),
        row({"room_slime_xl"}, 0, 720, 768, 1504, 1350, 30, 1, "msc_explore_dungeon2"),
        row({"room_toxic3"}, 288, 624, 0, 1616, 3150, 260, 0, "msc_transition_open2"),
        row({"room_toxic4"}, 0, 880, 16, 400, 1660, 173, 0, "msc_explore_dungeon2"),
        row({"room_meta_intro"}, 0, 224, 0, 3008, 1400, 1, 1, "msc_transition_open2"),
        // Narrower than the view: the camera stays at the room's left edge and may move down.
        row({"room_meta"}, 0, 384, 0, 216, 1400, 1, 2, ""),
        row({"room_graveyard1"}, 0, 392, 16, 1280, 3000, 244, 0, "msc_transition_open3"),
        row({"room_graveyard2"}, 0, 400, 0, 384, 1300, 62, 0, "msc_transition_open3"),
        row({"room_baphometh_intro"}, 0, 672, 208, 1168, 1080, 3, 1, "msc_transition_open3"),
        row({"room_baphometh", "room_baphometh_elite"}, 0, 216, 0, 384, 1080, 3, 2, "msc_bg_danger1"),
        row({"room_graveyard3", "room_warlock_unlock"}, 0, 352, 0, 976, 2680, 188, 0, "msc_explore_open3"),
        row({"room_graveyard4"}, 80, 1136, 368, 752, 1270, 28, 0, "msc_explore_dungeon3"),
        row({"room_bone_hands"}, 32, 256, 0, 1888, 1200, 4, 1, "msc_transition_open3"),
        row({"room_graveyard5"}, 256, 672, 1472, 2544, 3100, 195, 0, "msc_transition_open3"),
        row({"room_graveyard6"}, 0, 576, 48, 656, 2010, 113, 0, "msc_explore_dungeon3"),
        row({"room_bone_dragon_intro"}, 0, 272, 0, 752, 2160, 4, 1, "msc_transition_open3"),
        row({"room_bone_dragon"}, 0, 216, 0, 384, 2160, 4, 2, ""),
        row({"room_street1"}, 288, 560, 0, 896, 3160, 235, 0, "msc_transition_open4"),
        row({"room_street2"}, 112, 336, 704, 1872, 1400, 95, 0, "msc_explore_open4"),
        row({"room_creature_intro"}, 0, 224, 0, 1712, 1370, 2, 1, "msc_transition_open4"),
        row({"room_creature", "room_creature_elite"}, 24, 240, 0, 384, 1370, 2, 2, "msc_bg_danger1"),
        row({"room_street3"}, 80, 336, 1296, 2656, 3080, 300, 0, "msc_explore_open4"),
        row({"room_street4"}, 0, 224, 0, room_width, 1680, 157, 0, "msc_explore_dungeon4"),
        row({"room_train_intro"}, 0, 256, 0, 1200, 1340, 1, 1, "msc_transition_open4"),
        row({"room_train"}, 0, 224, 0, 384, 1340, 1, 2, ""),
        row({"room_street5"}, 80, 1008, 2704, 3712, 5580, 378, 0, "msc_explore_dungeon4"),
        row({"room_street6"}, 0, 272, 0, 1568, 1420, 106, 0, "msc_explore_dungeon4"),
        row({"room_kraken_intro"}, 0, 240, 0, 992, 2370, 6, 1, "msc_transition_open4"),
        row({"room_kraken"}, 0, 216, 0, 384, 2370, 6, 2, ""),
        row({"room_mount1"}, 1168, 1824, 0, 896, 2480, 107, 0, "msc_explore_open5"),
        row({"room_mount2"}, 208, 832, 80, 2112, 3750, 123, 0, "msc_explore_dungeon5"),
        row({"room_idol_intro"}, 2160, 2400, 0, 528, 3500, 18, 1, "msc_final_boss_intro"),
        row({"room_idol"}, 0, 224, 0, 512, 3500, 18, 2, "msc_final_boss_1"),
        row({"room_infernal_gate_intro"}, 0, 240, 0, 1392, 1850, 58, 1, "msc_final_boss_intro", 2),
        row({"room_infernal_gate"}, 0, 304, 16, 496, 1850, 58, 2, "msc_final_boss_intro", 2),
        row({"room_river"}, 0, 224, 0, 416, 1800, 32, 1, "msc_transition_open2", 2),
    };
    return table;
}

// Where a room's name comes from: a message row, a menu row, or level k of a mission.
struct NameRow {
    std::vector<std::string> rooms;
    enum Source { message, menu, level } source;
    int a, b = 0;
};

const std::vector<NameRow>& names()
{
    static const std::vector<NameRow> table = {
        {{"room_hub"}, NameRow::message, 12},
        {{"room_tutorial_hunter", "room_tutorial_cowgirl", "room_tutorial_reptile", "room_tutorial_werewolf",
          "room_tutorial_sorceress", "room_tutorial_warlock", "room_tutorial_prize"},
         NameRow::menu,
         56},
        {{"room_shooting_range"}, NameRow::menu, 62},
        {{"room_mansion1"}, NameRow::level, 1, 0},
        {{"room_mansion2"}, NameRow::level, 1, 1},
        {{"room_frank_intro", "room_frank"}, NameRow::level, 1, 2},
        {{"room_mansion3"}, NameRow::level, 1, 3},
        {{"room_mansion4"}, NameRow::level, 1, 4},
        {{"room_scientist_intro", "room_scientist"}, NameRow::level, 1, 5},
        {{"room_frank_elite"}, NameRow::level, 1, 6},
        {{"room_toxic1"}, NameRow::level, 2, 0},
        {{"room_toxic2"}, NameRow::level, 2, 1},
        {{"room_slime_xl"}, NameRow::level, 2, 2},
        {{"room_toxic3"}, NameRow::level, 2, 3},
        {{"room_toxic4"}, NameRow::level, 2, 4},
        {{"room_meta_intro", "room_meta"}, NameRow::level, 2, 5},
        {{"room_graveyard1"}, NameRow::level, 3, 0},
        {{"room_graveyard2"}, NameRow::level, 3, 1},
        {{"room_baphometh_intro", "room_baphometh"}, NameRow::level, 3, 2},
        {{"room_graveyard3", "room_warlock_unlock"}, NameRow::level, 3, 3},
        {{"room_graveyard4"}, NameRow::level, 3, 4},
        {{"room_bone_hands"}, NameRow::level, 3, 5},
        {{"room_graveyard5"}, NameRow::level, 3, 6},
        {{"room_graveyard6"}, NameRow::level, 3, 7},
        {{"room_bone_dragon_intro", "room_bone_dragon"}, NameRow::level, 3, 8},
        {{"room_baphometh_elite"}, NameRow::level, 3, 9},
        {{"room_street1"}, NameRow::level, 4, 0},
        {{"room_street2"}, NameRow::level, 4, 1},
        {{"room_creature_intro", "room_creature"}, NameRow::level, 4, 2},
        {{"room_street3"}, NameRow::level, 4, 3},
        {{"room_street4"}, NameRow::level, 4, 4},
        {{"room_train_intro", "room_train"}, NameRow::level, 4, 5},
        {{"room_street5"}, NameRow::level, 4, 6},
        {{"room_street6"}, NameRow::level, 4, 7},
        {{"room_kraken_intro", "room_kraken"}, NameRow::level, 4, 8},
        {{"room_creature_elite"}, NameRow::level, 4, 9},
        {{"room_mount1"}, NameRow::level, 5, 0},
        {{"room_mount2"}, NameRow::level, 5, 1},
        {{"room_idol_intro", "room_idol"}, NameRow::level, 5, 2},
        {{"room_infernal_gate_intro", "room_infernal_gate"}, NameRow::level, 6, 0},
        {{"room_river"}, NameRow::level, 7, 0},
    };
    return table;
}

bool lists(const std::vector<std::string>& rooms, std::string_view room)
{
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

} // namespace

const LevelRow* level_row(std::string_view room)
{
    for (const LevelRow& r : rows())
        if (lists(r.rooms, room)) return &r;
    return nullptr;
}

void add_level_row(LevelRow row)
{
    auto& table = rows();
    auto same = std::find_if(table.begin(), table.end(),
                             [&](const LevelRow& r) { return !r.rooms.empty() && r.rooms[0] == row.rooms.at(0); });
    if (same != table.end())
        *same = std::move(row);
    else
        table.push_back(std::move(row));
}

int mission_of(std::string_view room)
{
    for (const NameRow& n : names())
        if (n.source == NameRow::level && lists(n.rooms, room)) return n.a;
    return 0;
}

void lvl_map_data()
{
    const rt::Room room = rt::world().room();
    if (!room) return;
    const LevelRow* r = level_row(room.name());
    if (!r) return;
    g::view_top = r->top;
    g::view_bot = r->bottom;
    g::view_l = r->left;
    g::view_r = r->right == room_width ? rt::world().room_width() : r->right;
    if (r->score) g::level_score = *r->score;
    if (r->kills) g::level_kills = *r->kills;
    g::lvl_map_type = r->type;
    g::lvl_map_music = r->music.empty() ? rt::Music{} : rt::Music::find(r->music);
    if (r->level_type) g::level_type = *r->level_type;
}

std::string lvl_get_name(rt::Room room)
{
    if (!room) return {};
    for (const NameRow& n : names()) {
        if (!lists(n.rooms, room.name())) continue;
        switch (n.source) {
        case NameRow::message: return txt::text(g::message_text, n.a);
        case NameRow::menu: return txt::text(g::menu_text, n.a);
        case NameRow::level: {
            const auto lang = static_cast<std::size_t>(std::max(0, static_cast<int>(g::translation)));
            if (lang >= g::mission_levels.size()) return {};
            const auto& mission = g::mission_levels[lang];
            if (static_cast<std::size_t>(n.a) >= mission.size()) return {};
            const auto& levels = mission[static_cast<std::size_t>(n.a)];
            return static_cast<std::size_t>(n.b) < levels.size() ? levels[static_cast<std::size_t>(n.b)]
                                                                 : std::string();
        }
        }
    }
    return {};
}

} // namespace missions
