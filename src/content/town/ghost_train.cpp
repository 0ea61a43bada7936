/*
 * Drives a train run through approach, passing and leaving, and the zones that start it. A zone
 * finds or creates the train, sets its speed, side and duration, then calls start_run(); on_step()
 * advances one stage at a time until step_leaving() makes the train idle again. The light's front
 * is kept in view coordinates and the cars' position in room coordinates, so the view's left edge
 * is passed to the stages that need it. Drawing uses the light as a mask for recolouring the
 * scene.
 */
#include "content/town/ghost_train.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "effects/screenshake.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"
#include "world/player_exit.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>

MK_CLASS(subway_ghost_train, rt::Instance)
MK_CLASS(subway_summon_train_event, rt::Instance)

namespace {
constexpr double view_w = 384;
/// The train's layer: in front of the figures, so that the light recolours them too.
constexpr double train_depth = 30;

double width_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? d->width : 0;
}
} // namespace

subway_ghost_train::subway_ghost_train()
{
    sprite = spr_street_subway_train_ghost;
    visible = false;
}

void subway_ghost_train::on_create()
{
    image_speed = 0;
    light_circle = width_of(light_sprite);
    // Cars stand 18 px closer than their width, so neighbours in a row overlap.
    train_lengh = width_of(sprite) - 18;
}

void subway_ghost_train::start_run()
{
    active = true;
    visible = true;
    train_shake = train_shake_min;
    // dir() reads this sign, so it has to be set before the first step moves the light.
    xscale = left_side ? 1 : -1;
    light_x = left_side ? -light_circle : view_w + light_circle;
}

void subway_ghost_train::on_step()
{
    if (!active) return;
    const double v = rt::view().x;
    ++frame;
    switch (state) {
    case approach: step_approach(v); break;
    case passing: step_passing(v); break;
    case leaving: step_leaving(); break;
    }
}

void subway_ghost_train::step_approach(double v)
{
    // The step counts use the speed cut to a whole number of at least 1, while the light moves by
    // the exact factor. At speed 1 the rumbles fall on frames 40, 120 and 200 of 240; at speed 2
    // on 20, 60 and 100 of 120.
    const int m = std::max(1, static_cast<int>(delay_mult));
    light_x += dir() * light_move_speed * delay_mult;
    light_x = left_side ? std::min(light_x, view_w) : std::max(light_x, 0.0);
    // Three rumbles, each harder than the last, while the light creeps in.
    if (frame % (80 / m) == 40 / m) {
        create_screenshake_h(4, train_shake);
        if (train_shake < 5) ++train_shake;
    }
    if (frame < train_delay / m) return;
    state = passing;
    frame = 0;
    rumble = rt::play_sound_at(snd_subway_train2, v + 192, y, {240, 600, 1}, {.priority = 20});
    train_pos = left_side ? v : v + view_w;
    one_train = true;
}

void subway_ghost_train::step_passing(double v)
{
    if (frame == 2) one_train = false;
    light_x = left_side ? view_w : 0;
    if (frame == train_duration - 2) {
        // The last car, at the far edge, as the train draws away.
        one_train = true;
        train_pos = left_side ? v + view_w : v;
    } else {
        // A row is folded back by whole view widths so that it keeps filling the view; a single
        // car is not. With v at 0 and a spacing of 400 the upper limit is 584, so 600 becomes 216.
        train_pos += dir() * train_shift;
        if (!one_train) {
            while (train_pos > v + view_w + train_lengh / 2) train_pos -= view_w;
            while (train_pos < v - train_lengh / 2) train_pos += view_w;
        }
    }
    if (frame % 60 == 30) create_screenshake_h(4, 1);
    // Judged by the view, not the hero: once its top is more than 16 px under the band, the pass
    // ends early and its sound is cut.
    const bool hero_below = rt::view().y > box().bottom + 16;
    if (hero_below || frame >= train_duration) {
        if (hero_below && rt::is_playing(rumble)) rt::stop(rumble);
        state = leaving;
        frame = 0;
        return;
    }
    strike(v);
}

