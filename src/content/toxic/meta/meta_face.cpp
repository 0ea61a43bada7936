// The face over the head: its hits and the mouths they throw, its heal, its death and its regrowth.
#include "combat/artifacts.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprite_size.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The face covers the head and takes the hits meant for it, throwing mouths in return. When it
// dies it brings the head to its own place, tells meta_control the head's hp, and leaves
// meta_face_dead, which strips the head's armor partway through its pictures. meta_face_appear
// does the reverse: it restores the armor, parks the head and creates a fresh meta_face.
// meta_face_heal plays over a living face and sends it heal_op halfway through. These animations
// and the face's own pictures stand still under g::monster_pause.
MK_CLASS(meta_face, breakable)
MK_CLASS(meta_face_dead, rt::Instance)
MK_CLASS(meta_face_appear, rt::Instance)
MK_CLASS(meta_face_heal, rt::Instance)

namespace {
const rt::Sound snd_monster_heal{"snd_monster_heal"};

/// Where mouths land, by sector: x offsets on the chosen side, y offsets, from the face.
struct sector_row {
    int x_lo, x_hi, y_lo, y_hi;
};
constexpr std::array<sector_row, 3> mouth_sector{{{48, 144, -48, -16}, {64, 160, 0, 32}, {48, 144, 48, 80}}};

constexpr int bare_from = 10;    // the face's death leaves the head bare from this picture on
constexpr int covered_from = 11; // the regrowth covers it again from this one
constexpr double weak_heal = 0.75;

meta_head* head() { return rt::first<meta_head>(); }
} // namespace

meta_face::meta_face() { sprite = spr_meta_face; }

void meta_face::on_create()
{
    breakable::on_create();
    hp_max = hp = 42;
    // 0.3 * 42 = 12.6, rounded to 13: the healing for one full tank.
    hp_heal = rt::round(0.3 * hp_max);
    heal_mult = 1;
    in_background = true;
    channeling_floor = -5;
    image_speed = 0;
    mouth_sector_current = rt::irandom(2);
    // -1 matches no sector, so the first mouth has no earlier sector to avoid.
    mouth_sector_old = -1;
    se = rt::particle_emitter_create(g::se_system1);
}

void meta_face::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    int shown = (frame / frame_speed) % frames_cycle;
    // Wounds move the cycle to a later set of pictures: at 42 hp_max, from 29.4 down it is 4
    // further on, and from 16.8 down it is 8.
    if (hp <= 0.7 * hp_max) shown += 4;
    if (hp <= 0.4 * hp_max) shown += 4;
    image = shown;
}

void meta_face::on_user(int n)
{
    if (n == heal_op) return heal();
    breakable::on_user(n);
}

void meta_face::heal()
{
    const double a = combat::artifact(combat::weak_heals);
    // heal_mult is the number of full tanks the control counted when it ordered the heal. With two
    // tanks and no artifact, 13 * 2 = 26 lifts hp from 10 to 36; with a at 1 only a quarter is
    // given.
    hp = std::min(hp_max, hp + rt::round(hp_heal * heal_mult * (1 - weak_heal * a)));
    heal_mult = 1;
    // Ends the shield that schedule_heal put on; until this point the face cannot die, even at 0
    // hp.
    unbreakable = false;
}

void meta_face::take_damage()
{
    // One is added after flooring, with 2 as the least: 3.5 becomes 4 and 0.5 becomes 2.
    damage = std::max(2.0, std::floor(damage) + 1);
    const double lost = std::max(0.0, std::min(hp, damage - armor));
    const int third_before = static_cast<int>(hp / 3);
    hp -= lost;
    hit = true;
    timers[hit_flash] = 4;

    double m = 0;
    // m runs from 0 to 2 and uses the face's hp after this hit, together with the head's wounds.
    if (hp < hp_max / 2) m = 0.5;
    if (meta_head* h = head()) {
        if (h->hp < 0.7 * h->hp_max) m += 0.5;
        if (h->hp < 0.4 * h->hp_max) m += 1;
    }
    // Only a half is left to chance. With the face under 21 and the head whole, m is 0.5 and
    // becomes 0 or 1, so a loss of 4 throws either no mouths or 2.
    m = rt::one_in(2) ? std::floor(m) : std::ceil(m);
    int mouths = static_cast<int>(rt::div(lost, 2) * m);
    if (hp <= 0 && !unbreakable) {
        timers[hit_flash] = 1;
        mouths += 5;
    }
    if (mouths > 0) throw_mouths(mouths);

    const bool right = meta::hero_right_of(x);
    const rt::Box b = box();
    const double mid = (b.left + b.right) / 2.0;
    const double left = right ? mid : b.left, rightmost = right ? b.right : mid;
    // Compares whole steps of 3 hp: 41 to 39 stays at 13, while 39 to 38 drops to 12 and sprays
    // more.
    const bool third_changed = static_cast<int>(hp / 3) != third_before;
    // The flesh flies from the half nearer the hero. 270 to 420 runs on through 360 so that the
    // low end stays below the high one.
    meta::flesh_spray(se, left, b.top + 8, rightmost, b.bottom - 8, third_changed ? 5 : 3, 40, 50, right ? 270 : 90,
                      right ? 420 : 240);
    if (third_changed)
        fx::burst(se, fx::rectangle(b.left + 8, b.top + 8, b.right - 8, b.bottom - 8), pt::acid_drop_part, 6);
}

