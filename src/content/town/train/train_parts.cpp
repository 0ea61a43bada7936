// The car's living parts: the door mouths in the far wall, the mouths at its ends with their gullets, the spikes of
// the floor and the ceiling, and the one-hp thing in front of each spawner.
#include "combat/hero_link.hpp"
#include "content/town/train/train.hpp"
#include "core/globals.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/moving_pieces.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(train_door_mouth, rt::Instance)
MK_CLASS(train_side_mouth, rt::Instance)
MK_CLASS(train_spike, rt::Instance)
MK_CLASS(train_spawner_hitbox, breakable)
MK_CLASS(train_arena_picture, rt::Instance)

namespace {
const rt::Sound snd_growl_2{"snd_growl_2"};
const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};
const rt::Sound snd_bark_medium{"snd_bark_medium"};

int frames_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? std::max(1, d->frame_count) : 1;
}

/// The hero takes a hit if he touches the part (the hazard rule: nothing while he cannot be hurt).
void bite_hero(const rt::Instance& part)
{
    rt::Instance* h = combat::hero();
    if (h && part.overlaps(*h) && !combat::facts(*h).invul) combat::hurt_hero(*h);
}
} // namespace

// ---- Door mouths

train_door_mouth::train_door_mouth() { sprite = spr_train_door_mouth_idle; }

void train_door_mouth::on_create()
{
    image_speed = 0;
    image = 0;
}

int train_door_mouth::last_frame() const { return frames_of(spr_train_door_mouth_open) - 1; }

void train_door_mouth::on_timer(int n)
{
    if (n == open_timer) {
        state = opening;
        frame = 0;
    } else if (n == close_timer) {
        state = closing;
        frame = 0;
    }
}

void train_door_mouth::on_step()
{
    if (!active || g::monster_pause) return;
    frame += 1;
    const int last = last_frame();
    switch (state) {
    case closed:
        sprite = spr_train_door_mouth_idle;
        image = (frame / idle_speed) % frames_of(spr_train_door_mouth_idle);
        break;
    case opening:
        sprite = spr_train_door_mouth_open;
        image = std::min(last, frame / open_speed);
        if (frame / open_speed > last) {
            state = open;
            frame = 0;
        }
        break;
    case open: {
        sprite = spr_train_door_mouth_open;
        image = last - 1 + (frame / idle_speed) % 2;
        // While a beast holds what it grabbed, the countdown to shutting stands.
        static const rt::Class dummy = rt::Class::find("beast_target_dummy");
        if (dummy && rt::world().count(dummy) > 0 && timers[close_timer].running()) timers[close_timer] += 1;
        break;
    }
    case closing:
        sprite = spr_train_door_mouth_open;
        image = std::max(0, last - frame / open_speed);
        if (last - frame / open_speed < 0) {
            state = closed;
            frame = 0;
            shut_on_what_is_inside();
        }
        break;
    default: break;
    }
}

void train_door_mouth::shut_on_what_is_inside()
{
    if (auto* h = place<train_spawner_hitbox>(x, y)) h->destroy();
    if (auto* s = place<train_spawner>(x, y)) {
        s->destroy();
        return;
    }
    if (auto* m = place<train_monster>(x, y)) {
        m->active = false;
        m->x = m->float_x = -1000;
        m->y = m->float_y = -1000;
    }
}

// ---- Side mouths

train_side_mouth::train_side_mouth() { sprite = spr_train_side_mouth_idle; }

void train_side_mouth::on_create()
{
    image_speed = 0;
    float_x = x;
    timers[make_wall] = 1;
}

void train_side_mouth::on_timer(int n)
{
    if (n != make_wall || wall.get()) return;
    wall = rt::create<wall_pushable>(x, y - 32, layer(), [&](wall_pushable& w) {
        w.xscale = -8 * xscale;
        w.yscale = 4;
    });
}

void train_side_mouth::chomp()
{
    state = wind_up;
    frame = 0;
}

double train_side_mouth::current_target() const
{
    if (destination_current < 0 || destination_current >= destinations) return -1;
    return destination_x[static_cast<std::size_t>(destination_current)];
}

void train_side_mouth::set_x(double nx)
{
    float_x = nx;
    x = std::round(nx);
    if (rt::Instance* w = wall.get()) w->x = x;
}

void train_side_mouth::send_home()
{
    set_x(xstart);
    state = idle;
    frame = 0;
    destination_current = 0;
    destination_x.fill(-1);
    go_home = false;
    follow = false;
}

void train_side_mouth::bite()
{
    for (rt::Instance* i : rt::world().all_touching(*this, rt::Class::of<monster>())) {
        auto& m = static_cast<monster&>(*i);
        if (m.hit) continue;
        // The face's own rule adds one to whatever it is dealt; a minion loses its one hp.
        m.deliver(m.is<train_monster>() ? 0 : 1, 0);
    }
}

