/*
 * Runs a scripted event from the hero's first touch to its end. The touch latches `active` and
 * carries out the declared opening, which shuts barriers, locks the view, changes the music and
 * arms the first wave; timers then bring the waves, and `end()` undoes the arena in one go or in
 * two halves. The camera bounds are globals shared with the rest of the level, so a lock keeps the
 * old values in the event for a later restore.
 */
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
#include "world/moving_pieces.hpp"
#include "world/trigger_box.hpp"

#include <cmath>

MK_CLASS(level_event, event_chain)

// The room stretches the 16-px box over the trigger's area.
level_event::level_event() { sprite = world::spr_trigger_box; }

void level_event::setup(rt::ClassSetup& c) { c.collides<&level_event::touch_hero>(); }

void level_event::on_create()
{
    visible = false;
    // The right edge is the centre because an arena's offsets are measured from there; a child
    // that wants another centre has to set it after this runs.
    x_mid = box().right;
    monster_layer = rt::layer_or_create("Monsters", 100);
}

// While `ready()` is false the touch does nothing at all, not even `on_touch`, and it is asked
// again at the next contact. Once `active` is set, by a touch or by a direct call of `open_now()`,
// only `on_touch` runs.
void level_event::touch_hero(player& hero)
{
    if (!active) {
        if (!ready()) return;
        open_now();
        on_trigger(hero);
        // `on_trigger` may end the event, and `on_touch` must not run on one that is gone.
        if (!exists()) return;
    }
    on_touch(hero);
}

void level_event::open_now()
{
    active = true;
    const Opening& o = opening;
    if (o.shut_l.kind != BarrierAt::Kind::none) barrier_l = find(o.shut_l), barrier_l.close();
    if (o.shut_r.kind != BarrierAt::Kind::none) barrier_r = find(o.shut_r), barrier_r.close();
    // A side is a bound of the room, an offset from the centre, or left as it is.
    auto side = [&](double bound, double offset) {
        // A room bound wins over an offset. With x_mid at 500 and no bound, a view_l of -192 gives
        // 308.
        return bound != world::keep ? bound : offset != world::keep ? x_mid + offset : world::keep;
    };
    const world::ZoneBounds b{o.bound_top, o.bound_bot, side(o.bound_l, o.view_l), side(o.bound_r, o.view_r)};
    // Skipped when no side is given, because locking also sets the camera's glide.
    if (b.l != world::keep || b.r != world::keep || b.top != world::keep || b.bot != world::keep) lock_view(b, o.glide);
    change_music(o.music);
    if (o.hold) hold_hero();
    if (o.first_wave >= 0) then(o.first_wave, o.first_delay);
}

void level_event::on_timer(int n)
{
    // The second half of a split ending takes this wave before the child sees it. Negating the
    // first side gives the other one: left (-1) becomes right (1).
    if (n == ending.halves.wave) return end_half(-ending.halves.first_side, true);
    const player* hero = the_hero();
    // With no hero, or with him exactly at x_mid, the direction is 1.
    x_dir = hero && hero->x < x_mid ? -1 : 1;
    event_chain::on_timer(n);
}

double level_event::floor() const { return box().bottom; }

double level_event::floor_under(double at_x, double from_y, double reach)
{
    // Tests one pixel line at a time: from 100.4 with a reach of 128 it tries 100 to 228. When
    // nothing is met, the starting height comes back unrounded.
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
    // Set after creation, so this delay replaces whatever the marker's own creation put in timer
    // 0.
    m->timers[0] = delay;
    return m;
}

rt::Instance* level_event::place(rt::Class kind, double x, double y, int facing)
{
    // The facing is read by the monster's own creation, so it is set before the creation runs.
    const double side = facing_hero(x, facing);
    return kind.create(x, y, monster_layer, [&](rt::Instance& m) { m.xscale = side; });
}

void level_event::lock_view(double l, double r, Glide how) { lock_view({.l = l, .r = r}, how); }

void level_event::lock_view(const world::ZoneBounds& b, Glide how)
{
    auto lock = [](double bound, double& view, double& saved) {
        // The old bound is saved before it is overwritten. Each side has room for one saved value,
        // so a second lock on a side saves the first lock's bound; a side left at `keep` also
        // leaves its saved value alone.
        if (bound != world::keep) saved = view, view = bound;
    };
    lock(b.l, g::view_l, view_l_temp);
    lock(b.r, g::view_r, view_r_temp);
    lock(b.top, g::view_top, view_top_temp);
    lock(b.bot, g::view_bot, view_bot_temp);
    glide(how);
}

void level_event::restore_view()
{
    // A negative value means the side was never locked, while a saved 0 is a real bound and is
    // written back.
    if (view_l_temp >= 0) g::view_l = view_l_temp;
    if (view_r_temp >= 0) g::view_r = view_r_temp;
    restore_height();
    glide();
}

void level_event::restore_height()
{
    if (view_top_temp >= 0) g::view_top = view_top_temp;
    if (view_bot_temp >= 0) g::view_bot = view_bot_temp;
}

void level_event::glide()
{
    if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max / 2;
}

void level_event::glide_full()
{
    if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max;
}

void level_event::glide(Glide how)
{
    if (how == Glide::half) glide();
    if (how == Glide::full) glide_full();
}

