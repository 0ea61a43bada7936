#include "combat/monster_activator.hpp"

#include "runtime/world.hpp"

MK_CLASS(monster_activator, rt::Instance)

void monster_activator::on_create()
{
    follow = true;
    centre_on_view();
}

void monster_activator::centre_on_view()
{
    // The sprite is a 16 x 16 square centred on the origin: scaled 48 x 27 it covers 768 x 432.
    xscale = 48;
    yscale = 27;
    x = rt::view().x + 192;
    y = rt::view().y + 108;
}

void monster_activator::on_step()
{
    if (follow) centre_on_view();
}
