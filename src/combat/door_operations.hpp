// What a door does when asked by code that cannot see the door itself: a hero's unlock scene opens the way on
// once it is over. The door answers these through `on_user`.
#pragma once

namespace combat {
enum DoorOperation { open_door_op = 0, close_door_op = 1 };
}
