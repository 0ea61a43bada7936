// The works' level rooms through the driver, with the plain test hero kept at full health: entering one, putting
// the hero somewhere, and where each of its doors leads.
#pragma once
#include "effects/particles/builders.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"

namespace toxic {

class WorksRoom : public fixture::RoomYard {
public:
    exit_door& door(const char* name)
    {
        rt::Instance* i = named(name);
        EXPECT_NE(i, nullptr) << name;
        return static_cast<exit_door&>(*i);
    }
};

} // namespace toxic
