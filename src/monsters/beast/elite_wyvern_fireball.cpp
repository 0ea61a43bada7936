/*
 * Lets the gargoyle's fireball set itself up, then overrides two values.
 */
#include "monsters/beast/elite_wyvern_fireball.hpp"

MK_CLASS(elite_wyvern_fireball, gargoyle_fireball)

void elite_wyvern_fireball::on_create()
{
    gargoyle_fireball::on_create();
    ethereal = false;
    v_slowdown = 0.55;
}
