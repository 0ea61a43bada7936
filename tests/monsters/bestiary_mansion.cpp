// The bestiary's row of the mansion's own hound: the cerberus rises from its embers on the yard's ground facing
// right, and the still hero stands 120 px before its heads, short of the shelf, where it lobs its low and middle shots
// at him. Its plate guards the chest behind its heads, so shots at its front meet the heads first.
#include "bestiary.hpp"

MK_BESTIARY_ROWS(mansion, {.kind = "cerberus",
                           .marker = "cerberus_appear1",
                           .x = 170,
                           .y = 289,
                           .hero_x = 290,
                           .states = {0, 5, 6},
                           .attack_state = 5,
                           .limit = 4000,
                           .kill_limit = 4000});
