// The claws that break up through the floor, and the unseen zone that sends one after a hero who stays put.
#include "combat/hero_link.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprite_size.hpp"
#include "runtime/layer.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(meta_claw, rt::Instance)
MK_CLASS(meta_homing_claw, rt::Instance)

namespace {
const rt::Sound snd_bark_short{"snd_bark_short"};
constexpr int apart_tries = 4;
constexpr double too_close = 8, side_step = 16;
} // namespace

// ---- The claw

meta_claw::meta_claw()
{
    sprite = spr_meta_claw;
    image_speed = 0;
}

double meta_claw::view_bottom() { return rt::view().y + 216; }

void meta_claw::on_create()
{
    if (rt::Instance* h = combat::hero()) x = h->x;
    keep_apart();
}

void meta_claw::keep_apart()
{
    // Beside a claw already there it steps toward the middle of the view, up to four times.
    const double middle = rt::view().x + 192;
    for (int i = 0; i < apart_tries; ++i) {
        meta_claw* other = nullptr;
        rt::each<meta_claw>([&](meta_claw& c) {
            if (!other && &c != this && std::abs(c.x - x) <= too_close && overlaps(c)) other = &c;
        });
        if (!other) return;
        x = x > middle ? other->x - side_step : other->x + side_step;
    }
}

void meta_claw::rise_in(int steps)
{
    frame = appear_speed * rt::sprite_frames(spr_meta_claw) - steps;
    image = std::max(0, frame) / appear_speed;
}

void meta_claw::on_step()
{
    if (g::monster_pause) return;
    if (state != appearing) meta::hurt_on_touch(*this);
    const double edge = view_bottom();
    switch (state) {
    case appearing:
        frame += 1;
        image = std::max(0, frame) / appear_speed; // a claw set to rise late waits on its first picture
        if (image >= frame_count()) {
            // From the sprout to the whole claw, its top where the sprout's was: the rest lies below the view.
            const int grown = rt::sprite_height(rise_sprite) - rt::sprite_height(sprite);
            frame = 0;
            state = rising;
            image = 0;
            sprite = rise_sprite;
            y += grown;
        }
        break;
    case rising:
        if (y - rise_speed > edge) {
            y -= rise_speed;
            if (rise_speed <= rise_speed_max) rise_speed += rise_speed_delta;
        } else {
            y = edge;
            rise_speed = 2;
            state = holding;
            rt::play_sound_at(snd_bark_short, x, y, {120, 450, 1}, {.priority = 20});
        }
        break;
    case holding:
        frame += 1;
        image = std::min(frame / idle_speed, frame_count() - 1);
        if (frame >= pause_frames) {
            frame = 0;
            state = sinking;
        }
        break;
    case sinking:
        if (box().top > edge) return destroy();
        y += rise_speed;
        if (rise_speed <= rise_speed_max) rise_speed += rise_speed_delta;
        break;
    default: break;
    }
}

void meta_claw::on_draw()
{
    y = std::max(y, view_bottom()); // never higher than the bottom of the view
    draw_self();
}

// ---- The zone that follows

meta_homing_claw::meta_homing_claw()
{
    sprite = spr_meta_homing_claw;
    visible = false;
}

void meta_homing_claw::on_create()
{
    yscale = 4;
    y_max = rt::view().y + 216;
    rt::Instance* h = combat::hero();
    if (!h || !overlaps(*h)) timers[jump] = 2;
}

void meta_homing_claw::on_timer(int n)
{
    if (n != jump) return;
    frame = 0;
    if (rt::Instance* h = combat::hero()) {
        x = h->x;
        y = h->y;
    }
}

void meta_homing_claw::on_step()
{
    if (g::monster_pause) return;
    rt::Instance* h = combat::hero();
    if (!h || !overlaps(*h)) return;
    frame += 1;
    if (frame >= trigger_frame && !rt::exists<meta_claw>()) {
        rt::create<meta_claw>(x, y_max, rt::layer_or_create("Monsters", 60));
        frame = 0;
    }
    timers[jump] = 2;
}
