// The forest's door pair: the first starts shut behind a wooden cover and comes out beside its partner, the second
// leads back just inside the first.
#include "world/door_table.hpp"

namespace {
using namespace world;

const DoorTable forest_doors{
    door_pair("forest_door1", {.bounds = {256, whole, 48, 784}, .arrival = {Arrival::right, 32}},
              {.open = true, .bounds = {0, 240, 0, whole}, .arrival = {Arrival::left, 16}}),
};

} // namespace
