// A quick-load in a real fight replays it exactly: after each restore the same keys give the same game, however
// much blood, smoke and sparks the earlier tries left in the air.
#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

player_playable* hero() { return rt::first<player_playable>(); }

/// What decides the game from here on: every instance where it stands, the hero's health, the score and the
/// game's generator. Ids are left out, as the driver's list gives them: a restore makes new ones.
struct Game {
    std::string instances;
    double hp = 0;
    double score = 0;
    rt::Random generator;
    bool operator==(const Game&) const = default;
};

Game now(drive::Harness& h)
{
    Game game;
    std::istringstream in(h.list());
    for (std::string line; std::getline(in, line);) game.instances += line.substr(line.find(' ') + 1) + "\n";
    if (player_playable* p = hero()) game.hp = p->hp;
    game.score = g::total_score;
    game.generator = rt::rng();
    return game;
}

/// Three seconds of a fight by the keys: the hero runs at the monsters, shoots, turns and jumps.
void fight(drive::Harness& h)
{
    for (int f = 0; f < 180; ++f) {
        if (f % 10 == 0) h.hold("x");
        if (f % 10 == 5) h.release("x");
        if (f == 0) h.hold("right");
        if (f == 90) h.release("right"), h.hold("left");
        if (f % 45 == 20) h.press("z");
        h.steps(1);
    }
    h.release("x"), h.release("left");
}

TEST(QuickLoad, TheSameKeysAfterEveryRestoreReplayTheSameFight)
{
    drive::Harness h({.seed = 11});
    h.room("room_start");
    h.steps(2);
    h.run_line("hero hunter");
    g::current_mission = 1;
    g::level_type = core::mission_level;
    h.room("room_mansion1");
    h.steps(40);
    player_playable* p = hero();
    ASSERT_TRUE(p);
    for (int k = 0; k < 3; ++k) h.spawn("spider1", p->x + 90 + 40 * k, p->y - 40, "Monsters");
    h.spawn("cultist1", p->x + 200, p->y - 20, "Monsters");
    h.steps(5);
    game_controller* c = core::level_controller();
    ASSERT_TRUE(c);
    c->on_user(game_controller::quick_save_op);
    h.steps(2);
    ASSERT_TRUE(c->quick_save);
    // Each try is loaded over at a moment of its own, so that other sparks and blood are still in the air.
    auto replay = [&](int late) {
        if (late > 0) {
            h.hold("x");
            h.steps(late);
            h.release("x");
        }
        h.steps(3); // the keys let go before the load
        core::level_controller()->on_user(game_controller::quick_load_op);
        h.steps(2);
        fight(h);
        return now(h);
    };
    fight(h);
    const Game first = replay(0);
    ASSERT_GT(first.score, 0) << "the fight killed nothing: it proves little";
    for (int again = 1; again <= 12; ++again)
        ASSERT_TRUE(replay(again * 7) == first) << "replay " << again << " went otherwise";
}

} // namespace
