// The shops' cursor: it moves over the shelf with wrap-round, scrolls the view, asks, buys and says farewell.
#include "core/global_stats.hpp"
#include "core/input.hpp"
#include "core/storefront/achievements.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/item_description.hpp"
#include "hub/shelf_cursor.hpp"
#include "hub/shop.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_info.hpp"
#include "text/text_tables.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr int step_delay = 5, gift_rest = 45, flash_steps = 10;
} // namespace

void shop_artifact_selector::on_create()
{
    dest_x = x, dest_y = y;
    move_cd = move_cd_max;
    active = false;
    no_item = true;
    item_selected = -1;
    border_left = xstart;
    border_right = 33;
}

void secret_shop_artifact_selector::on_create()
{
    shop_artifact_selector::on_create();
    // These follow the base call because it sets border_left from xstart. With both borders at 0,
    // scroll_view returns at once and the view stays still.
    pitch_x = 50, pitch_y = 43;
    border_left = border_right = 0;
}

shop* shop_artifact_selector::owner() const { return rt::first<shop>(); }

shop_artifact* shop_artifact_selector::item_at(double px, double py) const
{
    return static_cast<shop_artifact*>(rt::world().collision_point(items(), px, py));
}

void shop_artifact_selector::read_under()
{
    shop_artifact* item = item_at(x, y);
    // With no ware at the point, the last one read stays remembered. A sold-out ware is remembered
    // too, but with no_item set, so confirm passes over it.
    if (!item) return;
    item_under = rt::Ref<shop_artifact>(item);
    if (item->sold_out) {
        sprite = red_frame;
        item_selected = -1, item_price = 0, affordable = false, no_item = true;
        return;
    }
    item_selected = item->my_item;
    item_price = item->price();
    affordable = !item->no_buy;
    no_item = false;
    sprite = affordable ? blue_frame : red_frame;
}

void shop_artifact_selector::scroll_view()
{
    if (border_left <= 0 && border_right <= 0) return;
    rt::View& v = rt::view();
    // The floor of 0 keeps the clamp's bounds in order in a room narrower than the 384 px view.
    const double room_right = std::max(0, rt::world().room_width() - 384);
    double shift = 0;
    // The view moves 1 px a step for each full 32 px the cursor is past the border, held between 1
    // and 4. At 50 px from the left with a border of 147, 97 / 32 gives 3 px; the minimum of 1
    // finishes the last stretch.
    if (x - v.x < border_left) shift = -std::clamp(std::trunc((border_left - (x - v.x)) / 32), 1.0, 4.0);
    if (v.x + 384 - x < border_right) shift = std::clamp(std::trunc((border_right - (v.x + 384 - x)) / 32), 1.0, 4.0);
    const double to = std::clamp(v.x + shift, 0.0, room_right);
    if (to == v.x) return;
    v.x = to;
    // The counter and the controller keep their places on screen.
    rt::each<shop_silver>([&](shop_silver& s) {
        if (s.follows_view()) s.x = v.x + s.xstart;
    });
    if (shop* s = owner()) s->x = v.x + s->xstart;
}

void shop_artifact_selector::on_step()
{
    read_under();
    scroll_view();
    const auto arrived = [&] {
        // The read at the top of the step was made at the old position, so the ware is read again
        // on arrival.
        read_under();
        if (!no_item) hub::describe(item_selected);
    };
    const auto set_off = [&] {
        if (shop* s = owner()) s->hide_message();
    };
    if (hub::shelf_cursor_moves(
            *this, [&](double px, double py) { return item_at(px, py); }, arrived, set_off))
        return;
    shop* s = owner();
    if (!s) return;
    if (core::menu_confirm()) {
        if (no_item) return;
        if (affordable && item_price > 0) {
            // The cursor rests while the question stands. The shop wakes it through its wake
            // timer, 30 steps after a yes or 15 after a no.
            active = false;
            s->timers[shop::ask] = step_delay;
        } else if (affordable) {
            // A free ware skips the question and is taken at once. No answer will follow to wake
            // the cursor, so it sets its own wake timer.
            active = false;
            s->timers[shop::gift] = step_delay;
            buy_item();
            timers[wake] = gift_rest;
        } else {
            s->timers[shop::cannot_afford] = step_delay;
        }
        txt::play_menu_sound(snd_menu_confirm);
        move_cd = 0;
    } else if (core::menu_back()) {
        active = false;
        s->timers[shop::farewell] = step_delay;
        txt::play_menu_sound(snd_menu_back);
    }
}

void shop_artifact_selector::on_timer(int n)
{
    if (n == white_flash) flash = false;
    if (n == wake) active = true;
}

void shop_artifact_selector::on_user(int n)
{
    if (n == buy_item_op) buy_item();
}

void shop_artifact_selector::buy_item()
{
    shop* s = owner();
    shop_artifact* item = item_under.get();
    // The sold_out test stops one ware from being charged twice. The price is not compared with
    // the purse again here; that rests on the affordable test made before the question.
    if (!s || !item || item->sold_out) return;
    txt::play_menu_sound(snd_shop_buy);
    hub::describe_nothing();
    // Going through the shop's virtual stats lets one method serve both currencies.
    g::global_stats[s->currency_stat()] -= item_price;
    // Sigils are counted, so buying one adds to a total; other artifacts are marked as owned in
    // their own slot.
    if (item_selected == hub::sigil)
        g::global_stats[core::sigils] += 1;
    else if (item_selected >= 0 && static_cast<std::size_t>(item_selected) < g::item_access.size())
        g::item_access[static_cast<std::size_t>(item_selected)] = hub::owned_new;
    // Clearing the first field takes the row off the shelf at the next visit. For this visit the
    // ware stays in place and is only marked sold out.
    core::Table& rows = s->stock();
    if (item->item_number >= 0 && static_cast<std::size_t>(item->item_number) < rows.size())
        rows[static_cast<std::size_t>(item->item_number)][0] = 0;
    double& left = g::global_stats[s->rows_left_stat()];
    left -= 1;
    if (left <= 0) core::steam_achievement_check(s->clear_achievement());
    item->sold_out = true;
    // The other wares are tested again after the charge: with 200 silver, buying at 160 leaves 40,
    // and a ware at 60 can no longer be bought.
    rt::world().each(items(), [](rt::Instance& i) { static_cast<shop_artifact&>(i).check_price(); });
    no_item = true;
    item_selected = -1;
    flash = true;
    timers[white_flash] = flash_steps;
}

void shop_artifact_selector::on_draw()
{
    // The white box is drawn first, so the frame lies on top of it.
    if (flash) {
        const rt::Box b = box();
        rt::draw_rectangle(b.left - 2, b.top - 2, b.right + 1, b.bottom + 1, rt::c_white);
    }
    draw_self();
}

MK_CLASS(shop_artifact_selector, rt::Instance);
MK_CLASS(secret_shop_artifact_selector, shop_artifact_selector);
