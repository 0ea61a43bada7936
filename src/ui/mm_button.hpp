// The main menu's own buttons: no plate, a label in two reds that blinks white while selected, with two steady
// points beside it, or a link icon that blinks between its two frames. They read only their menu's selection, and
// take their label afresh every step, so a change of language shows at once.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "text/menu_links.hpp"

#include <string>

inline const rt::Sprite spr_mm_discord_logo{"spr_mm_discord_logo"};
inline const rt::Sprite spr_mm_quillfen_logo{"spr_mm_quillfen_logo"};

struct mm_button_base : rt::Instance, txt::MenuButtonLink {
    enum Timers { blink = 0 };
    static constexpr int blink_time = 15;
    static constexpr int pointer_gap = 6, pointer_length = 7; // the pointers beside a selected label
    int button_text_n = 0;                                    // menu text row of the label; 0 for none
    std::string label;
    rt::Font font;
    bool highlight = false;
    rt::Ref<> last_selection; // the menu's selection as seen at the end of the previous step
    rt::Sprite icon;          // icons only: frame 0 plain, 1 highlighted

    mm_button_base() = default;
    mm_button_base(int row, rt::Sprite icon_sprite) : button_text_n(row), icon(icon_sprite) {}
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    bool selected() const;
    /// Two points either side of the selected label, lit through the whole blink.
    void draw_pointers() const;
};

#define MK_MM_BUTTON(name_, row_, icon_)                                                                               \
    struct name_ : mm_button_base {                                                                                    \
        name_() : mm_button_base(row_, icon_) {}                                                                       \
    }
MK_MM_BUTTON(mm_button_start, 1, {});
MK_MM_BUTTON(mm_button_options, 2, {});
MK_MM_BUTTON(mm_button_credits, 3, {});
MK_MM_BUTTON(mm_button_quit, 4, {});
MK_MM_BUTTON(mm_icon_discord, 0, spr_mm_discord_logo);
MK_MM_BUTTON(mm_icon_quillfen, 0, spr_mm_quillfen_logo);
#undef MK_MM_BUTTON
