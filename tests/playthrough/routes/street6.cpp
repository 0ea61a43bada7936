// The way through the Screening Chamber: down into the works, lever 1 struck to open the duct, up past the west
// gate; the first grate puzzle's guards fought, its lever struck and the grates crossed as they open; past the
// east gate, the second puzzle and its crossing; on the way that takes everything, down to the serpent's bridge,
// the serpent fought, its grates crossed to the far bank's silver and back up over the gantry; then down into
// the final arena, whose pan is watched to its end and its waves and elite fought until the way on opens. The
// levers 3 with the holy sword are off this way.
#include "playthrough/mission.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/levels/street6.hpp"
#include "content/town/levels/street6_final_arena.hpp"
#include "content/town/levels/street6_grate_puzzle.hpp"
#include "content/town/sewer_gates.hpp"
#include "content/town/street_pieces.hpp"
#include "runtime/world.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace mission::routes {

using namespace route;

namespace {

template <class Puzzle> Puzzle* puzzle()
{
    Puzzle* found = nullptr;
    rt::each<Puzzle>([&](Puzzle& p) {
        if (p.cls() == rt::Class::of<Puzzle>()) found = &p;
    });
    return found;
}

/// Where he stands on a grate.
rt::Box above(const rt::Instance& g)
{
    const rt::Box b = g.box();
    return {b.left, b.top - 30, b.right, b.top};
}

/// Over the grates as they open, in their order: on to the latest open one he has a way to, until he is near
/// enough `bank` to make for it.
template <class Puzzle> Goal crossing(const std::string& name, rt::Box bank)
{
    return {name, [name, bank](pilot::Pilot& p) {
                Puzzle* puzzle_here = puzzle<Puzzle>();
                if (!puzzle_here) return false;
                for (int i = 0; i < 600 && p.hero(); ++i) {
                    // The pit's acid only sets him back: he makes for the bank from the grates near it.
                    const player* h = p.hero();
                    if (h->x > bank.left - 120 && h->y < bank.top - 24 && p.cost_to(bank, false) >= 0)
                        return p.stand(name + ": the far bank", bank);
                    const std::span<const GrateRow> rows = puzzle_here->platform;
                    street_temp_platform2* next = nullptr;
                    for (std::size_t k = rows.size(); k-- > 0 && !next;) {
                        street_temp_platform2* g = street6_grate_puzzle::grate_under(*puzzle_here, rows[k]);
                        if (!g || !g->my_platform || g->blinks > 0) continue;
                        const rt::Box on = above(*g);
                        const rt::Box hb = h->box();
                        const bool under_him =
                            hb.right > on.left && hb.left < on.right && std::abs(double(hb.bottom) - on.bottom) < 3;
                        if (under_him) break; // he stands on the latest he can reach: he waits for the next
                        if (p.cost_to(on, false) >= 0) next = g;
                    }
                    if (next) {
                        p.stand(name, above(*next));
                        continue;
                    }
                    p.step(5);
                }
                p.note_failure(name + ": no way over the grates");
                return false;
            }};
}

/// The puzzle's own lever, struck once it can be: another puzzle's may stand again behind him.
template <class Puzzle> Goal lever_of(const std::string& name)
{
    return {name, [name](pilot::Pilot& p) {
                Puzzle* puzzle_here = puzzle<Puzzle>();
                street6_lever2* lever = puzzle_here ? puzzle_here->lever.get() : nullptr;
                if (!lever) return false;
                const rt::Ref<street6_lever2> ref(lever);
                return p.strike(name, *lever, [ref] { return !ref.get(); });
            }};
}

/// The sewer gate nearest `x` stands open.
bool gate_open_at(double x)
{
    bool open = false;
    rt::each<street_sewer_gate1>([&](street_sewer_gate1& g) {
        if (std::abs(g.x - x) < 32) open = g.active;
    });
    return open;
}

/// The final arena fought until its way on opens. Its waves come from every scaffold and the trench under the floor
/// grating: whenever what is left stands on another level than his, he goes down into the trench after what is
/// in it, else up to the highest of it he has a way to, and fights on from there. Where no way reaches its own
/// tier he climbs the scaffold tiers under it, one storey at a time, the nearest first; where none reaches from
/// where he stands he goes back to the middle of the floor, from which every scaffold is a climb. What is left on
/// his own level he walks up to, standing off it on the side away from the wall (a rat pressed into a corner).
/// The sorceress makes each climb without casting on the way, as her bolt flies short of the scaffolds over her.
/// Only what is down in the arena counts: the street's ghosts over it are out of reach behind the shut doors.
Goal final_arena()
{
    static constexpr rt::Box arena{2032, 320, 2640, 704};
    static constexpr int ground = 608, middle = (arena.left + arena.right) / 2, storey = 32;
    return {"the final arena", [](pilot::Pilot& p) {
                constexpr int spell = 300, limit = 30000;
                const auto done = [] { return door_open("street_door_exit"); };
                const auto inside = [](const monster& m) {
                    return m.hp > 0 && m.x >= arena.left && m.x <= arena.right && m.y >= arena.top &&
                           m.y <= arena.bottom;
                };
                double left_before = -1; // the health of what was left as the round before began
                for (int round = 0; round < limit / spell && !done(); ++round) {
                    const player* h = p.hero();
                    if (!h) return false;
                    const double feet = h->box().bottom;
                    std::vector<rt::Box> others, level; // what is left off his level, and on it
                    double left_now = 0;
                    rt::each<monster>([&](monster& m) {
                        if (!inside(m)) return;
                        const rt::Box b = m.box();
                        (std::abs(b.bottom - feet) >= 24 ? others : level).push_back(b);
                        left_now += m.hp + 1;
                    });
                    // A whole round without a blow landing: his blows miss it from where he is (a rat at his
                    // boots on a ledge's end), so he first tries it from further off on its tier or from under it.
                    const bool unharmed = left_now == left_before;
                    left_before = left_now;
                    // What is down in a trench first, which no blow reaches through its grating; then the highest.
                    const auto order = [feet](const rt::Box& a, const rt::Box& b) {
                        const bool low_a = a.bottom > feet, low_b = b.bottom > feet;
                        return low_a != low_b ? low_a : a.bottom < b.bottom;
                    };
                    std::sort(others.begin(), others.end(), order);
                    // Beside each on its own tier; then for what is over him, each tier under it down to his.
                    std::vector<rt::Box> spots;
                    if (unharmed)
                        for (const std::vector<rt::Box>* tier : {&others, &level})
                            for (const rt::Box& b : *tier) {
                                spots.push_back({b.left - 96, b.bottom - 30, b.left - 48, b.bottom});
                                spots.push_back({b.right + 48, b.bottom - 30, b.right + 96, b.bottom});
                                spots.push_back({b.left - 96, b.bottom + storey - 30, b.right + 96, b.bottom + storey});
                            }
                    for (const rt::Box& b : others)
                        spots.push_back({b.left - 48, b.bottom - 30, b.right + 48, b.bottom});
                    for (const rt::Box& b : others)
                        for (int y = b.bottom + storey; b.bottom < feet && y < feet - 24; y += storey)
                            spots.push_back({b.left - 96, y - 30, b.right + 96, y});
                    // On his level, off the side of it nearer the middle, where his blows have room.
                    for (const rt::Box& b : level) {
                        const double dx = std::min(std::abs(b.left - h->x), std::abs(b.right - h->x));
                        if (dx < 40) continue;
                        spots.push_back(b.left + b.right < 2 * middle
                                            ? rt::Box{b.right + 8, b.bottom - 30, b.right + 40, b.bottom}
                                            : rt::Box{b.left - 40, b.bottom - 30, b.left - 8, b.bottom});
                    }
                    // A spot his box already meets (a storey over his feet, under his head) is no way up: he would
                    // stand where he is.
                    const rt::Box mine = h->box();
                    const auto reachable = std::find_if(spots.begin(), spots.end(), [&](const rt::Box& at) {
                        const bool met = at.left < mine.right && mine.left < at.right && at.top < mine.bottom &&
                                         mine.top < at.bottom;
                        return !met && p.cost_to(at, false) >= 0;
                    });
                    if (reachable != spots.end()) {
                        // The sorceress climbs without stopping to cast: from under a scaffold her bolt falls short
                        // of what her upward aim's line meets, and she would stand casting at it until the climb
                        // gave up.
                        const bool fighting = p.options().fight;
                        p.options().fight = fighting && h->pose_kind() != "sorceress";
                        p.stand("the final arena", *reachable);
                        p.options().fight = fighting;
                    } else if (!others.empty() && std::abs(h->x - middle) > 48)
                        p.stand("the final arena's middle", {middle - 48, ground - 30, middle + 48, ground});
                    p.wait_until("the final arena", done, spell);
                }
                if (done()) return true;
                std::string left; // what still stands in it, and where he is, for seeing why
                rt::each<monster>([&](monster& m) {
                    if (inside(m)) left += fmt::format(" {} at {:.0f},{:.0f};", m.cls().name(), m.x, m.y);
                });
                const player* h = p.hero();
                p.note_failure(fmt::format("the final arena did not end in time; he is at {:.0f},{:.0f}; left:{}",
                                           h ? h->x : 0, h ? h->y : 0, left));
                return false;
            }};
}

template <class Puzzle> Goal guards(const std::string& name, rt::Box arena)
{
    return fight_through(
        name,
        [] {
            Puzzle* p = puzzle<Puzzle>();
            return p && p->lever && !p->lever->invul;
        },
        arena, 12000, whole_room);
}
} // namespace

