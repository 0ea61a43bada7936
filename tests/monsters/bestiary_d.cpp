// The bestiary's rows for the big common beasts: the mutant, the ram, the wyrm and the parasite.
#include "bestiary.hpp"

namespace {
constexpr double ground = 320;
}

MK_BESTIARY_ROWS(
    beasts_d,
    // It rises, runs at the hero and leaps at it.
    {.kind = "mutant", .marker = "mutant_appear0", .x = 200, .y = ground - 18, .hero_x = 290, .states = {3, 1, 5}},
    // It winds up and charges the hero along the ground; its plate throws the hero back. A plain shot at its
    // plate only sparks, so the heroes who shoot kill it with charged shots.
    {.kind = "ram",
     .marker = "ram_appear0",
     .x = 120,
     .y = ground - 14,
     .hero_x = 260,
     .states = {0, 5, 1},
     .charged_kill = true},
    // It rolls at the hero from its coil and uncoils where it stops.
    // Facing the near wall, so that it bounces back rather than rolling on into the pit.
    {.kind = "wyrm",
     .marker = "wyrm_appear0",
     .x = 120,
     .y = ground - 14,
     .hero_x = 60,
     .states = {0, 3, 5, 4},
     .attack_state = 5,
     .prepare = [](monster& m) { m.xscale = -1; }},
    // It creeps and tongues a hero held a short way ahead of it.
    {.kind = "parasite",
     .marker = "parasite_appear0",
     .x = 160,
     .y = ground - 6,
     .hero_x = 204,
     .states = {0, 1, 5},
     .script = [](bestiary_run& r) {
         if (r.kind.state <= 1) r.put_hero(r.kind.x + 44 * r.kind.facing(), ground);
     }});
