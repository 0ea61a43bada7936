/*
 * Lets the player pick a hero by moving along the figures in the hub. Timers open it: wake starts
 * the camera pan, and show_card later brings up the panel and makes the focused figure flash. From
 * then on on_step() reads the keys, and a step to the side hides the card until the next figure is
 * in view. Confirming creates the hero and a camera at the figure, slides the panel out and gives
 * control back. reselect() goes the other way: it removes both and opens the panel at once on the
 * current hero's card.
 */
#include "hub/hub_selector.hpp"

#include "combat/melee_confirm.hpp"
#include "combat/player.hpp"
#include "core/controller.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "hub/hub_figures.hpp"
#include "hub/hub_stats.hpp"
#include "hub/hub_welcome.hpp"
#include "hub/inventories.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/language_files.hpp"
#include "text/text_tables.hpp"
#include "world/level_camera.hpp"
#include "world/passage.hpp"

#include <algorithm>

MK_CLASS(hub_player_selector, rt::Instance)
MK_CLASS(hub_player_select_glow, rt::Instance)

namespace {
inline const rt::Sound snd_ult_shot{"snd_ult_shot"};
inline const rt::Sound snd_sorc_attack2{"snd_sorc_attack2"};
inline const rt::Sound snd_menu_click_hub{"snd_menu_click"};

// Two names share the value 2 because they index different rows: row 0 of the table holds the
// labels common to all cards, and row hero + 1 the texts of one hero.
enum CharText : int { caption = 0, class_label = 1, special_label = 2, hero_name = 2, special1 = 3, special2 = 4 };
const rt::Colour yellow = rt::make_colour(255, 255, 85), light_red = rt::make_colour(255, 85, 85),
                 dark_red = rt::make_colour(170, 0, 0), light_cyan = rt::make_colour(85, 255, 255),
                 blue = rt::make_colour(0, 0, 170), dark_grey = rt::make_colour(85, 85, 85);

// A language, row or entry out of range gives an empty text, and a negative language counts as 0.
// The fallback is static because a reference to it is returned.
const std::string& char_entry(int row, int entry)
{
    static const std::string none;
    const int lang = std::max(0, g::translation);
    if (static_cast<std::size_t>(lang) >= g::char_text.size()) return none;
    const auto& rows = g::char_text[static_cast<std::size_t>(lang)];
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return none;
    const auto& entries = rows[static_cast<std::size_t>(row)];
    return entry >= 0 && static_cast<std::size_t>(entry) < entries.size() ? entries[static_cast<std::size_t>(entry)]
                                                                          : none;
}

hub_player_select* figure_of(int card)
{
    // Null when the class is unknown or has no instance in the room; callers must test for it.
    rt::Class c = rt::Class::find(hub::cards[static_cast<std::size_t>(card)].figure);
    return c ? static_cast<hub_player_select*>(c.first()) : nullptr;
}

} // namespace

namespace hub {

// The order here is the order in which the keys walk through the cards. It differs from the hero
// numbers, so a card index must go through .hero before it is used with hero tables.
const std::array<Card, 6> cards{{
    {"hub_player_hunter", hunter, gunner, snd_ult_shot, "spr_character_portrait_hunter0"},
    {"hub_player_warlock", warlock, mage, snd_sorc_attack2, "spr_character_portrait_warlock0"},
    {"hub_player_reptile", reptile, beast, snd_beast_attack_confirm, "spr_character_portrait_reptile0"},
    {"hub_player_sorc", sorceress, mage, snd_sorc_attack2, "spr_character_portrait_sorceress0"},
    {"hub_player_werewolf", werewolf, beast, snd_beast_attack_confirm, "spr_character_portrait_werewolf0"},
    {"hub_player_cowgirl", cowgirl, gunner, snd_ult_shot, "spr_character_portrait_cowgirl0"},
}};

// Skips the cards of locked heroes. If from is the only unlocked one, the walk comes round to it
// again; with none unlocked, steps of 1 or -1 also end on it after a full round.
int next_card(int from, int step)
{
    const int n = static_cast<int>(cards.size());
    int c = from;
    for (int tries = 0; tries < n; ++tries) {
        // Adding n before the second remainder keeps the index positive: from card 0 with step -1,
        // -1 % 6 is -1, and (-1 + 6) % 6 gives 5.
        c = ((c + step) % n + n) % n;
        if (hero_unlocked(cards[static_cast<std::size_t>(c)].hero)) return c;
    }
    return c;
}

int card_of(int hero)
{
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].hero == hero) return static_cast<int>(i);
    // A hero without a card falls back to the first one, so the result is always a usable index.
    return 0;
}

} // namespace hub

hub_player_selector::hub_player_selector() { visible = false; }

