// The bestiary's rows for the cultist family and the imp.
#include "bestiary.hpp"

#include <cmath>

namespace {

double facing(const monster& m) { return m.xscale < 0 ? -1 : 1; }

/// Stands the hero d px ahead of the kind on its floor, when that spot is on firm ground of the yard.
void keep_ahead(bestiary_run& r, double d)
{
    const double at = r.kind.x + d * facing(r.kind), feet = r.kind.box().bottom;
    const bool shelf = feet == 256 && at > 320 && at < 576, ground = feet == 320 && at > 24 && at < 700;
    if (shelf || ground) r.put_hero(at, feet);
}

/// Up on the shelf first, so that it climbs; then ahead of it, so that it attacks. The hero's hurt bursts
/// around him, so he keeps out of that reach once the kind has been seen climbing.
void climb_then_ahead(bestiary_run& r, double ahead)
{
    if (r.step == 1) r.put_hero(420, 256);
    if (r.step > 1 && r.kind.state != 3 && r.kind.box().bottom == 256) keep_ahead(r, ahead);
}

} // namespace

MK_BESTIARY_ROWS(
    package_a,
    {.kind = "cultist2",
     .marker = "cultist2_appear0",
     .x = 260,
     .y = 303,
     .hero_x = 180,
     .states = {1, 2, 3, 5},
     .script = [](bestiary_run& r) { climb_then_ahead(r, 40); }},
    {.kind = "cultist4",
     .marker = "cultist4_appear0",
     .x = 260,
     .y = 303,
     .hero_x = 180,
     .states = {1, 2, 3, 5},
     .script = [](bestiary_run& r) { climb_then_ahead(r, 30); }},
    {.kind = "cultist_host",
     .marker = "cultist_host_appear0",
     .x = 260,
     .y = 303,
     .hero_x = 180,
     .states = {1, 3, 5},
     .limit = 4000,
     .script = [](bestiary_run& r) { climb_then_ahead(r, 90); }},
    {.kind = "cultist3",
     .marker = "cultist3_appear0",
     .x = 120,
     .y = 303,
     .hero_x = 230,
     .states = {1, 5, 6},
     .limit = 4000,
     .script =
         [](bestiary_run& r) {
             // Far ahead on its floor, so that it leaps; once it has, close by, so that it punches.
             static bool leapt = false;
             if (r.step == 0) leapt = false;
             if (r.kind.state == 6) leapt = true;
             if (r.kind.state == 1) keep_ahead(r, leapt ? 24 : 100);
         }},
    {.kind = "cultist_mage", .marker = "cultist_mage_appear0", .x = 300, .y = 302, .hero_x = 200, .states = {1, 5}},
    {.kind = "cultist_wizard",
     .marker = "cultist_wizard_appear0",
     .x = 300,
     .y = 303,
     .hero_x = 200,
     .states = {0, 1, 5}},
    {.kind = "imp",
     .marker = "imp_appear0",
     .x = 400,
     .y = 306,
     .hero_x = 500,
     .states = {1, 5, 6},
     .limit = 4000,
     .script = [](bestiary_run& r) {
         // Ahead on its floor for the throw, then nose to nose for the bite; once it has bitten, ahead again,
         // out of the burst of the hero's hurt. (The yard has no step low enough for its hop.)
         static bool bitten = false;
         if (r.step == 0) bitten = false;
         if (r.kind.state == 6) bitten = true;
         if (r.kind.state == 1) keep_ahead(r, r.step > 900 && !bitten ? 14 : 120);
     }});
