#include "world/arena.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "runtime/random.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"

MK_CLASS(level_event, timed_trigger)

namespace {
const rt::Sprite spr_trigger_box{"spr_trigger_box"};
} // namespace

// The room stretches the 16-px box over the trigger's area.
level_event::level_event() { sprite = spr_trigger_box; }

void level_event::setup(rt::ClassSetup& c) { c.collides<&level_event::touch_hero>(); }

void level_event::on_create()
{
    visible = false;
    x_mid = box().right;
    monster_layer = rt::layer_or_create("Monsters", 100);
}

void level_event::touch_hero(player& hero)
{
    if (!active) {
        if (!ready()) return;
        active = true;
        on_trigger(hero);
        if (!exists()) return;
    }
    on_touch(hero);
}

void level_event::on_timer(int n)
{
    const player* hero = the_hero();
    x_dir = hero && hero->x < x_mid ? -1 : 1;
    wave = n;
    on_wave(n);
}

double level_event::floor() const { return box().bottom; }

double level_event::rnd(double n) { return rt::irandom(n); }

static int facing_hero(double x, int facing)
{
    if (facing != 0) return facing;
    const player* hero = the_hero();
    return hero && x > hero->x ? -1 : 1;
}

rt::Instance* level_event::summon(rt::Class marker, double x, double y, int delay, int facing)
{
    rt::Instance* m = marker.create(x, y, monster_layer);
    if (!m || !m->exists()) return nullptr;
    m->xscale = facing_hero(x, facing);
    m->timers[0] = delay;
    return m;
}

rt::Instance* level_event::place(rt::Class kind, double x, double y, int facing)
{
    // The facing is read by the monster's own creation, so it is set before the creation runs.
    rt::Instance* m = kind.create(x, y, monster_layer);
    if (m && m->exists()) m->xscale = facing_hero(x, facing);
    return m;
}

void level_event::lock_view(double l, double r)
{
    if (l != world::keep) view_l_temp = g::view_l, g::view_l = l;
    if (r != world::keep) view_r_temp = g::view_r, g::view_r = r;
    glide();
}

void level_event::restore_view()
{
    if (view_l_temp >= 0) g::view_l = view_l_temp;
    if (view_r_temp >= 0) g::view_r = view_r_temp;
    glide();
}

void level_event::glide()
{
    if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max / 2;
}

void level_event::change_music(rt::Music track, double fade_out, int delay, double fade_in)
{
    core::music_stop(0, fade_out);
    core::music_play(delay, fade_in, track);
}

void level_event::hold_hero()
{
    if (!hold.get()) hold = rt::create<player_pause_marker>(x, y, layer());
}

void level_event::release_hero()
{
    if (player_pause_marker* m = hold.get()) m->destroy();
    hold = {};
}

void level_event::open_door_here()
{
    exit_door* door = nullptr;
    const rt::Box b = box();
    rt::each<exit_door>([&](exit_door& d) {
        const rt::Box o = d.box();
        if (!door && o.left < b.right && b.left < o.right && o.top < b.bottom && b.top < o.bottom) door = &d;
    });
    if (door) door->open();
}

bool level_event::wait_until(bool condition, int retry)
{
    if (!condition && wave >= 0) timers[wave] = retry;
    return condition;
}

bool level_event::count_until(bool condition, int& count, int needed, int retry)
{
    if (condition) ++count;
    if (count >= needed) return true;
    if (wave >= 0) timers[wave] = retry;
    return false;
}
