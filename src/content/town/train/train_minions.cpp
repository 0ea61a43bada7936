// What comes out of the door mouths beside the face: the spawners (a worm that spits maggots once, an eye that
// spits bouncing eyeballs, a hole that throws cells) and their small minions, and the acid blob.
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "content/town/train/train.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "monsters/crawler/maggot.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(train_spawner, rt::Instance)
MK_CLASS(train_worm, train_spawner)
MK_CLASS(train_eyeball_spawner, train_spawner)
MK_CLASS(train_hole, train_spawner)
MK_CLASS(train_minion, monster)
MK_CLASS(train_eyeball, train_minion)
MK_CLASS(train_cell, train_minion)
MK_CLASS(train_blob, train_minion)

namespace {
const rt::Sound snd_egg_crack{"snd_egg_crack"};
const rt::Sound snd_bonk_1{"snd_bonk_1"};
const rt::Sound snd_big_impact1{"snd_big_impact1"};

int director_phase()
{
    const train_control* c = rt::first<train_control>();
    return c ? c->phase : 1;
}

rt::Layer eyeballs_layer() { return rt::layer_or_create("Eyeballs", 190); }

bool wall_at(const rt::Instance& self, double px, double py) { return self.place<wall>(px, py) != nullptr; }

double deg(double r) { return r * 180 / 3.14159265358979323846; }
double rad(double d) { return d * 3.14159265358979323846 / 180; }
} // namespace

// ---- The spawner family

void train_spawner::set_off()
{
    hit = true;
    hit_frames = 10;
}

void train_spawner::on_user(int n)
{
    if (n == set_off_op) set_off();
}

void train_spawner::idle_animation() { image = (frame / idle_speed) % idle_frames; }

void train_spawner::hold_while_door_opens()
{
    if (!held_by_door) return;
    if (const auto* d = place<train_door_mouth>(x, y)) {
        const int shown = d->sprite == spr_train_door_mouth_open ? d->shown_frame() : -1;
        if (shown < d->last_frame() - 1) frame = 0;
    }
}

void train_spawner::on_step()
{
    if (g::monster_pause) return;
    if (hit_frames > 0) {
        hit_frames -= 1;
        if (hit_frames == 0) {
            hit = false;
            if (state == idle) {
                state = spitting;
                flash_over();
            }
        }
    }
    frame += 1;
    hold_while_door_opens();
    if (state == idle)
        idle_animation();
    else if (state == spitting)
        spit();
    else
        rest();
}

void train_spawner::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.palette = {spr_lighten_palette, 1};
    rt::draw_sprite(sprite, image, x, y, look);
}

// The worm: maggots once, then it lolls for good.

train_worm::train_worm()
{
    sprite = spr_train_worm;
    image_speed = 0;
    idle_speed = 30;
    idle_frames = 2;
    spit_from = 2;
    held_by_door = false;
}

void train_worm::on_create() { se = rt::particle_emitter_create(g::se_system1); }

void train_worm::on_clean_up() { rt::particle_emitter_destroy(se); }

void train_worm::spit()
{
    image = spit_from + frame / 5;
    if (frame == 15) {
        const int maggots = 8 - 2 * rt::count<train_worm>();
        const rt::Layer l = eyeballs_layer();
        for (int k = 0; k < maggots; ++k) {
            const double mx = x + rt::random_range(-5, 5);
            auto* m = rt::create<maggot1>(mx, y, l, [&](maggot1& fresh) {
                fresh.xscale = rt::irandom(1) == 0 ? -1 : 1;
                fresh.fall_x_speed = 0.5 * (mx - x);
            });
            if (m) m->summoned = true; // after its creation, which makes every monster a wild one
        }
        rt::stop(snd_egg_crack);
        rt::play_sound_at(snd_egg_crack, x, y, {120, 400, 1}, {.priority = 20});
        fx::burst(se, fx::rectangle(x - 1, y - 1, x + 1, y + 1), pt::blood3, 8);
        fx::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::train_blob_out, 20);
    }
    if (image > last_frame()) {
        image = last_frame() - 1;
        frame = 0;
        state = resting;
    }
}

