#include "effects/blood_splatter.hpp"

#include "runtime/gfx/picture.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

namespace effects {
namespace {
const rt::Sprite spr_blood_splat{"spr_blood_splat"};

bool blood_red(double x, double y)
{
    rt::Ink ink = rt::last_picture().at(static_cast<int>(x - rt::view().x), static_cast<int>(y - rt::view().y));
    return ink == rt::ega::red || ink == rt::ega::light_red;
}
} // namespace

void blood_splatter_create(double side_x, double side_y, double x, double y, double angle, rt::Layer layer)
{
    if (!layer) return;
    if (blood_red(x, y)) {
        if (rt::one_in(2)) return;
        double back = rt::choose({2.0, 4.0});
        x -= side_x * back;
        y -= side_y * back;
    }
    int roll = rt::irandom(9);
    double frame = roll < 6 ? 0 : roll < 8 ? 1 : 2;
    rt::add_still(layer, rt::Still{.sprite = spr_blood_splat, .image = frame, .x = x, .y = y, .angle = angle});
}

} // namespace effects
