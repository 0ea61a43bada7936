// What the core needs of the parts of the game built on it. The core is built first, so it reaches them only
// here: classes by their names (a class that is not linked in is simply absent) and a table of operations that
// their owners fill in from their own files at start. An empty entry is skipped, or has the plain default
// written beside it.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/world.hpp"

#include <string>

namespace core {

/// A class of another part, found by name when first asked for.
class NamedClass {
public:
    constexpr NamedClass(const char* name) : name_(name) {}
    rt::Class get() const;
    operator rt::Class() const { return get(); }
    bool exists() const { return get().exists(); }
    rt::Instance* first() const { return get().first(); }
    /// Makes one at a depth; null when the class is not part of this build.
    rt::Instance* create_at_depth(double x, double y, double depth) const;
    rt::Instance* create(double x, double y, rt::Layer layer) const;

private:
    const char* name_;
};

namespace cls {
inline constexpr NamedClass player{"player"};
inline constexpr NamedClass player_playable{"player_playable"};
inline constexpr NamedClass player_gui{"player_gui"};
inline constexpr NamedClass monster{"monster"};
inline constexpr NamedClass monster_activator{"monster_activator"};
inline constexpr NamedClass monster_hitbox{"monster_hitbox"};
inline constexpr NamedClass charged_hitbox{"charged_hitbox"};
inline constexpr NamedClass level_camera{"level_camera"};
inline constexpr NamedClass checkpoint_inactive1{"checkpoint_inactive1"};
inline constexpr NamedClass pause_menu{"pause"};
inline constexpr NamedClass crt_preset_VGA{"crt_preset_VGA"};
inline constexpr NamedClass hero_classes[6]{{"hunter"},   {"cowgirl"},   {"reptile"},
                                            {"werewolf"}, {"sorceress"}, {"warlock"}};
} // namespace cls

/// User operations that the core runs on others' instances.
enum NeighbourOperation : int {
    respawn_reset = 0,         // the hero
    restore_sound_emitter = 2, // every monster
};

struct Neighbours {
    // ---- Start-up builders, run in this order (see controller_start).
    void (*palette_swap_init)() = nullptr;
    void (*damage_particles_create)() = nullptr;
    void (*game_over_particles_create)() = nullptr;
    void (*enemy_particles_create)() = nullptr;
    void (*elite_particles_create)() = nullptr;
    void (*player_particles_create)() = nullptr;
    void (*level_particles_create)() = nullptr;
    void (*score_numbers)() = nullptr;
    void (*global_text)() = nullptr;
    void (*mission_stats_reset)() = nullptr; // default: the shapes of progress_tables.hpp
    void (*mission_text)() = nullptr;
    void (*artifact_create)() = nullptr; // default: every artifact not owned, both shops at their start
    void (*artifact_access)() = nullptr;
    void (*artifact_shop)() = nullptr;
    void (*character_inventory_create)() = nullptr;
    void (*set_fonts)() = nullptr;

    // ---- Every room start of a room controller: camera bounds, level and room type, the room's track and
    // its reference score and kills for the current room.
    void (*lvl_map_data)() = nullptr;
    /// The room's level name in the current language; empty for a room it does not list.
    std::string (*lvl_get_name)(rt::Room room) = nullptr;
    /// Level k of a mission in the current language (the test rooms name themselves after it).
    std::string (*mission_level_name)(int mission, int k) = nullptr;

    // ---- The hero and the checkpoint.
    /// Puts the hero at a place, with whatever exact position it keeps beside x and y. Default: x and y.
    void (*place_hero)(rt::Instance& hero, double x, double y) = nullptr;
    /// Makes an unlit checkpoint light without its sound.
    void (*silence_checkpoint)(rt::Instance& checkpoint) = nullptr;

    // ---- Saving.
    /// Tells the player that progress could not be written (a full disk, a read-only folder, a kept slot).
    void (*save_failed)() = nullptr;
};

Neighbours& neighbours();

/// Runs an operation when its owner filled it in.
inline void run(void (*operation)())
{
    if (operation) operation();
}

} // namespace core