void train_worm::rest() { image = last_frame() - 1 + (frame / 30) % 2; }

// The eyeball spawner: a quick volley, then one now and then.

train_eyeball_spawner::train_eyeball_spawner()
{
    sprite = spr_train_mouth_spawner;
    image_speed = 0;
}

void train_eyeball_spawner::on_create() { fast_eyeballs = 2 + director_phase(); }

void train_eyeball_spawner::flash_over()
{
    // It keeps its idle count, so its first pass spits nothing unless that count is still low.
    frame %= 80;
    if (rt::count<train_eyeball_spawner>() == 1 && std::abs(2 * x - g::view_l - g::view_r) > 32) eye_x_speed_mult = 0.6;
}

void train_eyeball_spawner::spit()
{
    image = spit_from + frame / 5;
    if (frame == 10) {
        const rt::Instance* h = combat::hero();
        const double face = h && h->x < x ? -1 : 1;
        const double v = rt::random_range(-0.5 * train_eyeball::v_move_max, 0.5 * train_eyeball::v_move_max);
        const double speed = rt::random_range(0.5 * eye_x_speed_mult * 3, eye_x_speed_mult * 3);
        rt::create<train_eyeball>(x, y, eyeballs_layer(), [&](train_eyeball& e) {
            e.xscale = face;
            e.v_move = v;
            e.h_move = speed;
        });
        fast_eyeballs -= 1;
    }
    if (image > last_frame()) {
        frame = 0;
        image = spit_from;
        state = resting;
    }
}

void train_eyeball_spawner::rest()
{
    image = (frame / 20) % 2 == 0 ? 4 : 3;
    if ((frame > fast_eyeball_speed && fast_eyeballs > 0) || frame > eyeball_speed) {
        state = spitting;
        frame = 0;
    }
}

// The hole: cells, at ever longer intervals.

train_hole::train_hole()
{
    sprite = spr_train_hole;
    image_speed = 0;
}

void train_hole::on_create() { cell_speed = 50 - 10 * director_phase(); }

void train_hole::spit()
{
    image = spit_from + frame / 5;
    if (frame == 10) {
        double h = -rt::random_range(0.35 * train_cell::move_speed_max, 0.4 * train_cell::move_speed_max);
        double v = rt::random_range(-0.32 * train_cell::move_speed_max, -0.24 * train_cell::move_speed_max);
        if (cells_spawned % 2 == 1) v += 0.2 * train_cell::move_speed_max;
        const double from_l = x - g::view_l, to_r = g::view_r - x;
        const rt::Instance* hero = combat::hero();
        const bool right = from_l > to_r || (std::abs(from_l - to_r) <= 16 && hero && hero->x < x);
        if (right) h = -h;
        rt::create<train_cell>(x, y, eyeballs_layer(), [&](train_cell& c) {
            c.h_move = h;
            c.v_move = v;
        });
        cells_spawned += 1;
    }
    if (image > last_frame()) {
        frame = 0;
        image = 0;
        state = resting;
    }
}

void train_hole::rest()
{
    image = (frame / 20) % 4;
    if (frame > cell_speed) {
        cell_speed += 10 * (cell_speed / 30);
        state = spitting;
        frame = 0;
    }
}

// ---- The small minions

