/*
 * Turns contact with a zone into a kill. The hero's path empties his hp and then runs his normal
 * hit code, while monsters get a large damage value through the breakable's own operation.
 */
#include "world/deadly_hazards.hpp"

#include "combat/hero_poses.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "world/terrain_blocks.hpp"

MK_CLASS(deadly_hazard, rt::Instance)
MK_CLASS(double_hazard, rt::Instance)

void apply_deadly_hazard(const rt::Instance& caller, player& victim)
{
    // Exactly 0 hp still passes; only a value below 0 stops a repeat.
    if (victim.hp < 0) return;
    victim.hp = 0;
    victim.invul = false;
    victim.set_depth(caller.depth() + 1);
    // Read before take_hit, so the tile lies where he was touched even if that call moves him.
    const double fell_at = victim.x;
    victim.take_hit();
    world::lay<wall_unstable>(fell_at - 4, caller.box().bottom, 1, 1, caller.layer());
}

void hazard_kill(rt::Instance& victim, double damage)
{
    // Makes the cast below valid; anything else is left alone, without a sound.
    if (!victim.is<breakable>()) return;
    auto& b = static_cast<breakable&>(victim);
    b.damage = damage;
    b.on_user(breakable::take_damage_op);
    rt::play_sound_at(snd_monster_hazard_kill, victim.x, victim.y, {120, 400, 1}, {.priority = 20});
}

void deadly_hazard::setup(rt::ClassSetup& c)
{
    c.collides<&deadly_hazard::touch_player>();
    c.collides<&deadly_hazard::touch_game_over>();
}

void deadly_hazard::touch_game_over(player_game_over& figure) { figure.set_depth(depth() + 1); }

void double_hazard::setup(rt::ClassSetup& c) { c.collides<&double_hazard::touch_monster>(); }

// Only a monster sunk to the zone's floor is finished.
void double_hazard::touch_monster(monster& m)
{
    if (m.box().bottom >= box().bottom) hazard_kill(m, 90);
}
