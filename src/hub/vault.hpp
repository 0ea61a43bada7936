// The Vault, where the hero in play equips artifacts. On the left the inventory panel with the hero's portrait
// and grid; on the right the shelf of owned artifacts. A cursor moves over the shelf; confirming an artifact the
// hero may use lifts it as a placer, which is steered cell by cell over the open slots and dropped. The grid is
// a working copy of the hero's inventory until the Vault is left. Waiting sigils open further slots.
#pragma once
#include "core/controller.hpp"
#include "core/progress_tables.hpp"
#include "runtime/asset.hpp"
#include "runtime/gfx/picture.hpp"

#include <vector>

inline const rt::Sprite spr_item_inventory{"spr_item_inventory"};
inline const rt::Sprite spr_vault_inventory_slot{"spr_vault_inventory_slot"};
inline const rt::Sprite spr_vault_exclamation{"spr_vault_exclamation"};
inline const rt::Sprite spr_vault_shutter{"spr_vault_shutter"};
inline const rt::Sprite spr_vault_sigil{"spr_vault_sigil"};
inline const rt::Sound snd_menu_filter{"snd_menu_filter"};
inline const rt::Sound snd_vault_sigil{"snd_vault_sigil"};

struct vault_inventory_slot;
struct vault_artifact;

struct vault_inventory : controller {
    enum Timers {
        build_shelf = 0,
        build_grid = 1,
        slide_view = 2,
        grey_copies = 4,
        clear_shelf = 5,
        help = 6,
        browse = 7,
        leave_room = 8
    };
    enum Operations { refresh_shelf_op = 0, leave_vault_op = 1 };
    static constexpr double shelf_dx = 21, shelf_dy = 18, pitch_x = 41, pitch_y = 40;
    static constexpr int shelf_rows = 4;

    int slots = 0;
    std::vector<rt::Ref<vault_inventory_slot>> slot_array;
    core::Row current_inventory;
    int hero = -1; // hero index of the hero in play; its mask column is hero + 1
    rt::Sprite portrait;
    bool no_filter = true;         // every owned artifact, or only those the hero may use
    bool show_quest_items = false; // artifacts, or key items
    int selector_item = 0;
    rt::Ref<> selector;
    bool leaving = false;

    vault_inventory() { sprite = spr_item_inventory; }
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;

    void refresh_shelf();
    void leave_vault();
    void build_the_shelf();
    void build_the_grid();
    bool shows(int id) const;
    double panel_width() const;
    void keep_on_screen();
};

struct vault_inventory_slot : rt::Instance {
    enum Timers { record = 0 };
    int slot_number = 0;
    int slot_item = -1;
    vault_inventory_slot() { sprite = spr_vault_inventory_slot; }
    void on_create() override;
    void on_room_start() override;
    void on_timer(int n) override;
    void on_step() override;
};

struct vault_inventory_artifact : rt::Instance {
    enum Timers { tint_end = 0 };
    enum Operations { show_item_op = 0, pick_up_op = 1, return_to_shelf_op = 2, grey_shelf_copy_op = 3 };
    int my_item = -1;
    rt::Ref<vault_artifact> shelf_copy;
    bool red_tint = false;
    double view_offset = 0;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void show_item();
    void pick_up();
    void return_to_shelf();
    void grey_shelf_copy();
};

struct vault_artifact : rt::Instance {
    enum Operations { show_item_op = 0 };
    int my_item = -1;
    bool red_bg = false;
    bool grey_bg = false;
    void on_user(int n) override;
    void on_draw() override;
    void show_item();
};

struct vault_exclamation : rt::Instance {
    enum Timers { animate = 0, gone = 1 };
    vault_exclamation() { sprite = spr_vault_exclamation; }
    void on_create() override;
    void on_timer(int n) override;
};

struct vault_artifact_selector : rt::Instance {
    enum Timers { wake = 1 };
    static constexpr double pitch_x = 41, pitch_y = 40;
    int move_cd = 18, move_cd_max = 18;
    int item_selected = -1;
    bool on_grid = false, usable = false;
    bool active = false;
    double dest_x = 0, dest_y = 0;
    bool moving = false;
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    vault_artifact* item_at(double px, double py) const;
    void read_under();
    void lift(vault_artifact& item);
};

struct vault_shutter : rt::Instance {
    int phase = 0, held = 0;
    vault_shutter() { sprite = spr_vault_shutter; }
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

struct vault_artifact_placer : rt::Instance {
    enum Timers { home = 0, wake_cursor = 1, colour_back = 2, blink = 3 };
    enum Operations { begin_placing_op = 0 };
    static constexpr double cell = 17;
    int my_item = -1;
    int move_cd = 18, move_cd_max = 18;
    bool active = true;
    bool place_search = true;
    double dest_x = 0, dest_y = 0;
    int dest_slot = -1;
    int shift = 0;
    bool border = false;
    bool resting = false;
    bool going_home = false;
    rt::Colour place_colour = rt::palette_colours[rt::ega::light_green];
    double view_seen = 0; // the grid moves with the view, and the placer with it
    rt::Ref<vault_artifact> shelf_copy;
    std::vector<rt::Ref<vault_inventory_slot>> slot_table;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void begin_placing();
    void send_home();
    void drop();
    int w() const;
    int h() const;
    bool on_slot(double px, double py) const;
    void step_by(int d, bool horizontal);
};

struct vault_sigil_add : rt::Instance {
    enum Timers { next_sigil = 0, wait_landing = 1, finish = 2 };
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void end_ceremony();
};

struct vault_sigil : rt::Instance {
    enum Timers { aim = 0, blink_down = 1, gone = 2 };
    int slot_number = 0;
    rt::Ref<vault_inventory_slot> target;
    double dest_x = 0, dest_y = 0;
    bool appearing = true, moving = false;
    double fly_speed = 0, aim_direction = 0;
    vault_sigil() { sprite = spr_vault_sigil; }
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

namespace hub {
vault_inventory* vault();
} // namespace hub
