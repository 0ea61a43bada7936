#include "content/mansion/levels/mansion4_lift_ambush.hpp"

#include "combat/monster_elevator.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/imp/imp.hpp"
#include "world/player_elevator.hpp"

MK_CLASS(mansion4_lift_ambush, level_event)

void mansion4_lift_ambush::on_touch(player&)
{
    marker_a = found<monster_appear>(-96);
    marker_b = found<monster_appear>(128);
    lift = found<monster_elevator>(272);
}

void mansion4_lift_ambush::on_trigger(player& hero)
{
    on_touch(hero);
    if (monster_appear* a = marker_a.get()) a->timers[monster_appear::wake] = 10;
    if (monster_appear* b = marker_b.get()) b->timers[monster_appear::wake] = 80;
    then(hero_past, 10);
}

bool mansion4_lift_ambush::lift_arriving() const
{
    // The lift's call and this check fall due in the same step; a call still pending counts as the arrival
    // under way, so the cultist rides in whichever of the two runs its timer first.
    const monster_elevator* l = lift.get();
    return l && (l->in || l->timers[monster_elevator::bring].running());
}

void mansion4_lift_ambush::on_wave(int n)
{
    switch (Wave(n)) {
    case hero_past: {
        const player* hero = the_hero();
        if (called || !wait_until(hero && hero->x > box().right, 5)) return;
        called = true;
        if (monster_elevator* l = lift.get()) l->timers[monster_elevator::bring] = 5;
        then(lift_arrives, 5);
        // They come from behind, out of sight.
        const double e = rt::view().x - 16, b = floor();
        stand(rt::Class::of<cultist4>(), e, b);
        stand(rt::Class::of<imp>(), e - 64, b);
        stand(rt::Class::of<imp>(), e - 90, b);
        break;
    }
    case lift_arrives: {
        if (!wait_until(!lift_arriving(), 2)) return;
        if (monster_elevator* l = lift.get()) {
            const rt::Class down = rt::Class::find("mansion4_elevator1_1");
            if (rt::Instance* e = down.create(l->x, l->y, rt::layer_or_create("Doors", 300))) {
                auto* cabin = static_cast<player_elevator*>(e);
                cabin->active = true;
                cabin->image = 0;
            }
            l->destroy();
        }
        finish();
        break;
    }
    }
}
