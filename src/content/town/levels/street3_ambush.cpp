/*
 * Places three monsters one after another just outside the view, then finishes. on_trigger fixes
 * the edge of the view at the moment of the touch, and on_wave repeats itself from there until
 * monsters drops below 0.
 */
#include "content/town/levels/street3_ambush.hpp"

#include "runtime/world.hpp"

MK_CLASS(street3_ambush, level_event)

street3_ambush::street3_ambush() { opening = {.glide = Glide::none, .first_wave = walk_in, .first_delay = 1}; }

void street3_ambush::on_create()
{
    level_event::on_create();
    if (!monster1) monster1 = rt::Class::find("cultist1");
    if (!monster2) monster2 = rt::Class::find("cultist2");
    spawn_x = x;
    spawn_random = static_cast<int>(rnd(2));
}

void street3_ambush::set_kinds(const char* main, const char* odd)
{
    monster1 = rt::Class::find(main);
    monster2 = rt::Class::find(odd);
}

void street3_ambush::on_trigger(player&)
{
    // Just outside the view, on the box's side.
    const rt::View& v = rt::view();
    spawn_x = side > 0 ? v.x + v.width + 16 : v.x - 16;
}

void street3_ambush::on_wave(int)
{
    const rt::Class kind = monsters == spawn_random ? monster2 : monster1;
    // The first stands at spawn_x itself, as the factor is 0; the second is 16 to 40 further out,
    // the third 32 to 80.
    const double out = (monsters_max - monsters) * (spawn_x_delta + rnd(24));
    stand(kind, spawn_x + side * out, box().bottom, side > 0 ? left : right);
    monsters -= 1;
    if (monsters >= 0) return again(1 + static_cast<int>(rnd(4)));
    finish();
}
