/*
 * A gib flies off at a random speed, falls faster up to a cap, and is destroyed by the first
 * terrain it meets, where it can leave a splatter turned to the face it struck.
 */
#include "combat/core_link.hpp"
#include "combat/gore.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/blood_splatter.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

namespace {
const rt::Sprite spr_blood_gib1{"spr_blood_gib1"};
const rt::Sprite spr_blood_gib2{"spr_blood_gib2"};
const rt::Sprite spr_blood_gib3{"spr_blood_gib3"};
} // namespace

blood_gib::blood_gib() { sprite = spr_blood_gib1; }

void blood_gib::on_create()
{
    // Picks 0 and 1 share the first sprite, so it comes up more often than the other two.
    int pick = rt::irandom(3);
    sprite = pick < 2 ? spr_blood_gib1 : pick == 2 ? spr_blood_gib2 : spr_blood_gib3;
    image = rt::irandom(5);
    image_speed = 0;
    set_speed(1.2 + rt::random(1));
    gravity = 0.3;
    gravity_direction = 270;
    timers[vanish] = 30;
}

void blood_gib::launch(double direction) { set_direction(direction); }

void blood_gib::on_step()
{
    // The cap is tested before the gain, so 3.4 still becomes 3.7.
    if (vspeed < 3.5) vspeed += 0.3;
    strike();
}

void blood_gib::strike()
{
    // Unstable walls come first and take no stain, even where stable ground is touched too.
    if (place_meeting<wall_unstable>(x, y)) {
        destroy();
        return;
    }
    if (auto* p = place<platform_stable>(x, y)) {
        blood_splatter_create(*this, 0, 1, x, p->box().top, 0, gib_piece::stains());
        destroy();
        return;
    }
    auto* w = place<wall_stable>(x, y);
    if (!w) return;
    rt::Box b = w->box();
    // Looks 8 px back against the motion: a point clear of wall there means the gib came in
    // through that face.
    auto free_at = [&](double dx, double dy) { return !rt::collision_point<wall_stable>(x + dx, y + dy); };
    bool falling = vspeed > 0, right = hspeed > 0;
    rt::Layer l = gib_piece::stains();
    // Vertical faces win over sideways ones; with no clear side the gib goes unstained.
    if (!falling && free_at(0, 8))
        blood_splatter_create(*this, 0, -1, x, b.bottom, 180, l);
    else if (falling && free_at(0, -8))
        blood_splatter_create(*this, 0, 1, x, b.top, 0, l);
    else if (!right && free_at(8, 0))
        blood_splatter_create(*this, -1, 0, b.right, y, 270, l);
    else if (right && free_at(-8, 0))
        blood_splatter_create(*this, 1, 0, b.left, y, 90, l);
    destroy();
}

MK_CLASS(blood_gib, rt::Instance)
