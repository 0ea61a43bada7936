// The bestiary's row for the mansion's own creature: the specimen.
#include "bestiary.hpp"
#include "content/mansion/specimen.hpp"

namespace {
constexpr double ground = 320;
}

MK_BESTIARY_ROWS(mansion,
                 // It stands, sweeps at the hero close in front of it and shuffles on. Kept from turning, so that the
                 // run sees the specimen itself rather than its mutant.
                 {.kind = "specimen",
                  .marker = "specimen_appear0",
                  .x = 200,
                  .y = ground - 14,
                  .hero_x = 226,
                  .states = {0, 5, 1},
                  .prepare = [](monster& m) { static_cast<specimen&>(m).transform_cd = -36000; }});
