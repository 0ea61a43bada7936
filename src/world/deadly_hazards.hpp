// Zones that kill: the instant-death zone for the hero and the zone that finishes monsters sinking into it.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"

struct player;
struct player_game_over;
struct monster;

inline const rt::Sprite spr_deadly_hazard{"spr_deadly_hazard"};
inline const rt::Sound snd_monster_hazard_kill{"snd_monster_hazard_kill"};

/// Kills the victim where he stands, drawn behind the caller, with a tile under the caller for his fall to end
/// on. Nothing for a victim already below 0 hp.
void apply_deadly_hazard(const rt::Instance& caller, player& victim);
/// Gives a breakable a killing blow, with the hazard-kill sound where it stands.
void hazard_kill(rt::Instance& victim, double damage);

struct deadly_hazard : rt::Instance {
    deadly_hazard()
    {
        sprite = spr_deadly_hazard;
        visible = false;
    }
    void touch_player(player& p) { apply_deadly_hazard(*this, p); }
    void touch_game_over(player_game_over& figure);
    static void setup(rt::ClassSetup& c);
};

struct double_hazard : rt::Instance {
    double_hazard()
    {
        sprite = spr_deadly_hazard;
        visible = false;
    }
    void touch_monster(monster& m);
    static void setup(rt::ClassSetup& c);
};
