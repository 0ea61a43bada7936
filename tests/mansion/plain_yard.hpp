// The mansion pieces' yard: the flat yard, its floor across the room with no walls at its ends.
#pragma once
#include "world/world_fixture.hpp"

namespace mansion {

class PlainYard : public fixture::FlatYard {};

} // namespace mansion
