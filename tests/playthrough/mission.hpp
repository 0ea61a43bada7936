// Mission 1 as the pilot plays it: the route of each of its rooms, and the run from room to room until the
// victory screen.
#pragma once
#include "pilot/route.hpp"

#include "runtime/instance.hpp"

#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

struct hive;

namespace mission {

/// Mission `number`'s rooms in the order a run meets them: its table's, less the rooms aside of the way.
std::vector<std::string> walked_rooms(int number);
/// The Burial Grounds' rooms along the way a run takes while the warlock is still locked: his prison, aside of
/// the way in the table, lies on the way into the sepulcher.
std::vector<std::string> burial_rooms();

using Routes = std::map<std::string, route::Route>;
/// The rows that have a way through; a room whose route is still empty is left out, so that a run that reaches it
/// stops there and says so.
Routes ways_through(std::initializer_list<std::pair<const char*, route::Route>> rows);

/// The way through each room. `everything` takes every silver spot, chest and collectible on the way and
/// beats the elite Frankenstein; without it the route goes straight on.
Routes mansion(bool everything);
/// The Contamination Area's rooms, each with its way through.
Routes toxic(bool everything);
/// The Burial Grounds' rooms that have a way through.
Routes burial(bool everything);
/// The Ghost Town's rooms that have a way through.
Routes town(bool everything);

/// The routes of the single rooms, one file each under routes/. An empty route is a room the pilot has no
/// way through yet.
namespace routes {
route::Route mansion1(bool everything);
route::Route mansion2(bool everything);
route::Route frank_intro(bool everything);
route::Route frank(bool everything);
route::Route frank_elite(bool everything);
route::Route mansion3(bool everything);
route::Route mansion4(bool everything);
route::Route scientist_intro(bool everything);
route::Route scientist(bool everything);
/// The Contamination Area's rooms.
route::Route toxic1(bool everything);
route::Route toxic2(bool everything);
route::Route slime_xl(bool everything);
route::Route kraken();
/// The waterway before the kraken, to the walk-out.
route::Route kraken_intro();
/// The Ghost Town's first street.
route::Route street1(bool everything);
/// The ghost train's car, fought until its way out opens, and out through it to the station below.
route::Route train();
/// The station out of time: up to its old platform, where the train pulls in and takes the hero into its car.
route::Route train_intro();
/// A while into the train's fight: its face out of a door and struck.
route::Goal train_face_hurt();
/// The creature's park, plain or `enhanced`: the creature fought until it is gone, the enhanced one's soul
/// taken, and the hero at the way out once its fog has gone.
route::Route creature(bool enhanced);
/// The park before the creature, through its gates to the way out the creature's glimpse opens.
route::Route creature_intro(bool everything = false);
/// The park with the four ghost lamps carried: into the rose garden, each lamp lit, and through the hidden way
/// the fourth one opens.
route::Route creature_intro_lamps();
/// The creature fought until `done`.
route::Goal creature_fight(std::function<bool()> done);
/// A while into the creature's fight: come out of its leaves and hurt.
route::Goal creature_hurt();
/// The Ghost Town's rooms.
route::Route street2(bool everything);
route::Route street3(bool everything);
/// The Subway Tunnel: down each refuge as the ghost train comes, the gorgon platform, the deep halls, the great hall.
route::Route street4(bool everything);
route::Route street5(bool everything);
/// The Screening Chamber from its start through its final arena; with `everything` by the serpent's bridge to
/// the far bank's silver.
route::Route street6(bool everything);
route::Route toxic3(bool everything);
route::Route toxic4(bool everything);
route::Route meta_intro(bool everything);
route::Route meta(bool everything);
/// The Burial Grounds' rooms.
route::Route graveyard1(bool everything);
route::Route graveyard2(bool everything);
route::Route graveyard3(bool everything);
/// The sepulcher from the mission's first start, in its deep crypt.
route::Route graveyard3_from_start1();
route::Route baphometh_intro(bool everything);
/// The catacombs without a Ritual Candle: the ghost woken and run from.
route::Route baphometh_intro_chased();
route::Route baphometh(bool everything);
route::Route baphometh_elite(bool everything);
route::Route graveyard4(bool everything);
route::Route graveyard6(bool everything);
route::Route bone_hands(bool everything);
route::Route warlock_unlock(bool everything);
route::Route bone_dragon_intro(bool everything);
route::Route bone_dragon(bool everything);
route::Route graveyard5(bool everything);
/// The flooded crypt from the mission's second start, in its first hall.
route::Route graveyard5_from_start2(bool everything);

/// A while into a boss fight: in a generator room its fight begun and the first dynamo struck down; in the
/// laboratory the scientist come and hurt, at least `steps` steps after the goal began.
route::Goal first_dynamo();
route::Goal scientist_hurt(int steps = 900);
/// A while into the works' boss fights: in the vat hall the levers thrown, the tank burst and Meiosis struck
/// down by a tenth; in the growth's arena the face brought down once.
route::Goal meiosis_hurt();
route::Goal growth_bared();
/// A while into the Burial Grounds' boss fights: the Overseer struck down by a tenth; the Death Grips' fight
/// begun and one hand broken; the bone dragon's head struck down by a tenth.
route::Goal overseer_hurt();
route::Goal death_grips_hurt();
route::Goal bone_dragon_hurt();

/// How far over or under an arena the hero goes after what is left: a storey, for what stands a screen or more
/// away is on another floor, which he would leave the fight for with no way back; or the whole room, for the
/// arenas that count every monster in it.
constexpr double storey = 216;
constexpr double whole_room = std::numeric_limits<double>::infinity();
/// An arena fought to its end from its floors: whenever what is left stands on a catwalk above the hero, or
/// down in a sump below him, he goes to its level and fights on from there. `arena` is the stretch whose
/// monsters count.
route::Goal fight_through(const std::string& name, std::function<bool()> done, const rt::Box& arena, int limit = 12000,
                          double reach = storey);

/// An arena fought in spells; between them each hive hanging over its floor is gone up to and struck, or its
/// brood would keep him busy on his own level for good.
route::Goal with_hives(const std::string& name, std::function<bool()> over, rt::Box arena, double reach = storey);
/// What a hero does to bring down one hive of a hive fight, for as long as it stands.
using AtHive = std::function<void(pilot::Pilot&, const rt::Ref<hive>&)>;
/// The rounds of a hive fight: up to `rounds` times, `between` and then `at_hive` for each hive alive in `arena`,
/// until `over`. `with_hives` is one, with the hives struck where they hang.
route::Goal hive_rounds(const std::string& name, std::function<bool()> over, rt::Box arena, route::Goal between,
                        int rounds, AtHive at_hive);

/// Blows in the cracked wall over a door: the drum nearest it is struck until its fuse burns, then he stands
/// clear of the blast on `shelter` until the door behind the crack can be used.
route::Goal blow_crack(const char* door_class, const rt::Box& shelter);

/// The door of that class stands open (the fight that held it is over) and has finished opening.
bool door_open(const char* name);
/// Nothing alive stands in `area`.
bool none_standing(const rt::Box& area);
/// Waits where he stands until nothing alive stands in `area`, `limit` steps at most: a stretch's dead laid
/// before he goes on.
inline route::Goal laid(const std::string& name, const rt::Box& area, int limit)
{
    return route::until(
        name, [area] { return none_standing(area); }, limit);
}
/// A door taken as a step within the part of the room he is in: no hunt or gathering before it.
inline route::Goal within(route::Goal door)
{
    door.passage = false;
    return door;
}
/// Each charge slot of the kind (a battery socket, a ghost candle) that still offers its Up, stood at and used.
bool use_slots(pilot::Pilot& p, const std::string& what, rt::Class kind);
} // namespace routes

/// The rooms of the mission the game does not hold yet.
std::vector<std::string> missing_rooms();

/// What a run does once in each room it meets, at the first moment that suits it: before each goal of the
/// room's route, from its arrival on, `ready` is asked until it says yes; then `act` runs (a death and a
/// restart, say), and the room's route is played again from its first goal when the run is still in the room.
/// False from `act` stops the run.
struct Interlude {
    std::function<bool(pilot::Pilot&, const std::string& room)> ready;
    std::function<bool(pilot::Pilot&, const std::string& room)> act;
};

/// A quick-load in each boss fight: once `ready` says the boss is there to fight, `into` (the room's goal a while
/// into the fight) is played, the game quick-loaded, and the fight as `state` tells it expected back as it was
/// when it began. `loads` collects the rooms where that was done.
Interlude quick_load_in_fights(std::function<bool(pilot::Pilot&, const std::string& room)> ready,
                               std::function<route::Goal(const std::string& room)> into,
                               std::function<std::string()> state, std::vector<std::string>& loads);

/// Plays room after room by their routes until the room `last` (the victory screen) is reached. `visited`
/// collects the rooms in the order they were entered.
bool play(pilot::Pilot& p, const Routes& routes, const std::string& last = "room_victory",
          std::vector<std::string>* visited = nullptr, const Interlude& interlude = {});

} // namespace mission
