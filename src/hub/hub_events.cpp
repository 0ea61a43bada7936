/*
 * Runs two touch zones that work by timeout: touching re-arms a short timer and shows the zone,
 * and when the timer runs out the hero has left and the zone tidies up. The mission exit also
 * keeps a wall piece above the hero, flashes its label and, on a confirm, pauses him and changes
 * room after a fade. The hint judges by where the hero is when he leaves whether he has dropped
 * through.
 */
#include "hub/hub_events.hpp"

#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/global_stats.hpp"
#include "core/input.hpp"
#include "core/prompts.hpp"
#include "core/transition_fade.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/gfx/draw.hpp"
#include "text/draw_text.hpp"
#include "text/fonts.hpp"
#include "text/text_tables.hpp"
#include "world/passage.hpp"

MK_CLASS(hub_event_mission, rt::Instance)
MK_CLASS(hub_event_jump, rt::Instance)

namespace {
constexpr int go_hunting = 53; // menu row
constexpr int jump_slot = 4, down_slot = 3;
const rt::Colour dark_red = rt::make_colour(170, 0, 0), light_grey = rt::make_colour(170, 170, 170);
} // namespace

// Both zones stay visible, for the world draws no invisible instance: their drawing shows them only while the
// hero is there.
hub_event_mission::hub_event_mission() { sprite = spr_hub_event_mission; }

void hub_event_mission::setup(rt::ClassSetup& c) { c.collides<&hub_event_mission::touch_hero>(); }

void hub_event_mission::on_create() { world::fit_shape(*this); }

void hub_event_mission::touch_hero(player& hero)
{
    // A hero in the air does not count as standing on the exit, so jumping off lets left_exit run
    // out.
    if (hero.grounded <= 0) return;
    timers[left_exit] = 2;
    shown = true;
    // Created again when needed, since left_exit destroys the piece each time the hero steps away.
    if (!wall_piece) {
        wall_piece = rt::create<wall_unstable>(x, y, layer());
        if (auto* w = wall_piece.get()) w->mobile = true;
    }
    if (auto* w = wall_piece.get()) { // a tile just over his head, wherever he stands on the exit
        w->x = hero.x - 8;
        w->y = hero.box().top - 16;
    }
    // Phase 0 lasts 30 * 2 = 60 steps and phase 1 lasts 30, so the dark red label shows twice as
    // long as the black one.
    if (++flash >= flash_period * (2 - phase)) {
        phase = 1 - phase;
        flash = 0;
    }
    // Up leads on as it does at every door; the map is a room of the missions, and until it is part of the game
    // the exit leads nowhere and stays as it is.
    const bool chosen = core::menu_confirm() || (hero.stance_up && hero.action_timer == 0);
    if (active && chosen && rt::Room::find("room_mission_map")) {
        // Cleared first, so further touches during the 15 steps of fading cannot restart the fade
        // or push the leave timer back.
        active = false;
        g::player_pause = true;
        if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) {
            fade->fade_speed = 5;
            fade->on_user(transition_fade::fade_out_op);
        }
        timers[leave] = 15;
    }
}

void hub_event_mission::on_timer(int n)
{
    if (n == left_exit) {
        wall_piece.destroy();
        shown = false;
        flash = 0;
        phase = 0;
    }
    if (n == leave) {
        // The pause set on choosing is lifted here, just before the room changes, so that it does
        // not carry over.
        g::player_pause = false;
        g::hub_entry = 4;
        rt::world().goto_room(rt::Room::find("room_mission_map"));
    }
}

// The wall piece is an instance of its own and would otherwise outlive the exit.
void hub_event_mission::on_clean_up() { wall_piece.destroy(); }

void hub_event_mission::on_draw()
{
    if (!shown) return;
    const rt::Box b = box();
    rt::draw_sprite(sprite, 0, b.left + b.width() / 2.0, b.bottom);
    const double lx = x + 8 * (xscale < 0 ? -1 : 1), ly = y - 18;
    txt::draw_set_font(txt::font(g::font5));
    txt::draw_set_halign(rt::HAlign::centre);
    if (phase == 0)
        txt::draw_text_outline4(lx, ly, dark_red, rt::c_white, txt::text(g::menu_text, go_hunting));
    else
        txt::draw_text_outline4(lx, ly, rt::c_black, light_grey, txt::text(g::menu_text, go_hunting));
    txt::draw_set_halign(rt::HAlign::left);
    core::control_button_draw(jump_slot, lx - 3, ly + 12);
}

hub_event_jump::hub_event_jump() { sprite = spr_hub_event_jump; }

void hub_event_jump::setup(rt::ClassSetup& c) { c.collides<&hub_event_jump::touch_hero>(); }

void hub_event_jump::on_create()
{
    world::fit_shape(*this);
    // Once learned, the hint removes itself as soon as it is created.
    if (g::global_stats[hub::jump_hint_done] > 0) destroy();
}

void hub_event_jump::touch_hero(player&)
{
    timers[left_hint] = 5;
    shown = true;
}

void hub_event_jump::on_timer(int n)
{
    if (n != left_hint) return;
    shown = false;
    const rt::Instance* hero = g::character ? g::character.first() : nullptr;
    // y grows downwards, so a hero below the zone's bottom has dropped through and the hint is
    // finished for good. If he walked or jumped off instead, the zone stays for his next try.
    if (hero && hero->y > box().bottom) {
        g::global_stats[hub::jump_hint_done] = 1;
        destroy();
    }
}

void hub_event_jump::on_draw()
{
    if (!shown) return;
    double at = x;
    // Lays the row out from the width of the button just drawn: one 12 px wide at x = 100 puts the
    // plus at 116 and the second button at 126.
    at += core::control_button_draw(jump_slot, at, y).button_width + 4;
    txt::draw_set_font(txt::font(g::font4));
    txt::draw_set_colour(light_grey);
    txt::draw_text(at, y, "+");
    at += 4 + 6;
    core::control_button_draw(down_slot, at, y);
}
