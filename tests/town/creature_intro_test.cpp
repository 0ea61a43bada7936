// The park before the creature's bandstand through the driver: its gates and where they lead, the leaf pile that
// finds the fogged gate, the gates that trade places, the balloon put back, the glimpse that opens the way to
// the fight, and the ghost lamps' ritual that opens the hidden way to the elite's park.
#include "combat/player.hpp"
#include "content/town/creature/creature.hpp"
#include "content/town/levels/creature_intro.hpp"
#include "content/town/park_pieces.hpp"
#include "core/globals.hpp"
#include "level_yard.hpp"
#include "rooms/room_creature_intro.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <set>
#include <string>
#include <vector>

namespace {
namespace area = rooms::room_creature_intro;
// Heights of the hero's feet on the three floors; y grows downward, so the top floor has the
// smallest.
constexpr double top_floor = 208, mid_floor = 448, low_floor = 704;

class CreatureIntro : public fixture::RoomYard {
public:
    void TearDown() override
    {
        // The carried charges are globals that outlive the room, so they are cleared here or the
        // next test would start with them.
        for (int i = 0; i < park_lamp_ritual::lamps; ++i) g::item_active[park_lamp_ritual::first_lamp + i] = 0;
        RoomYard::TearDown();
    }
    void enter_with_lamps(int lamps)
    {
        // Writes all the slots and not just the filled ones, so a smaller count after a larger one
        // leaves nothing over: 1 gives 1, 0, 0, 0. Done before entering, so the room starts with
        // them in place.
        for (int i = 0; i < park_lamp_ritual::lamps; ++i)
            g::item_active[park_lamp_ritual::first_lamp + i] = i < lamps ? 1 : 0;
        enter("room_creature_intro");
    }
    /// Stands the hero in a garden with the view of its gate, as going through that gate would.
    void put_in(const world::Bounds& garden, double x, double feet)
    {
        // The view's limits are those of one garden. Moving the hero alone would leave the view
        // bound to the garden he came from.
        g::view_top = garden.top, g::view_bot = garden.bot, g::view_l = garden.l, g::view_r = garden.r;
        put_hero(x, feet);
        steps(30);
    }
    exit_door* door(const char* row, double near_x, double near_y)
    {
        // The cast is unchecked, so row must name a kind of exit_door. The point matters where
        // several doors of that class stand in the room.
        return static_cast<exit_door*>(rt::world().nearest(rt::Class::find(row), near_x, near_y));
    }
    /// Up at a lamp socket; whether it took a charge and lit.
    bool light(street_ghost_lamp& lamp)
    {
        put_hero(lamp.x, mid_floor);
        steps(2);
        h.hold("up");
        // A lamp that takes the charge turns inactive and ends the wait early; without a charge
        // the 30 steps run out and the lamp stays dark.
        until([&] { return !lamp.active; }, 30);
        h.release("up");
        steps(12);
        // Judged by the picture and not by the active flag, so the lamp must really show its
        // light.
        return lamp.image > 0;
    }
};

TEST_F(CreatureIntro, EveryGateLeadsOntoAFloorInItsGardenAndOnlyTheFoggedWaysStartShut)
{
    enter_with_lamps(0);
    EXPECT_EQ(check_arrivals(), 6);
    // The comparison below works both ways: these three must be shut, and a door of any other
    // class must be open.
    const std::set<std::string> shut = {"streetc_door2", "creature_intro_door_exit", "door_exit1"};
    rt::each<exit_door>([&](exit_door& d) {
        SCOPED_TRACE(d.cls().name());
        EXPECT_EQ(d.active, !shut.contains(d.cls().name()));
    });
    EXPECT_FALSE(rt::layer_data(rt::find_layer("Fog_Tiles_2"))->visible);
}

TEST_F(CreatureIntro, TheLeafPileWaitsForTheHeroToPassThenFindsGateTwoAndItsFogLifts)
{
    enter_with_lamps(0);
    auto* guide = rt::first<park_leaf_guide>();
    ASSERT_NE(guide, nullptr);
    exit_door* gate2 = door("streetc_door2", 0, mid_floor);
    const rt::Box zone = guide->box();
    // Just inside the box's left edge, so that he can later leave it on the far side.
    put_hero(zone.left + 8, mid_floor);
    steps(2);
    auto* pile = rt::first<leaf_shuffler>();
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->dest_x, guide->x - 80) << "it first shies away west";
    EXPECT_EQ(pile->y, mid_floor) << "on the garden's floor";
    // Lets the first move end before the 40 further steps, so the unchanged goal shows waiting and
    // not a move still under way.
    until([&] { return !pile->active; }, 200);
    steps(40);
    EXPECT_EQ(pile->dest_x, guide->x - 80) << "it waits while the hero is still in the box";
    put_hero(zone.right + 16, mid_floor);
    steps(12);
    // The new goal is given as soon as he has left the box, but the pile lies still for another 50
    // steps before it sets off; the two checks below hold these apart.
    EXPECT_GT(pile->dest_x, zone.right) << "sent on to the gate";
    const double rest = pile->x;
    steps(50);
    EXPECT_EQ(pile->x, rest) << "after its full pause";
    // The gate starts shut under its fog, so its turning active marks the pile's arrival and the
    // lifting together.
    until([&] { return gate2->active; }, 400);
    EXPECT_TRUE(gate2->active) << "the fog lifted and the gate works";
    EXPECT_FALSE(rt::exists<park_leaf_guide>());
    EXPECT_FALSE(rt::exists<leaf_shuffler>());
}

