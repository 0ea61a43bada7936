// A death in each room of the Contamination Area that can kill: the hero dies as soon as something that can kill
// him is on show (in a boss's arena, at once; in the works' first level, in its slime arena), takes the pause
// menu's restart at the checkpoint, and the room is still won by its route, from wherever the restart put him,
// without sitting through again a scene he sat through before he died. The boss rooms have no checkpoint of their
// own: the restart goes back to the one before them, and the run comes through it again.
#include "journey.hpp"
#include "mission.hpp"
#include "pilot/flow.hpp"

#include "core/globals.hpp"
#include "hub/hub_stats.hpp"
#include "world/arena.hpp"

#include <fmt/format.h>

#include <string_view>
#include <tuple>

namespace {

struct Fatal {
    const char* room;  // the room he dies in
    const char* start; // the room the test puts him in: the one before a boss room with no checkpoint
    const char* next;  // the room its way out leads into
    int hero;
    bool into_acid = false;      // the room's killers lie along its first way: he dies in its first basin as he arrives
    const char* fight = nullptr; // he dies once this event of the room has begun, past the room's scenes
};

// A hero for each room, so that gunners, beasts and mages all meet a restart somewhere in the works. The vat
// hall is no boss arena by the mission's table, so a death there waits for the body to be out of its tank; the
// approach's basins and claws lie along its first way, so he goes into them as he comes in.
const Fatal fatals[] = {
    {"room_toxic1", "room_toxic1", "room_toxic2", hub::hunter, false, "toxic1_slime_arena"},
    {"room_toxic2", "room_toxic2", "room_slime_xl", hub::warlock},
    {"room_slime_xl", "room_slime_xl", "room_toxic3", hub::cowgirl},
    {"room_toxic3", "room_toxic3", "room_toxic4", hub::reptile},
    {"room_toxic4", "room_toxic4", "room_meta_intro", hub::sorceress},
    {"room_meta_intro", "room_meta_intro", "room_meta", hub::werewolf, true},
    {"room_meta", "room_meta_intro", "room_victory", hub::reptile},
};

class WorksDeath : public journey::Journey, public ::testing::WithParamInterface<Fatal> {};

TEST_P(WorksDeath, TheHeroDiesRestartsAndTheRoomIsStillWon)
{
    const Fatal& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(f.hero, f.start, -1, 2));
    int deaths = 0;
    mission::Interlude death;
    flow::SceneLog scenes(*p);
    death.ready = [&](pilot::Pilot&, const std::string& here) {
        if (here != f.room) return false;
        if (f.fight) {
            const auto* event = static_cast<const level_event*>(rt::Class::find(f.fight).first());
            return event && event->active;
        }
        return f.into_acid || flow::danger_in_sight() || g::lvl_map_type == core::boss_arena ||
               rt::Class::find("slime_xl").first();
    };
    death.act = [&](pilot::Pilot& pilot, const std::string& here) {
        const rt::Instance* acid = f.into_acid ? rt::Class::find("toxic_acid").first() : nullptr;
        if (!flow::die_and_restart(pilot, here, &scenes, acid)) return false;
        ++deaths;
        EXPECT_EQ(pilot.room(), f.room == std::string_view(f.start) ? f.room : f.start)
            << "the restart is at the last checkpoint";
        return true;
    };
    std::vector<std::string> visited;
    ASSERT_TRUE(mission::play(*p, mission::toxic(false), f.next, &visited, death)) << p->failure();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(room(), f.next);
    for (const std::string& scene : scenes.replayed(f.room)) ADD_FAILURE() << "the restart replays " << scene;
    for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
    record_way(visited);
}

INSTANTIATE_TEST_SUITE_P(Works, WorksDeath, ::testing::ValuesIn(fatals), [](const auto& info) {
    return std::string(info.param.room) + "_" + journey::heroes[std::size_t(info.param.hero)];
});

} // namespace
