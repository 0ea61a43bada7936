/*
 * Puts a posed sprite in the hero's place while he is dead, facing a boss or using something. The
 * sprite is looked up by the hero's kind, and the death and boss poses then step through its
 * frames while the use poses stay still. The boss and use poses hide the hero and take a hold, and
 * both must be given back when the pose ends. The death sequence instead runs on three timers
 * started together, and finishes in the pause menu.
 */
#include "combat/hero_poses.hpp"

#include "combat/core_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <array>
#include <string>

namespace {

struct PoseNames {
    const char* hero;
    const char* behold;
    const char* behold_ult;
    const char* use;
    const char* death;
};

// Only the gunners and the reptile have a pose of their own for Retribution.
constexpr std::array<PoseNames, 6> pose_table{{
    {"hunter", "spr_hunter_behold", "spr_hunter_behold_ult", "spr_hunter_exit", "spr_hunter_game_over"},
    {"cowgirl", "spr_cow_behold", "spr_cow_behold_ult", "spr_cow_exit", "spr_cow_game_over"},
    {"reptile", "spr_reptile_behold", "spr_reptile_behold_ult", "spr_reptile_exit", "spr_reptile_game_over"},
    {"werewolf", "spr_ww_behold", "spr_ww_behold", "spr_ww_exit", "spr_ww_game_over"},
    {"sorceress", "spr_sorc_behold", "spr_sorc_behold", "spr_sorc_out", "spr_sorc_game_over"},
    {"warlock", "spr_war_behold", "spr_war_behold", "spr_war_out", "spr_war_game_over"},
}};

} // namespace

// Searches the table for the hero's kind and looks the sprite up by name. An unknown kind gives an
// empty sprite, so test the result before drawing. The last branch catches whatever is not named
// before it, so a new Pose value would show the death pose.
rt::Sprite hero_pose(const player& hero, Pose pose)
{
    std::string_view kind = hero.pose_kind();
    for (const PoseNames& n : pose_table) {
        if (kind != n.hero) continue;
        const char* name = pose == Pose::behold       ? n.behold
                           : pose == Pose::behold_ult ? n.behold_ult
                           : pose == Pose::use        ? n.use
                                                      : n.death;
        return rt::Sprite::find(name);
    }
    return {};
}

// ---- Poses

void hero_pose_object::on_step()
{
    // Without the max, a frame count of 0 would send the image to -1. With 4 frames at speed 0.1
    // the image climbs to 3 in about 30 steps and stays there.
    int last = std::max(0, frames_of(sprite) - 1);
    image = std::min(image + speed, static_cast<double>(last));
}

void player_game_over::on_create()
{
    // on_step moves the image itself, so the built-in animation must stand still.
    image_speed = 0;
    if (player* hero = the_hero()) {
        sprite = hero_pose(*hero, Pose::death);
        xscale = hero->xscale;
        speed = hero->pose_kind() == "warlock" ? 0.2 : 0.1;
    }
    rt::play_sound(rt::Sound::find("snd_player_hit"), {.priority = 30});
    timers[blood_rain] = 60;
    timers[red_wipe] = 120;
    timers[to_menu] = 180;
    combat::hold_for_death();
    combat::play_defeat_music();
}

void player_game_over::on_step()
{
    hero_pose_object::on_step();
    // The fallen hero sinks to the first floor below: 2 px a step, 1 px for the last pixel.
    auto floor_at = [&](double dy) { return place_meeting<wall>(x, y + dy) || place_meeting<platform>(x, y + dy); };
    // A gap of 5 px closes in steps of 2, 2 and 1.
    if (!floor_at(1)) y += floor_at(2) ? 1 : 2;
}

void player_game_over::on_timer(int n)
{
    rt::View& v = rt::view();
    switch (n) {
    case blood_rain:
        rain = rt::particle_emitter_create(g::menu_system1);
        // The rain starts from a strip along the top edge of the view, placed once, where the view
        // is at this moment.
        fx::burst(rain, fx::rectangle(v.x, v.y, v.x + 384, v.y + 1), pt::blood_gameover, 15);
        rt::particle_emitter_stream(rain, pt::blood_gameover, 5);
        break;
    case red_wipe: wiping = true; break;
    case to_menu:
        rt::particle_system_clear(g::menu_system1);
        rt::particle_emitter_clear(rain);
        rt::particle_emitter_destroy(rain);
        combat::open_pause_menu(10);
        break;
    default: break;
    }
}

void player_game_over::on_draw()
{
    if (sprite) draw_self();
    if (!wiping) return;
    rt::View& v = rt::view();
    // The wipe grows with each draw, not each step: 5 rows, then 10, then 15.
    rt::draw_rectangle(v.x, v.y, v.x + 383, v.y + wipe_height - 1, rt::Paint(rt::palette_colours[rt::ega::red]));
    wipe_height += 5;
}

void player_game_over::on_clean_up() { rt::particle_emitter_destroy(rain); }

void player_behold::on_create()
{
    image_speed = 0;
    speed = 0.05;
    if (player* hero = the_hero()) {
        x = hero->x, y = hero->y;
        xscale = hero->xscale;
        hero->visible = false;
        sprite = hero_pose(*hero, hero->ult_on ? Pose::behold_ult : Pose::behold);
    }
}

void player_behold::on_step()
{
    hero_pose_object::on_step();
    if (player* hero = the_hero()) {
        x = hero->x, y = hero->y;
        hero->visible = false;
    }
    hold.take(Hold::still, *this);
}

void player_behold::on_timer(int n)
{
    if (n == rewind) {
        // In the 10 steps before finish the image gains only 0.5 at speed 0.05, so the first frame
        // stays on screen.
        image = 0;
        timers[finish] = 10;
    } else if (n == finish) {
        destroy();
    }
}

void player_behold::on_destroy()
{
    // Done on destruction rather than in the timer, so that the hero also reappears when other
    // code removes the pose.
    if (player* hero = the_hero()) hero->visible = true;
    hold.end();
}

void player_buy::on_create()
{
    hold.take(Hold::still, *this);
    image_speed = 0;
    image = 0;
    if (player* hero = the_hero()) {
        hero->visible = false;
        sprite = hero_pose(*hero, Pose::use);
        xscale = hero->xscale;
    }
    timers[done] = 2;
}

void player_buy::on_timer(int n)
{
    if (n != done) return;
    if (player* hero = the_hero()) hero->visible = true;
    hold.end();
    destroy();
}

void player_switch::on_create()
{
    player_buy::on_create();
    if (player* hero = the_hero()) hero->invul = true;
    // Must follow the base on_create, which sets this timer to 2.
    timers[done] = 15;
}

void player_switch::on_timer(int n)
{
    if (n == done) {
        if (player* hero = the_hero()) hero->invul = false;
        g::monster_pause = false;
    }
    player_buy::on_timer(n);
}

MK_CLASS(hero_pose_object, rt::Instance)
MK_CLASS(player_game_over, hero_pose_object)
MK_CLASS(player_behold, hero_pose_object)
MK_CLASS(player_buy, rt::Instance)
MK_CLASS(player_switch, player_buy)
