// A route is the short list of goals that takes the pilot through one room: the doors and lifts to use, the
// silver spots and chests to take, the levers to throw, a place to stand on, the end of a fight to wait for.
// The pilot finds its own way between them.
#pragma once
#include "pilot.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace route {

struct Goal {
    std::string name;
    std::function<bool(pilot::Pilot&)> reach;
    bool passage = false; // through a door, a lift or an exit: he leaves the part of the room he is in
    // A part of the room off the way on: a run that hunts everything goes there for what keeps it.
    std::optional<rt::Box> ground;
    // Where the hunt on a ground, or before a passage, keeps to: a part of the room a drop, or a gate that
    // shuts behind him, would leave for good.
    std::optional<rt::Box> ground_within;
};
using Route = std::vector<Goal>;

/// Through a door, a lift or a walk-in exit, by the class its level table made for it.
Goal door(const std::string& class_name);
/// The silver spot of that number.
Goal silver(int spot);
/// The item chest of that number: broken open, then its find taken.
Goal chest(int spot);
/// Every gold piece he can get to from where he stands, the nearest first; a piece he finds no way to, or
/// makes no headway toward, is left; with `within`, only the pieces that lie in it.
Goal gold(const std::string& name, std::optional<rt::Box> within = {});
/// Any breakable thing of the class, struck until no instance of it is left (a lever, a prop that holds a gate).
Goal strike(const std::string& class_name);
/// A collectible of the class, touched.
Goal take(const std::string& class_name);
/// Into the box of the first instance of the class (a trigger that starts a fight or a scene); nothing when it
/// has already gone.
Goal trigger(const std::string& class_name);
/// Standing somewhere on the floor of that box.
Goal stand(const std::string& name, const rt::Box& area);
/// Until `done`, fighting all the while; at most `limit` steps.
Goal until(const std::string& name, std::function<bool()> done, int limit = 7200);

/// Until `done`, fighting the boss of that class above all else that comes into reach: behind the room's
/// things, up in the air or out of reach on his seat between phases, he is the one to go back to. What of the
/// classes `leap_over` runs along the floor at the hero (his shock waves) is leapt over.
Goal boss(const std::string& name, const std::string& class_name, std::function<bool()> done,
          std::vector<std::string> leap_over = {}, int limit = 36000);

/// From here on (or no longer) a gunner walks up to a foe on his floor lower than his shot's line for the butt
/// (a rat, a small slime), rather than fire over it from where he stands.
Goal close_in_low(const std::string& name, bool on);
/// From here on (or no longer) a gunner aims low at a small foe pressed unharmed against his boots.
Goal aim_low_underfoot(const std::string& name, bool on);
/// From here on (or no longer) two foes at his boots that take turns as his target count as one to aim low at.
Goal underfoot_in_turns(const std::string& name, bool on);

/// Fights until no monster is left within a screen of the hero (before an arena, say, so that nothing is
/// walled out of it).
Goal clear(const std::string& name, int limit = 3600);

/// Every monster he can get to within a screen or two, hunted down, the nearest first; one he finds no way to,
/// or does not bring down in a while, is left; with `within`, only those that stand in it.
Goal sweep(const std::string& name, std::optional<rt::Box> within = {});

/// A part of the room off the way on, where a run that hunts everything stands on `area`, brings down what
/// keeps it and gathers its gold; other runs pass it by. With `within`, the hunt keeps to that part of the room
/// (a chase from it that dropped him off a ledge would leave the grounds after it out of reach).
Goal hunting_ground(const std::string& name, const rt::Box& area, std::optional<rt::Box> within = {});

/// The route with the gold gathered and the monsters hunted down wherever he is about to leave a part of the
/// room, and on its hunting grounds.
Route with_gold(Route route);

/// Plays the goals in order; false at the first that fails (the pilot's failure says why).
bool play(pilot::Pilot& p, const Route& route);

} // namespace route
