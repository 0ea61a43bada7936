// The bestiary's rows of the mansion's own creatures.
#include "bestiary.hpp"
#include "content/mansion/monsters/specimen.hpp"

namespace {
constexpr double ground = 320;
}

MK_BESTIARY_ROWS(mansion,
                 // The specimen stands, sweeps at the hero close in front of it and shuffles on. Kept from turning,
                 // so that the run sees the specimen itself rather than its mutant.
                 {.kind = "specimen",
                  .marker = "specimen_appear0",
                  .x = 200,
                  .y = ground - 14,
                  .hero_x = 226,
                  .states = {0, 5, 1},
                  .prepare = [](monster& m) { static_cast<specimen&>(m).transform_cd = -36000; }},
                 // The cerberus rises from its embers facing right, and the still hero stands 120 px before its
                 // heads, short of the shelf, where it lobs its low and middle shots at him. Its plate guards the
                 // chest behind its heads, so shots at its front meet the heads first.
                 {.kind = "cerberus",
                  .marker = "cerberus_appear1",
                  .x = 170,
                  .y = 289,
                  .hero_x = 290,
                  .states = {0, 5, 6},
                  .attack_state = 5,
                  .limit = 4000,
                  .kill_limit = 4000});
