// The notices that close with one "Got it" button: a hero unlocked, a new start point, the first find of a
// mission, the shooting range built, the first scroll, a sigil, and the help of the Trading Post, the secret
// shop and the Vault. Each is opened by its owner elsewhere in the game; three of them hand back to their owner
// through one of its timers.
#pragma once
#include "runtime/asset.hpp"
#include "text/text_info.hpp"

#include <string>

/// A notice with a got-it button at its own height under the window's centre.
struct text_got_it_window : text_info {
    rt::Ref<> button;
    void on_timer(int n) override;
    void on_draw() override;
    /// A button never outlives its window, whichever way the window goes.
    void on_clean_up() override { button.destroy(); }
    virtual int button_offset() const { return 32; }
    /// The owner's next step, armed on every shrink step so that it follows the window's end.
    virtual void on_shrink_step() {}
    virtual void draw_content() {}
};

struct text_char_unlock : text_got_it_window {
    enum Operations { unlock_character = 0 };
    int char_number = 0;
    rt::Sprite char_image;
    std::string heading_text, class_text, special_text;
    int portrait_offset = 48;
    void on_create() override;
    void on_user(int n) override;
    int button_offset() const override { return 50; }
    void draw_content() override;
};

struct text_midpoint : text_got_it_window {
    void on_create() override;
    int button_offset() const override { return 32; }
    void draw_content() override;
};

struct text_mission_item : text_got_it_window {
    bool message_item = true;
    std::string item_label;
    rt::Sprite item_sprite;
    rt::Colour item_color1 = rt::make_colour(170, 0, 0), item_color2 = rt::c_white;
    int item_x_shift = 0, item_y_shift = 4;
    std::string silver_text;
    rt::Colour silver_color1 = rt::make_colour(85, 255, 255), silver_color2 = rt::make_colour(0, 0, 170);
    void on_create() override;
    int button_offset() const override { return window_height - 24; }
    void draw_content() override;
};

/// A notice of one paragraph beside a picture: the range, the scroll, the sigil.
struct text_picture_notice : text_got_it_window {
    std::string body_text;
    void draw_content() override;
    virtual void draw_picture() {}
};

struct text_repair : text_picture_notice {
    void on_create() override;
    void on_timer(int n) override;
    int button_offset() const override { return 32; }
    void draw_picture() override;
};

struct text_scroll : text_picture_notice {
    void on_create() override;
    int button_offset() const override { return 34; }
    void draw_picture() override;
};

struct text_sigil : text_picture_notice {
    void on_create() override;
    int button_offset() const override { return 46; }
    void draw_picture() override;
};

struct text_secret_shop : text_got_it_window {
    std::string body_text;
    void on_create() override;
    int button_offset() const override { return window_height - 20; }
    void on_shrink_step() override;
    void draw_content() override;
};

/// Help with a row of button prompts; the back prompt is chosen by the device in use when the window opens.
struct text_prompt_help : text_got_it_window {
    int back_action = 5; // attack; wrath on the gamepad
    void on_create() override;
    void prompt(int action, double px, double py) const;
};

struct text_shop : text_prompt_help {
    int text_height = 0;
    void on_create() override;
    int button_offset() const override { return window_height - 24; }
    void on_shrink_step() override;
    void draw_content() override;
};

struct text_vault : text_prompt_help {
    void on_create() override;
    int button_offset() const override { return 36; }
    void on_shrink_step() override;
    void draw_content() override;
};

inline const rt::Sprite spr_icon_silver{"spr_icon_silver"};
inline const rt::Sprite spr_icon_chest{"spr_icon_chest"};
inline const rt::Sprite spr_icon_sigil{"spr_icon_sigil"};
inline const rt::Sprite spr_icon_soul{"spr_icon_soul"};
inline const rt::Sprite spr_icon_scroll{"spr_icon_scroll"};
inline const rt::Sprite spr_icon_repair{"spr_icon_repair"};
inline const rt::Sprite spr_icon_scroll_big{"spr_icon_scroll_big"};
inline const rt::Sprite spr_sigil_animated{"spr_sigil_animated"};
inline const rt::Sprite spr_text_car{"spr_text_car"};