void hub_player_selector::on_create()
{
    focus(0);
    active = false;
    visible = false;
    timers[wake] = 30;
}

void hub_player_selector::focus(int card)
{
    current_card = card;
    // Without a figure the card still changes, but the selector and so the view stay where they
    // were.
    if (hub_player_select* f = figure_of(card)) x = f->x, y = f->y;
}

void hub_player_selector::flash_figure(bool on, int delay)
{
    if (hub_player_select* f = figure_of(current_card)) f->set_flash(on, delay);
}

void hub_player_selector::view_target(double& vx, double& vy) const
{
    // Puts the figure in the middle of what the panel leaves free of the 384 px view. If the panel
    // were 128 px wide, a figure at 600 would give 600 - 64 - 192 = 344, which shows it at 256,
    // halfway between 128 and 384. The inner max keeps the range valid in rooms smaller than the
    // view.
    vx = std::clamp(x - panel_width / 2.0 - 192, 0.0, std::max(0.0, rt::world().room_width() - 384.0));
    vy = std::clamp(y - 108, 0.0, std::max(0.0, rt::world().room_height() - 216.0));
}

void hub_player_selector::on_timer(int n)
{
    switch (n) {
    case wake:
        active = true;
        keys_fresh = false;
        // The selector is active from here but not yet visible, so the view has 240 steps to reach
        // the first figure before the panel appears.
        timers[show_card] = 240;
        break;
    case show_card:
        visible = true;
        card_shown = true;
        flash_figure(true);
        if (caption_phase == 0) {
            caption_phase = 1;
            timers[caption_flash] = 30;
        }
        break;
    case caption_flash:
        caption_phase = 1 - caption_phase;
        timers[caption_flash] = 30;
        break;
    case slide_out:
        // Re-arms itself each step and moves the panel 4 px, until it is wholly off the screen;
        // the rest of the case then runs once.
        if (slide < panel_width) {
            slide += 4;
            timers[slide_out] = 1;
            break;
        }
        visible = false;
        // Has to go off together with the pause, since on_step() sets the pause again in every
        // step while active is true.
        active = false;
        slide = 0;
        if (controller* c = core::room_controller()) c->pause_pause = false;
        // Before the welcome has been shown, the hero stays paused and the welcome text is created
        // instead.
        if (g::global_stats[hub::welcome_shown] == 0)
            rt::create_at_depth<hub_text_welcome>(x, y, 12);
        else
            g::player_pause = false;
        break;
    case echo: {
        // From a volume of 1 the echoes play at 0.55, about 0.30 and about 0.17, 16 steps apart.
        // After the last one both counters are reset for the next choice.
        echo_volume *= 0.55;
        --echo_count;
        rt::play_sound(hub::cards[static_cast<std::size_t>(current_card)].select_sound,
                       {.gain = echo_volume * g::snd_volume});
        if (echo_count > 0) {
            timers[echo] = 16;
        } else {
            echo_count = echoes;
            echo_volume = 1;
        }
        break;
    }
    default: break;
    }
}

void hub_player_selector::on_step()
{
    if (!active) return;
    g::player_pause = true;
    if (controller* c = core::room_controller()) c->pause_pause = true;
    // The divisor shrinks by 1 a step down to 10, so a pan that begins with a larger one starts
    // gently and gathers speed.
    pan_divisor_x = std::max(10.0, pan_divisor_x - 1);
    double tx = 0, ty = 0;
    view_target(tx, ty);
    rt::View& v = rt::view();
    // Covers a fraction of the remaining way each step: 100 px at a divisor of 10 moves 10. A rest
    // of 4 px rounds to 0, so the view may settle a few pixels short of its target.
    v.x = std::clamp(v.x + rt::round((tx - v.x) / pan_divisor_x), 0.0, std::max(0.0, rt::world().room_width() - 384.0));
    v.y =
        std::clamp(v.y + rt::round((ty - v.y) / pan_divisor_y), 0.0, std::max(0.0, rt::world().room_height() - 216.0));
    // The cooldown sits below the camera code, so the view keeps panning while keys are ignored.
    if (input_cd > 0) {
        --input_cd;
        return;
    }
    if (!card_shown) return;
    // A key still held from the screen before (the slot that was confirmed, a card skipped to) is not a choice:
    // the selector listens once every key that chooses has been let go.
    if (!keys_fresh) {
        keys_fresh = !choosing_key_down(); // and the step that lets go of it is not a press either
        return;
    }
    const bool right = core::menu_right(), left = core::menu_left();
    if (left || right) {
        // Must come before focus(), since flash_figure() acts on the current card; afterwards it
        // would leave the old figure flashing.
        flash_figure(false);
        rt::play_sound(snd_menu_click_hub);
        // Right steps backwards through the cards: from card 0 it leads to card 5 and left to card
        // 1, if those heroes are unlocked.
        focus(hub::next_card(current_card, right ? -1 : +1));
        input_cd = 30;
        card_shown = false;
        // Shorter than the 30 steps of cooldown, so the new card is on screen before the next key
        // counts.
        timers[show_card] = 24;
    } else if (core::menu_confirm()) {
        choose();
    }
}

