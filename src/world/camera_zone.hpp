// Camera-change zones as table rows. A zone is an invisible box; every step the hero touches it, it compares one
// coordinate of his with one of its own and writes the view bounds of the side he is on, usually with a glide:
//
//     static const world::ZoneTable mansion1_zones{
//         camera_zone("mansion1_camera_change1", hero_x > zone_x, {.r = 2704}, {.r = 3856}, no_glide),
//         camera_zone("mansion1_camera_change4", hero_y > zone_y, {.r = whole}, {.r = 3344}),
//         camera_zone("mansion3_camera_change13", hero_x < zone_x + 18 && hero_y < zone_bottom, ...),
//     };
//
// A zone edge may be moved by a few pixels, and two tests may both have to hold (or either). A test may also ask
// whether a piece of the room is gone (`gone("street1_gate_ice")`) or always hold. The hero's feet may stand in for
// his origin (`hero_bottom > zone_y + 8`), and a zone may hold on the side it faces (`ahead_of_zone`), so that a
// mirrored copy acts for the other side. A dormant zone does nothing until something of the level sets its `active`
// (an arena won opens a way back). A deferred zone writes wide
// bounds while touched and narrows them by the hero's side a step or two after; a zone with an exit check writes
// by its test while touched and, a step or two after the hero has left it, by a second test of where he went.
#pragma once
#include "runtime/world.hpp"
#include "world/passage.hpp"

#include <initializer_list>

struct player;

