// The chemical works' pieces' yard (the flat yard, holes in its floor where a test asks), and a tally of a
// class's instances.
#pragma once
#include "core/globals.hpp"
#include "runtime/world.hpp"
#include "world/world_fixture.hpp"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toxic {

class ToxicYard : public fixture::FlatYard {};

/// Counts the instances of a class that ever existed while it watched, step by step.
template <class T> struct Tally {
    std::set<rt::Id> seen;
    void look()
    {
        rt::each<T>([&](T& t) { seen.insert(t.id()); });
    }
    int count() const { return static_cast<int>(seen.size()); }
};

} // namespace toxic
