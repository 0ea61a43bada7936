// The bestiary's rows of the snakes, spitters, hangers, gargoyles and egg-born crawlers.
#include "bestiary.hpp"

#include "combat/player_playable.hpp"

namespace {

/// Keeps the hero at `ahead` px in front of the kind, on the kind's floor.
void hero_ahead(bestiary_run& r, double ahead) { r.put_hero(r.kind.x + ahead * r.kind.facing(), 320); }

} // namespace

MK_BESTIARY_ROWS(snakes, {.kind = "viper",
                          .marker = "viper_appear0",
                          .x = 500,
                          .y = 312,
                          .hero_x = 580,
                          .states = {0, 1, 2, 5, 6},
                          .attack_state = 6,
                          .script = [phase = 0](bestiary_run& r) mutable {
                              // Far ahead, so that it spits; close in front, so that it bites; just behind, so
                              // that it turns; then in front again.
                              const int s = r.kind.state;
                              if (phase == 0 && s == 5) phase = 1;
                              if (phase == 1 && s == 6) phase = 2;
                              if (phase == 2 && s == 2) phase = 1;
                              hero_ahead(r, phase == 0 ? 80 : phase == 1 ? 20 : -20);
                          }});

MK_BESTIARY_ROWS(hangers,
                 {.kind = "c_hanger",
                  .x = 200,
                  .y = 280,
                  .hero_x = 200,
                  .states = {0, 4, 3},
                  .attack_state = 4,
                  .remains_are_stains = true},
                 {.kind = "wall_hanger",
                  .x = 24,
                  .y = 304,
                  .hero_x = 90,
                  .states = {0, 5, 6},
                  .script =
                      [](bestiary_run& r) {
                          // In its strip until the tongue has been out; then against it for a bite, just hit and so
                          // unhurt (a hurt hunter's shatter would kill it); then back in the strip.
                          static int phase = 0;
                          if (r.step == 0) phase = 0;
                          if (phase == 0 && r.kind.state == 5) phase = 1;
                          if (phase == 1 && r.kind.state == 6) phase = 2;
                          if (phase == 1 && r.kind.state == 0) {
                              r.put_hero(22, 320);
                              r.hero.hit_cd = 0;
                          }
                          if (phase == 2 && r.kind.state != 6) r.put_hero(90, 320);
                      },
                  .remains_are_stains = true});

MK_BESTIARY_ROWS(spitters, {.kind = "acid_spitter",
                            .marker = "acid_spitter_appear0",
                            .x = 880,
                            .y = 303,
                            .hero_x = 820,
                            .states = {0, 1, 6},
                            .attack_state = 6,
                            .script = [](bestiary_run& r) {
                                // On the platform above it, where every cooled-down spit comes up; 13 px to its
                                // right, so that a hurt hunter's shatter (a box reaching right and down from
                                // him) does not reach it.
                                r.put_hero(r.kind.x + 13, 256);
                            }});

MK_BESTIARY_ROWS(gargoyles, {.kind = "gargoyle",
                             .marker = "gargoyle_inactive",
                             .x = 500,
                             .y = 309,
                             // Close in front: on the ground, without its pedestal's column to pass through, its
                             // fireball stays ghostly and sinks into the floor a few steps out.
                             .hero_x = 530,
                             .states = {3, 0, 5}});

// The green maggot bursts and is gone with its attack, so it has its own test instead of a row.
MK_BESTIARY_ROWS(crawlers,
                 {.kind = "leech",
                  .x = 300,
                  .y = 250,
                  .hero_x = 420,
                  .states = {1, 2},
                  .attack_state = 1,
                  // Facing away, so that it turns first. It comes at the hero from the left, out of reach of a hurt
                  // hunter's shatter (a box reaching right and down from him), which would kill it.
                  .prepare = [](monster& m) { m.xscale = -1; }},
                 {.kind = "maggot1", .x = 400, .y = 313, .hero_x = 440, .states = {1, 5}},
                 {.kind = "spider1",
                  .marker = "spider1_appear0",
                  .x = 300,
                  .y = 280,
                  .hero_x = 440,
                  .states = {0, 1},
                  .attack_state = 1});
