/*
 * Draws the options panels, opens the sub-screen that belongs to the confirmed row and saves the
 * settings when a screen closes. The root and its sub-screens reuse the menu_screen flow and add
 * only their backgrounds and the save. The HUD accessors choose between the global flags and the
 * level controller's buffered ones.
 */
#include "ui/options.hpp"

#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/settings.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

namespace {
constexpr rt::Colour dark_grey = rt::make_colour(85, 85, 85), light_grey = rt::make_colour(170, 170, 170);

// Takes corners relative to the view, so the panels stay put on screen when the view moves.
void view_rectangle(double x1, double y1, double x2, double y2, rt::Colour c)
{
    const double vx = rt::view().x, vy = rt::view().y;
    rt::draw_rectangle(vx + x1, vy + y1, vx + x2, vy + y2, c);
}

/// The HUD counter flags, kept by the level controller while training hides them.
game_controller* hiding_hud()
{
    game_controller* c = core::level_controller();
    return c && c->hud_hidden ? c : nullptr;
}
} // namespace

void draw_options_menu_bg()
{
    view_rectangle(96, 8, 288, 208, light_grey);
    view_rectangle(48, 64, 336, 152, light_grey);
}

namespace ui {
// Returns a reference so that a caller can write through it. The choice is made on each call, so
// fetch it afresh rather than keep it across a change of hud_hidden.
bool& player_gui_score()
{
    game_controller* c = hiding_hud();
    return c ? c->buffer_gui_score : g::gui_score;
}
bool& player_gui_kills()
{
    game_controller* c = hiding_hud();
    return c ? c->buffer_gui_kills : g::gui_kills;
}
bool& player_gui_timer()
{
    game_controller* c = hiding_hud();
    return c ? c->buffer_gui_timer : g::gui_timer;
}
} // namespace ui

std::vector<std::string> options::button_classes() const
{
    // Back must stay first, since is_back compares with entry 0; confirm matches the other names
    // literally.
    return {"button_options_back",     "button_options_gamepad", "button_options_keyboard",
            "button_options_gameplay", "button_options_audio",   "button_options_video"};
}

// The gamepad row needs both a pad in use and gamepad control switched on; otherwise it opens the
// notice. The gamepad screen tests the same pair to decide when to hand over to its twin.
void options::confirm(const std::string& cls)
{
    if (cls == "button_options_video")
        open_submenu("options_video");
    else if (cls == "button_options_audio")
        open_submenu("options_audio");
    else if (cls == "button_options_gameplay")
        open_submenu("options_gameplay");
    else if (cls == "button_options_keyboard")
        open_submenu("options_controls_keyboard");
    else if (cls == "button_options_gamepad")
        open_submenu(g::gamepad_in_use < 0 || !g::gamepad_control ? "options_controls_no_gamepad"
                                                                  : "options_controls_gamepad");
}

void options::on_close() { core::ini_save(); }

void options::on_draw()
{
    // The dark rectangle reaches 4 pixels further at the sides and 8 at top and bottom, which
    // leaves a border around the light one.
    view_rectangle(44, 0, 340, 216, dark_grey);
    view_rectangle(48, 8, 336, 208, light_grey);
    menu_screen::on_draw();
    const double vx = rt::view().x, vy = rt::view().y;
    rt::Look both;
    // Negative scales turn a sprite half round, so two corner sprites serve all four corners.
    both.xscale = both.yscale = -1;
    rt::draw_sprite(spr_menu_corner1, 0, vx + 48, vy + 8);
    rt::draw_sprite(spr_menu_corner2, 0, vx + 337, vy + 8);
    rt::draw_sprite(spr_menu_corner1, 0, vx + 337, vy + 209, both);
    rt::draw_sprite(spr_menu_corner2, 0, vx + 48, vy + 209, both);
}

void options_subscreen::on_close() { core::ini_save(); }

void options_subscreen::on_draw()
{
    // The background goes first, or it would cover the heading.
    draw_options_menu_bg();
    menu_screen::on_draw();
}

MK_CLASS(options, menu_screen);
MK_CLASS(options_subscreen, menu_screen);
