// The kitchen's fires: the stove that spits sparks when the arena asks, the blaze that takes the whole kitchen,
// and the fires that eat the shelves one by one. Each burns hotter the longer the hero stands in it.
#pragma once
#include "combat/terrain_classes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

struct player_playable;

struct mansion2_fire_small : rt::Instance {
    int sparkles = 0; // bursts still due; a new request sets the count, it does not add to it
    int frame = 0, frame_speed = 5;
    rt::PartEmitter emitter;

    mansion2_fire_small();
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;
};

/// What the two big fires share: a contact count that burns the hero past a threshold.
struct mansion2_fire : rt::Instance {
    enum Timers { cool = 0 };
    int frame = 0, frame_speed = 5;
    bool cease = false;
    int limit = 0, threshold = 5;

    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
    /// Whether it can burn now, by its image and the hero's place.
    virtual bool burning(const player_playable&) const { return false; }
};

struct mansion2_fire_big : mansion2_fire {
    enum Timers { cool = 0, catch_fire = 1 };
    rt::PartEmitter emitter;

    mansion2_fire_big();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
    bool burning(const player_playable& hero) const override;
};

struct mansion2_fire_platform : mansion2_fire {
    bool start = true;

    mansion2_fire_platform();
    void on_create() override;
    void on_step() override;
    bool burning(const player_playable& hero) const override;
};

/// A wooden shelf of the kitchen, a ledge until a fire burns through it.
struct mansion2_kitchen_shelf : platform_unstable {
    mansion2_kitchen_shelf();
    void on_create() override;
    void on_draw() override;
};

/// Flames licking up the kitchen's wall while the blaze burns.
struct mansion2_kitchen_flames : rt::Instance {
    mansion2_kitchen_flames();
};

/// The soot and charred boards it leaves.
struct mansion2_kitchen_soot : rt::Instance {
    mansion2_kitchen_soot();
};

namespace mansion {
inline constexpr const char* burning_tiles = "Burning_Kitchen_Tiles";
inline constexpr const char* burned_tiles = "Burned_Kitchen_Tiles";
} // namespace mansion
