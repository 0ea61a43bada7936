// Where the rising label that names a find stands (the label itself is the loot records' bonus_item_up).
#pragma once
#include "world/loot_records.hpp"

#include <string>

namespace world {
/// Where the label of a find stands: right of the hero, never nearer the view's left edge than 80 px.
double find_label_x();
double find_label_y();
} // namespace world
