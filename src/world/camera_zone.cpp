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
    static std::deque<ZoneRow> all;
    return all;
}

ZoneRow& add_row(const char* name)
{
    ZoneRow& row = rows().emplace_back();
    const rt::ClassInfo& parent = rt::ClassSetup::class_info_of<camera_change>();
    row.info.name = name;
    row.info.parent = &parent;
    row.info.make = parent.make;
    row.info.clone = parent.clone;
    row.info.hooks = parent.hooks;
    rt::register_class(row.info);
    return row;
}

} // namespace

const ZoneRow* zone_row(rt::Class c)
{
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

} // namespace world

camera_change::camera_change()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void camera_change::setup(rt::ClassSetup& c) { c.collides<&camera_change::touch_hero>(); }

void camera_change::on_create()
{
    view_l = g::view_l, view_r = g::view_r, view_top = g::view_top, view_bot = g::view_bot;
    row = world::zone_row(cls());
}

void camera_change::touch_hero(player& hero)
{
    if (!row) return; // a zone of no table writes nothing
    if (row->deferred > 0) {
        write(row->wide);
        timers[narrow] = row->deferred;
        return;
    }
    write_side(*row, hero);
}

void camera_change::on_timer(int n)
{
    player* hero = the_hero();
    if (n == narrow && row && hero) write_side(*row, *hero);
}

bool camera_change::holds(const world::ZoneCondition& t, const player& hero) const
{
    const rt::Box b = box();
    const double mine = (t.point == world::ZoneCoord::far_edge
                             ? (t.vertical ? b.bottom : b.right)
                             : (t.vertical ? y : x) + (t.point == world::ZoneCoord::origin_16 ? 16 : 0)) +
                        t.offset;
    const double his = t.vertical ? hero.y : hero.x;
    return t.greater ? his > mine : his < mine;
}

void camera_change::write_side(const world::ZoneRow& row, const player& hero)
{
    const world::ZoneTest& t = row.test;
    const bool both_hold = holds(t, hero) && (!t.both || holds(t.also, hero));
    const world::ZoneBounds& side = both_hold ? row.when : row.otherwise;
    write(side);
    const bool wrote =
        side.top != world::keep || side.bot != world::keep || side.l != world::keep || side.r != world::keep;
    auto* camera = rt::first<level_camera>();
    if (!wrote || !camera || row.glide_kind == world::no_glide) return;
    camera->camera_speed_x =
        row.glide_kind == world::glide_full ? camera->camera_speed_x_max : camera->camera_speed_x_max / 2;
}

void camera_change::write(const world::ZoneBounds& b) const
{
    auto set = [](double value, double& bound, double room, double field) {
        if (value == world::keep) return;
        bound = value == world::whole ? room : value == world::own ? field : value;
    };
    const double w = rt::world().room_width(), h = rt::world().room_height();
    set(b.top, g::view_top, h, view_top);
    set(b.bot, g::view_bot, h, view_bot);
    set(b.l, g::view_l, w, view_l);
    set(b.r, g::view_r, w, view_r);
}