namespace world {

/// A bound a side leaves as it is; `own` takes the zone's own field for that bound (`left_side`, `right_side`,
/// `view_top`, `view_bot`), which others may change.
inline constexpr double keep = -2, own = -3;

/// The bounds one side of a zone writes.
struct ZoneBounds {
    double top = keep, bot = keep, l = keep, r = keep;
};

/// A side that shows a whole area of the room, as its source names it: `area_view(area::hall)`.
constexpr ZoneBounds area_view(const Bounds& area) { return {area.top, area.bot, area.l, area.r}; }

/// Which coordinates a zone compares: the hero's origin with one of its own edges, perhaps moved by a few pixels
/// (`zone_x + 8`).
struct HeroCoord {
    bool vertical;
    bool feet = false; // his box's bottom edge instead of his origin
};
struct ZoneCoord {
    enum Point { origin, origin_16, far_edge } point;
    bool vertical;
    double offset = 0;
};
constexpr ZoneCoord operator+(ZoneCoord z, double dx) { return {z.point, z.vertical, z.offset + dx}; }

/// One comparison of the hero's coordinate with the zone's; or, for a zone that reads the room, whether no
/// instance of a class is left, or nothing at all (it always holds).
struct ZoneCondition {
    bool vertical = false;
    ZoneCoord::Point point = ZoneCoord::origin;
    bool greater = true;
    double offset = 0;
    bool feet = false;
    enum Kind { compare, gone_class, always_true, facing_side } kind = compare;
    const char* gone = nullptr; // the class whose last instance must be gone
};
/// A zone's test: one comparison, or two that must both hold (`hero_x < zone_x + 18 && hero_y < zone_bottom`), or
/// either of two (`hero_y > zone_bottom || hero_x < zone_x`).
struct ZoneTest : ZoneCondition {
    bool both = false, either = false;
    ZoneCondition also{};
};
constexpr ZoneTest operator>(HeroCoord h, ZoneCoord z) { return {{h.vertical, z.point, true, z.offset, h.feet}}; }
constexpr ZoneTest operator<(HeroCoord h, ZoneCoord z) { return {{h.vertical, z.point, false, z.offset, h.feet}}; }
constexpr ZoneTest operator&&(ZoneTest a, ZoneTest b) { return {a, true, false, b}; }
constexpr ZoneTest operator||(ZoneTest a, ZoneTest b) { return {a, false, true, b}; }
/// Holds once no instance of the named class is left in the room (a gate broken, a wall blown).
constexpr ZoneTest gone(const char* cls) { return {{.kind = ZoneCondition::gone_class, .gone = cls}}; }
/// Holds on every step: a zone that writes the same bounds whichever side the hero is on.
inline constexpr ZoneTest always{{.kind = ZoneCondition::always_true}};
/// Holds while the hero is on the side the zone faces: right of its x when its x scale is positive, else left.
inline constexpr ZoneTest ahead_of_zone{{.kind = ZoneCondition::facing_side}};

inline constexpr HeroCoord hero_x{false}, hero_y{true}, hero_bottom{true, true};
inline constexpr ZoneCoord zone_x{ZoneCoord::origin, false}, zone_x16{ZoneCoord::origin_16, false},
    zone_right{ZoneCoord::far_edge, false}, zone_y{ZoneCoord::origin, true}, zone_bottom{ZoneCoord::far_edge, true};

/// How the view moves into new bounds: half the turn glide (the usual), none, or the full one; the last also
/// when the side the hero is on writes nothing, so that the camera eases on into bounds set before.
enum Glide { glide, no_glide, glide_full, glide_full_always };

/// A check made `steps` after the hero's last touch of a zone: where has he gone? Zones that check only after a
/// touch whose own test held say `armed_by_test`.
struct ZoneExit {
    ZoneTest test;
    ZoneBounds when, otherwise;
    Glide glide_kind = glide;
    int steps = 2;
    bool armed_by_test = false;
};

struct ZoneRow {
    rt::ClassInfo info;
    ZoneTest test;
    ZoneBounds when, otherwise;
    Glide glide_kind = glide;
    ZoneBounds wide;  // deferred zones: written while touched
    int deferred = 0; // steps after the last contact at which they narrow
    ZoneExit exit{};
    bool exit_check = false; // `exit` is made after the hero leaves
    bool dormant = false;    // it acts only once something sets the zone's `active`
};

const ZoneRow* zone_row(rt::Class c);

struct ZoneToken {
    const ZoneRow* row = nullptr;
};
struct ZoneTable {
    ZoneTable(std::initializer_list<ZoneToken>) {}
};

ZoneToken camera_zone(const char* name, ZoneTest test, const ZoneBounds& when, const ZoneBounds& otherwise,
                      Glide g = glide);
ZoneToken deferred_zone(const char* name, const ZoneBounds& wide, int steps, ZoneTest test, const ZoneBounds& when,
                        const ZoneBounds& otherwise, Glide g = glide);
/// A zone that writes by `test` while touched and by `exit` once the hero has left it.
ZoneToken exit_checked_zone(const char* name, ZoneTest test, const ZoneBounds& when, const ZoneBounds& otherwise,
                            Glide g, const ZoneExit& exit);
/// The same zone, asleep until something of the level sets its `active`.
ZoneToken dormant(ZoneToken t);

} // namespace world

/// The parent of every camera-change zone.
struct camera_change : rt::Instance {
    enum Timers { narrow = 0 };
    // The bounds a side may take from the zone itself (`own`), kept here for others to change.
    double left_side = 0, right_side = 0, view_top = 0, view_bot = 0;
    const world::ZoneRow* row = nullptr; // what its table says; none writes nothing
    bool active = true;                  // false for a dormant zone until it is woken

    camera_change();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void touch_hero(player& hero);

private:
    void write_side(const world::ZoneRow& row, const player& hero);
    /// Writes the side of `test` the hero is on, with the glide; whether the test held.
    bool write_side(const world::ZoneTest& test, const world::ZoneBounds& when, const world::ZoneBounds& otherwise,
                    world::Glide how, const player& hero);
    bool holds(const world::ZoneTest& t, const player& hero) const;
    bool holds(const world::ZoneCondition& t, const player& hero) const;
    void write(const world::ZoneBounds& b) const;
};