bool hub_player_selector::choosing_key_down()
{
    return core::menu_confirm_constant() || core::menu_left_constant() || core::menu_right_constant() ||
           core::key_down(core::key_enter);
}

void hub_player_selector::choose()
{
    const hub::Card& card = hub::cards[static_cast<std::size_t>(current_card)];
    flash_figure(false);
    // Set first, as the creation below goes through it. It also makes the chosen figure stand
    // aside, leaving its place to the real hero.
    g::character = core::cls::hero_classes[card.hero];
    hub::character_inventory_assign();
    const rt::Layer players = world::players_layer();
    if (rt::Instance* hero = g::character.create(x, y, players)) hero->xscale = -1;
    rt::create_at_depth<hub_player_select_glow>(x, y, 102);
    if (auto* cam = static_cast<level_camera*>(core::cls::level_camera.create(x, y, players)))
        cam->instant_camera = false;
    rt::play_sound(card.select_sound, {.gain = g::snd_volume});
    timers[slide_out] = 1;
    timers[echo] = 16;
    // Outlasts the slide, which needs about panel_width / 4 steps: for a width of 128 that is 74
    // steps against some 32. No key is read while the panel leaves.
    input_cd = panel_width / 2 + 10;
    caption_shown = false;
    card_shown = false;
}

void hub_player_selector::on_user(int n)
{
    if (n == reselect_op) reselect();
}

void hub_player_selector::reselect()
{
    if (g::character)
        if (rt::Instance* hero = g::character.first()) hero->destroy();
    if (rt::Instance* cam = core::cls::level_camera.first()) cam->destroy();
    // Asked before g::character is emptied; keep this order, as the card to open on is that of the
    // hero in play.
    const int hero = hub::current_hero();
    g::character = {};
    focus(hub::card_of(hero));
    double tx = 0, ty = 0;
    view_target(tx, ty);
    // The view jumps straight to its target, so on_step() has no way left to pan and the card can
    // be shown at once.
    rt::view().x = tx, rt::view().y = ty;
    active = visible = card_shown = caption_shown = true;
    caption_phase = 1;
    slide = 0;
    pan_divisor_x = 10;
    flash_figure(true);
    // The key that led here may still be down and must be let go before it can choose.
    keys_fresh = false;
    // Either timer, if still pending from the opening, would run its part of the opening again
    // over the panel shown here.
    timers[wake].cancel();
    timers[show_card].cancel();
    timers[caption_flash] = 30;
    input_cd = 15;
}

void hub_player_selector::on_draw()
{
    if (!active || !visible) return;
    const rt::View& v = rt::view();
    // While sliding out only the bare panel is drawn, as choose() has already turned the card and
    // the caption off.
    const double left = v.x - slide;
    rt::draw_sprite(spr_hub_select_panel, 0, left, v.y);
    if (card_shown) draw_card(left);
    if (caption_shown) {
        // Centres the caption in the strip to the right of the panel, where the figure stands too;
        // the arrows sit 12 px beyond either end of the text.
        const double cx = v.x + panel_width + (384 - panel_width) / 2.0, cy = v.y + 216 - 24;
        txt::draw_set_font(txt::font(g::font_boss_slain));
        txt::draw_set_halign(rt::HAlign::centre);
        const std::string& text = char_entry(0, caption);
        txt::draw_text_outline4(cx, cy, rt::c_black, caption_phase == 1 ? yellow : light_red, text);
        txt::draw_set_halign(rt::HAlign::left);
        const double half = rt::text_width(txt::font(g::font_boss_slain), text) / 2.0;
        rt::draw_sprite(spr_hub_select_arrow_l, caption_phase, cx - half - 12, cy + 6);
        rt::draw_sprite(spr_hub_select_arrow_r, caption_phase, cx + half + 12, cy + 6);
    }
}

