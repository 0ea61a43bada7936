/*
 * Makes water answer the hero and mirror the scene. The surface splashes where he enters, moves
 * and leaves, and deep water sends up a pair of tentacles. Both learn that he has gone from a
 * timer that every touching step sets anew. The surface holds its splash kinds as classes, so
 * water2 only swaps them and shares the rest of the code. The mirror stands apart and works purely
 * in drawing.
 */
#include "world/water.hpp"

#include "combat/core_link.hpp"
#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "world/water_hazards.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(water1, rt::Instance)
MK_CLASS(water2, water1)
MK_CLASS(water1_splash1, rt::Instance)
MK_CLASS(water2_splash1, water1_splash1)
MK_CLASS(water1_splash2, rt::Instance)
MK_CLASS(water2_splash2, water1_splash2)
MK_CLASS(water2_splash_big, rt::Instance)
MK_CLASS(water_hazard, rt::Instance)
MK_CLASS(water_reflection_dark, rt::Instance)

namespace {
constexpr int leave_delay = 2;
constexpr double end_margin = 10;
constexpr int fill_search = 216;
constexpr int spray_count = 30;
constexpr int tentacle_rearm = 90;
constexpr double mirror_squash = 0.51; // the mirrored band, twice the mirror's height, shown at about half
} // namespace

// ---- The surface

water1::water1()
{
    sprite = spr_water1;
    player_splash1 = rt::Class::of<water1_splash1>();
    player_splash2 = rt::Class::of<water1_splash2>();
}

water2::water2()
{
    sprite = spr_water2;
    player_splash1 = rt::Class::of<water2_splash1>();
    player_splash2 = rt::Class::of<water2_splash2>();
    draw_extra_color = 0;
}

void water1::setup(rt::ClassSetup& c) { c.collides<&water1::touch_hero>(); }

void water1::on_create()
{
    // Water laid inside a wall needs no fill; elsewhere the fill reaches down to the first wall below.
    if (place_meeting<wall>(x, y)) return;
    draw_extra = true;
    // This depth stands if no wall is found within 216 px.
    draw_depth = y + fill_search;
    for (int d = 0; d < fill_search; ++d)
        if (const wall* w = place<wall>(x, y + d)) {
            // The wall's own top is used because the probe moves the water's whole box, which
            // meets the wall before its origin gets there.
            draw_depth = w->box().top;
            break;
        }
}

rt::Instance* water1::splash(rt::Class kind, double at) { return kind.create_at_depth(at, y, depth() - 2); }

void water1::touch_hero(player_playable& hero)
{
    const rt::Box b = box();
    // Keeps splashes off the ends: a box from 0 to 64 allows 10 to 53. The box must be at least 21
    // px wide, or the clamp's bounds would cross.
    player_position = std::clamp(hero.x, b.left + end_margin, b.right - 1 - end_margin);
    if (!player_in_water) {
        splash(player_splash2, player_position);
        player_in_water = true;
    } else if (player_position != hero.xprevious && !rt::world().collision_point(player_splash1, player_position, y) &&
               !rt::world().collision_point(player_splash2, hero.x, y)) {
        splash(player_splash1, player_position);
    }
    // Contact renews this each step, so it runs out only 2 steps after the last touch and then
    // makes the leaving splash.
    timers[left_water] = leave_delay;
}

void water1::on_timer(int n)
{
    if (n != left_water) return;
    // The hero has already gone, so the splash uses the last place kept from touch_hero.
    splash(player_splash2, player_position);
    player_in_water = false;
}

void water1::on_draw()
{
    draw_self();
    if (!draw_extra) return;
    const rt::Box b = box();
    // Starts on the surface's last pixel row, so no gap shows between the two.
    rt::draw_rectangle(b.left, b.bottom - 1, b.right - 1, draw_depth, draw_extra_color);
}

// ---- Splashes

void water1_splash2::on_create()
{
    emitter = rt::particle_emitter_create(g::se_system1);
    water_part = pt::water_blue_se;
    // The burst waits a step, so what is set just after creation, such as `silent` or the particle
    // type, still counts.
    timers[burst] = 1;
}

void water2_splash2::on_create()
{
    water1_splash2::on_create();
    // Must follow the base call, which sets the other particle type.
    water_part = pt::water_d_blue_se;
}

void water1_splash2::on_timer(int n)
{
    if (n != burst) return;
    fx::burst(emitter, fx::rectangle(x - 6, y - 1, x + 6, y + 1), water_part, spray_count);
    // Freed before the `silent` return, so that a quiet splash gives up its emitter too.
    rt::particle_emitter_destroy(emitter);
    if (silent) return;
    // Stopping the sound first makes quick splashes restart it instead of piling up.
    rt::stop(water_sound);
    rt::play_sound_at(water_sound, x, y, {120, 450, 1}, {.priority = 30});
}

void water2_splash_big::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // At least one frame, so that the image never becomes -1.
    const int frames = std::max(1, frame_count());
    image = std::min<double>(frames - 1, rt::div(frame, frame_speed));
    if (frame >= frame_speed * frames) destroy();
}

// ---- Deep water

void water_hazard::setup(rt::ClassSetup& c) { c.collides<&water_hazard::touch_hero>(); }

void water_hazard::touch_hero(player_playable& hero)
{
    // Set before the `active` test, so each touch puts the rearming off. A new pair can rise only
    // after 90 steps without contact.
    timers[rearm] = tentacle_rearm;
    if (!active) return;
    active = false;
    const rt::Box b = box();
    // The pair rises 12 px to either side of the hero, held 10 px inside the water's ends; the
    // left one is mirrored.
    if (auto* left = rt::create_at_depth<tentacle_hazard>(std::max(hero.x - 12, b.left + 10.0), y + 44, 600))
        left->xscale = -1;
    rt::create_at_depth<tentacle_hazard>(std::min(hero.x + 12, b.right - 1 - 10.0), y + 44, 600);
}

void water_hazard::on_timer(int n)
{
    if (n == rearm) active = true;
}

// ---- The mirror of dark water

rt::Box water_reflection_dark::shown() const
{
    const rt::Box b = box();
    const rt::View& v = rt::view();
    const int vx = static_cast<int>(std::floor(v.x)), vy = static_cast<int>(std::floor(v.y));
    // Cuts the box below its crest down to the part in view, so off-screen water costs no surface.
    rt::Box s{std::max(b.left, vx), std::max(b.top + crest, vy), std::min(b.right, vx + v.width),
              std::min(b.bottom, vy + v.height)};
    return s.empty() ? rt::Box{} : s;
}

void water_reflection_dark::on_draw()
{
    const rt::Box s = shown();
    if (s.empty()) return;
    const int h = s.height();
    const rt::Surface band = rt::surface_create(s.width(), 2 * h);
    // The picture's pixel for a room pixel is that pixel less the view's corner.
    const rt::View& v = rt::view();
    // Copies the strip twice as high as the mirror that ends `gap` px above it.
    rt::surface_copy_picture(band, s.left - static_cast<int>(std::floor(v.x)),
                             s.top - gap - 2 * h - static_cast<int>(std::floor(v.y)));
    // The negative scale draws upward from the bottom edge, turning the strip over. For a mirror
    // 50 px high, 100 px shrink to 51, enough to cover it.
    rt::draw_surface(band, s.left, s.bottom,
                     {.yscale = -mirror_squash, .palette = rt::PaletteRow{spr_water_palette, 1}});
    // A new surface is made on every draw, so each must be freed here.
    rt::surface_free(band);
}
