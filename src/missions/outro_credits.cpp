// The end credits, nine pages that rise, stand and fade one after the other over the skull, and the skip gauge
// that the player fills by holding confirm in any room of the ending.
#include "missions/outro.hpp"

#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/music.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"
#include "ui/mainmenu.hpp"
#include "ui/menu_logo.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {

const rt::Sprite spr_outro_skip{"spr_outro_skip"};

// Colour steps 0, 1, 2 of the three sets: red for the first headings, blue for the later ones, grey for names.
constexpr rt::Colour credits_color[3][3] = {
    {rt::make_colour(170, 0, 0), rt::make_colour(170, 85, 0), rt::make_colour(255, 255, 85)},
    {rt::make_colour(0, 0, 170), rt::make_colour(85, 85, 255), rt::make_colour(85, 255, 255)},
    {rt::make_colour(85, 85, 85), rt::make_colour(170, 170, 170), rt::c_white}};

// The first font of a role, or an empty handle when the role has none.
rt::Font english(const g::FontRole& role) { return role.empty() ? rt::Font{} : role[0]; }

// Any index outside the table gives an empty string, so callers may ask for the line before the
// first or past the last without a check.
const std::string& line(int i)
{
    static const std::string none;
    const auto& rows = g::credits_text_new;
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)] : none;
}

// Pages without a logo get an empty sprite, which on_draw tests as false.
rt::Sprite page_logo(int page)
{
    switch (page) {
    case 0: return spr_mm_title;
    case 1: return spr_logo_tarnwick;
    case 3: return spr_logo_publisher;
    default: return {};
    }
}

} // namespace

void outro_credits::on_create() { timers[begin_page] = 30; }

// A page runs through begin_page, colour_up twice, stand, and colour_down twice. Counted from
// begin_page, the colour is 1 at step 8, 2 at 16, back to 1 at 316, 0 at 324, and the page is
// hidden at 332; the next begins 20 steps later.
void outro_credits::on_timer(int n)
{
    switch (n) {
    case begin_page:
        shown = true;
        credits_color_current = 0;
        title_color = credits_roll >= 3 ? 1 : 0;
        // The first page has no skull behind it. The second shows the hidden layer, and each page
        // after that moves its picture on by one frame.
        if (credits_roll >= 1) {
            rt::Layer skull = rt::find_layer("BG_Skull");
            rt::LayerData* d = rt::layer_data(skull);
            if (d && !d->visible)
                rt::set_layer_visible(skull, true);
            else if (d && d->backdrop)
                d->backdrop->image += 1;
        }
        timers[colour_up] = appear_speed;
        break;
    case colour_up:
        if (++credits_color_current >= 2)
            timers[stand] = text_duration;
        else
            timers[colour_up] = appear_speed;
        break;
    case stand:
        credits_color_current = 1;
        timers[colour_down] = appear_speed;
        break;
    case colour_down:
        // Step 0 stays on screen for its own 8 steps; the page is taken away on the call that
        // finds the colour already at 0.
        if (credits_color_current > 0) {
            --credits_color_current;
            timers[colour_down] = appear_speed;
            break;
        }
        shown = false;
        // Page 8 is the last. Going beyond it would read past text_y_shift, which has nine
        // entries, and credits_numbers, whose tenth entry closes page 8.
        if (credits_roll < 8) {
            ++credits_roll;
            timers[begin_page] = 20;
        } else {
            core::music_stop(10, 4);
            timers[wait_hub] = 300;
        }
        break;
    case wait_hub:
        if (rt::Room r = rt::Room::find(dest_room)) rt::world().goto_room(r);
        break;
    default: break;
    }
}