void train_side_mouth::on_step()
{
    if (!active || g::monster_pause) return;
    bite_hero(*this);
    const int chomp_frames = frames_of(spr_train_side_mouth_chomp);
    const int attack_frames = frames_of(spr_train_side_mouth_attack);
    switch (state) {
    case idle:
        sprite = spr_train_side_mouth_idle;
        frame += 1;
        image = (frame / idle_speed) % frames_of(spr_train_side_mouth_idle);
        break;
    case wind_up:
        sprite = spr_train_side_mouth_attack;
        frame += 1;
        if (frame == 1) rt::play_sound_at(snd_growl_2, x, y, {160, 480, 1}, {.priority = 30});
        image = std::min(6, frame / attack_speed);
        if (frame >= 6 * attack_speed + attack_start) {
            if (destination_x[0] <= 0) { // told no target: it settles back
                send_home();
                break;
            }
            frame = 0;
            state = lunge;
            destination_current = 0;
            point_at(destination_x[0]);
        }
        break;
    case lunge: {
        sprite = spr_train_side_mouth_attack;
        const double target = current_target();
        const bool there = move_side > 0 ? float_x >= target : float_x <= target;
        if (!there) {
            image = 7;
            const double nx = float_x + fast_x_speed * move_side;
            set_x((move_side > 0) == (nx >= target) ? target : nx);
            break;
        }
        set_x(target);
        frame += 1;
        if (frame == 1) rt::play_sound_at(snd_enemy_sweep, x, y, {160, 480, 1}, {.priority = 30});
        image = 8 + frame / attack_speed;
        if (image > attack_frames - 1) {
            image = attack_frames - 1;
            frame = 0;
            state = chomp_in_place;
            destination_x[static_cast<std::size_t>(destination_current)] = -1;
            destination_current += 1;
        }
        break;
    }
    case chomp_in_place: {
        sprite = spr_train_side_mouth_chomp;
        frame += 1;
        image = (frame / chomp_speed) % chomp_frames;
        if (frame >= pause_frames && !follow) {
            frame %= chomp_frames * chomp_speed;
            state = slide;
            if (current_target() <= 0 && destination_current < destinations) {
                destination_x[static_cast<std::size_t>(destination_current)] = xstart;
                go_home = true;
            }
            point_at(current_target());
            rt::each<train_side_mouth>([](train_side_mouth& m) { m.follow = false; });
        }
        break;
    }
    case slide: {
        sprite = spr_train_side_mouth_chomp;
        frame += 1;
        if (frame / chomp_speed >= chomp_frames) frame = 0;
        image = frame / chomp_speed;
        const double target = current_target();
        const double nx = float_x + slow_x_speed * move_side;
        if ((move_side > 0) == (nx >= target)) {
            set_x(target);
            frame = 0;
            destination_x[static_cast<std::size_t>(destination_current)] = -1;
            destination_current += 1;
            if (current_target() < 0 && x == xstart) {
                state = idle;
                destination_current = 0;
                go_home = false;
            } else {
                state = chomp_in_place;
            }
        } else {
            set_x(nx);
        }
        break;
    }
    default: break;
    }
    bite();
}

void train_side_mouth::on_draw()
{
    const int segments = static_cast<int>(std::abs(x - xstart)) / 20 + 1;
    for (int k = 0; k < segments; ++k)
        rt::draw_sprite(spr_train_side_mouth_body, 0, x - 20 * xscale * k, y, {.xscale = xscale});
    draw_self();
}

// ---- Spikes

train_spike::train_spike() { sprite = spr_train_spike_idle; }

void train_spike::on_create()
{
    image_speed = 0;
    idle_frame = rt::irandom(frames_of(spr_train_spike_idle) - 1) * idle_speed;
    highlight_frames = frames_of(highlight_sprite);
    // Mirrored, the shape reaches back from where it is drawn: it is drawn from the surface's far edge to stay on it.
    if (xscale < 0) highlight_x = 16;
    if (yscale < 0) highlight_y = 18;
}

void train_spike::on_step()
{
    if (!active || g::monster_pause) return;
    if (state == idle) {
        sprite = spr_train_spike_idle;
        idle_frame += 1;
        image = (idle_frame / idle_speed) % frames_of(spr_train_spike_idle);
        if (attack_delay > 0) {
            attack_delay -= 1;
            if (attack_delay == 0) {
                state = striking;
                attack_frame = 0;
            }
        }
        return;
    }
    sprite = spr_train_spike_attack;
    attack_frame += 1;
    const int last = frames_of(spr_train_spike_attack) - 1;
    const int shown = attack_frame < attack_blink   ? 0
                      : attack_frame < attack_start ? 1
                                                    : 1 + (attack_frame - attack_start) / attack_speed;
    if (attack_frame == 37) {
        rt::stop(snd_bark_medium);
        rt::play_sound_at(snd_bark_medium, x + 8, y, {160, 480, 1}, {.priority = 10, .gain = 0.6});
    }
    if (shown > last) {
        image = 1;
        state = idle;
        attack_frame = 0;
        sprite = spr_train_spike_idle;
        return;
    }
    image = shown;
    if (hurting()) bite_hero(*this);
}

void train_spike::on_draw()
{
    if (warning()) {
        // The warning lights what lies under the spike, inside the shape of its light.
        const rt::Box b = box();
        highlight_surface = rt::surface_create(16, 48);
        rt::set_target(highlight_surface);
        rt::clear_target();
        rt::draw_sprite(highlight_sprite, std::min(highlight_frames - 1, attack_frame / 8), highlight_x, highlight_y,
                        {.xscale = xscale, .yscale = yscale});
        rt::reset_target();
        rt::recolour(rt::palette_map({spr_lighten_palette, 1}), highlight_surface, b.left, b.top);
        rt::surface_free(highlight_surface);
    }
    draw_self();
}

// ---- The car's pictures

void train_arena_picture::on_create()
{
    image_speed = 0;
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("picture")) image = f->number;
}

// ---- The spawner's hitbox

train_spawner_hitbox::train_spawner_hitbox()
{
    sprite = spr_train_spawner_hitbox;
    visible = false;
}

void train_spawner_hitbox::on_create()
{
    breakable::on_create();
    hp_max = hp = 1;
    summoned = true;
    in_background = true;
}

void train_spawner_hitbox::take_damage()
{
    if (auto* s = place<train_spawner>(x, y)) s->set_off();
    damage = 1;
    breakable::take_damage();
}
