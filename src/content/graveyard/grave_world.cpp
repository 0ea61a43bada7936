/*
 * Runs the graveyard's fires, exit doors and crumbling ledges. The fires count steps in frame,
 * derive their image from it, and hurt the hero only during the burning images. A wall face
 * creates its flames, fills in their direction and speed and launches them; from then on each
 * flame moves and dies on its own. Exit doors start shut and wait for other code to open them, and
 * a ledge waits for a monster's hitbox.
 */
#include "content/graveyard/grave_world.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster_activator.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(grave_bg_face, rt::Instance)
MK_CLASS(grave_bg_face_h, grave_bg_face)
MK_CLASS(grave_bg_face_flame, rt::Instance)
MK_CLASS(grave_floor_fire, rt::Instance)
MK_CLASS(grave_green_fire, rt::Instance)
MK_CLASS(grave_door_exit2, exit_door)
MK_CLASS(grave_door_exitb, exit_door)
MK_CLASS(grave_platform_destructible1, platform_unstable)
MK_CLASS(grave_platform_destructible2, platform_unstable)

namespace {
const rt::Sound snd_fire_burn{"snd_fire_burn"};
const rt::Sound snd_crumble_2{"snd_crumble_2"};
constexpr double deg = 3.14159265358979323846 / 180;
// Index into g::global_stats; a value below 1 there sends the Baphometh exit to
// room_warlock_unlock.
constexpr int warlock_unlocked = 5;
} // namespace

// ---- wall faces

grave_bg_face::grave_bg_face() { sprite = spr_grave_bg_face; }

void grave_bg_face::setup(rt::ClassSetup& c) { c.collides<&grave_bg_face::touch_activator>(); }

void grave_bg_face::on_create()
{
    image_speed = 0;
    face_se = rt::particle_emitter_create(g::se_system1);
    aim_emitter();
    timers[face_the_mirror] = 1;
}

void grave_bg_face::aim_emitter()
{
    fx::aim(face_se, fx::ellipse(x + x_shift - 4, y + y_shift - 4, x + x_shift + 4, y + y_shift + 4));
}

void grave_bg_face::on_clean_up() { rt::particle_emitter_destroy(face_se); }

// Each touch sets the asleep timer back to two steps, so the face stays awake while an activator
// overlaps it and shuts soon after the last touch.
void grave_bg_face::touch_activator(monster_activator&)
{
    active = true;
    timers[asleep] = 2;
}

void grave_bg_face::on_timer(int n)
{
    switch (n) {
    case switch_on:
        on = true;
        frame = 0;
        break;
    // Waits a step because the sideways face overwrites direction and shift after the base
    // on_create has set this timer. Mirrored, direction 0 becomes 180 and a shift of 4 becomes -4,
    // while 270 becomes -90, which still points down.
    case face_the_mirror:
        if (xscale < 0) {
            flame_direction = 180 - flame_direction;
            x_shift = -x_shift;
            aim_emitter();
        }
        break;
    case asleep: active = false; break;
    default: break;
    }
}

void grave_bg_face::on_step()
{
    image = 0;
    // Counted before the pause and sleep check, so an idle face keeps its place in the cycle. With
    // 60 and 30 the count runs from 0 to 90, and each step from 61 to 90 spits one flame.
    frame += 1;
    if (frame > timer1 + timer2) {
        frame = 0;
        rt::stop(fire_sound);
    }
    if (!on || !active || g::monster_pause) return;
    const int n = frame_count();
    if (frame == timer1 && x > rt::view().x && x < rt::view().x + 384 && y > rt::view().y - 80 &&
        y < rt::view().y + 216)
        fire_sound = rt::play_sound_at(snd_fire_burn, x, y, {80, 360, 1}, {.priority = 50});
    if (frame > timer1) {
        image = n - 1;
        const rt::Layer fx_layer = rt::layer_or_create("Monster_Effects", 80);
        auto* f = rt::create<grave_bg_face_flame>(x + x_shift + rt::random_range(-1, 1),
                                                  y + y_shift + rt::random_range(4, 6), fx_layer);
        if (f) {
            f->attack_dir = flame_direction;
            f->attack_speed = flame_speed;
            f->angle = flame_angle;
            f->launch();
        }
        // The particle type is shared between faces, so its spread is set again before each burst.
        pt::face_flame->set_direction(flame_direction - 5, flame_direction + 5);
        rt::particle_emitter_burst(face_se, pt::face_flame, 1);
    } else if (frame > timer1 - 3 * n) {
        // The jaw drops one image every three steps. With five images and timer1 at 60, frame 46
        // gives 5 - 4 = 1 and frame 57 gives 5 - 1 = 4, where the min then holds it.
        image = std::min(n - 1, n - static_cast<int>((timer1 - frame) / 3));
    }
}

grave_bg_face_h::grave_bg_face_h() { sprite = spr_grave_bg_face_h; }

void grave_bg_face_h::on_create()
{
    grave_bg_face::on_create();
    flame_direction = 0;
    flame_angle = 90;
    x_shift = 4, y_shift = 2;
    // The base aimed the emitter with the downward face's shift, so it has to be aimed again.
    aim_emitter();
}

// ---- their flames

grave_bg_face_flame::grave_bg_face_flame() { sprite = spr_grave_bg_face_flame; }

void grave_bg_face_flame::on_create()
{
    image_speed = 0;
    float_x = x, float_y = y;
    xscale = rt::one_in(2) ? -1 : 1;
    yscale = rt::one_in(2) ? -1 : 1;
}

void grave_bg_face_flame::on_user(int n)
{
    if (n == launch_op) launch();
}

