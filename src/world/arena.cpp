#include "world/arena.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "runtime/random.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/level_camera.hpp"
#include "world/trigger_box.hpp"

#include <cmath>

MK_CLASS(level_event, event_chain)

// The room stretches the 16-px box over the trigger's area.
level_event::level_event() { sprite = world::spr_trigger_box; }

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
        const Opening& o = opening;
        // A side is a bound of the room, an offset from the centre, or left as it is.
        auto side = [&](double bound, double offset) {
            return bound != world::keep ? bound : offset != world::keep ? x_mid + offset : world::keep;
        };
        const double l = side(o.bound_l, o.view_l), r = side(o.bound_r, o.view_r);
        if (l != world::keep || r != world::keep) lock_view(l, r);
        change_music(o.music);
        if (o.hold) hold_hero();
        if (o.first_wave >= 0) then(o.first_wave, o.first_delay);
        on_trigger(hero);
        if (!exists()) return;
    }
    on_touch(hero);
}

void level_event::on_timer(int n)
{
    const player* hero = the_hero();
    x_dir = hero && hero->x < x_mid ? -1 : 1;
    event_chain::on_timer(n);
}

double level_event::floor() const { return box().bottom; }

double level_event::floor_under(double at_x, double from_y, double reach)
{
    for (double line = std::round(from_y); line < from_y + reach; ++line)
        if (rt::collision_point<wall>(at_x, line) || rt::collision_point<platform>(at_x, line)) return line;
    return from_y;
}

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
    const double side = facing_hero(x, facing);
    return kind.create(x, y, monster_layer, [&](rt::Instance& m) { m.xscale = side; });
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

void level_event::glide_full()
{
    if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max;
}

void level_event::change_music(rt::Music track, double fade_out, int delay, double fade_in)
{
    core::music_stop(0, fade_out);
    core::music_play(delay, fade_in, track);
}

void level_event::change_music(const MusicChange& m)
{
    if (m.track.id() >= 0) change_music(m.track, m.fade_out, m.delay, m.fade_in);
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

void level_event::end()
{
    const Ending& e = ending;
    if (e.restore_view) restore_view();
    if (e.open_door) open_door_here();
    if (e.open_gate)
        if (gate* g = found<gate>(e.gate_dx, e.gate_dy)) g->open();
    change_music(e.music);
    if (e.finish) finish();
}
