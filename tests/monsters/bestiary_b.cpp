// The bestiary's rows for the fliers: the float chasers, the armoured head and the spirits.
#include "bestiary.hpp"

namespace {

/// A one-hit spirit that hurts from beside the hero meets the burst of his being hit, which would finish it and
/// knock it about while monsters are paused: for the run it has a few hit points and stands its ground.
void hardy(monster& m)
{
    m.hp = m.hp_max = 6;
    m.pushable = false;
}

} // namespace

// A cacodemon floats after the hero and spits; a cheshire sits on the shelf's end until he comes near; a gorgon
// turns round to face him and drifts into him, and the burst of his being hit strips its armour and stuns it
// (it too is held against that burst's knock-back). The spirits have no markers: their spawn points are made by
// events, so the run makes the spirit itself, as its point would. The banshee hangs low enough for every hero's
// shot to reach it. A wyvern flies from its marker; a bat is placed in the yard as rooms place it, roosting, and
// like the one-hit spirits lives through the burst of the hero's hurt for the run. A hunter's rifle aims ahead or up on
// the diagonal, so bringing down a cacodemon that hovers above and aside of him takes him long.
MK_BESTIARY_ROWS(
    fliers_b,
    {.kind = "cacodemon",
     .marker = "cacodemon_appear0",
     .x = 220,
     .y = 150,
     .hero_x = 120,
     .states = {0, 5},
     .kill_limit = 6000},
    {.kind = "cheshire", .marker = "cheshire_appear0", .x = 560, .y = 247, .hero_x = 680, .states = {4, 3, 0, 5}},
    {.kind = "gorgon",
     .marker = "gorgon_appear0",
     .x = 260,
     .y = 280,
     .hero_x = 150,
     .states = {1, 2},
     .attack_state = 0,
     .prepare = [](monster& m) { m.pushable = false; }},
    {.kind = "banshee", .x = 300, .y = 300, .hero_x = 260, .states = {3, 0, 5}, .prepare = hardy},
    {.kind = "ghost", .x = 300, .y = 250, .hero_x = 260, .states = {3, 0, 5}},
    {.kind = "eyemouth", .x = 300, .y = 280, .hero_x = 200, .states = {3, 0, 1, 5}, .prepare = hardy},
    {.kind = "wyvern", .marker = "wyvern_appear0", .x = 220, .y = 220, .hero_x = 120, .states = {1, 5}},
    {.kind = "bat", .x = 300, .y = 200, .hero_x = 200, .states = {1}, .attack_state = 1, .prepare = hardy});
