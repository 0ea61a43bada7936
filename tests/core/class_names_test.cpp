// Classes that one part finds by name in another (the core cannot include what is built on it) are names in
// quotes: a typo, or a class renamed on one side only, makes the look-up come back empty in play and the feature
// quietly does nothing. Every such name in the game's sources must name a class that is linked in.
#include "runtime/instance.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

/// Every class name in quotes that the sources look up: `Class::find("x")` and `NamedClass`'s `{"x"}`.
std::map<std::string, std::string> looked_up_names()
{
    static const std::regex find_call(R"re(Class::find\("([A-Za-z0-9_]+)"\))re");
    static const std::regex named(R"re(NamedClass\s+\w+(?:\[\d*\])?\s*\{([^;]*)\};)re");
    static const std::regex quoted(R"re("([A-Za-z0-9_]+)")re");
    std::map<std::string, std::string> names; // name -> the first file that looks it up
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MK_GAME_SOURCES)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        const std::string where = std::filesystem::relative(entry.path(), MK_GAME_SOURCES).string();
        for (std::sregex_iterator m(s.begin(), s.end(), find_call), end; m != end; ++m)
            names.emplace((*m)[1].str(), where);
        for (std::sregex_iterator m(s.begin(), s.end(), named), end; m != end; ++m) {
            const std::string list = (*m)[1].str();
            for (std::sregex_iterator q(list.begin(), list.end(), quoted); q != end; ++q)
                names.emplace((*q)[1].str(), where);
        }
    }
    return names;
}

/// Classes that a later mission brings, looked up so that shared code uses them once they are there.
const std::set<std::string> still_to_come{};

} // namespace

TEST(ClassNames, EveryClassLookedUpByNameIsLinkedIn)
{
    const auto names = looked_up_names();
    ASSERT_GT(names.size(), 30u) << "the scan reads the sources";
    std::set<std::string> missing, arrived;
    for (const auto& [name, where] : names) {
        const bool linked = static_cast<bool>(rt::Class::find(name));
        if (!linked && !still_to_come.contains(name)) missing.insert(name + " (" + where + ")");
        if (linked && still_to_come.contains(name)) arrived.insert(name);
    }
    EXPECT_EQ(missing, std::set<std::string>{});
    EXPECT_EQ(arrived, std::set<std::string>{}) << "now in the game: strike it from the classes still to come";
}
