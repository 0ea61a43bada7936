// Chests of a mission's levels in their three states: hidden until a level event calls them, closed until any
// hit breaks them open, open until the hero touches them. The kind lives in the sprite: each state finds the
// class of its next state from its own sprite's name, so a chest placed with another kind's look turns into
// that kind at its next step. Silver and item chests are numbered spots whose find counts once.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/particles/particles.hpp"

#include <string>

struct player_playable;

/// What every chest state carries and hands on to the next.
struct chest_fields {
    double score_to_add = 0;
    double silver_to_add = 100;
    int spot_number = 0;
    int my_array_pointer = 0; // where the kind's spot records start in the mission's record row
    rt::Ref<> chest;          // the next state, once made

    /// The state after this one, made by name from the sprite's stem (its name less "spr_" and the state word
    /// of `own_word` letters); null, and nothing made, when no such class exists.
    rt::Instance* next_state(const rt::Instance& self, std::size_t own_word, std::string_view next_word,
                             rt::Layer layer);
    /// A spot banked on an earlier run, or already found in this run: it pays only its score now.
    bool spot_taken() const;
};

/// "spr_bonus_chest_silver_shine" with a word of 5 letters gives "bonus_chest_silver_".
std::string chest_stem(rt::Sprite sprite, std::size_t word_length);

struct bonus_chest_inactive : rt::Instance, chest_fields {
    enum Timers { taken_test = 1 };
    enum Operations { activate_op = 0 };
    bonus_chest_inactive();
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void activate();
};

struct bonus_chest_closed : breakable, chest_fields {
    enum Timers { shine = 0, taken_test = 1 };
    rt::PartEmitter se;
    bonus_chest_closed();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_draw() override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;
};

struct bonus_chest_open : rt::Instance, chest_fields {
    enum Timers { opened = 0, loot_gone = 1, sparkle_switch = 2 };
    rt::Sprite sprite_open;
    bool taken = false;
    bool draw_sparkle = false;
    double sparkle_image = 0;
    bonus_chest_open();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void touch_player(player_playable& hero);
    static void setup(rt::ClassSetup& c);
};

// ---- The kinds: each says only its look and its defaults.

struct bonus_chest_silver_inactive : bonus_chest_inactive {
    bonus_chest_silver_inactive();
};
struct bonus_chest_item_inactive : bonus_chest_inactive {
    bonus_chest_item_inactive();
};
struct bonus_chest_score_inactive : bonus_chest_inactive {
    bonus_chest_score_inactive();
};
struct bonus_chest_silver_closed : bonus_chest_closed {
    bonus_chest_silver_closed();
};
struct bonus_chest_item_closed : bonus_chest_closed {
    bonus_chest_item_closed();
};
/// Stands in for a banked spot: the gold chest's look, so it opens into a gold chest.
struct bonus_chest_score_closed : bonus_chest_closed {
    bonus_chest_score_closed();
};
struct bonus_chest_silver_open : bonus_chest_open {
    bonus_chest_silver_open();
};
struct bonus_chest_item_open : bonus_chest_open {
    bonus_chest_item_open();
};
