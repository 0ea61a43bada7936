#include "content/mansion/levels/mansion2_eyemouth.hpp"

#include "combat/player.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "world/exit_door.hpp"

MK_CLASS(mansion2_event_eyemouth, level_event)

void mansion2_event_eyemouth::on_create()
{
    level_event::on_create();
    image_speed = 0;
}

void mansion2_event_eyemouth::on_step()
{
    level_event::on_step();
    if (!place_meeting<player>(x + 24, y + 32)) return;
    // The hero has come within its reach: it lunges out of the wall at once.
    if (auto* e = static_cast<eyemouth*>(rt::Class::of<eyemouth>().create(x, y, monster_layer))) e->lunge_now();
    finish();
}
