// A mission's numbered loot counted room by room as the game loads its rooms: the shops are priced on what the
// missions hold, so each mission's loot test checks the spots this census finds against its own figures.
#pragma once
#include "combat/score_ui.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "missions/mission.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/data.hpp"
#include "runtime/room_file.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/world_fixture.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fixture {

/// What the rooms counted hold: coins and silver chests alike are silver spots.
struct Spots {
    std::map<int, double> silver;                           // spot number -> what it holds, over every room
    std::set<int> chests;                                   // the item chests' spot numbers, over every room
    std::map<std::string, std::map<int, double>> silver_in; // room -> its silver spots
    std::map<std::string, std::set<int>> chests_in;         // room -> its item chests
    int doubled = 0;                                        // spot numbers met a second time

    std::map<int, double> silver_of(const std::string& room) const
    {
        const auto i = silver_in.find(room);
        return i == silver_in.end() ? std::map<int, double>{} : i->second;
    }
    std::set<int> silver_spots_of(const std::string& room) const
    {
        std::set<int> numbers;
        for (const auto& [n, v] : silver_of(room)) numbers.insert(n);
        return numbers;
    }
    std::set<int> chests_of(const std::string& room) const
    {
        const auto i = chests_in.find(room);
        return i == chests_in.end() ? std::set<int>{} : i->second;
    }
    double silver_total() const
    {
        double total = 0;
        for (const auto& [n, v] : silver) total += v;
        return total;
    }
};

/// The spots a room's source numbers, as its baked map holds them: its silver (coins and silver chests) and its
/// item chests, each in rising order.
struct PlacedSpots {
    std::vector<int> silver, chests;
};
inline PlacedSpots placed_spots(const std::string& room)
{
    const auto any_of = [](rt::Class c, std::initializer_list<rt::Class> kinds) {
        return std::any_of(kinds.begin(), kinds.end(), [&](rt::Class k) { return c.is_a(k); });
    };
    PlacedSpots s;
    for (const rt::RoomLayer& layer : rt::load_room_file(rt::find_data_dir() / "rooms" / (room + ".json")).layers)
        for (const rt::RoomInstance& i : layer.instances) {
            const auto field = i.fields.find("spot_number");
            if (field == i.fields.end()) continue;
            const rt::Class c = rt::Class::find(i.class_name);
            if (any_of(c, {rt::Class::of<bonus_silver_4>(), rt::Class::of<bonus_chest_silver_inactive>(),
                           rt::Class::of<bonus_chest_silver_closed>(), rt::Class::of<bonus_chest_silver_open>()}))
                s.silver.push_back(field->second.get<int>());
            else if (any_of(c, {rt::Class::of<bonus_chest_item_inactive>(), rt::Class::of<bonus_chest_item_closed>(),
                                rt::Class::of<bonus_chest_item_open>()}))
                s.chests.push_back(field->second.get<int>());
        }
    std::sort(s.silver.begin(), s.silver.end());
    std::sort(s.chests.begin(), s.chests.end());
    return s;
}

class LootCensus : public Yard {
public:
    /// Loads each room of `mission` in turn, as a run does, with the start-up's pickup tables, and counts its
    /// numbered spots.
    Spots count(int mission, const std::vector<std::string>& rooms)
    {
        g::global_stats[core::first_loot_seen] = 1;
        score_numbers();
        missions::mission_stats_reset();
        g::current_mission = mission;
        Spots s;
        for (const std::string& room : rooms) {
            SCOPED_TRACE(room);
            enter(room, 2);
            const auto silver = [&](int n, double v) {
                if (n <= 0) return;
                s.doubled += !s.silver.emplace(n, v).second;
                s.silver_in[room][n] = v;
            };
            const auto chest = [&](int n) {
                s.doubled += !s.chests.insert(n).second;
                s.chests_in[room].insert(n);
            };
            rt::each<bonus_silver_4>([&](bonus_silver_4& c) { silver(c.spot_number, c.silver_plus); });
            rt::each<bonus_chest_silver_closed>(
                [&](bonus_chest_silver_closed& c) { silver(c.spot_number, c.silver_to_add); });
            rt::each<bonus_chest_silver_inactive>(
                [&](bonus_chest_silver_inactive& c) { silver(c.spot_number, c.silver_to_add); });
            rt::each<bonus_chest_item_closed>([&](bonus_chest_item_closed& c) { chest(c.spot_number); });
            rt::each<bonus_chest_item_inactive>([&](bonus_chest_item_inactive& c) { chest(c.spot_number); });
        }
        return s;
    }
    /// Counts every room of the mission's table, aside of the way or not, in the table's order.
    Spots count(int mission)
    {
        std::vector<std::string> rooms;
        if (const missions::Mission* m = missions::mission(mission))
            for (const missions::MissionRoom& r : m->rooms) rooms.emplace_back(r.room);
        EXPECT_FALSE(rooms.empty()) << "mission " << mission << " has its table";
        return count(mission, rooms);
    }
};

} // namespace fixture