Route street6(bool everything)
{
    Route r;
    // The street's rats run in under a gunner's shot as he makes for the first door down.
    r.push_back(aim_low_underfoot("the rats at his boots", true));
    r.push_back(door("street6_door1_1"));
    r.push_back(aim_low_underfoot("back to his usual aim", false));
    r.push_back(strike("street6_lever1"));
    r.push_back(door("street6_door2_2"));
    r.push_back(stand("in the west puzzle", {2000, 194, 2060, 224}));
    r.push_back(guards<street6_grate_puzzle>("the west puzzle's guards", {1700, 0, 2180, 272}));
    r.push_back(lever_of<street6_grate_puzzle>("the west puzzle's lever"));
    r.push_back(crossing<street6_grate_puzzle>("the west crossing", {2980, 194, 3004, 224}));
    r.push_back(until(
        "the east gate open", [] { return gate_open_at(3024); }, 300));
    r.push_back(stand("in the east puzzle", {3390, 194, 3440, 224}));
    r.push_back(guards<street6_grate_puzzle_east>("the east puzzle's guards", {3100, 0, 3540, 272}));
    r.push_back(lever_of<street6_grate_puzzle_east>("the east puzzle's lever"));
    r.push_back(crossing<street6_grate_puzzle_east>("the east crossing", {4336, 194, 4420, 224}));
    if (everything) {
        r.push_back(door("street6_door4_1"));
        r.push_back(stand("on the serpent's bridge", {1220, 546, 1250, 576}));
        r.push_back(guards<street6_serpent_bridge>("the serpent", {1056, 336, 1440, 704}));
        r.push_back(lever_of<street6_serpent_bridge>("the bridge's lever"));
        r.push_back(crossing<street6_serpent_bridge>("the bridge's grates", {1776, 546, 1804, 576}));
        r.push_back(silver(27));
        r.push_back(door("street6_door4_2"));
    }
    r.push_back(door("street6_door5_1"));
    r.push_back(trigger("street6_final_arena"));
    r.push_back(until(
        "the arena shown", [] { return !rt::exists<street6_arena_pan>(); }, 3000));
    // A gunner walks up to the arena's rats under his shot.
    r.push_back(close_in_low("the arena's rats under his shot", true));
    r.push_back(aim_low_underfoot("the arena's rats at his boots", true));
    r.push_back(final_arena());
    r.push_back(close_in_low("back to his usual reach", false));
    r.push_back(aim_low_underfoot("back to his usual aim", false));
    return r;
}

} // namespace mission::routes
