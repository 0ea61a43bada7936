#include "world/door_pairs.hpp"

namespace world {
namespace {
// The doors' user operation that opens one, and the timer that ends an opening at once.
constexpr int door_open_op = 0;
constexpr int door_opened_timer = 0;

rt::Class exit_door() { return rt::Class::find("exit_door"); }
} // namespace

rt::Instance* door_under(const rt::Instance& piece)
{
    rt::Class door = exit_door();
    return door ? piece.place(door, piece.x, piece.y) : nullptr;
}

void open_door_pair(const rt::Instance& piece)
{
    rt::Instance* door = door_under(piece);
    if (!door) return;
    door->on_user(door_open_op);
    double to_x = 0, to_y = 0;
    if (!door_destination || !door_destination(*door, to_x, to_y)) return;
    if (rt::Instance* partner = rt::world().collision_point(exit_door(), to_x, to_y, door))
        partner->timers[door_opened_timer] = 1;
}

} // namespace world
