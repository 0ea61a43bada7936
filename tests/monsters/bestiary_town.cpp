// The bestiary's rows of the drowned town's own monsters.
#include "bestiary.hpp"

#include "content/town/creature/creature.hpp"
#include "content/town/serpent/serpent.hpp"
#include "content/town/train/train.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {
constexpr double ground = 320, shelf = 256;
bool spent_itself(const monster& m) { return static_cast<const train_minion&>(m).spent; }
} // namespace

MK_BESTIARY_ROWS(
    town,
    // The rat dawdles and bites a hero close ahead of it; with him far off, by turns, it scurries about.
    {.kind = "rat",
     .marker = "rat_appear0",
     .x = 300,
     .y = ground - 6,
     .hero_x = 360,
     .states = {0, 1, 5},
     .script =
         [](bestiary_run& r) { r.put_hero(r.kind.x + (r.step % 1200 < 600 ? 24 : 200) * r.kind.facing(), ground); }},
    // The hive digs out of the wall and breeds; its maggots are what hurt the hero standing under it.
    {.kind = "hive", .x = 300, .y = ground - 20, .hero_x = 300, .states = {3, 0, 5}, .limit = 1200},
    // The sewer wall rises at a hero close ahead of its mouth and blows its stink over him.
    {.kind = "poop_wall", .x = 300, .y = ground - 9, .hero_x = 340, .states = {3, 0, 5}, .limit = 1200},
    // The mimic stands, then dashes through a hero ahead of it in chains.
    {.kind = "mimic", .x = 260, .y = ground - 18, .hero_x = 380, .states = {3, 5}, .limit = 3000, .kill_limit = 6000},
    // The mine hovers at its height and strains at its leash toward a hero level with it, whose shell hurts
    // him on a lasting touch. Killed, it blinks and blasts: it leaves nothing behind.
    {.kind = "mine", .x = 200, .y = ground - 20, .hero_x = 240, .states = {0, 5}},
    // Away from water the tentacle waits inside the shelf and comes up through its top under a hero on it; he
    // steps aside while it lashes, so that it sinks clear of him.
    {.kind = "tentacle",
     .x = 448,
     .y = shelf + 76,
     .hero_x = 460,
     .hero_feet = shelf,
     .states = {0, 3, 5, 4},
     .script =
         [](bestiary_run& r) {
             if (r.kind.state == 5 && r.kind.state_counter > 20) r.put_hero(508, shelf);
             if (r.kind.state == 0) r.put_hero(460, shelf);
         },
     .kill_limit = 3000},
    // Out of water the serpent throws its volleys on its own cool-down; the hero steps under a falling fireball.
    {.kind = "serpent",
     .x = 200,
     .y = ground - 112,
     .hero_x = 240,
     .states = {0, 5},
     .script =
         [](bestiary_run& r) {
             if (r.kind.state != 5) return;
             rt::each<serpent_fireball>([&](serpent_fireball& f) {
                 if (f.v_move > 0) r.put_hero(std::clamp(f.x, 40.0, 300.0), ground);
             });
         },
     .kill_limit = 6000},
    // The creature stands in its arena's middle: it dashes through the still hero, turns with its ground slash,
    // cuts its combos and, scratched once already, leaps out into the leaves, which hand it back over him.
    {.kind = "creature",
     .x = 192,
     .y = ground - 32,
     .hero_x = 120,
     .states = {creature::idle, creature::dash, creature::turn_slash, creature::combo_low, creature::leap_out,
                creature::hidden},
     .limit = 4000,
     .prepare = [](monster& m) { m.hp = m.hp_max - 1; },
     .remains = {"creature_corpse"},
     .kill_limit = 9000},
    // The train's minions burst on the hero they touch. The eyeball drops from its mouth, bounces on the floor
    // and hops on; the hero stands in its hop.
    {.kind = "train_eyeball",
     .x = 300,
     .y = ground - 60,
     .hero_x = 360,
     .states = {train_eyeball::appearing, train_eyeball::flight, train_eyeball::floor_hop},
     .attack_state = train_eyeball::flight,
     .script =
         [](bestiary_run& r) {
             if (r.kind.state == train_eyeball::floor_hop) r.put_hero(r.kind.x, ground);
         },
     .spent_by_its_blow = true,
     .spent_itself = spent_itself},
    // The cell drifts to a stop and dashes off; the hero steps into its dash.
    {.kind = "train_cell",
     .x = 200,
     .y = ground - 24,
     .hero_x = 300,
     .states = {train_cell::appearing, train_cell::drift, train_cell::dash},
     .attack_state = train_cell::dash,
     .script =
         [](bestiary_run& r) {
             if (r.kind.state == train_cell::dash) r.put_hero(r.kind.x, ground);
         },
     .spent_by_its_blow = true,
     .spent_itself = spent_itself},
    // The acid blob falls, sticks where it lands and bursts over a hero beside it.
    {.kind = "train_blob",
     .x = 300,
     .y = ground - 60,
     .hero_x = 320,
     .states = {train_blob::falling, train_blob::stuck, train_blob::bursting},
     .attack_state = train_blob::stuck,
     .spent_by_its_blow = true,
     .spent_itself = spent_itself});
