// The fiend, the lich, the heretic and the necromancer in the bestiary's run. The floating casters hover at a
// height a hero on the ground can reach without jumping, as they do over the low floors of the levels.
#include "bestiary.hpp"

#include "combat/player_playable.hpp"
#include "drive/harness.hpp"
#include "monsters/heretic/heretic_shots.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {

/// Has the kind been seen in the state since the run began?
struct states_seen {
    bool seen[10] = {};
    void look(const bestiary_run& r)
    {
        if (r.step <= 1) std::fill(std::begin(seen), std::end(seen), false);
        if (r.kind.state >= 0 && r.kind.state < 10) seen[r.kind.state] = true;
    }
};

/// Stands the hero `d` px from the kind along its facing, on the ground left of the pit.
void hero_ahead(bestiary_run& r, double d) { r.put_hero(std::clamp(r.kind.x + d * r.kind.facing(), 40.0, 680.0), 320); }

} // namespace

MK_BESTIARY_ROWS(casters,
                 // It prowls toward the hero, throws at him from afar, bites him up close, turns at the walls
                 // and blinks beside him.
                 bestiary_row{.kind = "fiend",
                              .marker = "fiend_appear0",
                              .x = 260,
                              .y = 304,
                              .hero_x = 400,
                              .states = {1, 2, 5, 6, 9},
                              .script =
                                  [](bestiary_run& r) {
                                      static states_seen s;
                                      s.look(r);
                                      if (r.kind.x < 0) return; // carried by its fire
                                      if (r.step == 1) hero_ahead(r, 90);
                                      if (s.seen[5] && !s.seen[6] && r.step % 50 == 0) hero_ahead(r, 18);
                                      // Then up on the shelf, so that it blinks up beside him; then down behind it, so
                                      // that it walks off along the shelf and turns at the ledge.
                                      if (s.seen[6] && !s.seen[9] && r.step % 100 == 0) r.put_hero(448, 256);
                                      if (s.seen[9] && !s.seen[2] && r.kind.state == 1 && r.step % 50 == 0)
                                          hero_ahead(r, -150);
                                  },
                              .remains = {"meat_gib", "imp_corpse"}},
                 // It turns to the hero, casts at him, and blinks while he leaps out of its line.
                 bestiary_row{.kind = "lich",
                              .marker = "lich_appear0",
                              .x = 200,
                              .y = 302,
                              .hero_x = 100,
                              .states = {0, 2, 5, 9},
                              .script =
                                  [](bestiary_run& r) {
                                      static states_seen s;
                                      s.look(r);
                                      if (r.kind.x < 0) return;
                                      // Leaping high over the floor ahead, out of its line, until it blinks; then in
                                      // its sight again.
                                      if (s.seen[5] && !s.seen[9])
                                          r.put_hero(std::clamp(r.kind.x + 150 * r.kind.facing(), 40.0, 680.0), 260);
                                      if (s.seen[9] && r.kind.state == 0 && r.step % 100 == 50) hero_ahead(r, 120);
                                  }},
                 // It hovers, lays its snares and casts its bombs beside the hero, who steps into one.
                 bestiary_row{.kind = "heretic",
                              .marker = "heretic_appear0",
                              .x = 300,
                              .y = 262,
                              .hero_x = 240,
                              .states = {0, 5, 6},
                              .limit = 4000,
                              .script =
                                  [](bestiary_run& r) {
                                      if (auto* b = rt::first<heretic_fireball>(); b && b->frame >= 110)
                                          r.put_hero(b->x, 320);
                                  },
                              .kill_limit = 3600},
                 // It hovers and calls corpses and skulls at the hero.
                 bestiary_row{.kind = "necromancer",
                              .marker = "necromancer_appear0",
                              .x = 300,
                              .y = 291,
                              .hero_x = 220,
                              .states = {0, 5},
                              .limit = 4000,
                              .kill_limit = 3600});
