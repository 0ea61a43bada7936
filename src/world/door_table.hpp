// The level doors as table rows. A mission lists its doors once:
//
//     static const world::DoorTable mansion1_doors{
//         door_pair("mansion1_door1", {.bounds = {724, whole, 0, whole}, .music = "msc_explore_open1"},
//                   {.open = true, .bounds = {0, 656, 0, 3856}, .music = "msc_transition_open1"}),
//         door_pair("mansion1_door2", {.open = true, .bounds = {724, whole, 0, whole}},
//                   {.open = true, .bounds = {528, 832, 128, 512}}),
//         room_exit("mansion2_door_exit", {.open = true}),
//     };
//
// Each row makes door classes (`mansion1_door1_1`, `mansion1_door1_2`, ...) that the rooms place by name. A pair
// end leads to its partner, read when the room starts; one-way doors lead to a fixed point, exits to a room.
#pragma once
#include "runtime/instance.hpp"
#include "world/passage.hpp"

#include <initializer_list>

struct exit_door;

namespace world {

/// Where a door leads on its partner: a point inside one of the partner's side edges, on its floor.
struct Arrival {
    enum Edge { left, right } edge = left;
    double dx = 8;  // from that edge, inward for the left, outward for the right
    double dy = 16; // above the partner's floor line: the hero's origin
};

/// What one door of a row says about itself.
struct DoorEnd {
    bool open = false;       // usable from the start, shown open
    bool drawn_shut = false; // an open door drawn on its first (shut) picture all the same
    Bounds bounds{};         // the view on arrival through this door
    const char* music = nullptr;
    bool quick_save = false; // arriving here quick-saves
    bool next_area = true;   // an exit's prompt says "Next Area"
    Arrival arrival{};       // where it leads on its partner
    const char* sprite = nullptr;
};

/// One door class made by a row.
struct DoorRow {
    rt::ClassInfo info;
    DoorEnd end;
    const rt::ClassInfo* partner = nullptr;
    double fixed_x = -1, fixed_y = -1; // one-way doors
    const char* room = nullptr;        // exits naming their room

    /// Sets the door's fields as it is created.
    void apply(exit_door& door) const;
    /// Aims the door at its partner once the room has placed everything.
    void aim(exit_door& door) const;
};

/// The row that made a class (or one of its parents), or null for a door of no table.
const DoorRow* door_row(rt::Class c);

/// A registered row; tables only hold them.
struct DoorToken {
    const DoorRow* first = nullptr;
    const DoorRow* second = nullptr;
};
struct DoorTable {
    DoorTable(std::initializer_list<DoorToken>) {}
};

/// `<name>_1` and `<name>_2`, each leading to the other.
DoorToken door_pair(const char* name, const DoorEnd& first, const DoorEnd& second);
/// Two doors of other names, each leading to the other: a group's second pair (`street1_door3_3`, `_3_4`).
DoorToken door_pair(const char* first_name, const char* second_name, const DoorEnd& first, const DoorEnd& second);
/// A door leading to a fixed point of its room.
DoorToken one_way_door(const char* name, const DoorEnd& end, double dest_x, double dest_y);
/// A door out of the room: to the named room, or to the next one.
DoorToken room_exit(const char* name, const DoorEnd& end, const char* room = nullptr);

} // namespace world