void train_minion::on_create()
{
    monster::on_create();
    hp_max = hp = 1;
    small = true;
    summoned = true;
    float_ = true;
    float_x = x;
    float_y = y;
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

void train_minion::on_clean_up()
{
    rt::particle_emitter_destroy(se);
    monster::on_clean_up();
}

void train_minion::on_destroy()
{
    rt::particle_emitter_destroy(se);
    monster::on_destroy();
}

bool train_minion::contact()
{
    rt::Instance* h = combat::hero();
    if (h && overlaps(*h) && !combat::facts(*h).invul) {
        limit += 1;
        if (limit >= threshold) {
            combat::hurt_hero(*h);
            burst();
            return true;
        }
        return false;
    }
    limit = 0;
    return false;
}

// The eyeball.

train_eyeball::train_eyeball() { sprite = spr_train_eyeball; }

void train_eyeball::on_create()
{
    train_minion::on_create();
    state = appearing;
    timers[burst_timer] = 480;
}

void train_eyeball::on_timer(int n)
{
    if (n == burst_timer) return burst();
    train_minion::on_timer(n);
}

void train_eyeball::play_bonk()
{
    rt::stop(snd_bonk_1);
    rt::play_sound_at(snd_bonk_1, x, y, {120, 450, 1}, {.priority = 10, .pitch = rt::random_range(1, 1.5)});
    bonk = false;
}

void train_eyeball::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (hit) {
        h_move = v_move = 0;
        state = inert;
    }
    if (state != appearing && !hit && contact()) return;
    switch (state) {
    case appearing:
        image = frame / 8;
        if (image >= 2) {
            frame = 0;
            state = flight;
        }
        break;
    case flight: {
        fx::burst(se, fx::rectangle(x - 6, y - 6, x + 6, y + 6), pt::bg_hanger_trail, 2);
        image = std::abs(v_move) > 2.4 ? 5 : 2;
        if (wall_at(*this, x + h_move * facing(), y)) {
            h_move = v_move = 0;
            bonk = true;
            play_bonk();
            state = inert;
            burst();
            return;
        }
        x += h_move * facing();
        if (v_move < v_move_max) v_move += v_gravity;
        if (v_move > 0 && wall_at(*this, x, y + v_move)) {
            frame = 0;
            image = 3;
            if (const wall* w = rt::collision_rectangle<wall>(box().left, y, box().right - 1, box().bottom + v_move))
                y = w->box().top - 9;
            bonk = true;
            state = floor_hop;
        } else {
            y += v_move;
        }
        break;
    }
    case floor_hop:
        image = frame >= floor_frames / 2 ? 4 : 3;
        if (frame >= floor_frames) {
            frame = 0;
            state = flight;
            v_move = -3;
            image = 5;
        }
        break;
    default: break;
    }
    float_x = x, float_y = y;
    if (bonk) play_bonk();
}

// The cell.

train_cell::train_cell() { sprite = spr_train_cell; }

void train_cell::on_create()
{
    train_minion::on_create();
    state = appearing;
}

void train_cell::trail(double from_x, double from_y)
{
    const double moved = std::hypot(x - from_x, y - from_y);
    const int n = static_cast<int>(std::lround(moved / 2));
    if (n > 0) fx::burst(se, fx::line(from_x, from_y, x, y), pt::train_cell_trail, n);
}

void train_cell::on_step()
{
    if (g::monster_pause) return;
    if (hit) {
        h_move = v_move = move_speed = 0;
        state = inert;
    }
    if (state != appearing && !hit && contact()) return;
    const double from_x = x, from_y = y;
    switch (state) {
    case appearing:
        frame += 1;
        image = frame / 6;
        if (image >= 4) {
            frame = 0;
            state = drift;
            xscale = h_move > 0 ? -1 : 1;
        }
        break;
    case drift: {
        x += h_move;
        y += v_move;
        h_move *= slowdown;
        v_move *= slowdown;
        if (std::abs(h_move) <= slow_limit) h_move = 0;
        if (std::abs(v_move) <= slow_limit) v_move = 0;
        if (h_move == 0 && v_move == 0) {
            frame += 1;
            if (frame >= 20) {
                frame = 0;
                state = dash;
                const rt::Instance* h = combat::hero();
                double aim_x = h ? h->x : x;
                if (!h || std::abs(h->x - x) < 180) aim_x = x + 180 * facing();
                const double aim_y = ystart - 16;
                homing_angle = std::fmod(deg(std::atan2(-(aim_y - y), aim_x - x)) + 360, 360);
            }
        }
        image = 4 + (frame / 6) % 2;
        break;
    }
    case dash: {
        frame += 1;
        if (move_speed < move_speed_max) move_speed += 0.1;
        const rt::Instance* h = combat::hero();
        if (h && std::abs(h->x - x) < 44) {
            homing_angle += facing() > 0 ? -4 : 4;
            if (homing_angle < 0) homing_angle += 360;
            if (homing_angle >= 360) homing_angle -= 360;
        }
        h_move = move_speed * std::cos(rad(homing_angle));
        v_move = -move_speed * std::sin(rad(homing_angle));
        x += h_move;
        y += v_move;
        image = 6;
        if (wall_at(*this, x + h_move, y) || wall_at(*this, x, y + v_move)) {
            state = inert;
            burst();
            return;
        }
        break;
    }
    default: break;
    }
    float_x = x, float_y = y;
    if (x != from_x || y != from_y) trail(from_x, from_y);
}

