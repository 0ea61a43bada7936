// The two records that every loot of a mission goes through, silver taken from a spot and an artifact found in
// a chest, and the rising labels that show the find. A mission's finds stay in the level controller until the
// mission is banked; the hub's prize chests give their artifact at once.
#pragma once
#include "core/hold.hpp"
#include "runtime/instance.hpp"

#include <string>

inline const rt::Sprite spr_bonus_silver_up{"spr_bonus_silver_up"};

/// What a find needs of the artifact tables, filled in by their owner; an empty entry finds nothing.
struct artifact_facts {
    int (*mission_chest)(int mission, int index) = nullptr; // the artifact in chest `index` of a mission, -1 none
    int (*rarity)(int id) = nullptr;                        // 1 common, 2 uncommon, 3 rare, 4 quest item
    int (*width)(int id) = nullptr;                         // in Vault grid cells
    rt::Sprite (*icon)(int id) = nullptr;
};
inline artifact_facts artifact_link;

/// The spot a find's room source gives it (its placed field `spot_number`), or `otherwise` for a find that code
/// made or that the room numbers not. Asked in the find's creation, while the room places it.
int placed_spot(int otherwise);
/// Silver taken from spot `spot` (from 1), shown at the caller's place (x, y) or over the hero.
void add_silver(double amount, int spot, double x, double y);
/// An artifact found in chest `spot`: from 1 in a mission, 0-2 for the hub's prize chests.
void chest_give_item(int spot, double x, double y);

struct bonus_item_up : rt::Instance {
    enum Timers { rise = 0 };
    std::string item_text;
    rt::Colour item_color1 = rt::palette_colours[rt::ega::red], item_color2 = rt::palette_colours[rt::ega::white];
    rt::Sprite item_sprite;
    int item_x_shift = 0, item_y_shift = 4;
    rt::Class my_text_message;
    Hold hold; // what the find held, handed on to its window
    double text_x = 0;
    int risen = 0;
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};

struct bonus_silver_up : rt::Instance {
    enum Timers { rise = 0 };
    std::string silver_text;
    rt::Colour silver_color1 = rt::palette_colours[rt::ega::white],
               silver_color2 = rt::palette_colours[rt::ega::light_cyan];
    rt::Colour colour = rt::palette_colours[rt::ega::white];
    int risen = 0;
    bonus_silver_up() { sprite = spr_bonus_silver_up; }
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
};
