/*
 * Opens the hidden ways and sets the hanger's pace, mostly through timers that contact keeps
 * winding back. A cover on its panel has lift set to 5 at each contact, so on_timer runs only once
 * the panel is gone. The hanger's switch counts its end from its last contact with the hanger in
 * the same way, and the flag the hero sets decides what those contacts do.
 */
#include "content/toxic/levels/toxic2_covers.hpp"

#include "combat/elite_kinds.hpp"
#include "combat/player_playable.hpp"
#include "content/toxic/bg_hanger.hpp"
#include "core/globals.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "world/camera_zone.hpp"
#include "world/trigger_box.hpp"

#include <vector>

MK_CLASS(toxic_fake_wall, wood_wall)
MK_CLASS(toxic2_cover, rt::Instance)
MK_CLASS(toxic2_cover_black1, toxic2_cover)
MK_CLASS(toxic2_cover_black2, toxic2_cover)
MK_CLASS(toxic2_hanger_switch, rt::Instance)

void toxic_fake_wall::on_create()
{
    wood_wall::on_create();
    hp = hp_max = 6;
    my_particle = pt::toxic_waste_piece;
}

void toxic2_cover::setup(rt::ClassSetup& c) { c.collides<&toxic2_cover::touch_panel>(); }

void toxic2_cover::on_create() { sprite = world::spr_trigger_box; }

void toxic2_cover::on_draw()
{
    const rt::Box b = box();
    rt::draw_rectangle(b.left, b.top, b.right - 1, b.bottom - 1, rt::palette_colours[rt::ega::black]);
}

void toxic2_cover_black1::on_timer(int n)
{
    if (n != lift) return;
    const double edge = box().right;
    g::view_r = edge;
    // The top corridor's zone gives the view this far from now on.
    if (const rt::Class zone7 = rt::Class::find("toxic2_camera_change7"))
        for (rt::Instance* z : zone7.list()) static_cast<camera_change*>(z)->right_side = edge;
    destroy();
}

void toxic2_cover_black2::setup(rt::ClassSetup& c) { c.collides<&toxic2_cover_black2::touch_hero_of>(); }

void toxic2_cover_black2::on_timer(int n)
{
    if (n != lift) return;
    // Collected first and destroyed after, so the walk over the class never runs on a list that is
    // changing. This cover is in the list too.
    std::vector<rt::Ref<>> all;
    rt::each<toxic2_cover_black2>([&](toxic2_cover_black2& c) { all.emplace_back(&c); });
    for (auto& c : all) c.destroy();
}

// ---- The hanger's switch

toxic2_hanger_switch::toxic2_hanger_switch() { sprite = world::spr_trigger_box; }

void toxic2_hanger_switch::setup(rt::ClassSetup& c)
{
    c.collides<&toxic2_hanger_switch::touch_hero>();
    c.collides<&toxic2_hanger_switch::touch_hanger>();
}

void toxic2_hanger_switch::touch_hero(player_playable&)
{
    if (active) return;
    active = true;
    // Only a hanger over the switch at this first touch gets the new pace, as active bars a second
    // try.
    if (auto* hanger = place<bg_hanger>(x, y)) hanger->attack_cd_max = 150;
}

// Only a hanger made a bomb elite has its bombs to drop; the switch only lets them fall or holds them back.
void toxic2_hanger_switch::touch_hanger(bg_hanger& hanger)
{
    // Only the height counts: with the view's top at 1000, a hanger whose top is above 1248 is in
    // view.
    const bool in_view = hanger.box().top - 32 < rt::view().y + 216;
    hanger.elite_type = active && in_view ? elite::bomb : 0;
    timers[gone] = 600;
}

void toxic2_hanger_switch::on_timer(int n)
{
    if (n == gone) destroy();
}
