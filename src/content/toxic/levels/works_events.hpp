// What the works' level events share: sending every monster to sleep while a scene holds the view elsewhere,
// and clearing a room of one kind of thing.
#pragma once
#include "combat/monster_activator.hpp"
#include "runtime/world.hpp"

#include <vector>

namespace toxic {

/// The monster activator stops following the view and waits far outside the room, so that every monster goes
/// still; or it follows the view again.
inline void activator_follows(bool follow, double parked_x = -2000)
{
    if (auto* a = rt::first<monster_activator>()) {
        a->follow = follow;
        if (!follow) a->x = parked_x;
    }
}

/// Every instance of T in the room goes.
template <class T> void remove_all()
{
    std::vector<rt::Ref<T>> all;
    rt::each<T>([&](T& t) { all.emplace_back(&t); });
    for (auto& t : all) t.destroy();
}

} // namespace toxic
