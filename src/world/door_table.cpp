/*
 * Turns door rows into runtime classes and later configures the doors made from them. Building a
 * row registers a class that borrows exit_door's behaviour. A door finds its row again through its
 * class, calls apply when it is created and aim when the room starts.
 */
#include "world/door_table.hpp"

#include "world/exit_door.hpp"

#include <deque>
#include <string>

namespace world {
namespace {

std::deque<DoorRow>& rows()
{
    static std::deque<DoorRow> all; // rows keep their places: classes point at them
    return all;
}

// The name is copied, but the strings inside `end` are kept as pointers, so they must outlive the
// row.
DoorRow& add_row(std::string name, const DoorEnd& end)
{
    DoorRow& row = rows().emplace_back();
    const rt::ClassInfo& door = rt::ClassSetup::class_info_of<exit_door>();
    row.info.name = std::move(name);
    row.info.parent = &door;
    row.info.make = door.make;
    row.info.clone = door.clone;
    row.info.hooks = door.hooks;
    row.end = end;
    rt::register_class(row.info);
    return row;
}

} // namespace

const DoorRow* door_row(rt::Class c)
{
    // Climbs from the class to its parents, so a class derived from a row's class gets that row
    // too.
    for (; c; c = c.parent())
        for (const DoorRow& row : rows())
            if (&row.info == c.info()) return &row;
    return nullptr;
}

void DoorRow::apply(exit_door& door) const
{
    door.active = end.open;
    door.set_bounds(end.bounds);
    if (end.music) door.music_change = rt::Music(end.music);
    door.quick_save = end.quick_save;
    door.next_area = end.next_area;
    if (end.sprite) door.sprite = rt::Sprite::find(end.sprite);
    if (fixed_x >= 0) door.dest_x = fixed_x, door.dest_y = fixed_y;
    if (room) {
        // A room the game does not know leads nowhere rather than to the next room.
        const rt::Room r = rt::Room::find(room);
        // A dest_x of -1 means the door leaves the room, and dest_y then holds the room's index.
        door.dest_x = -1, door.dest_y = r ? r.index() : no_room;
    }
}

void DoorRow::aim(exit_door& door) const
{
    if (!partner) return;
    rt::Instance* other = rt::Class(partner).first();
    if (!other) return; // a partner this room lacks: the door keeps what it had
    const rt::Box b = other->box();
    // With the defaults, a partner whose left edge is 100 and floor 200 gives the point 108, 184.
    door.dest_x = end.arrival.edge == Arrival::left ? b.left + end.arrival.dx : b.right + end.arrival.dx;
    door.dest_y = b.bottom - end.arrival.dy;
}

DoorToken door_pair(const char* name, const DoorEnd& first, const DoorEnd& second)
{
    return door_pair((std::string(name) + "_1").c_str(), (std::string(name) + "_2").c_str(), first, second);
}

DoorToken door_pair(const char* first_name, const char* second_name, const DoorEnd& first, const DoorEnd& second)
{
    DoorRow& a = add_row(first_name, first);
    DoorRow& b = add_row(second_name, second);
    // Partners are linked by class, not instance, because no door exists yet when the table is
    // built.
    a.partner = &b.info;
    b.partner = &a.info;
    return {&a, &b};
}

DoorToken one_way_door(const char* name, const DoorEnd& end, double dest_x, double dest_y)
{
    DoorRow& row = add_row(name, end);
    row.fixed_x = dest_x, row.fixed_y = dest_y;
    return {&row};
}

DoorToken room_exit(const char* name, const DoorEnd& end, const char* room)
{
    DoorRow& row = add_row(name, end);
    row.fixed_x = -1, row.fixed_y = -1;
    row.room = room;
    return {&row};
}

} // namespace world
