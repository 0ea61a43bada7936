/*
 * Drives the fight through waves that overlap: gorgon batches lead to the hives, the second hive
 * starts the vipers, and a late viper calls the gorgon wave back. Each kind has its own countdown,
 * and these decide both what a wave spawns and what it queues. The last viper queues the check for
 * an empty platform, after which the west bound is moved and the ending opens the gate.
 */
#include "content/town/levels/street4_gorgon_arena.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "monsters/undead/gorgon.hpp"
#include "monsters/viper/viper.hpp"

MK_CLASS(street4_gorgon_arena, level_event)

namespace {
const rt::Music msc_action_general4{"msc_action_general4"};
const rt::Music msc_explore_dungeon4{"msc_explore_dungeon4"};
/// The tunnel's own west bound of the platform once its gate is open: the strip and the shaft down.
constexpr double strip_l = 4832;
/// The gate stands just west of the box.
constexpr double gate_dx = -32;
} // namespace

street4_gorgon_arena::street4_gorgon_arena()
{
    opening = {.music = {msc_action_general4, 1, 150, 0.5}, .first_wave = gorgons, .first_delay = 240};
    ending = {.view = ViewTo::bounds,
              .bounds = {.l = strip_l},
              .glide = Glide::full,
              .open_l = BarrierAt::gate(gate_dx),
              .music = {msc_explore_dungeon4, MusicChange::playing_on, 120, 0.5}};
}

void street4_gorgon_arena::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    x_mid = (b.left + b.right) / 2;
}

void street4_gorgon_arena::next_gorgons()
{
    const player* h = the_hero();
    const double offset = 50 + rnd(24);
    // The first gorgon rises on the side away from the hero, with 1 meaning east of the middle;
    // each later batch swaps sides.
    const int side = gorgon_side == 0 ? (h && h->x > x_mid ? -1 : 1) : -gorgon_side;
    gorgon_side = side;
    const double at_y = floor() - 48;
    summon(rt::Class::of<gorgon_appear0>(), x_mid + side * offset, at_y, 10, left);
    // The count enters as 3, 2 and 1, so the third batch is a pair. Called back by the vipers it
    // enters as 0, which gives one more pair and, with the hives spent, queues nothing.
    if (gorgons_left <= 1) summon(rt::Class::of<gorgon_appear0>(), x_mid - side * offset, at_y, 60, left);
    --gorgons_left;
    if (gorgons_left > 0)
        then(gorgons, 180);
    else if (hives_left > 0)
        then(hives, 300);
}

void street4_gorgon_arena::next_viper()
{
    const player* h = the_hero();
    const double hx = h ? h->x : x_mid;
    const double offset = 80 + rnd(48);
    // Rises 80 or more from the hero, toward the half he is not in, or to the east when he stands
    // exactly at the middle.
    summon<viper_appear0>(hx <= x_mid ? hx + offset : hx - offset, floor(), 10, left);
    --vipers_left;
    if (vipers_left > 0)
        then(vipers, 120);
    else
        then(settle, 300);
    // True once, after the seventh of the nine vipers.
    if (vipers_left == 2) then(gorgons, 30);
}

void street4_gorgon_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case gorgons:
        if (!wait_until(none_alive<gorgon>())) return;
        next_gorgons();
        break;
    case hives:
        // Lowered before use, so the index runs from 3 down to 0 and stays inside the arrays.
        --hives_left;
        place(rt::Class::of<hive>(), x_mid + hive_x[hives_left], floor() + hive_y[hives_left]);
        if (hives_left > 0) then(hives, 160);
        if (hives_left == 2) then(vipers, 30);
        break;
    case vipers:
        // Either test is enough: with five monsters on screen, one of them a viper, the next still
        // comes, but with two vipers it waits.
        if (!wait_until(objects_on_screen<monster>() < 4 || objects_on_screen<viper>() < 2)) return;
        next_viper();
        break;
    case settle:
        if (!clear<monster>()) return;
        change_music(MusicChange::stop(60, 1));
        then(open_gate, 180);
        break;
    case open_gate:
        // The platform's zone keeps the strip in view from now on.
        rt::world().each(rt::Class::find("street4_camera_change4"),
                         [](rt::Instance& z) { static_cast<camera_change&>(z).left_side = strip_l; });
        end();
        break;
    }
}
