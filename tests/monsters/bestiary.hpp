// The bestiary: one run over every monster kind in the bestiary's yard (room_bestiary), a row per kind.
//
// The yard, 1024 x 384: walls at x < 16 and x >= 1008; a ceiling whose underside is y 64; the ground at y 320
// from x 16 to 1008 except a pit from 704 to 768 open to the bottom; a solid shelf from 320 to 576 with its top
// at 256 and a ladder up its left side (304-320); a drop-through platform from 832 to 960 at 256.
//
// For every row the run: the kind appears from its marker (or is made where no marker exists) and is woken;
// a still hero stands at the row's spot; the run steps, calling the row's script, until every listed state has
// been seen and the hero has been hurt; paused monsters do not move; a quick-save in the attack state and a
// quick-load bring that moment back; and the hunter, the werewolf and the sorceress each kill a fresh one
// through real keys (from the row's own spot, where it gives one), which leaves its remains and pays its score.
//
// A package adds its kinds in its own file:
//
//     MK_BESTIARY_ROWS(imps,
//         {.kind = "imp", .marker = "imp_appear0", .x = 500, .y = 306, .hero_x = 420, .states = {1, 2, 5}})
#pragma once
#include "combat/monster.hpp"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace drive {
class Harness;
}
struct player_playable;

struct bestiary_run;

struct bestiary_row {
    std::string kind;        ///< the class
    std::string marker;      ///< its spawn marker; empty when only events make the kind
    double x = 0, y = 0;     ///< the marker's (or the kind's) origin in the yard
    double hero_x = 96;      ///< where the still hero stands...
    double hero_feet = 320;  ///< ...with its feet on this line
    std::vector<int> states; ///< every state the run must see before it ends
    int attack_state = 5;    ///< the state in which the quick-save is taken
    int limit = 3000;        ///< steps the run may take to see the states and hurt the hero
    std::string layer = "Monsters";
    /// Called every step of the run, to move the hero where a state needs it or to do what a level event does.
    std::function<void(bestiary_run&)> script;
    /// Called once when the kind exists, before the run (a host's parasite, a totem, a ceiling to hang from...).
    std::function<void(monster&)> prepare;
    /// Besides the kind's `corpse`, what may stand for its remains (a corpse that bursts into pieces at once).
    std::vector<std::string> remains = {"meat_gib"};
    /// Its corpse lives one step and at most leaves a stain (the hangers' splats): nothing to count afterwards.
    bool remains_are_stains = false;
    /// Where the killing heroes start, when not where the still hero stands: a kind that must stand above the
    /// still hero (to spit down at him) is met up on its own ledge.
    std::optional<double> kill_x, kill_feet;
    /// How long each hero may take to kill one.
    int kill_limit = 2400;
    /// Its front turns plain hits away (an armour plate): the heroes who shoot kill it with charged attacks.
    bool charged_kill = false;
    /// Its blow spends it (a minion that bursts on the hero): the pause and the quick-save are tried on a fresh
    /// one, made once the first has gone.
    bool spent_by_its_blow = false;
    /// For such a minion, whether it went by its own rule (burst on him, on a wall, at the end of its clock): the
    /// kill run must see it go to the hero's blow instead.
    std::function<bool(const monster&)> spent_itself;
};

/// What a row's script sees.
struct bestiary_run {
    drive::Harness& h;
    monster& kind;
    player_playable& hero;
    int step = 0;
    /// Stands the hero with its feet on `feet`, held there by nothing but the floor.
    void put_hero(double x, double feet) const;
};

std::vector<bestiary_row>& bestiary_rows();
/// How a failing row names itself.
inline void PrintTo(const bestiary_row& row, std::ostream* out) { *out << row.kind; }
bool bestiary_add(std::vector<bestiary_row> rows);

#define MK_BESTIARY_JOIN2(a, b) a##b
#define MK_BESTIARY_JOIN(a, b) MK_BESTIARY_JOIN2(a, b)
#define MK_BESTIARY_ROWS(group, ...)                                                                                   \
    [[maybe_unused]] static const bool MK_BESTIARY_JOIN(bestiary_rows_, group) =                                       \
        bestiary_add(std::vector<bestiary_row>{__VA_ARGS__})
