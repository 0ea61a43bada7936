/*
 * Runs the menu scene from a single wall instance. Its timers send in walkers, set off blasts and
 * fire stray shots, and each of these three sets itself again with a random delay. Each step turns
 * the searchlight by one degree and works out its footprint from the angle, which the draw then
 * uses to shape the beam. Walkers call back into the wall when they are shot, to make the gun
 * flash.
 */
#include "core/particle_systems.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/sparkle.hpp"
#include "ui/mainmenu_scene.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <array>
#include <cmath>

namespace {
constexpr double shot_depth = 80;
constexpr std::array<rt::Colour, 4> stray_colours{rt::make_colour(85, 85, 85), rt::make_colour(170, 85, 0),
                                                  rt::make_colour(85, 85, 255), rt::make_colour(0, 170, 170)};
constexpr int beam_row = 2;
constexpr double back_depth = 210, monsters_depth = 200; // just behind the walkers, and theirs
} // namespace

namespace ui {

// The footprint swings with the sine of the angle and is widest at the far right. For a width of
// 320, angle 180 gives centre 256 and half width 80, angle 90 gives 416 and 112, and angle 270
// gives 96 and 48.
Beam beam_at(double angle, int width)
{
    const double s = std::sin(angle * M_PI / 180);
    return {width / 2.0 + 96 + width / 2.0 * s, 80 + 32 * s};
}

double scene_ground() { return rt::world().room_height() - 24; }

} // namespace ui

void mainmenu_wall::on_create()
{
    // The blood of the scene sprays to the right, away from the gun; it stays so for later users.
    if (rt::ParticleType* blood = pt::blood1.operator->()) blood->set_direction(345, 375, 0, 0);
    image = 0;
    image_speed = 0;
    timers[stray_shot] = 10 + rt::irandom(60);
    timers[walker] = 1;
    timers[explosion] = 600;
    beam_angle = 180;
    const ui::Beam b = ui::beam_at(beam_angle, rt::world().room_width());
    beam_centre = b.centre;
    beam_half_width = b.half_width;
    // Kept because on_step moves the wall to the back layer and needs the way back; blasts are
    // also put here, wherever the wall stands at the time.
    own_layer = layer();
    back_layer = rt::layer_or_create("Wall_BG", back_depth);
    mask = rt::surface_create(rt::view_width, rt::view_height);
}

// A second call while the flash is showing starts its three steps afresh.
void mainmenu_wall::flash()
{
    image = 1;
    timers[muzzle] = 3;
}

void mainmenu_wall::on_timer(int n)
{
    const int w = rt::world().room_width(), h = rt::world().room_height();
    switch (n) {
    case muzzle: image = 0; break;
    case stray_shot:
        create_sparkle(0, y, x + 250 + rt::irandom(250), h - 24, 8,
                       stray_colours[static_cast<std::size_t>(rt::irandom(3))], shot_depth);
        timers[stray_shot] = 2 + rt::irandom(30);
        break;
    case walker:
        // Starts 12 px beyond the right edge, out of the room. The height is provisional: the
        // walker sets its own from its sprite.
        rt::create<mainmenu_monster>(w + 12, h - 32, rt::layer_or_create("Monsters", monsters_depth));
        timers[walker] = 4 + rt::irandom(90);
        break;
    case explosion:
        rt::create<mainmenu_explosion>(220 + rt::irandom(140), h - 24, own_layer);
        timers[explosion] = 30 + rt::irandom(600);
        break;
    default: break;
    }
}

void mainmenu_wall::on_step()
{
    // The angle moves in whole degrees from 180, so the exact comparisons below are met once per
    // turn. A fractional step could jump over 90 or 270 and leave the wall on the wrong layer.
    beam_angle += 1;
    if (beam_angle > 359) beam_angle = 0;
    // From 270 round to 90 the beam moves right and the wall is drawn behind the walkers; for the
    // other half it moves back in front of them.
    if (beam_angle == 270) set_layer(back_layer);
    if (beam_angle == 90) set_layer(own_layer);
    const ui::Beam b = ui::beam_at(beam_angle, rt::world().room_width());
    beam_centre = b.centre;
    beam_half_width = b.half_width;
}

void mainmenu_wall::on_draw()
{
    // The beam recolours whatever lies under it: the picture so far, seen through the beam's palette.
    if (!rt::surface_exists(mask)) mask = rt::surface_create(rt::view_width, rt::view_height);
    const double ground = ui::scene_ground();
    rt::set_target(mask);
    rt::clear_target();
    // The mask is only as large as the view, so room positions have the view's corner taken off.
    // The beam's tip lies 16 px left of the room.
    rt::draw_triangle(-16 - rt::view().x, y - rt::view().y, beam_centre - beam_half_width - rt::view().x,
                      ground - rt::view().y, beam_centre + beam_half_width - rt::view().x, ground - rt::view().y,
                      rt::ega::white);
    rt::reset_target();
    rt::recolour(rt::palette_map({spr_mainmenu_palette, beam_row}), mask, rt::view().x, rt::view().y);
    // Drawn after the recolouring, so the beam does not tint the wall itself.
    draw_self();
}

MK_CLASS(mainmenu_wall, rt::Instance);