void meta_face::throw_mouths(int mouths)
{
    // The index of the one mouth aimed at the hero. It may lie past the end of the volley, as with
    // 5 drawn for 2 mouths, and then none is aimed.
    mouth_homing = mouths <= 4 ? rt::irandom(6) : rt::irandom(mouths);
    rt::Instance* h = combat::hero();
    const double hx = h ? h->x : x, hy = h ? h->y : y;
    const double room_w = rt::world().room_width(), room_h = rt::world().room_height();
    for (int i = 0; i < mouths; ++i) {
        double dx = 0, dy = 0;
        if (mouth_thrown && i == mouth_homing) {
            // Near the hero but kept inside the room, as he may stand close to a wall.
            dx = std::clamp<double>(rt::irandom_range(hx - 20, hx + 20), 32, room_w - 32);
            dy = std::clamp<double>(rt::irandom_range(hy - 16, hy + 16), 32, room_h - 48);
        } else {
            // The very first mouth goes to the hero's side; later ones draw a side, and a repeat
            // of the last may be flipped.
            if (!mouth_thrown) {
                mouth_random_current = hx - x + 0.5 > 0 ? 1 : -1;
            } else {
                mouth_random_current = rt::choose({-1, 1});
                if (mouth_random_current == mouth_random_old && rt::irandom(2) < 2) mouth_random_current *= -1;
            }
            mouth_sector_current = rt::irandom(2);
            // One more draw only, so the same sector can still come twice running.
            if (mouth_sector_current == mouth_sector_old) mouth_sector_current = rt::irandom(2);
            mouth_random_old = mouth_random_current;
            mouth_sector_old = mouth_sector_current;
            const sector_row& s = mouth_sector[static_cast<std::size_t>(mouth_sector_current)];
            // On the left side with sector 0, a face at x 192 throws to between 48 and 144.
            dx = x + mouth_random_current * rt::irandom_range(s.x_lo, s.x_hi);
            dy = y + rt::irandom_range(s.y_lo, s.y_hi);
        }
        mouth_thrown = true;
        if (auto* m = rt::create_at_depth<meta_mouth>(x, y, depth() + 1)) {
            m->dest_x = dx;
            m->dest_y = dy;
        }
    }
}

void meta_face::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp > 0 || unbreakable) return;
    if (meta_head* h = head()) {
        // The head takes the face's place, float_x and float_y included, before the control is
        // told and begins to watch its hp.
        h->x = h->float_x = x;
        h->y = h->float_y = y;
        if (meta_control* c = meta::control()) c->face_died(h->hp);
    }
    if (auto* d = rt::create<meta_face_dead>(x, y, layer())) d->xscale = xscale;
    rt::particle_emitter_destroy(se);
    destroy();
}

// While the tanks feed it the face wears their green edge, as a shielded tank does, and as their fluid soaks in
// a green wash swells over it and ebbs: the player sees what undoes his blows, and where it comes from.
void meta_face::on_draw()
{
    if (unbreakable) meta::draw_glow(*this);
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.palette = {spr_monster_hit_palette, 1};
    rt::draw_sprite(sprite, image, x, y, look);
    if (const meta_face_heal* soak = rt::first<meta_face_heal>()) {
        // The max guards the division below. The wash is strongest halfway, at alpha 0.6, and is
        // back to 0 on the last picture.
        const int n = std::max(1, rt::sprite_frames(spr_meta_face_heal));
        const double swell = std::sin(std::numbers::pi * std::min(1.0, (soak->frame + 1.0) / n));
        rt::draw_sprite(
            sprite, image, x, y,
            {.xscale = xscale, .yscale = yscale, .alpha = 0.6 * swell, .flat = rt::Paint(rt::ega::light_green)});
    }
}

void meta_face::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The face torn away

meta_face_dead::meta_face_dead()
{
    sprite = spr_meta_face_dead;
    image_speed = 0;
}

void meta_face_dead::on_create() { se = rt::particle_emitter_create(g::se_system1); }

void meta_face_dead::on_step()
{
    if (g::monster_pause) return;
    image = frame;
    // Set on every step from here on, so the sprite needs at least 11 pictures for the head to be
    // laid bare.
    if (frame >= bare_from)
        if (meta_head* h = head()) h->armor = 0;
    const rt::Box b = box();
    fx::burst(se, fx::rectangle(b.left + 4, b.top + 4 + 4 * xscale, b.right - 4, b.bottom - 4), pt::acid_drop_part, 1);
    frame += 1;
    if (frame >= frame_count()) destroy();
}

void meta_face_dead::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The face grown back

meta_face_appear::meta_face_appear()
{
    sprite = spr_meta_face_appear;
    image_speed = 0;
}

void meta_face_appear::on_create() { frame = 0; }

void meta_face_appear::on_step()
{
    if (g::monster_pause) return;
    image = frame;
    // Needs at least 12 pictures, or the armor would not come back before the new face does.
    if (frame >= covered_from)
        if (meta_head* h = head()) h->armor = 100;
    frame += 1;
    if (frame < frame_count()) return;
    if (meta_head* h = head()) h->park();
    rt::create<meta_face>(x, y, layer());
    destroy();
}

// ---- The tanks' fluid in the face

meta_face_heal::meta_face_heal()
{
    sprite = spr_meta_face_heal;
    image_speed = 0;
}

void meta_face_heal::on_create() { frame = 0; }

void meta_face_heal::on_step()
{
    if (g::monster_pause) return;
    image = frame;
    // healed lets this happen once: with 20 pictures, at frame 11. The face may have gone by then,
    // so it is looked up afresh.
    if (!healed && frame > frame_count() / 2) {
        healed = true;
        if (meta_face* f = rt::first<meta_face>()) f->on_user(meta_face::heal_op);
        rt::play_sound_at(snd_monster_heal, x, y, {120, 450, 1}, {.priority = 30});
    }
    frame += 1;
    if (frame >= frame_count()) destroy();
}
