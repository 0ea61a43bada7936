// What a full clear of the sorting floors and the press tower pays: every arena run to its end and every monster,
// placed or sent, killed as soon as it stands, every drum, cube and lever broken, every piece of gold and silver
// taken. The level's figures for score and kills must be within reach of such a run, with a little to spare.
#include "combat/breakable.hpp"
#include "combat/score_ui.hpp"
#include "combat/spawning.hpp"
#include "content/toxic/levels/toxic3_host_wakes.hpp"
#include "content/toxic/levels/toxic3_intake_arena.hpp"
#include "content/toxic/levels/toxic3_lights_out.hpp"
#include "content/toxic/levels/toxic3_pipe_arena.hpp"
#include "content/toxic/levels/toxic3_ram_arena.hpp"
#include "content/toxic/levels/toxic4_cultist_stream.hpp"
#include "content/toxic/levels/toxic4_flying_arena.hpp"
#include "content/toxic/levels/toxic4_tower_arena.hpp"
#include "runtime/world.hpp"
#include "works_rooms.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_totals.hpp"
#include "world/levers.hpp"

#include <functional>
#include <vector>

namespace {

class ClearFigures : public toxic::WorksRoom {
public:
    double room_w = 0, room_h = 0;

    void enter_room(const std::string& name)
    {
        score_numbers(); // what the gold is worth, as the game's start-up sets it
        enter(name);
        room_w = rt::world().room_width(), room_h = rt::world().room_height();
        g::current_score = g::current_kills = 0;
    }
    struct Area {
        double top, bot, l, r;
    };
    /// One step of the sweep: every marker not yet woken wakes, and everything that can be struck is struck hard
    /// (but levers, which want the hero in sight, and chests, which pay nothing).
    void sweep()
    {
        fixture::strike_everything(
            [](breakable& b) { return b.is<lever_active>() || b.is<bonus_chest_item_closed>(); });
        steps(1);
    }
    /// Sweeps with the hero held at a spot until `over` holds; false when it never does.
    bool run(Area a, const std::function<void()>& stand, const std::function<bool()>& over, int limit = 30000)
    {
        g::view_top = a.top, g::view_bot = a.bot, g::view_l = a.l, g::view_r = a.r;
        for (int i = 0; i < limit; ++i) {
            if (over()) return true;
            stand();
            sweep();
        }
        return over();
    }
    /// The clear pays at least the level's figures, and not much more (a few per cent to spare).
    void expect_figures(double score, double kills)
    {
        RecordProperty("score", static_cast<int>(g::current_score));
        RecordProperty("kills", static_cast<int>(g::current_kills));
        EXPECT_GE(g::current_score, score);
        EXPECT_GE(g::current_kills, kills);
        EXPECT_LE(g::current_score, score * 1.15) << "not far beyond the figure either";
        EXPECT_LE(g::current_kills, kills * 1.15);
    }
    template <class Event> static bool gone() { return !rt::exists<Event>(); }
    /// The last of it: a few more sweeps, then every coin taken.
    void finish()
    {
        g::view_l = 0, g::view_r = room_w, g::view_top = 0, g::view_bot = room_h;
        for (int i = 0; i < 600; ++i) sweep();
        rt::each<bonus_score_01>([&](bonus_score_01& c) { c.touch_hero(*hero()); });
        rt::each<bonus_silver_4>([&](bonus_silver_4& c) { c.touch_hero(*hero()); });
        steps(30);
    }
};

TEST_F(ClearFigures, TheSortingFloorsPayTheirLevelsFiguresWithALittleToSpare)
{
    enter_room("room_toxic3");
    auto* host = rt::first<toxic3_host_wakes>();
    ASSERT_NE(host, nullptr);
    const double host_x = host->x, host_feet = host->y + 17;
    EXPECT_TRUE(run(
        {80, 704, 1856, 2960}, [&] { put_hero(host_x - 120, host_feet); }, gone<toxic3_intake_arena>))
        << "the gallery arena";
    auto* ram = rt::first<toxic3_ram_arena>();
    ASSERT_NE(ram, nullptr);
    const double ram_x = ram->x + 8, ram_floor = ram->floor();
    EXPECT_TRUE(run(
        {832, 1760, 3472, 3856}, [&] { put_hero(ram_x, ram_floor); }, gone<toxic3_ram_arena>))
        << "the ram arena";
    if (rt::Instance* lever = rt::Class::find("toxic3_lever3").first()) lever->destroy();
    EXPECT_TRUE(run(
        {896, 1136, 4288, 5600}, [&] { put_hero(4500, 1120); }, gone<toxic3_lights_out>))
        << "the lights-out ambush";
    auto* pipe = rt::first<toxic3_pipe_arena>();
    ASSERT_NE(pipe, nullptr);
    const double pipe_x = pipe->x_mid, pipe_floor = pipe->floor();
    EXPECT_TRUE(run(
        {896, 1408, 4784, 6096}, [&] { put_hero(pipe_x, pipe_floor); }, gone<toxic3_pipe_arena>))
        << "the pipe arena";
    finish();
    expect_figures(3150, 260);
}

TEST_F(ClearFigures, ThePressTowerPaysItsLevelsFiguresWithALittleToSpare)
{
    enter_room("room_toxic4");
    auto* flying = rt::first<toxic4_flying_arena>();
    ASSERT_NE(flying, nullptr);
    const double fly_x = flying->x + 8, fly_floor = flying->floor();
    EXPECT_TRUE(run(
        {112, 352, 1488, 2240}, [&] { put_hero(fly_x, fly_floor); }, gone<toxic4_flying_arena>))
        << "the flying arena";
    auto* tower = rt::first<toxic4_tower_arena>();
    ASSERT_NE(tower, nullptr);
    const double tower_x = tower->x, tower_top = tower->floor(), tower_foot = tower->row(7);
    put_hero(tower_x + 8, tower_top);
    sweep();
    EXPECT_TRUE(run(
        {336, 624, 2288, 2672}, [&] { put_hero(tower_x + 40, tower_foot); }, gone<toxic4_tower_arena>))
        << "the tower";
    auto* stream = rt::first<toxic4_cultist_stream>();
    ASSERT_NE(stream, nullptr);
    const double stream_x = stream->x + 8, stream_floor = stream->floor();
    EXPECT_TRUE(run(
        {944, 1168, 0, 2512}, [&] { put_hero(stream_x, stream_floor); }, gone<toxic4_cultist_stream>))
        << "the stream";
    finish();
    expect_figures(1660, 173);
}

} // namespace
