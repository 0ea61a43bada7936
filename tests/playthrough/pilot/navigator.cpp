/*
 * Searches for the cheapest route by best-first search over places that are found while the search
 * runs. plan() numbers the hero's spot with node_at, takes the ways out of his exact state from
 * ways_out_of, and expands further places from rest. Both routes go through try_ways, which plays
 * the moves listed by specs() with attempt, and edges_of, which turns the successes into numbered
 * edges. reset() must come before a search, and its map must outlive the use made of it, as a
 * pointer is kept. Trials can outlast a reset; node numbers and the edges that hold them cannot.
 */
#include "navigator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>
#include <tuple>

namespace pilot {
namespace {

constexpr int flight_limit = 180; // steps: a fall longer than this leads nowhere the pilot wants
// Enters the cost of a leap in edges_of, so a walk wins over a leap that saves fewer than 10
// steps.
constexpr int leap_stop = 10;     // the stop before a leap, and the settling after it
// Matches key(), which drops the low two bits of x: four neighbouring columns at one height make
// one place.
constexpr int walk_stride = 4;    // px between the places of one floor

constexpr std::size_t kept_most = 20000; // places whose ways are kept, before they are all tried afresh
constexpr std::size_t starts_kept = 4;   // the latest places plans were made from, with their ways out

// Strict comparisons: boxes that share just an edge do not overlap, so 0 to 10 and 10 to 20 are
// apart.
bool overlaps(const rt::Box& a, const rt::Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// `into` grown to hold `b` as well.
void grow(rt::Box& into, const rt::Box& b)
{
    // An empty box is skipped, or its corners would stretch the result toward wherever they happen
    // to lie.
    if (b.empty()) return;
    into = into.empty() ? b
                        : rt::Box{std::min(into.left, b.left), std::min(into.top, b.top), std::max(into.right, b.right),
                                  std::max(into.bottom, b.bottom)};
}

/// Every rectangle asked of the map's ground from now on, added to `*reach`; none with null.
void note_reach(const TerrainMap& map, rt::Box* reach)
{
    // The fields go on writing through this pointer until it is replaced, so a caller must pass
    // null before the box it gave goes away or moves.
    for (const BoxField* f : {&map.walls, &map.platforms, &map.deadly}) f->note_reach(reach);
}

} // namespace

void Navigator::reset(const TerrainMap& map, const Moves& moves)
{
    // The ways kept go with the ground: after the read they hold for, those that asked about nothing changed stay.
    const bool same_read = map.read == read_, next_read = map.read_before == read_ && !map.all_changed;
    // The list of changes bridges one read. With read_ at 7, a map at read 8 whose read_before is
    // 7 can be patched; one at read 9 with read_before 8 cannot, and the kept ways are dropped.
    if (moves != moves_ || !(same_read || next_read)) {
        kept_.clear();
        kept_at_.clear();
    } else if (!same_read && !map.changed.empty()) {
        // The union of the changes gives a quick first refusal. It may span untouched ground
        // between two distant changes, so touched() then asks the single boxes.
        rt::Box all = map.changed.front();
        for (const rt::Box& b : map.changed)
            all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                   std::max(all.bottom, b.bottom)};
        auto touched = [&](const rt::Box& reach) {
            return overlaps(all, reach) && std::any_of(map.changed.begin(), map.changed.end(),
                                                       [&](const rt::Box& b) { return overlaps(b, reach); });
        };
        // A place's reach covers the reach of its trials, so one check can pass over the whole
        // place. A trial already stale stays so, since its place may not have been visited since
        // an earlier change.
        for (Ways& w : kept_)
            if (touched(w.reach))
                for (Trial& t : w.trials) t.stale = t.stale || touched(t.reach);
    }
    read_ = map.read;
    map_ = &map;
    moves_ = moves;
    // Edges name places by index, so nodes_, index_ and starts_ must be emptied together. Kept
    // trials survive because they store the end body, not an index.
    nodes_.clear();
    index_.clear();
    starts_.clear();
}

// Returns the number of the place, adding it if new. The first body met there fixes its x: after
// one at 101, a body at 103 on the same y gets the same number and the place stays at 101. Adding
// may move nodes_, so references into it do not survive this call.
int Navigator::node_at(const Body& b)
{
    const long long k = key(b.x, b.y);
    if (auto it = index_.find(k); it != index_.end()) return it->second;
    const int i = static_cast<int>(nodes_.size());
    Node n;
    n.x = b.x, n.y = b.y;
    nodes_.push_back(std::move(n));
    index_.emplace(k, i);
    return i;
}

bool Navigator::meets(const Goal& g, int x, int y) const
{
    return overlaps({x + moves_.left, y + moves_.top, x + moves_.right, y + moves_.bottom}, g.area);
}

// Starts a tree of tried steps and returns its index; indices are used because tried_ moves as it
// grows.
int Navigator::tried_root(const Body& b)
{
    tried_.push_back({.body = b});
    return static_cast<int>(tried_.size()) - 1;
}

// Returns the index of the step that follows `at` under keys `k`, simulating it just once and then
// finding it among the siblings.
int Navigator::tried_after(int at, Keys k)
{
    // Direction takes two bits, jump and down one each: right with jump is 2 | 4 = 6.
    const auto code = static_cast<std::uint8_t>((k.dir + 1) | k.jump << 2 | k.down << 3);
    int last = -1;
    for (int i = tried_[static_cast<std::size_t>(at)].first; i >= 0; i = tried_[static_cast<std::size_t>(i)].next) {
        if (tried_[static_cast<std::size_t>(i)].keys == code) return i;
        last = i;
    }
    const TerrainMap& map = *map_;
    Tried t{.body = tried_[static_cast<std::size_t>(at)].body, .keys = code};
    Body& b = t.body;
    // Recording begins before the step, so that both the movement's questions and the deadly check
    // below count as ground this step depends on.
    note_reach(map, &t.reach);
    b.step(map, moves_, k);
    const rt::Box box = b.box(moves_);
    // The box's right and bottom are exclusive while the query takes the last column and row,
    // hence the minus one. Leaving by the top is no death, so a leap may rise above the room.
    t.alive = !map.deadly.meets(box.left, box.top, box.right - 1, box.bottom - 1) && b.y < map.height + 48 &&
              b.x > -32 && b.x < map.width + 32;
    note_reach(map, nullptr);
    const int index = static_cast<int>(tried_.size());
    // Linked after the push, by index, because the push can move the storage.
    tried_.push_back(t);
    (last < 0 ? tried_[static_cast<std::size_t>(at)].first : tried_[static_cast<std::size_t>(last)].next) = index;
    return index;
}

bool Navigator::tried_standing(int at)
{
    Tried& t = tried_[static_cast<std::size_t>(at)];
    // Asked once per step and remembered. The question may widen the step's reach, which is why
    // attempt's standing() merges that reach again.
    if (t.standing < 0) {
        note_reach(*map_, &t.reach);
        t.standing = t.body.standing(*map_, moves_) ? 1 : 0;
        note_reach(*map_, nullptr);
    }
    return t.standing != 0;
}

// Plays one kind of move from `at`. An early return leaves ok false but keeps the reach gathered
// so far, so a failure too is tried again only when the ground it asked about changes.
Navigator::Trial Navigator::attempt(const Spec& s, int at)
{
    const TerrainMap& map = *map_;
    Trial t;
    const int x0 = tried_[static_cast<std::size_t>(at)].body.x, y0 = tried_[static_cast<std::size_t>(at)].body.y;
    // Looked up afresh at each use, since run() may add to tried_ and move the bodies.
    auto body = [&]() -> const Body& { return tried_[static_cast<std::size_t>(at)].body; };
    auto run = [&](Keys k) {
        at = tried_after(at, k);
        t.keys.push_back(k);
        t.path.emplace_back(static_cast<std::int16_t>(body().x), static_cast<std::int16_t>(body().y));
        grow(t.reach, tried_[static_cast<std::size_t>(at)].reach);
        return tried_[static_cast<std::size_t>(at)].alive;
    };
    auto standing = [&] {
        const bool on_floor = tried_standing(at);
        grow(t.reach, tried_[static_cast<std::size_t>(at)].reach);
        return on_floor;
    };
    // Flies until a landing. The floor is first asked about after the second step, so that a
    // take-off still touching the ground is not taken for one.
    auto fly = [&](auto keys_at) {
        for (int i = 0; i < flight_limit; ++i) {
            if (!run(keys_at(i))) return false;
            if (i > 0 && standing()) return true;
        }
        return false;
    };
    const auto dir = static_cast<signed char>(s.dir);

    switch (s.kind) {
    case Spec::walk: // from a place tried at a walk's speed
        t.kind = Leg::walk;
        // Up to four steps, ending sooner once 4 px are covered, with a floor demanded after each
        // so that a walk cannot slip off an edge.
        for (int i = 0; i < 4 && std::abs(body().x - x0) < walk_stride; ++i) {
            if (!run({dir, false, false}) || !standing()) return t;
        }
        // Held up by a wall: no whole pixel gained.
        if (std::abs(body().x - x0) < 1) return t;
        break;
    case Spec::walk_off: {
        t.kind = Leg::leap;
        int i = 0;
        for (; i < 24 && standing(); ++i)
            if (!run({dir, false, false})) return t;
        // Still on the floor after 24 steps: the edge is too far, and walks must first bring him
        // nearer.
        if (standing()) return t;
        if (!fly([&](int) { return Keys{s.keep_dir ? dir : static_cast<signed char>(0), false, false}; })) return t;
        break;
    }
    case Spec::jump: {
        t.kind = Leg::leap;
        if (s.run > 0) {
            for (int i = 0; std::abs(body().x - x0) < s.run; ++i) {
                if (i > 30 || !run({dir, false, false}) || !standing()) return t;
            }
        } else if (s.run < 0) {
            // Runs until the floor is gone, so the jump key goes down on the step after the first
            // one without a floor.
            for (int i = 0; standing(); ++i)
                if (i > 60 || !run({dir, false, false})) return t;
        }
        // Hold and steer count from take-off: with hold 12 and steer 6, the direction is let go
        // after steps 0 to 5 while jump stays down through step 11.
        if (!fly([&](int i) {
                const bool steer = s.steer < 0 || i < s.steer;
                return Keys{steer ? dir : static_cast<signed char>(0), i < s.hold, false};
            }))
            return t;
        break;
    }
    case Spec::drop: {
        t.kind = Leg::leap;
        const rt::Box box = body().box(moves_);
        note_reach(map, &t.reach);
        // Looks at the row just under his feet. A wall anywhere in it would stop the fall, so he
        // must rest on platforms alone.
        const bool on_a_floor = !map.walls.meets(box.left, box.bottom, box.right - 1, box.bottom) &&
                                map.platforms.meets(box.left, box.bottom, box.right - 1, box.bottom);
        note_reach(map, nullptr);
        if (!on_a_floor) return t;
        if (!fly([&](int i) { return Keys{0, i < 2, i < 2}; })) return t;
        break;
    }
    }
    Body b = body();
    if (b.x == x0 && b.y == y0) return t;
    // The end is brought to rest on a whole pixel, as expand() starts a place, so that moves can
    // be chained whatever speed he landed with.
    b.real_x = b.x, b.real_y = b.y;
    b.move_speed = b.v_move = 0;
    b.jump_extend = b.jump_length = b.jump_buffer = b.grounded_buffer = 0;
    b.air_jump = moves_.air_jump_max;
    b.jump_held = b.jump_start = false;
    t.end = b;
    t.ok = true;
    return t;
}

// The position in this list ties a kept trial to its move: trials[i] belongs to specs()[i]. The
// list is built once and must not change while trials are kept.
const std::vector<Navigator::Spec>& Navigator::specs()
{
    static const std::vector<Spec> specs = [] {
        std::vector<Spec> v;
        for (int d : {-1, 1}) {
            v.push_back({Spec::walk, d});
            v.push_back({.kind = Spec::walk_off, .dir = d, .keep_dir = true});
            v.push_back({.kind = Spec::walk_off, .dir = d, .keep_dir = false});
            for (int hold : {12, 5}) {
                v.push_back({.kind = Spec::jump, .dir = d, .run = 0, .hold = hold});
                v.push_back({.kind = Spec::jump, .dir = d, .run = 16, .hold = hold});
                v.push_back({.kind = Spec::jump, .dir = d, .run = 16, .hold = hold, .steer = 10});
            }
            v.push_back({.kind = Spec::jump, .dir = d, .run = 0, .hold = 12, .steer = 6});
            v.push_back({.kind = Spec::jump, .dir = d, .run = -1, .hold = 12});
        }
        v.push_back({.kind = Spec::jump, .dir = 0, .hold = 12});
        v.push_back({.kind = Spec::jump, .dir = 0, .hold = 5});
        v.push_back({.kind = Spec::drop});
        return v;
    }();
    return specs;
}

void Navigator::try_ways(Ways& ways, const Body& start)
{
    // The tree is good for one start on one map.
    tried_.clear();
    const int from = tried_root(start);
    Body walking = start;
    // Walks follow one another without a stop, so they are tried from running speed; the other
    // moves begin with the start's own speed.
    walking.move_speed = moves_.speed_limit + moves_.speed_delta;
    const int walk_from = tried_root(walking);
    // New trials are born stale, so a fresh Ways has the whole list tried.
    ways.trials.resize(specs().size());
    // Rebuilt from nothing, because a trial made again may ask about other ground than before.
    ways.reach = {};
    for (std::size_t i = 0; i < ways.trials.size(); ++i) {
        Trial& t = ways.trials[i];
        if (t.stale) {
            const Spec& s = specs()[i];
            t = attempt(s, s.kind == Spec::walk ? walk_from : from);
            // attempt() returns a fresh Trial, which is stale by default; without this it would be
            // repeated at each visit.
            t.stale = false;
            if (!t.ok) t.keys = {}, t.path = {};
        }
        grow(ways.reach, t.reach);
    }
}

std::vector<Navigator::Edge> Navigator::edges_of(const std::vector<Trial>& trials)
{
    std::vector<Edge> edges;
    for (const Trial& t : trials) {
        if (!t.ok) continue;
        Edge e;
        e.kind = t.kind;
        // A leap of 40 keys costs 50, a walk of 2 keys costs 2.
        e.cost = static_cast<int>(t.keys.size()) + (t.kind == Leg::leap ? leap_stop : 0);
        e.to = node_at(t.end);
        // Of two ways to the same place, the cheaper.
        auto same = std::find_if(edges.begin(), edges.end(), [&](const Edge& o) { return o.to == e.to; });
        // On a tie the move listed earlier stays. Keys and path are copied after this test,
        // sparing the losers.
        if (same != edges.end() && e.cost >= same->cost) continue;
        e.keys = t.keys;
        e.path = t.path;
        if (same == edges.end())
            edges.push_back(std::move(e));
        else
            *same = std::move(e);
    }
    return edges;
}

std::vector<Navigator::Edge> Navigator::edges_from(const Body& start)
{
    Ways ways;
    try_ways(ways, start);
    return edges_of(ways.trials);
}

// Keeps the edges for the hero's exact state and drops the oldest entry when full. The reference
// returned lasts until the next call that adds or drops one.
const std::vector<Navigator::Edge>& Navigator::ways_out_of(const Body& from)
{
    for (const StartWays& s : starts_)
        if (s.from.same_as(from)) return s.edges;
    if (starts_.size() == starts_kept) starts_.erase(starts_.begin());
    std::vector<Edge> edges = edges_from(from); // may add places
    starts_.push_back({from, std::move(edges)});
    return starts_.back().edges;
}

void Navigator::expand(int index, const Body* exact)
{
    if (nodes_[static_cast<std::size_t>(index)].expanded && !exact) return;
    Body b;
    if (exact) {
        b = *exact;
    } else {
        b.x = nodes_[static_cast<std::size_t>(index)].x, b.y = nodes_[static_cast<std::size_t>(index)].y;
        b.real_x = b.x, b.real_y = b.y;
        b.air_jump = moves_.air_jump_max;
    }
    std::vector<Edge> edges;
    if (exact) {
        edges = edges_from(b);
    } else {
        // Keyed by the full x, not by the 4 px place: after a reset the same place may be first
        // met on another column, where the trials differ.
        const long long place = key_exact(b.x, b.y);
        auto kept = kept_at_.find(place);
        if (kept == kept_at_.end()) {
            // kept_at_ holds indices into kept_, so the two are emptied together, before the new
            // index is taken.
            if (kept_.size() >= kept_most) kept_.clear(), kept_at_.clear();
            kept = kept_at_.emplace(place, static_cast<std::uint32_t>(kept_.size())).first;
            kept_.emplace_back();
        }
        Ways& ways = kept_[kept->second];
        try_ways(ways, b);
        edges = edges_of(ways.trials); // may add nodes
    }
    // Fetched after edges_of, which may have moved nodes_.
    Node& n = nodes_[static_cast<std::size_t>(index)];
    n.edges = std::move(edges);
    n.expanded = !exact;
}

// Counts distinct places reached, not successful moves, since edges_of merges those with one end.
int Navigator::ways_from(int x, int y)
{
    Body b;
    b.x = x, b.y = y, b.real_x = x, b.real_y = y, b.air_jump = moves_.air_jump_max;
    return static_cast<int>(edges_from(b).size());
}

Plan Navigator::plan(const Body& from, const Goal& goal, int limit)
{
    Plan p;
    if (!map_) return p;
    // Already there: found, with no legs, which callers read as arrival.
    if (meets(goal, from.x, from.y)) {
        p.found = true;
        return p;
    }
    constexpr int unreached = std::numeric_limits<int>::max();
    struct Reached {
        int cost = unreached, prev = -1, edge = -1;
    };
    // By place: the places are numbered from 0 as they are found, and the search finds more.
    std::vector<Reached> reached(nodes_.size());
    // Grows along with nodes_; a later call may move the entries, so a reference is used before
    // the next one.
    auto reach = [&](int node) -> Reached& {
        if (static_cast<std::size_t>(node) >= reached.size()) reached.resize(nodes_.size());
        return reached[static_cast<std::size_t>(node)];
    };
    const double cx = (goal.area.left + goal.area.right) / 2.0, half = (goal.area.right - goal.area.left) / 2.0;
    auto estimate = [&](int x) {
        // Counts sideways distance alone, at 2.25 px a step, rounded down. For a goal from 200 to
        // 220, x at 100 and moves_.right of 5: (110 - 10 - 5) / 2.25 gives 42 steps.
        return static_cast<int>(std::max(0.0, std::abs(x - cx) - half - moves_.right) / 2.25);
    };

    // The place he stands on is tried from his exact position; every other from where it was first met.
    const int start = node_at(from);
    const std::vector<Edge>& start_edges = ways_out_of(from);
    reach(start).cost = 0;
    using Entry = std::tuple<int, int, int>; // estimated total, cost so far, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(estimate(from.x), 0, start);

    // The goal is remembered as an edge, not a place, because a goal touched in flight is met
    // partway along one.
    int best = unreached, best_node = -1, best_edge = -1;
    // Edges are named by their place and number: the places' storage grows while the search goes on.
    auto edge_of = [&](int node, int i) -> const Edge& {
        const std::vector<Edge>& edges = node == start ? start_edges : nodes_[static_cast<std::size_t>(node)].edges;
        return edges[static_cast<std::size_t>(i)];
    };
    // Running into the limit still yields the best route found so far, if there is one.
    while (!open.empty() && p.explored < limit) {
        const auto [f, g, at] = open.top();
        open.pop();
        // The queue gives the lowest estimate first, so nothing left in it promises less than the
        // route in hand.
        if (f >= best) break;
        if (g > reach(at).cost) continue; // a stale entry
        ++p.explored;
        const std::vector<Edge>* edges = &start_edges;
        if (at != start) {
            expand(at);
            // Taken after expand(), which may move nodes_; the loop below adds no places, so the
            // pointer holds.
            edges = &nodes_[static_cast<std::size_t>(at)].edges;
        }
        for (std::size_t i = 0; i < edges->size(); ++i) {
            const Edge& e = (*edges)[i];
            const int cost = g + e.cost;
            bool touches =
                meets(goal, nodes_[static_cast<std::size_t>(e.to)].x, nodes_[static_cast<std::size_t>(e.to)].y);
            if (!touches && goal.in_flight)
                touches =
                    std::any_of(e.path.begin(), e.path.end(), [&](Point q) { return meets(goal, q.first, q.second); });
            // An edge that meets the goal at a new best cost is not followed further; a dearer one
            // is treated like any other edge.
            if (touches && cost < best) {
                best = cost, best_node = at, best_edge = static_cast<int>(i);
                continue;
            }
            Reached& r = reach(e.to);
            if (cost < r.cost) {
                r.cost = cost, r.prev = at, r.edge = static_cast<int>(i);
                open.emplace(cost + estimate(nodes_[static_cast<std::size_t>(e.to)].x), cost, e.to);
            }
        }
    }
    if (best == unreached) return p;

    // Back from the goal to the start.
    std::vector<const Edge*> chain{&edge_of(best_node, best_edge)};
    // Ends at the start, whose cost of 0 cannot be bettered, so its prev is not followed.
    for (int at = best_node; at != start;) {
        const Reached& r = reach(at);
        chain.push_back(&edge_of(r.prev, r.edge));
        at = r.prev;
    }
    std::reverse(chain.begin(), chain.end());
    int x = from.x, y = from.y;
    for (const Edge* e : chain) {
        Leg leg;
        leg.kind = e->kind;
        leg.from_x = x, leg.from_y = y;
        // Ends are the places' stored positions, up to 3 px from where the trial itself came down.
        leg.to_x = x = nodes_[static_cast<std::size_t>(e->to)].x;
        leg.to_y = y = nodes_[static_cast<std::size_t>(e->to)].y;
        leg.keys = e->keys;
        p.legs.push_back(std::move(leg));
    }
    p.found = true;
    p.cost = best;
    return p;
}

} // namespace pilot
