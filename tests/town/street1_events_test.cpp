// The first street's fights through the driver: the two ambushes that wake their area's markers, the mage arena
// and the worship in the chapel, each run with everything that appears cut down as it stands.
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/town/levels/street1_ambushes.hpp"
#include "content/town/levels/street1_mage_arena.hpp"
#include "content/town/levels/street1_worship.hpp"
#include "content/town/monsters/rat.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "level_yard.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/heretic/heretic.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/viper/viper.hpp"
#include "rooms/room_street1.hpp"
#include "runtime/world.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/level_camera.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
namespace area = rooms::room_street1;

// Every test enters the first street afresh and gets its own fixture object, so the tallies below
// start empty each time. A test places the hero, calls fight_step until its event is gone or a
// step limit is reached, then compares the tallies with fixed counts.
class Street1Events : public fixture::RoomYard {
public:
    void SetUp() override
    {
        RoomYard::SetUp();
        enter("room_street1");
    }
    // Writes all four bounds together, so a test starts from a known view and later checks of
    // g::view_l or g::view_r show what the event itself changed.
    void views(const world::Bounds& b) { g::view_top = b.top, g::view_bot = b.bot, g::view_l = b.l, g::view_r = b.r; }
    /// The camera put at once where the hero's arrival through a door would put it.
    static void look_at(double x, double y)
    {
        // The previous and current positions get the same value, so the camera starts with no
        // movement left over between them.
        if (auto* c = rt::first<level_camera>())
            c->prev_x_view = c->float_x_view = x, c->prev_y_view = c->float_y_view = y;
        rt::view().x = x, rt::view().y = y;
    }
    // The cast is not checked at run time, so the name passed must be that of an exit_door.
    exit_door& door(const char* name) { return *static_cast<exit_door*>(named(name)); }
    /// Everything placed in the room goes but the pieces, so that what a fight makes is all there is.
    static void empty_room()
    {
        for (auto& r : instances<monster>()) r.destroy();
        for (auto& r : instances<monster_appear>()) r.destroy();
    }
    /// Every monster that stands is cut down; what each marker kind sent, counted by its class.
    std::map<std::string, int> sent;
    // Ids already counted: a marker stands for many steps but must add to the tally once.
    std::set<rt::Id> seen;
    // The default takes in every non-negative coordinate. A test that leaves the rest of the room
    // populated narrows it to its own area.
    world::Bounds counted{0, 1e9, 0, 1e9}; // where the markers counted stand
    // Counts, strikes, then advances. Counting comes before the step because a marker can be gone
    // after it, and whatever appears during the step is seen by the next call.
    void fight_step()
    {
        rt::each<monster_appear>([&](monster_appear& m) {
            const bool inside = m.x >= counted.l && m.x <= counted.r && m.y >= counted.top && m.y <= counted.bot;
            if (inside && seen.insert(m.id()).second) ++sent[m.cls().name()];
        });
        for (auto& r : instances<monster>())
            if (monster* m = r.get(); m && m->hp > 0 && m->moving) m->deliver(1000, breakable::plain);
        steps(1);
    }
};

TEST_F(Street1Events, TheStreetAmbushWakesItsMarkersAfterALingerAndThenOpensTheCellarDoor)
{
    auto* ambush = rt::first<street1_street_ambush>();
    ASSERT_NE(ambush, nullptr);
    const rt::Box a = ambush->area();
    // Picked by position before anything wakes, with the edges of the area included, so the test
    // watches only the markers this ambush is answerable for.
    std::vector<rt::Ref<monster_appear>> markers;
    rt::each<monster_appear>([&](monster_appear& m) {
        if (m.x >= a.left && m.x <= a.right && m.y >= a.top && m.y <= a.bottom) markers.emplace_back(&m);
    });
    ASSERT_GE(markers.size(), 5u);
    views(area::main_street);
    // A cultist the hero leaves alive in the area: the markers wake all the same after 81 checks.
    auto* stay = rt::create<cultist1>(a.left + 20, a.bottom - 17, rt::find_layer("Monsters"));
    put_hero(ambush->x + 40, a.bottom);
    int woke_at = -1;
    for (int t = 1; t < 500 && woke_at < 0; ++t) {
        steps(1);
        // Both are written back after every step: if he walked out or died, the area would be
        // empty and the wait would no longer be the one measured.
        stay->x = a.left + 20, stay->hp = stay->hp_max; // keep him there and alive
        for (auto& m : markers)
            if (m.get() && m.get()->timers[monster_appear::wake].running()) woke_at = t;
    }
    // 81 checks at five steps apiece come to 405, and a wake from step 403 to 407 passes. If
    // nothing wakes within the loop, woke_at is still -1 and fails here too.
    EXPECT_NEAR(woke_at, 405, 2);
    EXPECT_FALSE(door("street1_door8_1").active);
    stay->destroy();
    for (int t = 0; t < 900; ++t) fight_step();
    EXPECT_TRUE(door("street1_door8_1").active) << "open once the area is empty";
    EXPECT_FALSE(rt::exists<street1_street_ambush>());
}

