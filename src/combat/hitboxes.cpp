/*
 * Registers the hitbox classes and sets the shatter damage: 1.5 plain, 4.5 when the artifact value
 * is 1.
 */
#include "combat/hitboxes.hpp"

#include "combat/artifacts.hpp"

MK_CLASS(melee_hitbox, rt::Instance)
MK_CLASS(charged_hitbox, rt::Instance)
MK_CLASS(shatter_hitbox, charged_hitbox)
MK_CLASS(channeling_attack, rt::Instance)

void shatter_hitbox::on_create()
{
    timers[0] = 1;
    damage = 1.5 * (1 + 2 * combat::artifact(combat::shatter_boost));
    status = 0;
}
