// The fiend, the lich, the heretic and the necromancer in the bestiary's run.
#include "bestiary.hpp"

#include "drive/harness.hpp"

MK_BESTIARY_ROWS(casters,
                 // It prowls toward the hero, throws at him from afar, bites him up close and blinks beside him.
                 bestiary_row{.kind = "fiend",
                              .marker = "fiend_appear0",
                              .x = 260,
                              .y = 304,
                              .hero_x = 400,
                              .states = {1, 2, 5, 6, 9},
                              .script =
                                  [](bestiary_run& r) {
                                      // Far first, so that it throws; then at its snout, so that it bites.
                                      if (r.step == 1) r.put_hero(r.kind.x + 90 * r.kind.facing(), 320);
                                      if (r.step == 400 && r.kind.x > 0)
                                          r.put_hero(r.kind.x + 18 * r.kind.facing(), 320);
                                  },
                              .remains = {"meat_gib", "imp_corpse"}},
                 // It stands, turns to the hero, casts at him and blinks; its shots find him on his floor.
                 bestiary_row{.kind = "lich",
                              .marker = "lich_appear0",
                              .x = 200,
                              .y = 302,
                              .hero_x = 100,
                              .states = {0, 2, 5, 9},
                              .script =
                                  [](bestiary_run& r) {
                                      if (r.step == 200) r.put_hero(r.kind.x > 0 && r.kind.x < 500 ? 560 : 100, 320);
                                  }},
                 // It hovers, lays its snares and casts its bombs beside the hero.
                 bestiary_row{.kind = "heretic",
                              .marker = "heretic_appear0",
                              .x = 300,
                              .y = 230,
                              .hero_x = 240,
                              .states = {0, 5, 6},
                              .limit = 4000},
                 // It hovers and calls corpses and skulls at the hero.
                 bestiary_row{.kind = "necromancer",
                              .marker = "necromancer_appear0",
                              .x = 300,
                              .y = 240,
                              .hero_x = 220,
                              .states = {0, 5},
                              .limit = 4000});
