/*
 * Runs a fight in which pipes overhead drop cubes and barrels between monster waves. The opening
 * schedules the controller, which reads the stage, the hero's side and the number of monsters on
 * screen, then schedules a pour, some spawns and its own next turn. A pour is a number whose
 * digits name pipes, eaten one digit per drop by the drop wave. When the last stage finds no
 * monster on screen, the_end widens the view's bounds and closes the event.
 */
#include "content/toxic/levels/toxic3_pipe_arena.hpp"

#include "combat/player.hpp"
#include "content/toxic/levels/toxic3.hpp"
#include "content/toxic/waste_props.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/crawler/parasite.hpp"
#include "monsters/cultist/cultist_host.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/viper/viper.hpp"
#include "world/camera_zone.hpp"
#include "world/moving_pieces.hpp"

MK_CLASS(toxic3_pipe_arena, level_event)

namespace {
const rt::Music msc_action_general6{"msc_action_general6"};
const rt::Music msc_explore_dungeon2{"msc_explore_dungeon2"};
constexpr double drums_in_front = 5; // the drums' layer lies this much nearer than the cubes'
} // namespace

toxic3_pipe_arena::toxic3_pipe_arena()
{
    opening = {.music = {msc_action_general6, 2, 150, 0.25}, .first_wave = controller, .first_delay = 160};
    // The view's west bound opens at once onto the tunnel whose wall the arena has broken.
    ending = {.view = ViewTo::bounds,
              .bounds = {.l = toxic3::pipe_arena_opened_l},
              .glide = Glide::none,
              .music = {msc_explore_dungeon2, 1, 75, 1}};
}

void toxic3_pipe_arena::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    x_mid = x + b.width() / 2;
    // One pipe at each end and two beside the middle. For a box from 0 to 320 they stand at 2,
    // 142, 162 and 302.
    pipe_point_x[0] = x + 2, pipe_point_x[1] = x_mid - 18, pipe_point_x[2] = x_mid + 2, pipe_point_x[3] = b.right - 18;
    pipe_point_y = y - 160;
    pipe_item[cubes] = rt::Class::of<waste_cube>();
    pipe_item[barrels] = rt::Class::of<exploding_barrel>();
    pipe_layer[cubes] = rt::layer_or_create("Breakables", 230);
    // Made after the cubes' layer, whose depth it is reckoned from. Drums get a layer of their
    // own, which the_end removes by name.
    pipe_layer[barrels] = rt::layer_or_create("Breakables1", rt::layer_depth(pipe_layer[cubes]) - drums_in_front);
}

void toxic3_pipe_arena::pour(int code, Item item, int first_after, int spacing)
{
    // There is one queue for all pours: a new code replaces whatever is left of the old one. The
    // controller's delays let each pour finish before the next stage.
    pipe_point_wave = code;
    pipe_item_current = item;
    // Without a spacing the previous one stays, which doesn't matter for a one-digit code.
    if (spacing > 0) pipe_point_delay = spacing;
    then(drop, first_after);
}

void toxic3_pipe_arena::drop_next()
{
    // Digits are read from the right: 1234 drops from pipe 4 first, then 3, 2 and 1. A digit
    // outside 1 to 4 drops nothing but still takes its turn, since the next drop is scheduled
    // before the check.
    pipe_point_current = pipe_point_wave % 10 - 1;
    pipe_point_wave /= 10;
    if (pipe_point_wave > 0) then(drop, pipe_point_delay);
    if (pipe_point_current < 0 || pipe_point_current > 3) return;
    pipe_item[pipe_item_current].create(pipe_point_x[pipe_point_current], pipe_point_y, pipe_layer[pipe_item_current]);
}