void subway_ghost_train::strike(double v) const
{
    const rt::Box band = box();
    if (!g::player_pause) {
        player* hero = rt::collision_rectangle<player>(v, band.top, v + view_w, band.bottom);
        if (hero && hero->visible) {
            // Both fields are set before take_hit(), which therefore runs on a hero with no invul
            // and no hp.
            hero->invul = false;
            hero->hp = 0;
            hero->take_hit();
        }
    }
    // Monsters are sought one view width beyond either side too, and at most one is struck per
    // step.
    if (monster* m = rt::collision_rectangle<monster>(v - view_w, band.top, v + 2 * view_w, band.bottom)) {
        if (!m->hit) {
            m->damage = 90;
            m->take_damage();
        }
    }
    if (player_exit* e = rt::collision_rectangle<player_exit>(v, band.top, v + view_w, band.bottom))
        if (e->visible) e->visible = false;
}

void subway_ghost_train::step_leaving()
{
    light_x += dir() * light_move_speed * 8;
    // At speed 1 the tail is 4 * 60 = 240 px, crossed at 32 px a step.
    const double tail = light_move_speed * end_delay * delay_mult;
    const bool gone = left_side ? light_x > view_w + light_circle + tail : light_x < -view_w - light_circle - tail;
    if (!gone) return;
    frame = 0;
    state = approach;
    active = false;
    visible = false;
    // A zone's own duration holds for one run only.
    train_duration = train_duration_default;
}

void subway_ghost_train::on_draw()
{
    const rt::View& view = rt::view();
    if (!rt::surface_exists(ghost_surface)) ghost_surface = rt::surface_create(view.width, view.height);
    rt::set_target(ghost_surface);
    rt::clear_target();
    const double top = light_top - view.y, bottom = light_bottom - view.y;
    if (state != passing) {
        // The light's head leads at light_x on the approach; on leaving it is mirrored and moved
        // one view width back, to the trailing end. While passing, the rectangle alone covers the
        // view, 0 to 384 from either side.
        const double head = state == approach ? light_x : left_side ? light_x - view_w : light_x + view_w;
        const double mirror = state == leaving ? -1 : 1;
        rt::draw_sprite(light_sprite, 0, head, top, {.xscale = xscale * mirror});
    }
    if (left_side)
        rt::draw_rectangle(light_x - view_w, top, light_x, bottom, rt::c_white);
    else
        rt::draw_rectangle(light_x, top, light_x + view_w, bottom, rt::c_white);
    rt::reset_target();
    // The tunnel as the ghost light shows it: everything drawn so far, in the train's cold colours.
    rt::recolour(rt::palette_map({spr_street_subway_train_palette, 1}), ghost_surface, view.x, view.y);
    rt::surface_free(ghost_surface);
    // The cars are drawn after the recolouring, so the palette does not touch them.
    if (state != passing) return;
    if (one_train) {
        rt::draw_sprite(sprite, image, train_pos, y, {.xscale = xscale});
        return;
    }
    for (double at : {train_pos - train_lengh, train_pos, train_pos + train_lengh})
        rt::draw_sprite(sprite, image, at, y, {.xscale = xscale});
}

void subway_ghost_train::on_clean_up() { rt::surface_free(ghost_surface); }

// ---- the summon zone

subway_summon_train_event::subway_summon_train_event()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void subway_summon_train_event::setup(rt::ClassSetup& c) { c.collides<&subway_summon_train_event::touch_hero>(); }

void subway_summon_train_event::touch_hero(player&)
{
    subway_ghost_train* train = rt::first<subway_ghost_train>();
    if (!train)
        train =
            rt::create<subway_ghost_train>(0, subway_ghost_train::home_y, rt::layer_or_create("Train", train_depth));
    // A run in progress keeps its settings, whatever zone is touched.
    if (train && !train->active) {
        train->delay_mult = speed_mult;
        if (switch_side) {
            train->left_side = side;
            side = !side;
        } else {
            train->left_side = xscale <= 0;
        }
        if (train_duration > 0) train->train_duration = train_duration;
        train->start_run();
    }
    // This happens even if the touch started no run.
    if (one_time) destroy();
}
