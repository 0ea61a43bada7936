// The bestiary's rows of the graveyard's own monsters.
#include "bestiary.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"

namespace {
constexpr double ground = 320, shelf = 256;
}

MK_BESTIARY_ROWS(
    graveyard,
    // The arisen climbs out, stands, shambles and punches a hero just ahead of it.
    {.kind = "arisen",
     .marker = "arisen_arise",
     .x = 200,
     .y = ground - 16,
     .hero_x = 250,
     .states = {3, 0, 5},
     .limit = 3000},
    // The knight first walks at a hero far ahead of it, then cuts at him up close and at last plants
    // its shield. Its front guard turns shots away but for the swing, when its guard is raised:
    // the heroes who shoot wear it down one cut at a time, and slowly, since every hit brings its shield sooner.
    {.kind = "death_knight",
     .marker = "death_knight_inactive",
     .x = 100,
     .y = ground - 18,
     .hero_x = 290,
     .states = {0, 1, 5, 6},
     .attack_state = 5,
     .limit = 4000,
     .script = [](bestiary_run& r) { r.put_hero(r.kind.x + (r.step < 200 ? 190 : 90), ground); },
     .kill_limit = 9000},
    // A level boneguard rises from its heap and spits along its three headings, the middle one level
    // with a hero standing a little way ahead of it.
    {.kind = "boneguard_mh",
     .marker = "boneguard_mh_appear",
     .x = 300,
     .y = ground - 15,
     .hero_x = 380,
     .states = {1},
     .attack_state = 1},
    // The high boneguard's spit climbs: the hero stands close enough for its lowest heading to catch his head.
    {.kind = "boneguard_h",
     .marker = "boneguard_h_appear",
     .x = 300,
     .y = ground - 15,
     .hero_x = 328,
     .states = {1},
     .attack_state = 1},
    // The shallow low boneguard's spit dips to the floor a little way ahead: the hero stands where it lands.
    {.kind = "boneguard_ml",
     .marker = "boneguard_ml_appear",
     .x = 300,
     .y = ground - 15,
     .hero_x = 350,
     .states = {1},
     .attack_state = 1},
    // The low boneguard spits steeply down, so it rises at the shelf's right edge and the still hero stands on
    // the ground just past it, where its fall of shots lands. The killers meet it up on the shelf, behind it.
    {.kind = "boneguard_l",
     .marker = "boneguard_l_appear",
     .x = 566,
     .y = shelf - 15,
     .hero_x = 606,
     .states = {1},
     .attack_state = 1,
     .kill_x = 420,
     .kill_feet = shelf},
    // A coffin rises and bursts on a zombie, which shambles at the hero, stops, starts again and bites him
    // where he stands.
    {.kind = "zombie",
     .marker = "zombie_coffin1_appear",
     .x = 200,
     .y = ground - 14,
     .hero_x = 300,
     .states = {1, 5},
     .limit = 4000},
    // A bone skull rises from its marker on its spine, drifts beside the hero and breathes its fire at him.
    {.kind = "bone_skull",
     .marker = "bone_skull_appear0",
     .x = 220,
     .y = ground - 40,
     .hero_x = 280,
     .states = {0, 5},
     .attack_state = 5,
     .limit = 4000,
     // Tethered at the hero's own height, it drifts only sideways and never dashes off: in reach of a shot
     // fired straight ahead, while it still breathes its fire at him.
     .prepare =
         [](monster& m) {
             auto& s = static_cast<bone_skull&>(m);
             s.y = s.float_y = s.ystart = ground - 24;
             s.chase_distance_y = 0;
             s.tp_cd_max = 1e9;
         },
     .kill_limit = 6000},
    // The vampire throws its bats at a hero ahead of it, whose flock comes after him, and takes wing to
    // another spot of the floor near him, biting him if he stands in its way.
    {.kind = "vampire",
     .marker = "vampire_appear0",
     .x = 200,
     .y = ground - 18,
     .hero_x = 330,
     .states = {0, 5, 3, 1, 4},
     .attack_state = 5,
     .limit = 3000,
     .kill_limit = 3600},
    // The Overseer floats in low, its hem on the ground so that every family's plainest blow reaches it,
    // drifts and casts its hand missiles at the still hero; brought low it rifts over him with its bomb,
    // whose blast ends it.
    {.kind = "baphometh",
     .marker = "baphometh_appear0",
     .x = 560,
     .y = 290,
     .hero_x = 420,
     .states = {0, 5, 6},
     .attack_state = 5,
     .limit = 3000,
     .kill_limit = 9000});
