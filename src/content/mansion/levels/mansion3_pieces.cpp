/*
 * Ties gates, locks, levers and walls together through their on_create and on_destroy hooks, so
 * that breaking one piece moves another. The attic walls can go in two ways, by the lever or by
 * the mid-mission start, and both use clear_gate_walls.
 */
#include "content/mansion/levels/mansion3_pieces.hpp"

#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "runtime/audio/audio.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"

#include <vector>

MK_CLASS(mansion3_door_gate3, gate)
MK_CLASS(mansion3_door_gate4, gate)
MK_CLASS(mansion3_door_gate5, gate)
MK_CLASS(mansion3_door_lock1, door_lock1)
MK_CLASS(mansion3_lever1, lever_active)
MK_CLASS(mansion3_gate_wall, wall_unstable)
MK_CLASS(mansion3_wooden_cover1, breakable)
MK_CLASS(mansion_mid_starter, mid_starter)

namespace {
const rt::Sprite spr_mansion3_wooden_cover1{"spr_mansion3_wooden_cover1"};

/// Takes away every attic wall; true when there was one.
bool clear_gate_walls()
{
    // References are gathered first and destroyed afterwards, so the set of walls does not change
    // while it is being walked.
    std::vector<rt::Ref<mansion3_gate_wall>> walls;
    rt::each<mansion3_gate_wall>([&](mansion3_gate_wall& w) { walls.emplace_back(&w); });
    for (auto& w : walls) w.destroy();
    return !walls.empty();
}
} // namespace

void mansion3_door_gate3::on_create()
{
    gate::on_create();
    wall_x_scale = 1;
    start_closed();
}

void mansion3_door_gate4::on_create()
{
    gate::on_create();
    wall_y_shift = 0;
}

void mansion3_door_lock1::on_destroy()
{
    door_lock1::on_destroy();
    // A timer of 1 makes each of these gates run its opened step almost at once.
    rt::each<mansion3_door_gate5>([](mansion3_door_gate5& g) { g.timers[gate::opened] = 1; });
}

void mansion3_lever1::on_destroy()
{
    lever_active::on_destroy();
    // Silent when the walls are already gone, as they are when the mid-mission start destroys the
    // levers.
    if (clear_gate_walls()) rt::play_sound(snd_door_open);
}

// ---- the wooden cover

mansion3_wooden_cover1::mansion3_wooden_cover1() { sprite = spr_mansion3_wooden_cover1; }

void mansion3_wooden_cover1::on_create()
{
    breakable::on_create();
    // Set after the base on_create, so these three points replace whatever it gave.
    hp = hp_max = 3;
}

void mansion3_wooden_cover1::take_damage()
{
    rt::Instance* h = combat::hero();
    // A hero exactly level with the cover, or no hero at all, does no damage.
    if (h && h->x > x) breakable::take_damage();
}

void mansion3_wooden_cover1::on_destroy()
{
    if (auto* g = place<gate>(x, y)) g->open();
}

// ---- the attic start

void mansion_mid_starter::on_timer(int n)
{
    if (n != place_hero) return;
    // The view the attic door opens on, as far right as the attic's own zone allows.
    const rt::Instance* attic_door = rt::Class::find("mansion3_door2_2").first();
    // The class is looked up by name, so its type is checked before the cast; without a door the
    // fixed bounds are used.
    const auto* door = attic_door && attic_door->is<exit_door>() ? static_cast<const exit_door*>(attic_door) : nullptr;
    g::view_top = door ? door->camera_view_top : 0;
    g::view_bot = door ? door->camera_view_bot : 512;
    g::view_l = door ? door->camera_view_l : 0;
    const rt::Instance* zone = rt::Class::find("mansion3_camera_change18").first();
    g::view_r = zone && zone->is<camera_change>() ? static_cast<const camera_change*>(zone)->right_side : midstart_r;
    if (rt::Instance* h = combat::hero()) {
        h->x = x, h->y = y;
        if (h->is<player>()) {
            auto& p = static_cast<player&>(*h);
            // The player keeps a second position in real_x and real_y, which has to move along
            // with x and y.
            p.real_x = x, p.real_y = y;
        }
    }
    // The walls go before the levers, so each lever's on_destroy finds none left and plays no door
    // sound.
    clear_gate_walls();
    std::vector<rt::Ref<mansion3_lever1>> levers;
    rt::each<mansion3_lever1>([&](mansion3_lever1& l) { levers.emplace_back(&l); });
    for (auto& l : levers) l.destroy();
}
