// Finds the hero's way through a room: places he can stand on, joined by walks, drops off edges and through
// floors, and jumps of every length he can make (with or without a run-up, held long or short, steered all the
// way or let go), each one tried with the hero's own movement against the terrain map. A plan is the cheapest
// chain of them, in steps, from where he stands to a place that meets the goal.
#pragma once
#include "body.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pilot {

struct Goal {
    std::string name;
    rt::Box area;           // the hero's box must meet it
    bool in_flight = false; // touching it in the air will do (a pickup); else he must stand there
};

/// One piece of a plan. A walk is steered by the pilot; a leap is played back key by key from rest.
struct Leg {
    enum Kind { walk, leap } kind = walk;
    int from_x = 0, from_y = 0, to_x = 0, to_y = 0;
    std::vector<Keys> keys;
};

struct Plan {
    bool found = false;
    int cost = 0;     // steps, with a little extra for each stop before a leap
    int explored = 0; // places looked at
    std::vector<Leg> legs;
};

class Navigator {
public:
    /// Forgets every place and way found so far, for a new map or another hero.
    void reset(const TerrainMap& map, const Moves& moves);
    Plan plan(const Body& from, const Goal& goal, int limit = 60000);
    const Moves& moves() const { return moves_; }
    /// The ways out of a place, as tried from rest there (for the tests).
    int ways_from(int x, int y);

private:
    using Point = std::pair<std::int16_t, std::int16_t>;
    struct Edge {
        int to = 0, cost = 0;
        Leg::Kind kind = Leg::walk;
        std::vector<Keys> keys;
        std::vector<Point> path; // the origins the hero passes
    };
    struct Node {
        int x = 0, y = 0;
        bool expanded = false;
        std::vector<Edge> edges;
    };
    /// One way out of a place tried, and the ground it asked about: it holds until something there changes.
    struct Trial {
        bool ok = false, stale = true;
        Leg::Kind kind = Leg::walk;
        Body end;
        std::vector<Keys> keys;
        std::vector<Point> path;
        rt::Box reach;
    };
    /// A step tried from one place: the body after it. The ways out of a place mostly begin alike (the run-up
    /// of four jumps, the first steps of a jump held long or short, the walk to an edge), so the steps tried
    /// from a place form a tree by their keys, and a step taken once is read back for every way that takes it.
    struct Tried {
        Body body;
        bool alive = true;         // clear of what kills, and not out of the room
        signed char standing = -1; // at rest on a floor; -1 until asked
        std::uint8_t keys = 0;
        int first = -1, next = -1; // the steps tried after this one, by their first and their siblings
        rt::Box reach;             // the ground the step and its standing asked about
    };
    /// Every way out of a place, one a kind of move, kept across the plans and the maps read in between: a
    /// change of the ground leaves stale only the ways that asked about it, and only those are tried again.
    struct Ways {
        rt::Box reach; // all the ways'
        std::vector<Trial> trials;
    };
    /// The ways out of the place the hero stands on, tried from his exact state: several plans in a row are
    /// made from it (a foe's place tried by a few goals, a wait between two plans).
    struct StartWays {
        Body from;
        std::vector<Edge> edges;
    };
    struct Spec {
        enum Kind { walk, walk_off, jump, drop } kind = walk;
        int dir = 0, run = 0, hold = 12, steer = -1; // run: px of run-up, -1 to the very edge; steer: steps, -1 all
        bool keep_dir = true;                        // walk_off: steer through the fall
    };

    int node_at(const Body& b);
    void expand(int index, const Body* exact = nullptr);
    static const std::vector<Spec>& specs();
    std::vector<Edge> edges_from(const Body& start);
    /// Tries again the stale ways of `ways`, all of them for new ones.
    void try_ways(Ways& ways, const Body& start);
    std::vector<Edge> edges_of(const std::vector<Trial>& trials);
    const std::vector<Edge>& ways_out_of(const Body& from);
    Trial attempt(const Spec& s, int from);
    int tried_root(const Body& b);
    int tried_after(int at, Keys k);
    bool tried_standing(int at);
    bool meets(const Goal& g, int x, int y) const;
    static long long key(int x, int y) { return (static_cast<long long>(y) << 32) ^ static_cast<unsigned>(x >> 2); }
    static long long key_exact(int x, int y) { return (static_cast<long long>(y) << 32) ^ static_cast<unsigned>(x); }

    const TerrainMap* map_ = nullptr;
    Moves moves_;
    std::vector<Node> nodes_;
    std::unordered_map<long long, int> index_;
    std::vector<Tried> tried_;                             // the steps tried from the place being expanded
    std::vector<StartWays> starts_;                        // the latest places plans were made from
    std::vector<Ways> kept_;                               // from rest at each place
    std::unordered_map<long long, std::uint32_t> kept_at_; // by the place
    std::uint64_t read_ = 0;                               // the map's read that `kept_` holds for
};

} // namespace pilot
