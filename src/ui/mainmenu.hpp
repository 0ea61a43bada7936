// The main menu of room_main_menu: START GAME, OPTIONS, CREDITS, QUIT and the link icons under them, with the
// game's title above. On the very first start it takes the language from the system and lets the player change
// it first. The screens it opens hand the input back through its timer 11.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "text/menu_links.hpp"

#include <vector>

inline const rt::Sprite spr_mm_title{"spr_mm_title"};
inline const rt::Music msc_main_menu{"msc_main_menu"};

struct mainmenu : rt::Instance, txt::MenuOwner {
    enum Timers { quit_game = 0, hide_for_slots = 1, open_slots = 2, build = 10, input_back = 11 };
    enum Index { start_index, options_index, credits_index, quit_index, community_index, publisher_index };
    static constexpr int build_delay = 60, link_rest = 30;

    bool button_pressed = true;
    int buttons = 6; // 5 when started from a storefront that offers no publisher page
    std::vector<rt::Ref<>> mm_button;
    int button_active = 0;

    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;

    void build_buttons();
    void move(bool up);
    void confirm();
    void show_buttons(bool shown);
};
