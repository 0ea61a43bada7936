#include "combat/hitboxes.hpp"
#include "content/toxic/waste_props.hpp"
#include "world/door_pairs.hpp"

MK_CLASS(toxic_wall_crack, rt::Instance)

void toxic_wall_crack::setup(rt::ClassSetup& c) { c.collides<&toxic_wall_crack::touch_charged>(); }

// Only a drum's blast carries enough; a hero's charged blow glances off.
void toxic_wall_crack::touch_charged(charged_hitbox& box)
{
    if (box.damage < 10) return;
    if (rt::Instance* door = world::door_under(*this)) door->on_timer(0);
    destroy();
}