void outro_credits::on_draw()
{
    if (!shown) return;
    const int p = credits_roll, step = credits_color_current;
    double top = y + text_y_shift[p];
    if (rt::Sprite logo = page_logo(p)) {
        // The logo is left out at colour step 0, but its height is added to `top` below in all
        // steps, so the text does not jump when it appears.
        if (step > 0) rt::draw_sprite(logo, 0, x, top);
        const rt::SpriteData* d = rt::sprite_data(logo);
        top += (d ? d->height : 0) + 12;
    }
    const rt::Font heading = english(g::font3), names = english(g::font4);
    txt::draw_set_halign(rt::HAlign::centre);
    auto write = [&](double lx, double ly, const std::string& text, rt::Colour c) {
        // At full brightness a dark grey copy goes down first, one pixel lower, and the coloured
        // text then covers all but its lower edge.
        if (step == 2) {
            txt::draw_set_colour(rt::make_colour(85, 85, 85));
            txt::draw_text(lx, ly + 1, text);
        }
        txt::draw_set_colour(c);
        txt::draw_text(lx, ly, text);
    };
    // The title page is laid out by hand: the second line sits 26 pixels below the first and takes
    // its colour from the blue set. It returns early, so it has to restore the left alignment
    // itself.
    if (p == 0) {
        txt::draw_set_font(heading);
        write(x, top, line(0), credits_color[title_color][step]);
        write(x, top + 26, line(1), credits_color[1][step]);
        txt::draw_set_halign(rt::HAlign::left);
        return;
    }
    double lx = x, ly = top;
    for (int i = credits_numbers[p]; i < credits_numbers[p + 1]; ++i) {
        if (i < 8) ly += credits_y_shift;
        if (i == 46 || i == 51) lx -= 125;
        if (i == 56) lx -= 65;
        const std::string& text = line(i);
        // An empty line adds an 8-pixel gap and makes the next line a heading. It also skips the
        // column moves below, so the lines that step lx must hold text.
        if (text.empty()) {
            ly += 8;
            continue;
        }
        const bool is_heading = line(i - 1).empty();
        const rt::Font f = is_heading ? heading : names;
        txt::draw_set_font(f);
        write(lx, ly, text, is_heading ? credits_color[title_color][step] : credits_color[2][step]);
        ly += rt::text_height(f, text);
        if (i == 46 || i == 47 || i == 51 || i == 52) lx += 125, ly = top + credits_y_shift;
        if (i == 56) lx += 130, ly = top + credits_y_shift;
        if (i == 57) lx = x;
    }
    txt::draw_set_halign(rt::HAlign::left);
}

MK_CLASS(outro_credits, rt::Instance)

// ---- Skip

outro_skip::outro_skip()
{
    sprite = spr_outro_skip;
    visible = false;
    image_speed = 0;
}

void outro_skip::on_create()
{
    // One gauge for the whole ending, even when its first room is entered again.
    if (rt::count<outro_skip>() > 1) {
        destroy();
        return;
    }
    // The castle room is the one that places this object, so it must persist to be there in the
    // later scenes.
    persistent = true;
}

void outro_skip::on_step()
{
    // At least 1, so that the upper bound of the clamp below is not less than its lower bound.
    const int n = std::max(1, frame_count());
    const bool held = core::key_down(g::controls[core::act_jump]) || core::key_down(core::key_enter) ||
                      core::pad_down(g::gamepad_in_use, core::pad_face1);
    // `frame` climbs while a button is held and falls back when it is released, until `fade`
    // latches and it runs on without the button. With an 8-frame gauge, `fade` sets on the 9th
    // held step and the hub follows on the 19th.
    if (held || fade) {
        ++frame;
        if (frame >= 0) visible = true;
        if (frame >= n) fade = true;
        if (frame >= n + exit_delay) {
            // Nothing of the ending plays on into the hub: the grate, the doors and the current loop.
            rt::stop_group(core::sound_group1);
            rt::stop_group(core::sound_group2);
            missions::clear_scene_particles();
            destroy();
            if (rt::Room hub = rt::Room::find("room_hub")) rt::world().goto_room(hub);
        }
    } else if (frame >= 0) {
        --frame;
        if (frame < 0) visible = false;
    }
    image = std::clamp(frame, 0, n - 1);
}

void outro_skip::on_draw_gui()
{
    if (!visible) return;
    rt::draw_sprite(sprite, image, x, y);
    // Drawn after the gauge, so the black covers the gauge as well as the scene.
    if (fade) rt::draw_rectangle(0, 0, 384, 216, rt::c_black);
}

void outro_skip::on_room_end()
{
    // A persistent object would otherwise be carried from the credits into the hub.
    if (rt::world().room().name() == "room_outro_credits") destroy();
}

MK_CLASS(outro_skip, rt::Instance)