// ---- The acid blob

train_blob::train_blob() { sprite = spr_train_blob; }

void train_blob::on_create()
{
    train_minion::on_create();
    state = falling;
}

void train_blob::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    switch (state) {
    case falling: {
        fx::burst(se, fx::rectangle(x - 6, y - 6, x + 6, y + 6), pt::acid_coffin1, 1);
        image = h_move == 0 ? 0 : (v_move == 0 ? 2 : 1);
        xscale = h_move < 0 ? -1 : 1;
        if (v_move < 0) was_rising = true;
        yscale = was_rising ? -1 : 1;
        if (h_move != 0 && wall_at(*this, x + h_move, y)) h_move = 0;
        x += h_move;
        if (std::abs(v_move) < v_move_max) v_move += v_gravity;
        if (const wall* w = rt::collision_rectangle<wall>(box().left, box().top + std::min(0.0, v_move),
                                                          box().right - 1, box().bottom + std::max(0.0, v_move))) {
            if (!rt::is_playing(snd_egg_crack)) rt::play_sound_at(snd_egg_crack, x, y, {120, 400, 1}, {.priority = 10});
            frame = 0;
            image = 0;
            y = v_move >= 0 ? w->box().top - 7 : w->box().bottom + 7;
            state = stuck;
        } else {
            y += v_move;
        }
        break;
    }
    case stuck:
        sprite = spr_train_blob_explode;
        image = 0;
        if (frame > 36) {
            frame = 0;
            state = bursting;
            spent = true;
        }
        break;
    case bursting:
        image = std::min(frame_count() - 1, frame / 8);
        if (!explode) {
            explode = true;
            rt::create<monster_hitbox>(x, y, layer(), [](monster_hitbox& hb) {
                hb.sprite = hb.mask = spr_empty_hitbox_center_round;
                hb.xscale = hb.yscale = explode_radius;
                hb.timers[0] = 5;
            });
            rt::stop(snd_big_impact1);
            rt::play_sound_at(snd_big_impact1, x, y, {120, 400, 1}, {.priority = 30});
            fx::burst(se, fx::rectangle(x - 36, y - 36, x + 36, y + 36),
                      {{pt::acid_coffin1, explode_radius * 10},
                       {pt::acid_coffin2, explode_radius * 3},
                       {pt::meta_container_particle, explode_radius * 3}});
        } else if (++explode_frame >= 6) {
            destroy();
            return;
        }
        break;
    default: break;
    }
    float_x = x, float_y = y;
}

void train_blob::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.palette = {spr_lighten_palette, 1};
    rt::draw_sprite(sprite, image, x, y, look);
    if (explode) rt::draw_circle(x, y, explode_radius * 8, rt::make_colour(0x55, 0xFF, 0x55));
}

void train_blob::on_destroy()
{
    fx::burst(se, fx::rectangle(x - 6, y - 6, x + 6, y + 6),
              {{pt::acid_coffin1, 10}, {pt::meta_container_particle, 5}});
    rt::particle_emitter_destroy(se);
    monster::on_clean_up();
}
