/*
 * Switches the hero and camera off for a side room and sends the hero back to the hub.
 */
#include "hub/hub_rooms.hpp"

#include "core/globals.hpp"
#include "core/neighbours.hpp"

#include "runtime/files/log.hpp"
#include "runtime/world.hpp"

#include <vector>

namespace hub {
namespace {
std::vector<rt::Ref<>> held_instances;
} // namespace

void hold_hero(bool held)
{
    if (!held) {
        // Wakes exactly the instances switched off below, skipping any that are gone by now.
        for (rt::Ref<>& r : held_instances)
            if (rt::Instance* i = r.get()) rt::world().activate(*i);
        held_instances.clear();
        return;
    }
    for (rt::Class c : {core::cls::player_playable.get(), core::cls::level_camera.get()}) {
        if (!c) continue;
        for (rt::Instance* i : c.list()) {
            held_instances.emplace_back(i);
            rt::world().deactivate(*i);
        }
    }
}

void go_to_hub(int entry)
{
    // Stored even when the hub room is missing and no room change follows.
    g::hub_entry = entry;
    if (rt::Room hub = rt::Room::find("room_hub"))
        rt::world().goto_room(hub);
    else
        rt::log_line("room_hub is not part of this build; staying where we are");
}

} // namespace hub