TEST_F(Street1Events, TheBackRoomStartsAgainWithItsCountKeptIfTheHeroLeavesBeforeItWakes)
{
    auto* ambush = rt::first<street1_back_room_ambush>();
    ASSERT_NE(ambush, nullptr);
    views(area::back_room);
    const rt::Box b = ambush->box();
    auto* stay = rt::create<cultist1>(b.left + 200, b.bottom - 17, rt::find_layer("Monsters"));
    put_hero(b.left + 150, b.bottom);
    for (int t = 0; t < 60; ++t) steps(1), stay->hp = stay->hp_max;
    // Within this test the name means the ambush's count, not the fixture's bounds, which
    // fight_step goes on reading.
    const int counted = ambush->frame;
    EXPECT_GT(counted, 5);
    put_hero(b.left - 100, b.bottom); // back out into the yard before the wave
    for (int t = 0; t < 60; ++t) steps(1), stay->hp = stay->hp_max;
    EXPECT_FALSE(ambush->armed);
    EXPECT_EQ(ambush->frame, counted) << "the check that finds him gone does not count, and the count stays";
    stay->destroy();
    put_hero(b.left + 150, b.bottom);
    // Ends as soon as the ambush is gone. The limit turns an ambush that never finishes into a
    // failure on the next line instead of an endless loop.
    for (int t = 0; t < 1200 && rt::exists<street1_back_room_ambush>(); ++t) fight_step();
    EXPECT_FALSE(rt::exists<street1_back_room_ambush>());
    EXPECT_EQ(g::view_l, area::tannery_open.l);
    // The live view is not enough: the door and the camera zone keep bounds of their own, and
    // either could bring the narrow view back if it were not widened as well.
    EXPECT_EQ(door("street1_door11_1").camera_view_l, area::tannery_open.l);
    EXPECT_EQ(static_cast<camera_change*>(named("street1_camera_change12"))->right_side, area::tannery_open.r);
}

TEST_F(Street1Events, TheMageArenaSendsItsMagesAwayFromTheHeroAndOpensTheYardSideBySide)
{
    auto* arena = rt::first<street1_mage_arena>();
    ASSERT_NE(arena, nullptr);
    // Never within 64 px of him: from either end of the yard the far side; from its middle either side.
    for (double hx : {arena->x_left + 10, arena->x_mid, arena->x_right - 10}) {
        SCOPED_TRACE(hx);
        std::set<bool> sides;
        // Repeated because the place varies from call to call: one draw could not show that both
        // sides are used from the middle.
        for (int i = 0; i < 200; ++i) {
            const double mx = arena->mage_x(hx);
            EXPECT_GE(std::abs(mx - hx), 64);
            EXPECT_GE(mx, arena->x_left);
            EXPECT_LE(mx, arena->x_right);
            sides.insert(mx > hx);
        }
        // From x_left + 10 a place 64 px to the left would be x_left - 54, outside the yard, so
        // only the right side remains; the other end mirrors it. From the middle both sides have
        // room, so both must turn up.
        EXPECT_EQ(sides.size(), hx == arena->x_mid ? 2u : 1u);
    }
    // Markers already placed in the room would otherwise be added to the exact counts below.
    empty_room();
    views(area::mage_yard);
    put_hero(arena->x + 16, arena->floor());
    // Looked up from the arena's position while the arena still exists; the pointer is used again
    // after the arena has gone.
    gate* far = arena->found<gate>(240);
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(far->active);
    const double stand_x = arena->x + 16, stand_y = arena->floor(); // the arena goes in the step that ends it
    for (int t = 0; t < 12000 && rt::exists<street1_mage_arena>(); ++t) {
        fight_step();
        put_hero(stand_x, stand_y);
    }
    EXPECT_FALSE(rt::exists<street1_mage_arena>());
    // Indexing the map gives 0 for a class that never appeared, so a kind that fails to come shows
    // up as a plain mismatch.
    EXPECT_EQ(sent["cultist_mage_appear0"], 13 + 2);
    EXPECT_EQ(sent["cheshire_appear0"], 3);
    EXPECT_EQ(sent["cultist2_appear0"], 2);
    EXPECT_EQ(sent["heretic_appear0"], 2);
    EXPECT_EQ(sent["cultist1_appear0"], 6);
    EXPECT_TRUE(far->active);
    EXPECT_EQ(g::view_r, area::mage_yard_open.r);
    EXPECT_EQ(g::view_l, area::mage_yard.l) << "the left bound given back";
    EXPECT_EQ(door("street1_door8_1").camera_view_r, area::mage_yard_open.r);
    EXPECT_EQ(static_cast<camera_change*>(named("street1_camera_change5"))->right_side, area::mage_yard_open.r);
}

