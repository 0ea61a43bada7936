/*
 * Runs a shop visit as a chain of timers on the controller. Creation puts waiting rows on sale and
 * counts the shelf, the room start arms the build, and the build places the cursor and the wares
 * before it hands over to the help window or to browsing. From then on the cursor starts each
 * exchange by arming one of the controller's timers, and the controller speaks the line. A paid
 * sale goes back and forth: the cursor arms the question, on_step takes the answer, and the bought
 * timer calls the cursor's buy_item. The secret shop runs the same chain with other data.
 */
#include "hub/shop.hpp"

#include "core/global_stats.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "core/storefront/achievements.hpp"
#include "core/transition_fade.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/hub_rooms.hpp"
#include "hub/item_description.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {

/// The dialogue's colour pairs: drawn 1 px lower, then on top.
constexpr rt::Colour dialogue_colours[4][2] = {
    {rt::palette_colours[rt::ega::light_cyan], rt::palette_colours[rt::ega::blue]}, // light cyan under blue
    {rt::palette_colours[rt::ega::white],
     rt::palette_colours[rt::ega::light_cyan]}, // white under light cyan: the flash of 0
    {rt::palette_colours[rt::ega::light_red], rt::palette_colours[rt::ega::red]}, // light red under red
    {rt::palette_colours[rt::ega::white],
     rt::palette_colours[rt::ega::light_red]}, // white under light red: the flash of 2
};
constexpr int flash_length = 24, step_delay = 5;

/// The title face: the smaller one where the title runs long.
rt::Font title_font()
{
    switch (g::translation) {
    case txt::ukrainian:
    case txt::french:
    case txt::spanish_spain:
    case txt::spanish_latin:
    case txt::italian: return txt::font(g::font4);
    default: return txt::font(g::font3);
    }
}

} // namespace

// The cursor charges this stat, while each ware tests its price against its own money(). Both must
// name the same purse, or a ware could be judged by one and paid from the other.
int shop::currency_stat() const { return core::silver; }
int shop::rows_left_stat() const { return core::shop_rows_left; }
int secret_shop::currency_stat() const { return core::souls; }
int secret_shop::rows_left_stat() const { return core::secret_rows_left; }

int shop::items_per_shelf_row(int on_sale) const
{
    // The division is done in double so that a remainder adds a column: 7 wares on 3 rows give
    // ceil(2.33) = 3 a row, where integer division would give 2 and spill into a fourth row.
    return std::max(1, static_cast<int>(std::ceil(std::min(most_items, on_sale) / static_cast<double>(shelf_rows))));
}

void shop::on_create()
{
    if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) fade->on_user(transition_fade::fade_in_op);
    message_display = true;
    message_number = message[opening_line];
    colour_index = 0;
    // A row that waits for an artifact goes on sale once that artifact is owned.
    int on_sale = 0;
    for (core::Row& row : stock()) {
        // Setting row[1] to -1 makes the unlock happen once. A sale later sets row[0] to 0, and a
        // row that still named its artifact would be put back on sale at the next visit.
        if (row.size() > 3 && row[1] >= 0 && hub::owned(static_cast<int>(row[1]))) {
            row[0] = 1;
            row[1] = -1;
        }
        if (on_shelf(row)) ++on_sale;
    }
    items_per_row = items_per_shelf_row(on_sale);
}

void secret_shop::on_create()
{
    // The lines are replaced before the base runs, since shop::on_create picks the opening line
    // from them. The layout is set after it and is read only when the shelf is built.
    message = {8, 9, 10, 11, 12, 6};
    shop::on_create();
    message_number = message[opening_line];
    most_items = 6;
    shelf_rows = 2;
    items_per_row = 3;
    // Six wares in two rows of three stand at x 186, 236 and 286, on y 96 and 139. The cursor's
    // own pitch has to match these steps.
    shelf_x = 186, shelf_y = 96, pitch_x = 50, pitch_y = 43;
    title_row = 70, title_dx = 14, title_dy = -128;
}

void shop::on_room_start()
{
    controller::on_room_start();
    // The hero stays held for the whole visit; on_room_end is the matching release.
    hub::hold_hero(true);
    timers[build_shelf] = 1;
}

void shop::on_room_end() { hub::hold_hero(false); }

void shop::activate_selector(int after)
{
    if (rt::Instance* s = selector.get()) s->timers[shop_artifact_selector::wake] = after;
}