// Returns false while a stage is still waiting, leaving the stage number alone so that the same
// stage is tried again; otherwise it moves on by one.
bool toxic3_pipe_arena::controller_step()
{
    const player* h = the_hero();
    const bool hero_left = h && h->x < x_mid;
    const int monsters = objects_on_screen<monster>();
    switch (stage) {
    case 1:
        pour(rnd(1) == 0 ? 1234 : 4321, cubes, 10, 40);
        then(hosts, 200);
        then(controller, 480);
        break;
    case 2:
        // Cubes count toward the limit too: two monsters and three cubes pass, two monsters and
        // four cubes wait.
        if (!wait_until(monsters < 3 && monsters + objects_on_screen<waste_cube>() < 6)) return false;
        pour(rnd(1) == 0 ? 2323 : 3232, cubes, 180, 40);
        then(vipers, 10);
        then(wyverns, 450);
        then(controller, 600);
        break;
    case 3:
        if (!wait_until(monsters <= 1)) return false;
        pour(23, barrels, 30, 150);
        then(controller, 400);
        break;
    case 4:
        // The side is fixed now, though the cacodemon comes 180 steps later; the barrel falls from
        // the end pipe on that same side.
        caco_side = hero_left ? -1 : 1;
        pour(hero_left ? 1 : 4, barrels, 140);
        then(hosts, 10);
        then(cacodemon, 180);
        then(controller, 480);
        break;
    case 5:
        // The two codes mirror each other: 2, 3, 4, 1, 3, 2 for a hero on the left, and 3, 2, 1,
        // 4, 2, 3 otherwise.
        pour(hero_left ? 231432 : 324123, cubes, 10, 30);
        then(wyverns, 240);
        then(controller, 600);
        break;
    case 6:
        if (!wait_until(monsters <= 1)) return false;
        caco_side = -1;
        // Pipe 1 drops at 60 steps and pipe 4 at 180; the monster waves below are spread up to
        // step 900, ahead of the next turn at 1200.
        pour(41, barrels, 60, 120);
        then(hosts, 10);
        then(vipers, 400);
        then(ram, 550);
        then(cacodemon, 750);
        then(wyverns, 900);
        then(controller, 1200);
        break;
    default:
        if (!wait_until(monsters == 0)) return false;
        then(the_end, 90);
        break;
    }
    ++stage;
    return true;
}

void toxic3_pipe_arena::on_wave(int n)
{
    const player* h = the_hero();
    switch (Wave(n)) {
    case drop: drop_next(); break;
    case controller: controller_step(); break;
    case hosts: {
        const double spots[4][2] = {{x_mid + 100 - rnd(60), floor()},
                                    {x_mid - 100 + rnd(60), floor()},
                                    {x_mid + 100 + rnd(60), floor() + 32},
                                    {x_mid - 100 - rnd(60), floor() + 32}};
        // One of the hosts is left out; the others keep the delay of their own index, so its place
        // in the order stays empty.
        const int left_out = static_cast<int>(rnd(3));
        for (int i = 0; i < 4; ++i)
            if (i != left_out)
                summon<cultist_host_appear0>(spots[i][0], spots[i][1], 5 + 20 * i + static_cast<int>(rnd(115)));
        for (double dx : {150.0, -150.0})
            if (auto* m = static_cast<parasite_appear0*>(
                    summon<parasite_appear0>(x_mid + dx, floor(), 180 + static_cast<int>(rnd(60)))))
                m->auto_rise = false;
        break;
    }
    case wyverns: {
        // The first wyvern comes on the hero's side and the other 150 steps later, give or take
        // the random part. With no hero the left side goes first.
        const int s = h && h->x >= x_mid ? 1 : -1;
        for (int i = 0; i < 2; ++i) {
            const double off = i == 0 ? s * 80 : -s * 80;
            summon(rt::Class::of<wyvern_appear0>(), x_mid + off - 40 + rnd(80), above(3.125) - rnd(24),
                   5 + 150 * i + static_cast<int>(rnd(60)));
        }
        break;
    }
    case cacodemon:
        // Appears 100 to the chosen side, shifted by up to 32, and is given the opposite
        // direction, toward the middle.
        summon(rt::Class::of<cacodemon_appear0>(), x_mid + caco_side * 100 - 32 + rnd(64), above(3.75) - rnd(24), 5,
               -caco_side);
        break;
    case vipers: {
        const double xs[3] = {x_mid + 80 - rnd(64), x_mid - 80 + rnd(64), x_mid - 64 + rnd(128)};
        for (int i = 0; i < 3; ++i)
            summon<viper_appear0>(xs[i], floor() + 32, 5 + 90 * i + static_cast<int>(rnd(60)), rnd(1) == 0 ? 1 : -1);
        break;
    }
    case ram: summon<ram_appear0>(x_mid + 140, floor() + (rnd(1) == 0 ? 0 : 32), 5, -1); break;
    case the_end:
        // The zone gets the same left bound as the ending, so the two agree on how far west the
        // view may go.
        if (auto* zone = static_cast<camera_change*>(rt::Class::find("toxic3_camera_change14").first()))
            zone->left_side = toxic3::pipe_arena_opened_l;
        // The shutter nearest the arena is the room's own: the arena only lifts it.
        barrier_r = Barrier::shutter(rt::world().nearest(rt::Class::find("toxic_wall_movable1"), x, y), 48);
        if (rt::Layer l = rt::find_layer("Breakables1")) rt::destroy_layer(l);
        end();
        break;
    }
}
