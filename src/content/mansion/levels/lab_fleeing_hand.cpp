/*
 * Five steps after creation, an unseen box looks once for the hero and, if he is elsewhere, moves
 * the nearest runner 120 px right and destroys itself.
 */
#include "content/mansion/levels/lab_fleeing_hand.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "runtime/world.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(mansions_fleeing_hand, rt::Instance)

mansions_fleeing_hand::mansions_fleeing_hand() { sprite = world::spr_trigger_box; }

void mansions_fleeing_hand::on_create()
{
    visible = false;
    timers[shift] = 5;
}

void mansions_fleeing_hand::on_timer(int n)
{
    if (n != shift) return;
    static const rt::Class fleeing = rt::Class::find("mansion_lab_run");
    // The timer is not set again here, so a hero inside leaves box and runner as they are.
    if (player* h = the_hero(); h && overlaps(*h)) return;
    if (fleeing)
        if (rt::Instance* r = rt::world().nearest(fleeing, x, y)) r->x += 120;
    destroy();
}
