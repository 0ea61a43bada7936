// The bestiary's rows of the drowned town's own monsters.
#include "bestiary.hpp"

namespace {
constexpr double ground = 320;
}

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
    {.kind = "mimic", .x = 260, .y = ground - 18, .hero_x = 380, .states = {3, 5}, .limit = 3000, .kill_limit = 6000});
