// The panel that describes the artifact under a shop's or the Vault's cursor: its name in its rarity colours,
// its size icon, one icon per unlocked hero saying whether that hero may use it, and its property lines.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_item_description{"spr_item_description"};
inline const rt::Sprite spr_item_size{"spr_item_size"};

struct item_description : rt::Instance {
    int item_stats = -1;     // the artifact described
    bool show_stats = false; // false: the background only
    item_description() { sprite = spr_item_description; }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

namespace hub {
/// Shows or hides the room's panel; the cursors call it as they come to rest or start to move.
void describe(int item);
void describe_nothing();
void show_panel(bool shown);
} // namespace hub
