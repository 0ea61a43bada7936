// A tally of the things a fight brought, by class name, each counted once however long it stands.
#pragma once
#include "runtime/instance.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace town_test {

struct KindTally {
    std::set<rt::Id> seen;
    std::map<std::string, int> by_kind;

    void count(const rt::Instance& i)
    {
        if (seen.insert(i.id()).second) ++by_kind[std::string(i.cls().name())];
    }
    /// Each kind named came so many times; one not named is not looked at.
    void expect(std::initializer_list<std::pair<const char*, int>> want) const
    {
        for (const auto& [kind, n] : want) {
            const auto it = by_kind.find(kind);
            EXPECT_EQ(it == by_kind.end() ? 0 : it->second, n) << kind;
        }
    }
};

} // namespace town_test
