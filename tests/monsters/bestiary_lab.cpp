// The bestiary's row of the laboratory's lab hand.
#include "bestiary.hpp"

#include "combat/player_playable.hpp"

MK_BESTIARY_ROWS(lab_hands,
                 {.kind = "cultist_lab",
                  .marker = "cultist_lab_appear1",
                  .x = 500,
                  .y = 303,
                  .hero_x = 580,
                  .states = {0, 1, 2, 5, 6},
                  .attack_state = 6,
                  .script = [phase = 0, was = 0](bestiary_run& r) mutable {
                      // Some way ahead until a throw is over, so that the bottle lands on him; close
                      // in front until a bite is over; just behind, so that it turns; then in front.
                      const int s = r.kind.state;
                      if (was == 5 && s != 5) phase = 1;
                      if (was == 6 && s != 6) phase = 2;
                      if (phase == 2 && s == 2) phase = 1;
                      was = s;
                      r.put_hero(r.kind.x + (phase == 0 ? 60 : phase == 1 ? 20 : -20) * r.kind.facing(), 320);
                  }});
