// The Burial Grounds from room to room: every way out of every room the game holds, taken, leads to the room the
// mission's order puts next and sets the hero down on a floor inside the view. A way out towards a room that is
// not built yet leads nowhere and keeps the hero; once that room is there, it must lead into it.
#include "journey.hpp"

#include "hub/hub_stats.hpp"
#include "missions/mission.hpp"
#include "world/exit_auto.hpp"
#include "world/exit_door.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Way {
    const char* room;
    const char* door; // the class of its way out
    const char* into; // the room it leads into
    bool warlock_locked = false;
};

// The boss arenas' ends (the dragon's pit into the victory) are no doors: the whole runs take those.
const Way ways[] = {
    {"room_graveyard1", "grave1_door_exit", "room_graveyard2"},
    {"room_graveyard2", "grave_door_exit2", "room_baphometh_intro"},
    {"room_baphometh_intro", "graveb_door_arena", "room_baphometh"},
    {"room_baphometh_intro", "graveb_door_elite", "room_baphometh_elite"},
    {"room_baphometh", "grave_door_exitb", "room_warlock_unlock", true},
    {"room_baphometh", "grave_door_exitb", "room_graveyard3"},
    {"room_baphometh_elite", "grave_door_exitb", "room_graveyard3", true},
    {"room_warlock_unlock", "warlock_unlock_door_exit", "room_graveyard3"},
    {"room_graveyard3", "grave3_door_exit", "room_graveyard4"},
    {"room_graveyard4", "grave35_door_exit", "room_bone_hands"},
    {"room_bone_hands", "graveh_door_exit", "room_graveyard5"},
    {"room_graveyard5", "grave4_door_exit", "room_graveyard6"},
    {"room_graveyard5", "hell_portal_door2", "room_graveyard6"}, // the hell area's own way out
    {"room_graveyard6", "grave_door_exit2", "room_bone_dragon_intro"},
    {"room_bone_dragon_intro", "graved_exit", "room_bone_dragon"},
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.room << " by " << w.door << " to " << w.into; }

bool built(const char* room) { return static_cast<bool>(rt::Room::find(room)); }

class BurialWays : public journey::Journey, public ::testing::WithParamInterface<Way> {
protected:
    /// Every piece of the room that leaves it.
    static std::vector<rt::Instance*> ways_out()
    {
        std::vector<rt::Instance*> out;
        rt::each<exit_door>([&](exit_door& d) {
            if (d.leaves_room()) out.push_back(&d);
        });
        rt::each<exit_auto>([&](exit_auto& d) {
            if (d.leaves_room()) out.push_back(&d);
        });
        return out;
    }
};

// The table above is the mission's own order: each room's way out leads to the room that follows it there, the
// aside rooms' to the room after the one they branch from, and every room of the mission has its row.
TEST(BurialOrder, EveryRoomOfTheMissionHasItsWayOnAndTheWaysFollowTheMissionsOrder)
{
    const missions::Mission* burial = missions::mission(3);
    ASSERT_NE(burial, nullptr);
    ASSERT_TRUE(burial->walked);
    std::vector<std::string> walk;
    for (const missions::MissionRoom& r : burial->rooms) {
        if (!r.aside) walk.emplace_back(r.room);
        if (std::string_view(r.room) == "room_bone_dragon") continue;
        EXPECT_TRUE(
            std::any_of(std::begin(ways), std::end(ways), [&](const Way& w) { return w.room == std::string(r.room); }))
            << r.room << " has no way on";
    }
    for (const Way& w : ways) {
        const auto at = std::find(walk.begin(), walk.end(), w.room);
        if (at == walk.end() || w.warlock_locked || std::string_view(w.door) == "graveb_door_elite") continue;
        ASSERT_NE(at + 1, walk.end()) << w.room;
        EXPECT_EQ(*(at + 1), w.into) << w.room << " leads on out of the order";
    }
}

// Each way out of a built room, opened and taken with Up: into the room it names, the hero on his feet on a floor
// and within the view bounds he arrives in; towards a room still missing, nowhere, the hero kept.
TEST_P(BurialWays, LeadIntoTheNextRoomOntoAFloor)
{
    const Way& w = GetParam();
    if (!built(w.room)) GTEST_SKIP() << w.room << " is not built yet";
    ASSERT_NO_FATAL_FAILURE(into_room(hub::hunter, w.room, w.warlock_locked ? hub::warlock : -1, 3));
    const std::vector<rt::Instance*> out = ways_out();
    ASSERT_FALSE(out.empty()) << w.room << " has no way out";
    rt::Instance* door = rt::Class::find(w.door).first();
    ASSERT_NE(door, nullptr) << w.door;
    ASSERT_TRUE(std::find(out.begin(), out.end(), door) != out.end()) << w.door << " leaves the room";
    for (rt::Instance* o : out)
        EXPECT_TRUE(
            std::any_of(std::begin(ways), std::end(ways),
                        [&](const Way& v) { return v.room == std::string(w.room) && o->is(rt::Class::find(v.door)); }))
            << w.room << " has a way out of its own, " << o->cls().name() << ", that the mission does not know";

    // The room's fight is taken as won: the door stands open, the monsters hold still and the hero stands in it.
    auto* d = static_cast<exit_door*>(door);
    d->finish_opening();
    g::monster_pause = true;
    player* hero = the_hero();
    ASSERT_NE(hero, nullptr);
    const rt::Box b = d->box();
    hero->x = hero->real_x = (b.left + b.right) / 2;
    hero->y = hero->real_y = b.bottom - 16;
    h->steps(10);
    // A find picked up where he stands shows its window, which the pilot reads and closes.
    for (int i = 0; i < 600 && g::player_pause; ++i) p->step();
    p->let_go();
    h->steps(2);
    h->hold("up");
    for (int i = 0; i < 240 && room() == w.room; ++i) h->steps(1);
    h->release("up");
    if (!built(w.into)) {
        EXPECT_EQ(room(), w.room) << "the way towards " << w.into << ", which is not built yet, keeps the hero";
        EXPECT_FALSE(d->destination_room());
        return;
    }
    ASSERT_EQ(room(), w.into);
    h->steps(90);
    hero = the_hero();
    ASSERT_NE(hero, nullptr);
    p->shot(std::string("arrival_") + w.into);
    EXPECT_GT(hero->grounded, 0) << "on his feet in " << w.into << " at " << hero->x << "," << hero->y;
    EXPECT_GT(hero->hp, 0);
    const rt::Box body = hero->box();
    EXPECT_TRUE(body.left >= g::view_l && body.right <= g::view_r && body.top >= g::view_top &&
                body.bottom <= g::view_bot)
        << "inside the view bounds " << g::view_l << "," << g::view_top << " to " << g::view_r << "," << g::view_bot
        << ": the hero at " << hero->x << "," << hero->y;
}

INSTANTIATE_TEST_SUITE_P(Burial, BurialWays, ::testing::ValuesIn(ways), [](const auto& info) {
    return std::string(info.param.room).substr(5) + "_to_" + std::string(info.param.into).substr(5) +
           (info.param.warlock_locked ? "_warlock_locked" : "") +
           (std::string_view(info.param.door).starts_with("hell") ? "_from_hell" : "");
});

} // namespace