TEST_F(CreatureIntro, GatesThreeAndFourMayTradePlacesButKeepWhereTheyLeadAndThePileEndsAtThree)
{
    std::set<double> door3_xs;
    // The swap is left to chance, so visits repeat until both placings have been seen. With even
    // odds, twelve alike would come about once in 2048 runs.
    for (int run = 0; run < 12 && door3_xs.size() < 2; ++run) {
        enter_with_lamps(0);
        exit_door* d3 = door("streetc_door3", 1000, mid_floor);
        exit_door* d4 = door("streetc_door4", 1000, mid_floor);
        // Noted before the hero touches the swap, as the places to compare with.
        const double at3 = d3->x, at4 = d4->x;
        auto* swap = rt::first<park_door_swap>();
        put_in(area::rose_garden, swap->x + 8, mid_floor);
        EXPECT_TRUE(d3->x == at3 || d3->x == at4);
        // Together with the line above this rules out both gates ending in one place: if gate 3
        // moved, gate 4 must have moved too.
        EXPECT_EQ(d3->x == at3, d4->x == at4) << "they swap both or neither";
        door3_xs.insert(d3->x);
        // The destination belongs to the gate and not to the spot, so 144 and 912 hold whichever
        // way they stand.
        EXPECT_EQ(d3->dest_x, 144) << "gate 3 still leads to the south lawn";
        EXPECT_EQ(d4->dest_x, 912);
        const double placed = d3->x;
        // One step away and one back make a new touch; were the choice made again, the gate could
        // move under the hero.
        put_hero(swap->x + 80, mid_floor); // and touches it again: no second swap
        steps(1);
        put_hero(swap->x + 8, mid_floor);
        steps(1);
        EXPECT_EQ(d3->x, placed);
        until([&] { return !rt::exists<park_door_swap>(); }, 900);
        ASSERT_FALSE(rt::exists<park_door_swap>());
    }
    EXPECT_EQ(door3_xs.size(), 2u) << "in a dozen visits the gates stood both ways";
}

TEST_F(CreatureIntro, TheBalloonIsPutBackOncePerVisitToItsBox)
{
    enter_with_lamps(0);
    auto* balloon = rt::first<street_balloon>();
    auto* reset = rt::first<park_balloon_reset>();
    ASSERT_NE(balloon, nullptr);
    ASSERT_NE(reset, nullptr);
    const double x0 = balloon->xstart, y0 = balloon->ystart;
    // Pushed 60 px off its starting place, so that a return to it can be told from never having
    // moved.
    balloon->x = x0 + 60;
    put_hero(reset->x + 8, top_floor);
    steps(2);
    EXPECT_EQ(balloon->x, x0);
    EXPECT_EQ(balloon->y, y0);
    // Moved away a second time with the hero still at the box: the reset has been spent and must
    // leave the balloon alone.
    balloon->x = x0 + 60;
    steps(2);
    EXPECT_EQ(balloon->x, x0 + 60) << "not again while the box stays in view";
    put_hero(1500, top_floor); // the box goes out of view
    // The flag clears once the box is out of view, which takes a while as the view follows the
    // hero. Going back sooner would not count as a new visit.
    until([&] { return !reset->reset; }, 300);
    put_hero(reset->x + 8, top_floor);
    until([&] { return balloon->x == x0; }, 300);
    EXPECT_EQ(balloon->x, x0) << "and again on the next visit";
}

