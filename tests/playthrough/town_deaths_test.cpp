// A death in the Ghost Town's boss arenas: the hero comes into the fight from the room before it, as the mission
// brings him, and is killed once the boss's bar is up. No arena keeps a checkpoint, so the death menu's
// restart puts him back in the room before, clear of harm and with what he won there gone, and he comes through
// it again; its Load Quicksave puts him at the arena's door as he first came in. Either way the fight opens as it
// did the first time (one bar, the boss whole) and he wins it, without sitting through a scene of the arena again.
// Each room's luck is drawn afresh as he comes into it, as the whole mission's runs draw it. (The park before the
// creature has nothing that can kill: no monster and no harmful floor.)
#include "arrival.hpp"

#include "combat/boss_bar.hpp"
#include "combat/boss_fight.hpp"
#include "core/globals.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/world.hpp"

#include <ostream>
#include <string>

namespace {

struct Fatal {
    const char* room;  // the arena he dies in
    const char* start; // the room before it, where the run begins and the restart puts him
    const char* next;  // where the arena's way out leads once it is won
    int hero;
    bool quick = false; // he takes the death menu's Load Quicksave, the arena's own save, instead of the restart
};

// A gunner, a beast and a mage, each short in its arena; the train's car has its death in the train's own runs.
const Fatal fatals[] = {
    {"room_creature", "room_creature_intro", "room_street3", hub::hunter},
    {"room_kraken", "room_kraken_intro", "room_victory", hub::werewolf},
    {"room_creature", "room_creature_intro", "room_street3", hub::werewolf, true},
    {"room_kraken", "room_kraken_intro", "room_victory", hub::warlock, true},
    // The enhanced creature's alley is come to by the park's lamps: the run starts in it, and the restart, with
    // no checkpoint taken since, gives him the alley again.
    {"room_creature_elite", "room_creature_elite", "room_street3", hub::sorceress},
};

/// A death by its arena and its hero's name.
std::string name_of(const Fatal& f)
{
    return std::string(f.room) + "_" + journey::heroes[std::size_t(f.hero)] + (f.quick ? "_quick_load" : "");
}
void PrintTo(const Fatal& f, std::ostream* out) { *out << name_of(f); }

class TownDeath : public journey::Arrival, public ::testing::WithParamInterface<Fatal> {
protected:
    /// On through the mission's rooms until `room` is entered, its luck drawn afresh there as in the whole run.
    void on_to(const std::string& room)
    {
        ASSERT_TRUE(mission::play(*p, routes, room, nullptr, fresh_luck_on_arrival())) << p->failure();
        ASSERT_EQ(this->room(), room);
        fresh_luck(room);
    }
    /// The arena's fight as it opens: the boss whole as it comes, held until the fight lets it go, and then one
    /// bar, for the whole boss.
    void expect_the_fight_opens(const char* when)
    {
        const auto fight = [] { return rt::first<boss_fight_base>(); };
        const auto boss = [&]() -> const breakable* { return fight() ? fight()->fought() : nullptr; };
        const auto started = [&] { return fight() && fight()->started; };
        ASSERT_NE(fight(), nullptr) << when;
        ASSERT_FALSE(started()) << "the fight waits for its opening " << when;
        ASSERT_TRUE(p->wait_until(
            "the boss", [&] { return boss() || started(); }, 2400))
            << p->failure() << " " << when;
        const double whole = boss() ? boss()->hp_max : 0;
        if (boss()) {
            EXPECT_EQ(boss()->hp, whole) << "the boss whole as it comes " << when;
        }
        ASSERT_TRUE(p->wait_until("the fight's opening", started, 1200)) << p->failure() << " " << when;
        ASSERT_TRUE(p->wait_until(
            "the boss's bar", [] { return rt::exists<boss_hp_bar>(); }, 600))
            << p->failure() << " " << when;
        EXPECT_EQ(rt::count<boss_hp_bar>(), 1) << when;
        const boss_hp_bar* bar = rt::first<boss_hp_bar>();
        EXPECT_GT(bar->hp_max, 0) << when;
        if (whole > 0) { // the hero may strike it while the opening holds it
            EXPECT_EQ(bar->hp_max, whole) << "the bar for the whole boss " << when;
        } else {
            EXPECT_EQ(bar->hp_now, bar->hp_max) << "the bar full " << when;
        }
    }

    /// The mission's rooms in order, and the enhanced creature's alley, won and left by its own way out.
    static mission::Routes with_the_alley()
    {
        mission::Routes r = mission::town(false);
        r["room_creature_elite"] = mission::routes::creature(true);
        r["room_creature_elite"].push_back(route::door("creature_elite_door_exit"));
        return r;
    }

    const mission::Routes routes = with_the_alley();
};

TEST_P(TownDeath, TheHeroDiesInTheArenaAndTheFightIsWonFromItsStart)
{
    const Fatal& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(into_room(f.hero, f.start, -1, 4));
    double score = g::total_score, kills = g::monster_kill_count;
    flow::SceneLog scenes(*p);

    ASSERT_NO_FATAL_FAILURE(on_to(f.room));
    if (f.quick) score = g::total_score, kills = g::monster_kill_count; // as the arena's save keeps them
    ASSERT_NO_FATAL_FAILURE(expect_the_fight_opens("the first time"));
    ASSERT_TRUE(f.quick ? flow::die_and_quick_load(*p, f.room, &scenes) : flow::die_and_restart(*p, f.room, &scenes))
        << p->failure();
    ASSERT_EQ(room(), f.quick ? f.room : f.start) << "the restart is at the run's checkpoint or the arena's save";
    ASSERT_NO_FATAL_FAILURE(expect_restarted_in_the_clear(score, kills));

    if (!f.quick) {
        ASSERT_NO_FATAL_FAILURE(on_to(f.room));
    }
    ASSERT_NO_FATAL_FAILURE(expect_the_fight_opens("after the restart"));
    ASSERT_TRUE(mission::play(*p, routes, f.next)) << p->failure(); // the arena's luck is drawn
    EXPECT_EQ(room(), f.next);
    for (const std::string& scene : scenes.replayed(f.room)) ADD_FAILURE() << "the restart replays " << scene;
    for (const std::string& scene : scenes.lost_sight()) ADD_FAILURE() << "the view leaves the hero in " << scene;
    RecordProperty("steps", p->steps_taken());
}

INSTANTIATE_TEST_SUITE_P(Town, TownDeath, ::testing::ValuesIn(fatals),
                         [](const ::testing::TestParamInfo<Fatal>& info) { return name_of(info.param); });

} // namespace