void hub_player_selector::draw_card(double left) const
{
    const hub::Card& card = hub::cards[static_cast<std::size_t>(current_card)];
    const rt::View& v = rt::view();
    const int lang = g::translation;
    const int row = card.hero + 1;
    const double cx = left + panel_width / 2.0;
    double y0 = v.y + 10;

    // The name, in quotes, with a black and a white copy either side under the yellow.
    txt::draw_set_font(txt::font(g::font7));
    txt::draw_set_halign(rt::HAlign::centre);
    const std::string name = "'" + char_entry(row, hero_name) + "'";
    txt::draw_set_colour(rt::c_white);
    txt::draw_text(cx - 1, y0, name);
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(cx + 1, y0, name);
    txt::draw_set_colour(yellow);
    txt::draw_text(cx, y0, name);
    txt::draw_set_halign(rt::HAlign::left);

    rt::draw_sprite(rt::Sprite(card.portrait), 0, cx - 30, y0 + 78);
    rt::draw_sprite(spr_hub_class_icon, card.group, left + 12, y0 + 90);

    const bool roman = lang == txt::english || lang == txt::russian;
    const double lower = roman ? 0 : 2;
    const double text_x = left + 8;
    const bool special_label_shown = !(lang == txt::ukrainian || (lang >= txt::french && lang <= txt::portuguese) ||
                                       lang == txt::japanese || lang == txt::italian || lang == txt::turkish);
    txt::draw_set_font(txt::font(g::font6));
    // Row 0 stores a pair of texts for each group from entry 3 on, the name and then the
    // description: group 0 has 3 and 4, group 1 has 5 and 6.
    const std::string& about = char_entry(0, 4 + 2 * card.group);

    // The card ends at the screen's foot. The description keeps its lines apart in every script; where it runs
    // long (in the tall scripts), the rows above it close up, the gap before it first, as far as stays readable.
    double class_step = 16, gap = 6;
    const std::string& label = char_entry(0, special_label);
    // The label is passed in only for the languages that draw it, so a hidden one has no say in
    // the row height.
    const double row_step = txt::line_step(
        (special_label_shown ? label : std::string()) + char_entry(row, special1) + char_entry(row, special2), 12);
    {
        const double rows = class_step + row_step * (special_label_shown ? 3 : 2) + gap;
        const double over = y0 + 86 + lower + rows + txt::text_split_height(about, 11, 118) - (v.y + 216 - 3);
        const double from_gap = std::clamp(over, 0.0, 4.0);
        gap -= from_gap;
        class_step -= std::clamp(over - from_gap, 0.0, 3.0);
    }

    double ly = y0 + 86 + lower;
    const rt::Font small = txt::font(g::font6);
    const std::string& class_text = char_entry(0, class_label);
    const std::string& class_name = char_entry(0, 3 + 2 * card.group);
    // The class name follows its label a space on, and keeps inside the card's frame.
    const double label_end = text_x + 14 + rt::text_width(small, class_text);
    // Aims for 4 px after the label, moves left to stay 6 px inside the panel, but keeps at least
    // 2 px from the label. With a 128 px panel and the label ending at 60, a name 40 px wide
    // starts at 64 and one 64 px wide at 62.
    const double name_x =
        std::max(label_end + 2, std::min(label_end + 4, left + panel_width - 6 - rt::text_width(small, class_name)));
    txt::draw_set_colour(rt::c_black);
    txt::draw_text(text_x + 15, ly + 1, class_text);
    txt::draw_set_colour(rt::c_white);
    txt::draw_text(text_x + 14, ly, class_text);
    txt::draw_set_colour(dark_red);
    txt::draw_text(name_x + 1, ly + 1, class_name);
    txt::draw_set_colour(yellow);
    txt::draw_text(name_x, ly, class_name);

    // The steps from here down must add up to the rows measured above, or the fit to the screen's
    // foot no longer holds.
    ly += class_step;
    if (special_label_shown) {
        txt::draw_set_colour(rt::c_black);
        txt::draw_text(text_x + 1, ly + 1, label);
        txt::draw_set_colour(rt::c_white);
        txt::draw_text(text_x, ly, label);
        ly += row_step;
    }
    for (int s : {special1, special2}) {
        txt::draw_set_colour(blue);
        txt::draw_text(text_x + 1, ly + 1, char_entry(row, s));
        txt::draw_set_colour(light_cyan);
        txt::draw_text(text_x, ly, char_entry(row, s));
        ly += row_step;
    }
    ly += gap;
    txt::draw_set_colour(dark_grey);
    // Uses the same line step of 11 and width of 118 as the height measured above; change them
    // together.
    txt::draw_text_split(text_x + 1, ly + 1, about, 11, 118);
    txt::draw_set_colour(rt::c_white);
    txt::draw_text_split(text_x, ly, about, 11, 118);
}

hub_player_select_glow::hub_player_select_glow() { sprite = spr_hub_player_select_glow; }

void hub_player_select_glow::on_create()
{
    timers[blink] = 30;
    timers[fade] = 240;
}

// Blinks by switching visible every 30 steps and removes itself after 240.
void hub_player_select_glow::on_timer(int n)
{
    if (n == blink) {
        visible = !visible;
        timers[blink] = 30;
    }
    if (n == fade) destroy();
}