void level_event::change_music(rt::Music track, double fade_out, int delay, double fade_in)
{
    if (fade_out != MusicChange::playing_on) core::music_stop(0, fade_out);
    core::music_play(delay, fade_in, track);
}

void level_event::change_music(const MusicChange& m)
{
    if (m.stop_delay < 0) {
        // A change that names no track does nothing here, so a default MusicChange leaves the
        // music as it is.
        if (m.track.id() >= 0) change_music(m.track, m.fade_out, m.delay, m.fade_in);
        return;
    }
    core::music_stop(m.stop_delay, m.fade_out);
    if (m.track.id() >= 0) core::music_play(m.delay, m.fade_in, m.track);
}

exit_door* level_event::door_named(const char* name)
{
    rt::Instance* d = rt::Class::find(name).first();
    // The name may belong to another class, so the type is checked before the cast.
    return d && d->is<exit_door>() ? static_cast<exit_door*>(d) : nullptr;
}

exit_door* level_event::door_here() const
{
    exit_door* door = nullptr;
    const rt::Box b = box();
    rt::each<exit_door>([&](exit_door& d) {
        const rt::Box o = d.box();
        // Boxes that only share an edge do not overlap. The first door met is kept.
        if (!door && o.left < b.right && b.left < o.right && o.top < b.bottom && b.top < o.bottom) door = &d;
    });
    return door;
}

void level_event::open_door_here()
{
    if (exit_door* d = door_here()) d->open();
}

Barrier level_event::find(const BarrierAt& at) const
{
    switch (at.kind) {
    case BarrierAt::Kind::none: break;
    case BarrierAt::Kind::gate: return Barrier::gate(found<gate>(at.dx, at.dy));
    // A name takes precedence over the offset.
    case BarrierAt::Kind::door: return Barrier::door(at.name ? door_named(at.name) : found<exit_door>(at.dx, at.dy));
    case BarrierAt::Kind::shutter:
        return Barrier::shutter(found<wall_moving>(at.dx, at.dy), at.drop, at.shut_speed, at.open_speed);
    }
    return {};
}

void level_event::end()
{
    if (ending.halves.wave >= 0) {
        end_half(ending.halves.first_side, false);
        then(ending.halves.wave, ending.halves.delay);
    } else {
        // Side 0 is neither left nor right, so it stands for both at once.
        end_half(0, true);
    }
}

void level_event::view_side(int side, bool last)
{
    const Ending& e = ending;
    double l = world::keep, r = world::keep;
    switch (e.view) {
    case ViewTo::keep: return;
    case ViewTo::restore:
        l = view_l_temp >= 0 ? view_l_temp : world::keep;
        r = view_r_temp >= 0 ? view_r_temp : world::keep;
        if (last) restore_height();
        break;
    case ViewTo::door_view:
        // When no door is found both sides stay at `keep`, and the view does not move.
        if (const exit_door* d = e.view_door ? door_named(e.view_door) : door_here())
            l = d->camera_view_l, r = d->camera_view_r;
        break;
    case ViewTo::whole_room: l = 0, r = rt::world().room_width(); break;
    case ViewTo::bounds: {
        const double w = rt::world().room_width(), h = rt::world().room_height();
        auto bound = [](double b, double edge) { return b == world::whole ? edge : b; };
        l = bound(e.bounds.l, w), r = bound(e.bounds.r, w);
        // Top and bottom belong to neither side, so they wait for the last half.
        if (last && e.bounds.top != world::keep) g::view_top = bound(e.bounds.top, h);
        if (last && e.bounds.bot != world::keep) g::view_bot = bound(e.bounds.bot, h);
        break;
    }
    }
    // A side moves unless this half or `view_only` belongs to the other one. With side left (-1)
    // and `view_only` 0, only the left bound is written.
    if (side != right && e.view_only != right && l != world::keep) g::view_l = l;
    if (side != left && e.view_only != left && r != world::keep) g::view_r = r;
}

void level_event::end_half(int side, bool last)
{
    const Ending& e = ending;
    view_side(side, last);
    if (e.view != ViewTo::keep) glide(last ? e.glide : e.halves.glide);
    for (int s : {left, right}) {
        // Skips the barrier opposite the half's side: for side 1, s = -1 matches and the left one
        // waits. Side 0 matches neither, so both open.
        if (side == -s) continue;
        const BarrierAt& declared = s == left ? e.open_l : e.open_r;
        // A declared barrier is looked up now, at its place at the end of the fight; otherwise the
        // handle kept since the opening, or set by the child, is used.
        const Barrier b = declared.kind != BarrierAt::Kind::none ? find(declared) : s == left ? barrier_l : barrier_r;
        b.open();
    }
    if (!last) {
        if (e.fade_first && e.music.fade_out != MusicChange::playing_on) core::music_stop(0, e.music.fade_out);
        return;
    }
    if (e.open_door) open_door_here();
    if (!e.fade_first)
        change_music(e.music);
    else if (e.music.track.id() >= 0)
        core::music_play(e.music.delay, e.music.fade_in, e.music.track);
    // Comes last because it destroys the event, whose members the steps above still read.
    if (e.finish) finish();
}
