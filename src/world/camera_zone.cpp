/*
 * Turns each zone of the level tables into a runtime class of its own and, in play, into view
 * bounds in the globals. The table functions add a row and register its class; an instance then
 * finds its row through its class when it is created. A touch by the hero writes bounds at once
 * and may arm the `narrow` timer, which writes again later by the side he is on then.
 */
#include "world/camera_zone.hpp"

#include "combat/player.hpp"
#include "core/globals.hpp"
#include "world/level_camera.hpp"
#include "world/trigger_box.hpp"

#include <deque>

MK_CLASS(camera_change, rt::Instance)

namespace {
}

namespace world {
namespace {

std::deque<ZoneRow>& rows()
{
    // A deque never moves its elements as it grows at the end, and tokens and class infos are
    // known by address here. Being local, it is built on first use, so a static table can register
    // into it at start-up.
    static std::deque<ZoneRow> all;
    return all;
}

ZoneRow& add_row(const char* name)
{
    ZoneRow& row = rows().emplace_back();
    const rt::ClassInfo& parent = rt::ClassSetup::class_info_of<camera_change>();
    row.info.name = name;
    row.info.parent = &parent;
    // Instances are plain `camera_change` objects; only the class info, and through it the row,
    // tells two zones apart.
    row.info.make = parent.make;
    row.info.clone = parent.clone;
    row.info.hooks = parent.hooks;
    rt::register_class(row.info);
    return row;
}

} // namespace

const ZoneRow* zone_row(rt::Class c)
{
    // Climbing the parents lets a class derived from a zone use that zone's row. `camera_change`
    // itself has no row and gives null.
    for (; c; c = c.parent())
        for (const ZoneRow& row : rows())
            if (&row.info == c.info()) return &row;
    return nullptr;
}

ZoneToken camera_zone(const char* name, ZoneTest test, const ZoneBounds& when, const ZoneBounds& otherwise, Glide g)
{
    ZoneRow& row = add_row(name);
    row.test = test, row.when = when, row.otherwise = otherwise, row.glide_kind = g;
    return {&row};
}

ZoneToken deferred_zone(const char* name, const ZoneBounds& wide, int steps, ZoneTest test, const ZoneBounds& when,
                        const ZoneBounds& otherwise, Glide g)
{
    ZoneToken t = camera_zone(name, test, when, otherwise, g);
    ZoneRow& row = const_cast<ZoneRow&>(*t.row);
    row.wide = wide, row.deferred = steps;
    return t;
}

ZoneToken exit_checked_zone(const char* name, ZoneTest test, const ZoneBounds& when, const ZoneBounds& otherwise,
                            Glide g, const ZoneExit& exit)
{
    ZoneToken t = camera_zone(name, test, when, otherwise, g);
    ZoneRow& row = const_cast<ZoneRow&>(*t.row);
    row.exit = exit, row.exit_check = true;
    return t;
}

ZoneToken dormant(ZoneToken t)
{
    const_cast<ZoneRow&>(*t.row).dormant = true;
    return t;
}

} // namespace world

camera_change::camera_change()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void camera_change::setup(rt::ClassSetup& c) { c.collides<&camera_change::touch_hero>(); }

void camera_change::on_create()
{
    left_side = g::view_l, right_side = g::view_r, view_top = g::view_top, view_bot = g::view_bot;
    row = world::zone_row(cls());
    active = !row || !row->dormant;
}

void camera_change::touch_hero(player& hero)
{
    if (!row || !active) return; // a zone of no table writes nothing, a dormant one nothing yet
    if (row->deferred > 0) {
        write(row->wide);
        // Each touch sets the timer anew, so it runs out only after the last one. The row's own
        // test is not read until then.
        timers[narrow] = row->deferred;
        return;
    }
    const bool held = write_side(row->test, row->when, row->otherwise, row->glide_kind, hero);
    if (row->exit_check && (held || !row->exit.armed_by_test)) timers[narrow] = row->exit.steps;
}

void camera_change::on_timer(int n)
{
    player* hero = the_hero();
    // The hero may be gone, or the zone put to sleep, between the touch and this timer.
    if (n != narrow || !row || !active || !hero) return;
    if (row->exit_check)
        write_side(row->exit.test, row->exit.when, row->exit.otherwise, row->exit.glide_kind, *hero);
    else
        write_side(*row, *hero);
}

bool camera_change::holds(const world::ZoneTest& t, const player& hero) const
{
    // The cast picks the overload for a single condition; without it this call would recurse for
    // ever.
    const bool first = holds(static_cast<const world::ZoneCondition&>(t), hero);
    if (t.both) return first && holds(t.also, hero);
    if (t.either) return first || holds(t.also, hero);
    return first;
}

bool camera_change::holds(const world::ZoneCondition& t, const player& hero) const
{
    if (t.kind == world::ZoneCondition::always_true) return true;
    if (t.kind == world::ZoneCondition::gone_class) return !rt::Class::find(t.gone).first();
    if (t.kind == world::ZoneCondition::facing_side) return xscale > 0 ? hero.x > x : hero.x < x;
    const rt::Box b = box();
    // With x = 100, `zone_x + 18` gives 118 and `zone_x16` gives 116. Both comparisons are strict,
    // so a hero at exactly 118 is neither left nor right of the first.
    const double mine = (t.point == world::ZoneCoord::far_edge
                             ? (t.vertical ? b.bottom : b.right)
                             : (t.vertical ? y : x) + (t.point == world::ZoneCoord::origin_16 ? 16 : 0)) +
                        t.offset;
    const double his = t.feet ? hero.box().bottom : t.vertical ? hero.y : hero.x;
    return t.greater ? his > mine : his < mine;
}

void camera_change::write_side(const world::ZoneRow& row, const player& hero)
{
    write_side(row.test, row.when, row.otherwise, row.glide_kind, hero);
}

bool camera_change::write_side(const world::ZoneTest& test, const world::ZoneBounds& when,
                               const world::ZoneBounds& otherwise, world::Glide how, const player& hero)
{
    const bool held = holds(test, hero);
    const world::ZoneBounds& side = held ? when : otherwise;
    write(side);
    const bool wrote =
        side.top != world::keep || side.bot != world::keep || side.l != world::keep || side.r != world::keep;
    auto* camera = rt::first<level_camera>();
    // The bounds are already written here; only the glide is skipped. `glide_full_always` sets the
    // speed even for a side that keeps all four bounds.
    if ((!wrote && how != world::glide_full_always) || !camera || how == world::no_glide) return held;
    camera->camera_speed_x = how == world::glide ? camera->camera_speed_x_max / 2 : camera->camera_speed_x_max;
    return held;
}

void camera_change::write(const world::ZoneBounds& b) const
{
    auto set = [](double value, double& bound, double room, double field) {
        if (value == world::keep) return;
        // In a room 4000 wide, `{.r = whole}` sets the right bound to 4000 and leaves the other
        // three. `own` reads the zone's field at the moment of writing, so a later change to it
        // counts.
        bound = value == world::whole ? room : value == world::own ? field : value;
    };
    const double w = rt::world().room_width(), h = rt::world().room_height();
    set(b.top, g::view_top, h, view_top);
    set(b.bot, g::view_bot, h, view_bot);
    set(b.l, g::view_l, w, left_side);
    set(b.r, g::view_r, w, right_side);
}
