#include "combat/player.hpp"

#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "core/hold.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"

void player::on_create()
{
    real_x = x;
    real_y = y;
    jump_extend_max = 12 - 3 * combat::artifact(art::dire_bat_wing);
    fall_speed = -1.5 * jump_speed;
    air_jump = air_jump_max = 1 + combat::artifact(art::dire_bat_wing);
    evade_cd_max = 48 - 18 * combat::artifact(art::nimble_foot);
    hit_cd = hit_cd_max = 120 + 90 * combat::artifact(art::soothing_balm);
    layer_start = layer();
    // The heroes choose every frame from their own counters.
    image_speed = 0;
}

void player::on_timer(int n)
{
    switch (n) {
    // His own freeze ends (a hit's stagger, a Retribution's start, a shield's cast); a scene that holds him still
    // goes on holding him, or he would turn and step for the one step before its marker froze him again.
    case unpause: g::player_pause = core::hero_held_still(); break;
    case back_to_layer: set_layer(layer_start); break;
    case unstuck: player_unstuck(); break;
    default: break;
    }
}

void player::on_clean_up()
{
    rt::free_emitter(player_emitter);
    player_emitter = {};
}

bool player::paused() { return g::player_pause; }

bool player::wall_at(double px, double py) const { return place_meeting<wall>(px, py); }
bool player::platform_at(double px, double py) const { return place_meeting<platform>(px, py); }

int frames_of(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? d->frame_count : 0;
}

player* the_hero()
{
    if (g::character) {
        if (rt::Instance* i = g::character.first(); i && i->is<player>()) return static_cast<player*>(i);
    }
    return rt::first<player>();
}

void player::draw_outline(rt::Ink tint, double raise) const
{
    rt::Look look{.xscale = xscale, .yscale = yscale, .angle = angle, .flat = rt::Paint(tint)};
    rt::draw_sprite(sprite, image, x, y - 1 - raise, look);
    rt::draw_sprite(sprite, image, x - 1, y, look);
    rt::draw_sprite(sprite, image, x + 1, y, look);
}

void player::draw_player()
{
    if (hp < 0) return;
    if (ult_start) draw_outline(tint::shader_light_yellow, rt::div(stand_timer, idle_cycle_speed));
    if (is_beast && attacking && action_timer >= attack_charge_time) draw_outline(tint::shader_light_red);
    rt::Look look{.xscale = xscale, .yscale = yscale, .angle = angle, .alpha = alpha};
    if (hit_cd < hit_cd_max && hit_cd % 10 < 5) look.flat = rt::Paint(hit_shader);
    rt::draw_sprite(sprite, image, x, y, look);
}

MK_CLASS(player, rt::Instance)
