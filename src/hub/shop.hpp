// The two hub shops. The Trading Post sells artifacts for silver, the secret shop for souls; the secret shop's
// classes are children that change the stock, the currency, the layout, the dialogue and the title. The
// controller builds the shelf, speaks the shopkeeper's lines and leaves for the hub; the cursor moves over the
// shelf and buys; each shelf item shows one row of the stock.
#pragma once
#include "core/controller.hpp"
#include "core/progress_tables.hpp"
#include "runtime/asset.hpp"
#include "text/menu_links.hpp"

#include <array>
#include <string>

inline const rt::Sprite spr_shop{"spr_shop"};
inline const rt::Sprite spr_secret_shop{"spr_secret_shop"};
inline const rt::Sprite spr_shop_artifact_selector{"spr_shop_artifact_selector"};
inline const rt::Sprite spr_shop_artifact_selector_red{"spr_shop_artifact_selector_red"};
inline const rt::Sprite spr_shop_sold_out{"spr_shop_sold_out"};
inline const rt::Sprite spr_shop_silver{"spr_shop_silver"};
inline const rt::Sprite spr_shop_souls{"spr_shop_souls"};
inline const rt::Sound snd_shop_buy{"snd_shop_buy"};

struct shop : controller, txt::MenuOwner {
    enum Timers {
        build_shelf = 0,
        leave_room = 1,
        ask = 2,
        cannot_afford = 3,
        bought = 4,
        farewell = 5,
        help = 6,
        browse = 7,
        fade_away = 8,
        gift = 9,
        flash_on = 10,
        flash_off = 11,
    };
    enum Line { opening_line, question_line, cannot_afford_line, bought_line, farewell_line, gift_line };
    enum Operations { hide_message_op = 0 };

    std::array<int, 6> message{1, 2, 3, 4, 5, 6}; // shop_text rows by Line
    bool message_display = true;
    int message_number = 1;
    rt::Ref<> confirm_button; // while the buy question is open
    int colour_index = 0;
    int blink_delay = 16;
    int most_items = 30, shelf_rows = 3, items_per_row = 1;
    double shelf_x = 147, shelf_y = 35, pitch_x = 40, pitch_y = 48;
    int title_row = 55;
    double title_dx = -2, title_dy = -157;
    rt::Ref<> selector;

    shop() { sprite = spr_shop; }
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void on_user(int n) override;

    void hide_message();
    void say(Line line, bool flashes, int colour = -1);
    void activate_selector(int after);

    // ---- What a shop says.
    virtual core::Table& stock() const { return g::item_shop; }
    virtual int currency_stat() const;
    virtual int rows_left_stat() const;
    virtual int help_seen_stat() const { return 23; }
    virtual const char* help_window() const { return "text_shop"; }
    virtual int open_achievement() const { return 5; }
    virtual int clear_achievement() const { return 6; }
    virtual const char* selector_class() const { return "shop_artifact_selector"; }
    virtual const char* item_class() const { return "shop_artifact"; }
    /// Whether a row stands on the shelf.
    virtual bool on_shelf(const core::Row& row) const { return row.size() > 3 && row[0] == 1 && row[1] == -1; }
    virtual int items_per_shelf_row(int on_sale) const;
    /// Where the hub puts the hero back: at this shop's door.
    virtual int hub_entry_point() const { return 3; }
};

struct secret_shop : shop {
    secret_shop() { sprite = spr_secret_shop; }
    void on_create() override;
    core::Table& stock() const override { return g::secret_item_shop; }
    int currency_stat() const override;
    int rows_left_stat() const override;
    int help_seen_stat() const override { return 29; }
    const char* help_window() const override { return "text_secret_shop"; }
    int open_achievement() const override { return 9; }
    int clear_achievement() const override { return 10; }
    const char* selector_class() const override { return "secret_shop_artifact_selector"; }
    const char* item_class() const override { return "secret_shop_artifact"; }
    bool on_shelf(const core::Row& row) const override { return row.size() > 3 && row[0] == 1; }
    int items_per_shelf_row(int) const override { return 3; }
    int hub_entry_point() const override { return 6; }
};

/// One row of the Trading Post on the shelf: its artifact's picture over its price.
struct shop_artifact : rt::Instance {
    enum Operations { show_item_op = 0, check_price_op = 1 };
    int item_number = -1; // its row
    int my_item = -1;
    std::string price_label;
    bool no_buy = false;
    bool sold_out = false;
    rt::Colour price_lower = rt::palette_colours[rt::ega::light_cyan],
               price_upper = rt::palette_colours[rt::ega::light_blue];

    void on_user(int n) override;
    void on_draw() override;
    virtual void show_item();
    virtual void check_price();
    virtual core::Table& stock() const { return g::item_shop; }
    virtual double money() const;
    int price() const;
};

struct secret_shop_artifact : shop_artifact {
    void show_item() override;
    void check_price() override;
    void on_draw() override;
    core::Table& stock() const override { return g::secret_item_shop; }
    double money() const override;
};

struct shop_artifact_selector : rt::Instance {
    enum Timers { white_flash = 0, wake = 1 };
    enum Operations { buy_item_op = 0 };
    double pitch_x = 40, pitch_y = 48;
    int move_cd = 18, move_cd_max = 18;
    bool active = false;
    rt::Ref<shop_artifact> item_under;
    int item_selected = -1;
    bool affordable = false;
    int item_price = 0;
    bool no_item = true;
    bool flash = false;
    double border_left = 147, border_right = 33;
    double dest_x = 0, dest_y = 0;
    bool moving = false;
    rt::Sprite blue_frame = spr_shop_artifact_selector, red_frame = spr_shop_artifact_selector_red;

    shop_artifact_selector() { sprite = spr_shop_artifact_selector; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;

    void buy_item();
    void read_under();
    void scroll_view();
    shop* owner() const;
    shop_artifact* item_at(double px, double py) const;
    virtual rt::Class items() const { return rt::Class::of<shop_artifact>(); }
};

struct secret_shop_artifact_selector : shop_artifact_selector {
    void on_create() override;
    rt::Class items() const override { return rt::Class::of<secret_shop_artifact>(); }
};

/// A counter of the shop's money that counts down, one a frame, to what the player has left.
struct shop_silver : rt::Instance {
    double shown = 0;
    shop_silver() { sprite = spr_shop_silver; }
    void on_create() override;
    void on_draw() override;
    virtual double held() const;
    virtual bool follows_view() const { return true; }
    virtual rt::Colour below() const { return rt::palette_colours[rt::ega::light_cyan]; }
    virtual rt::Colour top() const { return rt::palette_colours[rt::ega::light_blue]; }
};

struct shop_souls : shop_silver {
    shop_souls() { sprite = spr_shop_souls; }
    double held() const override;
    bool follows_view() const override { return false; }
    rt::Colour below() const override { return rt::palette_colours[rt::ega::white]; }
    rt::Colour top() const override { return 170; }
};
