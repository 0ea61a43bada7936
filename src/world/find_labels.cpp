/*
 * Puts the label beside and above the hero when there is one, and at a fixed offset in the view
 * otherwise.
 */
#include "world/find_labels.hpp"

#include "combat/player.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"

#include "runtime/world.hpp"

#include <algorithm>

double world::find_label_x()
{
    const player* hero = the_hero();
    return std::max(rt::view().x + 80, hero ? hero->x + 16 : rt::view().x + 80);
}

double world::find_label_y()
{
    const player* hero = the_hero();
    return hero ? hero->y - 40 : rt::view().y + 68;
}