// Turns attack_dir and attack_speed into speeds once, so both must be set before the call. Screen
// y grows downward, hence the minus: direction 270 at speed 4 gives a y_speed of +4.
void grave_bg_face_flame::launch()
{
    x_speed = attack_speed * std::cos(attack_dir * deg);
    y_speed = -attack_speed * std::sin(attack_dir * deg);
}

void grave_bg_face_flame::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    float_x += x_speed, float_y += y_speed;
    x = rt::round(float_x), y = rt::round(float_y);
    const int n = frame_count();
    if (rt::Instance* h = combat::hero(); h && image < n - 3 && overlaps(*h)) combat::hurt_hero(*h);
    if (place<wall>(x, y)) {
        // The signed speeds: a flame going right or down slows by halves in the stone, one going left stops.
        if (x_speed > 0.1 || y_speed > 0.1)
            x_speed /= 2, y_speed /= 2;
        else
            x_speed = y_speed = 0;
    }
    image = frame / frame_speed;
    if (frame >= frame_speed * n) destroy();
}

// ---- floor fires

grave_floor_fire::grave_floor_fire() { sprite = spr_grave_floor_fire; }

void grave_floor_fire::on_create()
{
    image_speed = 0;
    timers[start_delay] = 1;
}

void grave_floor_fire::on_timer(int n)
{
    if (n != start_delay) return;
    // The timer fires every step, but the countdown moves only while monsters are unpaused, so a
    // pause delays the first flare by its own length.
    if (!g::monster_pause) timer_start -= 1;
    if (timer_start == 0)
        active = true;
    else if (timer_start > 0)
        timers[start_delay] = 1; // one preset below 1 never lights
}

void grave_floor_fire::on_step()
{
    if (!active || g::monster_pause) return;
    frame += 1;
    const int n = frame_count();
    if (frame < timer_delay) {
        image = 0;
    } else if (frame < timer_delay + timer_active) {
        int i = (frame - timer_delay) / frame_speed;
        // Past the last image the flame flickers between the final two. With six images, i = 6
        // gives 0 + 4 = 4 and i = 7 gives 1 + 4 = 5.
        if (i >= n) i = i % 2 + n - 2;
        image = i;
        if (full_flame()) {
            const rt::Box b = box();
            rt::Instance* h = combat::hero();
            if (h && !combat::facts(*h).invul && h->meets_rectangle(b.left + 1, b.top, b.right - 1 - 1, b.bottom - 1)) {
                // The hero is hurt from the fourth full-flame step in a row that he stands in it.
                // Stepping out or being invulnerable starts the count over.
                limit += 1;
                if (limit >= threshold) combat::hurt_hero(*h);
            } else {
                limit = 0;
            }
        }
    } else {
        frame = 0;
    }
}

// ---- green fire columns

grave_green_fire::grave_green_fire() { sprite = spr_grave_green_fire; }

void grave_green_fire::on_create()
{
    image_speed = 0;
    image = 0;
    visible = false; // a column shows only once its trap lights it
}

void grave_green_fire::on_step()
{
    const int n = frame_count();
    if (active) {
        visible = true;
        image = frame / frame_speed;
        frame += 1;
        // While lit, the column loops from image 2 and keeps its last four images for dying down.
        // With ten images and frame_speed 7, frame 42 goes back to 14, so images 2 to 5 repeat.
        if (frame >= frame_speed * (n - 4)) frame = frame_speed * 2;
        if (rt::Instance* h = combat::hero(); h && image >= 2 && overlaps(*h)) combat::hurt_hero(*h);
    } else if (visible) {
        // Once put out, the column plays on through the last images without hurting, then hides
        // and rewinds so that the next lighting starts from image 0.
        image = frame / frame_speed;
        frame += 1;
        if (image >= n) {
            image = 0;
            visible = false;
            frame = 0;
        }
    }
}

// ---- exit doors

void grave_door_exit2::on_create()
{
    exit_door::on_create();
    active = false;
    image = 0;
}

void grave_door_exitb::on_create()
{
    exit_door::on_create();
    active = false;
    image = 0;
    // The destination is a room index in dest_y, with -1 in dest_x; a room that is not found
    // leaves dest_y at -1 too.
    dest_x = -1;
    const rt::Room next =
        rt::Room::find(g::global_stats[warlock_unlocked] < 1 ? "room_warlock_unlock" : "room_graveyard3");
    dest_y = next ? next.index() : -1;
}

// ---- crumbling platforms

grave_platform_destructible1::grave_platform_destructible1() { sprite = spr_grave_platform_destructible1; }

void grave_platform_destructible1::setup(rt::ClassSetup& c)
{
    c.collides<&grave_platform_destructible1::touch_monster_hitbox>();
}

void grave_platform_destructible1::on_create()
{
    mobile = true;
    image_speed = 0;
}

void grave_platform_destructible1::touch_monster_hitbox(monster_hitbox&)
{
    // A hitbox can touch on several steps; only the first may start the crumbling and throw the
    // debris.
    if (crumbling) return;
    crumbling = true;
    const rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::bg_system1);
    fx::burst(e, fx::rectangle(b.left + 4, y, b.right - 4, y + 4), {{pt::platform_break, 12}, {pt::floor_break, 8}});
    rt::particle_emitter_destroy(e);
}

void grave_platform_destructible1::on_step()
{
    if (!crumbling) return;
    crumble_steps += 1;
    image = crumble_steps * crumble_speed;
    if (image >= frame_count()) destroy();
}

void grave_platform_destructible2::on_destroy() { rt::play_sound(snd_crumble_2, {.priority = 10}); }
