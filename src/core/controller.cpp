/*
 * Runs the level-data hook ahead of the music choice, and finds the room's controller.
 */
#include "core/controller.hpp"

#include "core/music.hpp"
#include "core/neighbours.hpp"

void controller::on_room_start()
{
    core::run(core::neighbours().lvl_map_data);
    core::music_map_set();
}

namespace core {
controller* room_controller() { return rt::first<controller>(); }
} // namespace core

MK_CLASS(controller, rt::Instance)
