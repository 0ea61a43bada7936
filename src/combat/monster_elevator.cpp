/*
 * Plays a two-way lift ride from two sprites and one step counter. Timer 0 starts the way in: the
 * full sprite runs backwards, a monster is made near the end, and timer 1 is armed. That timer
 * runs the empty sprite forwards for the way out. A timer that fires during either ride is
 * ignored.
 */
#include "combat/monster_elevator.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"

MK_CLASS(monster_elevator, rt::Instance)

monster_elevator::monster_elevator()
{
    sprite = spr_elevator1_down_empty;
    image_speed = 0;
}

void monster_elevator::on_create()
{
    monster_spawn = rt::Class::find("cultist3");
    image = last_frame();
}

void monster_elevator::on_timer(int n)
{
    if (in || out) return;
    frame = 0;
    if (n == bring) {
        sprite = sprite_full;
        image = last_frame();
        in = true;
    } else if (n == leave) {
        sprite = sprite_empty;
        image = 0;
        out = true;
    }
}

void monster_elevator::on_step()
{
    if (g::monster_pause) return;
    if (in) {
        frame += 1;
        image = std::max(0, last_frame() - frame / frame_speed);
        // Exact equality makes this fire once a ride, as image reaches 2: 10 frames at speed 2
        // give frame 14, and 9 - 14 / 2 = 2.
        if (frame == (frame_count() - 3) * frame_speed && monster_spawn) {
            const rt::Instance* hero = the_hero();
            const double side = hero && x < hero->x ? -1 : 1;
            rt::Instance* m =
                monster_spawn.create(x + 8, box().bottom - monster_height, rt::layer_or_create("Monsters", 100));
            if (m && m->exists()) {
                // It starts with its back to the hero, so that its turn brings it round to him.
                m->xscale = side;
                if (m->is<monster>()) static_cast<monster*>(m)->enter(monster::turning);
            }
        }
        if (image == 0) {
            in = false;
            frame = 0;
            timers[leave] = 120;
        }
    } else if (out) {
        frame += 1;
        image = std::min(last_frame(), frame / frame_speed);
        if (image >= last_frame()) out = false;
    }
}
