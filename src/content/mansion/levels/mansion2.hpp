// What the halls' events share.
#pragma once

namespace mansion {
/// Opens the first door of a class by name, if the room holds one.
void open_door(const char* name);
} // namespace mansion