TEST_F(CreatureIntro, TheGlimpseOpensTheWayToTheFightAndNothingElseDoes)
{
    enter_with_lamps(0);
    auto* peek = rt::first<creature_peek>();
    ASSERT_NE(peek, nullptr);
    exit_door* way = door("creature_intro_door_exit", peek->x, peek->y);
    EXPECT_EQ(way->destination_room(), rt::Room::find("room_creature"));
    // Found by touch, so the fog checked is the one lying over this very door.
    const auto fog = rt::world().all_touching(*way, rt::Class::of<street_fog_door>());
    ASSERT_EQ(fog.size(), 1u) << "the way out waits under its fog";
    // With the next check this fixes both heights: the lawn is at 704, so the glimpse sits at 672
    // and the fog at 704.
    EXPECT_EQ(peek->y, fog[0]->y - 32) << "the glimpse clears the fog 32 px below it";
    EXPECT_EQ(peek->y + 32, low_floor) << "it crouches on the lawn, not above it";
    put_in(area::bandstand_lawn, 1536, low_floor); // where gate 5 brings him
    // Long enough that a glimpse set off by mere sight would have opened the way.
    steps(200);
    EXPECT_FALSE(way->active) << "seen from the gate the creature only peers";
    h.hold("right"); // he walks up to it over the lawn and stops within its reach
    // He is let go 80 px short of the glimpse; the bound of 88 below gives 8 px of slack while he
    // comes to rest on the ground.
    until([&] { return hero()->x > peek->x - 80; }, 200);
    h.release("right");
    steps(20);
    EXPECT_NE(hero()->grounded, player::in_air);
    EXPECT_GT(hero()->x, peek->x - 88);
    EXPECT_LT(hero()->x, peek->x);
    until([&] { return way->active; }, 400);
    EXPECT_TRUE(way->active) << "stood near, it ducks away and the fog over the way lifts";
}

TEST_F(CreatureIntro, OnlyAllFourLampsLitCompleteTheRitual)
{
    struct Case {
        int carried;
        int lit; // sockets that take a charge
        bool done;
    };
    // Three of four is the case that matters most: one charge short must change nothing at all.
    // The number of sockets lit follows the number carried.
    for (const Case k : {Case{0, 0, false}, Case{1, 1, false}, Case{3, 3, false}, Case{4, 4, true}}) {
        SCOPED_TRACE(k.carried);
        enter_with_lamps(k.carried);
        std::vector<street_ghost_lamp*> lamps;
        rt::each<street_ghost_lamp>([&](street_ghost_lamp& l) { lamps.push_back(&l); });
        ASSERT_EQ(lamps.size(), 4u);
        int lit = 0;
        // All four sockets are tried even with fewer charges, so with three carried the last
        // attempt fails and lit stays at 3.
        for (street_ghost_lamp* l : lamps) lit += light(*l) ? 1 : 0;
        steps(60);
        EXPECT_EQ(lit, k.lit);
        exit_door* hidden = rt::first<door_exit1>();
        ASSERT_NE(hidden, nullptr);
        EXPECT_EQ(hidden->destination_room(), rt::Room::find("room_creature_elite"));
        EXPECT_EQ(hidden->active, k.done);
        EXPECT_EQ(rt::exists<park_red_tint>(), k.done);
        // The ritual removes itself on completion, while an unfinished one stays in the room.
        EXPECT_EQ(rt::exists<park_lamp_ritual>(), !k.done);
        EXPECT_EQ(rt::layer_data(rt::find_layer("Fog_Tiles_2"))->visible, k.done);
        // Completing the ritual also shuts gates three and four, which were open on entering, as
        // it opens the hidden way.
        EXPECT_EQ(door("streetc_door3", 1000, mid_floor)->active, !k.done);
        EXPECT_EQ(door("streetc_door4", 1000, mid_floor)->active, !k.done);
        EXPECT_EQ(rt::world().all_touching(*hidden, rt::Class::of<street_fog_door>()).empty(), k.done)
            << "the fog over the hidden way is gone";
    }
}

} // namespace
