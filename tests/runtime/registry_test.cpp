// Code registered by key (a room's code, a placed instance's preset) has one entry a key. Two people writing code
// for one room must not silently lose one of it: the start stops, naming both places.
#include "runtime/runtime.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

void nothing() {}
void no_preset(rt::Instance&) {}

/// Starts as the game does and leaves with 1 and the reason on the error stream when the start is refused.
[[noreturn]] void start_as_the_game()
{
    try {
        rt::start_runtime({});
    } catch (const rt::StartError& e) {
        std::fputs(e.what(), stderr);
        std::exit(1);
    } catch (...) {
    }
    std::exit(0);
}

/// Two people's code for one room, and two presets for one placed instance, registered as MK_ROOM_CODE and
/// MK_PRESET do it; each then starts as the game does.
[[noreturn]] void room_code_twice()
{
    static const rt::RoomCode mine{"room_written_twice", &nothing};
    static const rt::RoomCode theirs{"room_written_twice", &nothing};
    start_as_the_game();
}

[[noreturn]] void preset_twice()
{
    using door = rt::Instance;
    static const rt::PresetBase mine{"door_set_twice", &rt::class_info<door>, &no_preset, rt::CodePlace::here()};
    static const rt::PresetBase theirs{"door_set_twice", &rt::class_info<door>, &no_preset, rt::CodePlace::here()};
    start_as_the_game();
}

} // namespace

TEST(RegistryDeathTest, SecondRoomCodeForOneRoomStopsTheStartNamingBoth)
{
    EXPECT_EXIT(room_code_twice(), testing::ExitedWithCode(1),
                "room_written_twice has room code in tests/runtime/registry_test.cpp:[0-9]+ and in "
                "tests/runtime/registry_test.cpp:[0-9]+");
}

TEST(RegistryDeathTest, SecondPresetForOneInstanceStopsTheStartNamingBoth)
{
    EXPECT_EXIT(preset_twice(), testing::ExitedWithCode(1),
                "door_set_twice has a preset in tests/runtime/registry_test.cpp:[0-9]+ and in "
                "tests/runtime/registry_test.cpp:[0-9]+");
}

TEST(Registry, TheGameAsLinkedHasOneEntryAKey) { EXPECT_EQ(rt::registry_conflicts(), std::vector<std::string>{}); }
