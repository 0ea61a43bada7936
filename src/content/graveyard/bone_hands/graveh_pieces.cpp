// The mausoleum's lesser pieces: the lever under the bones, the camera zone the fight leaves, the bridge's stones
// and their fall, and the night behind it all.
#include "combat/player.hpp"
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "content/graveyard/bone_hands/bone_hands_room.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprite_size.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/gates.hpp"
#include "world/level_camera.hpp"
#include "world/props.hpp"

#include <algorithm>
#include <array>

MK_CLASS(graveh_event2, rt::Instance)
MK_CLASS(graveh_lever1, lever_active)
MK_CLASS(graveh_camera_change1, rt::Instance)
MK_CLASS(graveh_bridge, wall_unstable)
MK_CLASS(graveh_bridge_part1, rt::Instance)
MK_CLASS(graveh_bridge_part2, graveh_bridge_part1)
MK_CLASS(graveh_bridge_part3, graveh_bridge_part1)
MK_CLASS(graveh_parallax1, rt::Instance)
MK_CLASS(graveh_parallax2, rt::Instance)
MK_CLASS(graveh_parallax3, rt::Instance)
MK_CLASS(graveh_parallax4, rt::Instance)

namespace {
const rt::Sprite spr_trigger_box{"spr_trigger_box"};
const rt::Sound snd_dynamite_explosion{"snd_dynamite_explosion"};

/// Draws a layer at `x` and `copies` more end to end to its right.
void draw_row(const rt::Instance& self, double x, double y, int copies)
{
    const int w = rt::sprite_width(self.sprite);
    for (int k = 0; k <= copies; ++k) rt::draw_sprite(self.sprite, 0, x + k * w, y);
}
} // namespace

// ---- the hidden lever

graveh_event2::graveh_event2() { sprite = spr_trigger_box; }

void graveh_event2::on_step()
{
    if (place<breakable_bone>(x, y)) return;
    rt::create<graveh_lever1>(x, y, layer());
    destroy();
}

void graveh_lever1::on_destroy()
{
    lever_active::on_destroy();
    if (gate* gt = rt::collision_point<gate>(graveh::gate_x, y)) gt->open();
    g::view_l = graveh::lever_view_l;
    if (auto* zone = rt::first<graveh_camera_change1>()) zone->left_limit = graveh::lever_view_l;
}

// ---- the camera zone the fight leaves

graveh_camera_change1::graveh_camera_change1() { sprite = spr_trigger_box; }

void graveh_camera_change1::setup(rt::ClassSetup& c) { c.collides<&graveh_camera_change1::touch_hero>(); }

void graveh_camera_change1::touch_hero(player& hero)
{
    if (!active) return;
    g::view_l = hero.x > x ? left_limit : 0;
    if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max;
}

// ---- the bridge

graveh_bridge::graveh_bridge() { sprite = spr_graveh_bridge; }

void graveh_bridge::setup(rt::ClassSetup& c)
{
    c.indexed();
    c.collides<&graveh_bridge::touch_hand>();
}

void graveh_bridge::on_create() { visible = true; }

void graveh_bridge::on_draw() { rt::draw_sprite(sprite, image, x, y, {.xscale = xscale}); }

void graveh_bridge::touch_hand(bonehand_stationary&) { break_up(); }

void graveh_bridge::break_up()
{
    // Marked first: two stones that break each other would otherwise go on doing it for ever.
    if (broken) return;
    broken = true;
    const double w = rt::sprite_width(sprite);
    for (double dy : {-w, w})
        if (auto* other = rt::collision_point<graveh_bridge>(x + 1, y + dy + 1, this)) other->break_up();
    const rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::bg_system1);
    fx::burst(e, fx::rectangle(b.left + 4, b.top, b.right - 4, b.bottom - 4), pt::platform_break, 12);
    rt::particle_emitter_destroy(e);
    // Three stones fall, each kind after the one before: a long slab, a chip, a block.
    static const std::array<rt::Class, 3> kinds{rt::Class::of<graveh_bridge_part1>(),
                                                rt::Class::of<graveh_bridge_part2>(),
                                                rt::Class::of<graveh_bridge_part3>()};
    constexpr std::array<double, 3> widths{64, 16, 32};
    int kind = rt::irandom(2);
    double px = x;
    for (int i = 0; i < 3; ++i) {
        if (auto* part =
                static_cast<graveh_bridge_part1*>(kinds[kind].create(px + rt::irandom_range(-4, 4), y, layer())))
            part->v_move = rt::random_range(-2, 1);
        px += widths[kind];
        kind = (kind + 1) % 3;
    }
    if (!rt::is_playing(snd_dynamite_explosion)) rt::play_sound(snd_dynamite_explosion, {.priority = 10});
    destroy();
}

graveh_bridge_part1::graveh_bridge_part1() { sprite = spr_graveh_bridge_part1; }
graveh_bridge_part2::graveh_bridge_part2() { sprite = spr_graveh_bridge_part2; }
graveh_bridge_part3::graveh_bridge_part3() { sprite = spr_graveh_bridge_part3; }

void graveh_bridge_part1::on_step()
{
    if (v_move < 4) v_move += 0.2;
    y += v_move;
    if (y > rt::world().room_height()) destroy();
}

// ---- the night behind the mausoleum

graveh_parallax1::graveh_parallax1() { sprite = spr_graveh_parallax1; }

void graveh_parallax1::on_create()
{
    set_depth(995);
    y_border = rt::world().room_height() - rt::sprite_height(sprite) - 32;
}

void graveh_parallax1::on_draw()
{
    // The sky keeps to the view: it slides at half its speed, and sinks with it toward its lowest line.
    const rt::View& v = rt::view();
    const double span = rt::world().room_height() - 248;
    const double dy = span > 0 ? rt::div(y_border * v.y, span) : y_border;
    draw_row(*this, v.x - rt::div(v.x - xstart, 2), std::min(y_border, dy), 2);
}

graveh_parallax2::graveh_parallax2() { sprite = spr_graveh_parallax2; }
void graveh_parallax2::on_create() { set_depth(985); }
void graveh_parallax2::on_draw() { draw_row(*this, xstart + rt::div(rt::view().x - xstart, 3), y, 0); }

graveh_parallax3::graveh_parallax3() { sprite = spr_graveh_parallax3; }
void graveh_parallax3::on_create() { set_depth(980); }
void graveh_parallax3::on_draw() { draw_row(*this, xstart + rt::div(rt::view().x - xstart, 6), y, 1); }

graveh_parallax4::graveh_parallax4() { sprite = spr_graveh_parallax4; }
void graveh_parallax4::on_create() { set_depth(990); }
void graveh_parallax4::on_draw() { draw_row(*this, xstart + rt::div(2 * (rt::view().x - xstart), 5), y, 1); }