void shop::on_timer(int n)
{
    switch (n) {
    case build_shelf: {
        // The wares pass behind the shopkeeper's counter as the view follows the cursor.
        rt::Layer layer = rt::world().find_layer("Selector");
        if (!layer) layer = rt::world().create_layer(depth() + 5, "Selector");
        selector = rt::Ref<>(rt::Class::find(selector_class()).create(shelf_x, shelf_y, layer));
        double ix = shelf_x, iy = shelf_y;
        int placed = 0, in_row = 0;
        core::Table& rows = stock();
        // Rows off sale take no place on the shelf, so a ware's position is not its row number. If
        // only rows 24-29 are on sale, they stand two a row: 24 at (147, 35), 25 at (187, 35), 26
        // at (147, 83).
        for (std::size_t r = 0; r < rows.size() && placed < most_items; ++r) {
            if (!on_shelf(rows[r])) continue;
            if (auto* item =
                    static_cast<shop_artifact*>(rt::Class::find(item_class()).create_at_depth(ix, iy, depth() + 10))) {
                // The row number must be set first: show_item reads the stock through it and
                // destroys the ware while it is still -1.
                item->item_number = static_cast<int>(r);
                item->show_item();
            }
            ++placed;
            ix += pitch_x;
            if (++in_row == items_per_row) {
                in_row = 0;
                ix = shelf_x;
                iy += pitch_y;
            }
        }
        if (auto* s = dynamic_cast<shop_artifact_selector*>(selector.get())) s->active = false;
        hub::show_panel(false);
        if (g::global_stats[help_seen_stat()] == 0) {
            timers[help] = 45;
            core::steam_achievement_check(open_achievement());
        } else {
            timers[browse] = 30;
        }
        break;
    }
    case help:
        if (rt::Class c = rt::Class::find(help_window())) c.create_at_depth(rt::view().x + 192, 108, depth() - 10);
        break;
    case browse:
        hub::show_panel(true);
        if (auto* s = dynamic_cast<shop_artifact_selector*>(selector.get())) {
            s->active = true;
            // The cursor has to read the ware it stands on before it can be described; until then
            // item_selected is -1. An empty shelf leaves no_item set and nothing is described.
            s->read_under();
            if (!s->no_item) hub::describe(s->item_selected);
        }
        break;
    case ask:
        say(question_line, true);
        // The live button is also the sign that a question is open: on_step ignores the keys
        // without it.
        confirm_button = rt::Ref<>(txt::make_menu_button("button_confirm", *this, x, y + 32, depth() - 1));
        button_name = confirm_button;
        break;
    case cannot_afford: say(cannot_afford_line, true, 2); break;
    case bought:
        say(bought_line, true);
        if (auto* s = dynamic_cast<shop_artifact_selector*>(selector.get())) s->buy_item();
        break;
    case farewell:
        say(farewell_line, true, 0);
        // From the back key to the hub it takes 5 + 45 + 15 = 65 steps.
        timers[fade_away] = 45;
        break;
    case gift: say(gift_line, true); break;
    case fade_away:
        if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) fade->on_user(transition_fade::fade_out_op);
        timers[leave_room] = 15;
        break;
    case leave_room: hub::go_to_hub(hub_entry_point()); break;
    case flash_on:
        // Bit 0 picks the bright twin of a colour pair, so 0 flashes as 1 and 2 as 3. flash_off
        // clears the bit and arms nothing, so a line flashes once.
        colour_index |= 1;
        timers[flash_off] = flash_length;
        break;
    case flash_off: colour_index &= ~1; break;
    default: break;
    }
}

void shop::say(Line line, bool flashes, int colour)
{
    message_display = true;
    message_number = message[static_cast<std::size_t>(line)];
    // The default of -1 keeps the current pair. The flash timers of the line before are cancelled
    // below, so that they can't light up or cut short the new one.
    if (colour >= 0) colour_index = colour;
    timers[flash_on].cancel();
    timers[flash_off].cancel();
    colour_index &= ~1;
    if (flashes) timers[flash_on] = blink_delay;
}

void shop::hide_message()
{
    message_display = false;
    confirm_button.destroy();
    button_name.reset();
    colour_index = 0;
    timers[flash_on].cancel();
    timers[flash_off].cancel();
}

void shop::on_user(int n)
{
    if (n == hide_message_op) hide_message();
}

// While the buy question stands, the controller takes the answer.
void shop::on_step()
{
    if (!confirm_button.get()) return;
    if (core::menu_confirm()) {
        // The sale comes 5 steps after the yes and the cursor wakes after 30, so the ware is paid
        // for before the cursor can move off it. hide_message leaves the bought timer running.
        timers[bought] = step_delay;
        activate_selector(30);
        hide_message();
        txt::play_menu_sound(snd_menu_confirm);
    } else if (core::menu_back()) {
        activate_selector(15);
        hide_message();
        txt::play_menu_sound(snd_menu_back);
    }
}

void shop::on_draw()
{
    draw_self();
    txt::draw_set_halign(rt::HAlign::centre);
    txt::draw_set_font(title_font());
    const std::string& title = txt::text(g::menu_text, title_row);
    txt::draw_set_colour(rt::palette_colours[rt::ega::red]);
    txt::draw_text(x + title_dx, y + title_dy + 1, title);
    txt::draw_set_colour(rt::palette_colours[rt::ega::yellow]);
    txt::draw_text(x + title_dx, y + title_dy, title);
    if (message_display) {
        const std::string& line = txt::text(g::shop_text, message_number);
        const auto& pair = dialogue_colours[std::clamp(colour_index, 0, 3)];
        txt::draw_set_font(txt::font(g::font4));
        txt::draw_set_colour(pair[0]);
        txt::draw_text_split(x, y + 3, line, 12, 100);
        txt::draw_set_colour(pair[1]);
        txt::draw_text_split(x, y + 2, line, 12, 100);
    }
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(shop, controller);
MK_CLASS(secret_shop, shop);