TEST_F(Street1Events, TheWorshipIsWatchedThenTheChapelFillsAndAtLastOpensOnBothSides)
{
    auto* worship = rt::first<street1_worship>();
    ASSERT_NE(worship, nullptr);
    views(area::chapel);
    // The room is not emptied here, so markers elsewhere in the street have to be kept out of the
    // tally.
    counted = area::chapel;
    const double stand_x = worship->x + 8, stand_y = worship->floor(); // the event goes in the step that ends it
    put_hero(stand_x, stand_y);
    look_at(area::chapel.l + 16, area::chapel.bot - 216);
    std::vector<rt::Ref<gate>> gates = {worship->found<gate>(-176), worship->found<gate>(224)};
    ASSERT_TRUE(gates[0].get() && gates[1].get());
    steps(2);
    ASSERT_TRUE(worship->active);
    steps(1);
    int kneeling = 0;
    // A worshipper counts as kneeling while his state is 0 and the totem he refers to still
    // exists.
    rt::each<cultist>([&](cultist& c) { kneeling += c.state == 0 && c.totem.get() != nullptr; });
    EXPECT_EQ(kneeling, 6);
    EXPECT_TRUE(worship->hold.held()) << "the run's clock stands while the camera watches";
    double lowest = g::view_bot;
    // The smallest bottom bound is kept over the whole watch, since the view is back at the
    // chapel's own by the check further down and a single late look would miss the change.
    for (int t = 0; t < 600; ++t) steps(1), lowest = std::min(lowest, g::view_bot);
    EXPECT_EQ(lowest, area::altar_watch.bot);
    // The worshippers still live in the view: no heretic comes.
    for (int t = 0; t < 300; ++t) steps(1);
    EXPECT_FALSE(worship->hold.held());
    EXPECT_EQ(g::view_bot, area::chapel.bot);
    EXPECT_FALSE(rt::exists<heretic_appear0>());
    std::vector<int> rat_types;
    std::set<rt::Id> rats_seen;
    for (int t = 0; t < 20000 && rt::exists<street1_worship>(); ++t) {
        // Kinds are noted before fight_step, while the marker is still there to read. This has its
        // own set of ids because fight_step needs to find the same markers unseen in its own.
        rt::each<rat_appear1>([&](rat_appear1& r) {
            if (r.x > area::chapel.l && r.x < area::chapel.r && r.y > area::chapel.top &&
                rats_seen.insert(r.id()).second)
                rat_types.push_back(r.rat_type);
        });
        fight_step();
        put_hero(stand_x, stand_y);
    }
    EXPECT_FALSE(rt::exists<street1_worship>());
    steps(120); // the door's opening
    EXPECT_EQ(sent["heretic_appear0"], 1);
    EXPECT_EQ(sent["mutant_appear0"], 4);
    EXPECT_EQ(sent["viper_appear1"], 8);
    EXPECT_EQ(sent["wyvern_appear0"], 4);
    EXPECT_EQ(sent["rat_appear1"], 15);
    // In order of appearance: five of kind 0, then 1 and 0 in turn four times, then two of kind 2.
    // That is 5 + 8 + 2 = 15, the same number as the tally above.
    EXPECT_EQ(rat_types, (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 2}));
    EXPECT_TRUE(door("street1_door10_1").active);
    EXPECT_EQ(door("street1_door10_2").camera_view_l, area::chapel_open.l);
    EXPECT_EQ(door("street1_door10_2").camera_view_r, area::chapel_open.r);
    for (auto& g : gates) EXPECT_TRUE(g.get()->active);
    EXPECT_FALSE(rt::exists<street1_heretic_altar>()) << "the altar goes once its heretic has risen";
}

} // namespace
