/*
 * Puts the hero where the room starts him and then removes itself. A hero already in the world is
 * moved here; otherwise one is created from `g::character` together with its HUD, so a HUD isn't
 * made twice.
 */
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "combat/player.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"

player_position::player_position() { visible = false; }

void player_position::on_create()
{
    double facing = xscale < 0 ? -1 : 1;
    if (const rt::Placement* p = rt::placement()) {
        if (const rt::PlacedField* f = p->field("facing")) facing = f->number < 0 ? -1 : 1;
    }
    rt::Instance* hero = g::character ? g::character.first() : nullptr;
    if (!hero && g::character) {
        hero = g::character.create(x, y, layer());
        rt::Layer ui = rt::create_layer(12, "Player_UI");
        if (rt::Class hud = rt::Class::find("player_gui")) hud.create(x, y, ui);
    } else if (hero) {
        hero->x = x, hero->y = y;
        if (hero->is<player>()) {
            auto* h = static_cast<player*>(hero);
            // The `real_` pair must follow x and y, or it would keep the hero's position from
            // before the move.
            h->real_x = x, h->real_y = y;
        }
    }
    if (hero) hero->xscale = facing;
    destroy();
}

MK_CLASS(player_position, rt::Instance)
