#include "combat/terrain_classes.hpp"
#include "content/toxic/factory_machines.hpp"
#include "runtime/world.hpp"

MK_CLASS(toxic_crane_arm, rt::Instance)

void toxic_crane_arm::on_user(int n)
{
    if (n == swing_op) swing();
}

void toxic_crane_arm::swing()
{
    image_speed = 1;
    timers[knock] = 10;
}

// The arm's reach is its own box: the unstable wall placed for it is knocked away as the swing lands.
void toxic_crane_arm::on_timer(int n)
{
    if (n != knock) return;
    const rt::Box b = box();
    if (rt::Instance* w = rt::collision_rectangle<wall_unstable>(b.left, b.top, b.right - 1, b.bottom - 1))
        w->destroy();
}

void toxic_crane_arm::on_animation_end()
{
    image_speed = 0;
    image = frame_count() - 1;
}
