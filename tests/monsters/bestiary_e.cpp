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

MK_BESTIARY_ROWS(
    hangers, {.kind = "c_hanger", .x = 200, .y = 262, .hero_x = 200, .states = {0, 4, 3}, .attack_state = 4},
    {.kind = "wall_hanger", .x = 24, .y = 304, .hero_x = 90, .states = {0, 5, 6}, .script = [](bestiary_run& r) {
         // In its strip until the tongue has been out, then against it for a bite.
         static bool lashed = false;
         if (r.step == 0) lashed = false;
         if (r.kind.state == 5) lashed = true;
         if (lashed && r.kind.state != 5) r.put_hero(22, 320);
     }});

MK_BESTIARY_ROWS(spitters, {.kind = "acid_spitter",
                            .marker = "acid_spitter_appear0",
                            .x = 880,
                            .y = 303,
                            .hero_x = 880,
                            .hero_feet = 256,
                            .states = {0, 1, 6},
                            .attack_state = 6,
                            .script = [](bestiary_run& r) {
                                // On the platform straight above it, where every cooled-down spit comes up.
                                r.put_hero(r.kind.x, 256);
                            }});
