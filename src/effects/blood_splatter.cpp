#include "effects/blood_splatter.hpp"

#include "runtime/gfx/picture.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <cstdint>

namespace {

// Dark and light red on the last finished picture count as blood already there.
bool blood_at(double x, double y)
{
    const rt::View& v = rt::view();
    rt::Ink ink = rt::last_picture().at(static_cast<int>(std::floor(x - v.x)), static_cast<int>(std::floor(y - v.y)));
    return ink == rt::ega::red || ink == rt::ega::light_red;
}

// A stain decides nothing, and whether blood is already there is read off the picture, which shows particles no
// snapshot keeps: the stain's chances come from the effects generator, so that the game's own course never
// depends on what happens to be on screen (a quick-load clears the particles in the air).
int chance(int n) { return static_cast<int>(rt::effects_rng().next() % static_cast<std::uint64_t>(n + 1)); }

void leave_decal(rt::Layer layer, double x, double y, int image, double angle)
{
    rt::add_still(layer,
                  {.sprite = spr_blood_splat_e1, .image = static_cast<double>(image), .x = x, .y = y, .angle = angle});
}

} // namespace

void blood_splatter_create(const rt::Instance& drop, double dx, double dy, double contact_x, double contact_y,
                           double angle, rt::Layer layer)
{
    if (!layer) return;
    const double x = drop.x, y = drop.y;
    if (!blood_at(x, y)) {
        int r = chance(9); // image 0 six times in ten, 1 and 2 twice each
        leave_decal(layer, x, contact_y, r >= 8 ? 2 : r >= 6 ? 1 : 0, angle);
        return;
    }
    // On blood: odd columns pile up more often (5 in 8) than even ones (3 in 8).
    if (chance(7) + 2 * std::fmod(x, 2) <= 4) return;
    if (!blood_at(x, y - 2))
        leave_decal(layer, contact_x - 2 * dx, contact_y - 2 * dy, chance(3), angle);
    else
        leave_decal(layer, contact_x - 4 * dx, contact_y - 4 * dy, chance(1), angle);
}
