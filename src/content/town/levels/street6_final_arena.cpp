/*
 * Pans the camera across the arena, then runs the fight on timers that on_wave answers.
 * start_track sets off two tracks at once, the base track and one side track picked by
 * waves_begun, and each track method sends one spawn, or a pair, per call and arms itself again
 * until its counter runs out. The first two side tracks end by arming start_track, the demons by
 * arming clear_check. The tracks share in_view(), which counts monsters inside the global view
 * bounds, so whatever moves those bounds also changes what counts as clear.
 */
#include "content/town/levels/street6_final_arena.hpp"

#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "content/town/monsters/mine.hpp"
#include "content/town/monsters/rat.hpp"
#include "core/globals.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/cultist/cultist_host.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/heretic/heretic.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/undead/gorgon.hpp"
#include "monsters/viper/viper.hpp"
#include "rooms/room_street6.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(street6_arena_pan, rt::Instance)
MK_CLASS(street6_final_arena, level_event)

namespace {
namespace area = rooms::room_street6;
const rt::Music msc_action_general2{"msc_action_general2"};
const rt::Music msc_action_general3{"msc_action_general3"};
const rt::Music msc_transition_open4{"msc_transition_open4"};
constexpr double view_w = 384;
constexpr double activator_height = 64; // over the arena's floor, where the activator is pinned

int jitter(int n) { return rt::irandom_range(-n, n); }
int either_side() { return rt::irandom(1) == 0 ? -1 : 1; }

void set_bounds(double top, double bot, double l, double r)
{
    g::view_top = top, g::view_bot = bot, g::view_l = l, g::view_r = r;
}
} // namespace

// ---- the pan

void street6_arena_pan::on_create()
{
    view_l = g::view_l;
    view_r_end = g::view_r;
    // The bounds are kept exactly one view wide during the pan, which leaves the camera no room to
    // follow the hero; moving both together is what carries it east.
    g::view_r = view_l + view_w;
    if (level_camera* cam = rt::first<level_camera>()) cam->instant_camera = true;
    g::view_top = area::arena_pan.top;
    g::view_bot = area::arena_pan.bot;
}

void street6_arena_pan::on_step()
{
    auto* event = static_cast<street6_final_arena*>(arena.get());
    if (rt::view().x + view_w < view_r_end) {
        view_l += camera_speed;
        // The fraction lives on in view_l while the global bound gets whole pixels. From a whole
        // bound the first steps of 0.1, 0.11, 0.12 and 0.13 add up to 0.46 and show nothing, and
        // the fifth makes 0.6 and moves one pixel. Adding to the rounded bound instead would lose
        // these small steps.
        g::view_l = std::round(view_l);
        g::view_r = g::view_l + view_w;
        if (camera_speed < speed_max) camera_speed += speed_up;
        // The run timer stands still while the arena is shown; the hero keeps his controls.
        if (event && !rt::exists<player_pause_marker>()) event->hold.take(Hold::timer_only, *event);
        return;
    }
    g::view_r = view_r_end;
    g::view_l = view_r_end - view_w;
    if (event) event->then(street6_final_arena::after_pan, 45);
    destroy();
}

// ---- the arena

void street6_final_arena::on_create()
{
    level_event::on_create();
    opening.music = MusicChange::stop(60, 3); // silence while the camera pans
    const double bottom = floor();
    monster_spawn_y = bottom;
    cultist_side = either_side();
    viper_side = either_side();
    fiend_side = either_side();
    gorgon_y = bottom - 40;
    elite_x = x, elite_y = bottom - elite_height;
}

int street6_final_arena::in_view() { return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot); }

void street6_final_arena::arena_view()
{
    set_bounds(area::arena.top, area::arena.bot, area::arena.l, area::arena.r);
    glide_full();
}

// A height `above` the hero, held between `lo` and `hi` over the floor; without a hero the floor
// stands in for him. As y grows downwards, `lo` is the larger number and gives the upper limit,
// and std::clamp needs it no smaller than `hi`. With 50, 160 and 32, a hero on the floor gives 50
// over it, and one 200 up gives 160 instead of 250.
double street6_final_arena::hero_height(double above, double lo, double hi) const
{
    const player* h = the_hero();
    const double hy = h ? h->y : monster_spawn_y;
    return std::clamp(hy - above, monster_spawn_y - lo, monster_spawn_y - hi);
}

void street6_final_arena::on_trigger(player&)
{
    rt::create<street6_arena_pan>(x, y, layer(), [&](street6_arena_pan& p) { p.arena = this; });
    if (monster_activator* a = rt::first<monster_activator>()) {
        a->follow = false;
        a->x = x, a->y = floor() - activator_height;
    }
}

void street6_final_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case after_pan:
        hold.end(); // the pan's hold on the run timer, and no one else's
        change_music({msc_action_general3, MusicChange::playing_on, 0, 0});
        arena_view();
        then(start_track, 10);
        break;
    case start_track:
        // monster_wave is back at 0 only when the base track has sent its last spawn, so two base
        // tracks cannot overlap. Mines are taken off the count and do not hold up the next wave.
        if (!wait_until(in_view() - rt::count<mine>() < 4 && monster_wave == 0)) return;
        // Relies on the three side tracks standing in a row in Wave: waves_begun 0, 1 and 2 give
        // cultists, snakes and demons. It must be raised after this line, not before.
        then(cultist_track + waves_begun, 300);
        then(base_track, 5);
        waves_begun += 1;
        break;
    case base_track: base_spawn(); break;
    case cultist_track: cultist_spawn(); break;
    case snake_track: snake_spawn(); break;
    case demon_track: demon_spawn(); break;
    case clear_check:
        if (!wait_until(in_view() == 0)) return;
        // This check is passed twice. After the demons waves_begun is 3 and the elite follows;
        // elite_comes raises it to 4, so the next clear view leads to the way back.
        if (waves_begun <= 3) {
            change_music(MusicChange::stop(30, 3));
            then(close_on_elite, 250);
        } else {
            then(way_back, 200);
            change_music(MusicChange::stop(120, 2));
        }
        break;
    case close_on_elite:
        // The bounds are 188 + 196 = 384 wide, one view, so the camera stands still on the elite's
        // point.
        set_bounds(elite_y - 64, elite_y + 152, elite_x - 188, elite_x + 196);
        glide_full();
        then(elite_comes, 150);
        break;
    case elite_comes:
        summon(rt::Class::of<mutant_appear1>(), elite_x, elite_y, 2);
        rt::create<trigger_elite_clone>(elite_x, elite_y, monster_layer);
        then(elite_fight, 150);
        waves_begun += 1;
        break;
    case elite_fight:
        change_music({msc_action_general2, MusicChange::playing_on, 90, 0.5});
        arena_view();
        then(clear_check, 600);
        break;
    case way_back:
        if (monster_activator* a = rt::first<monster_activator>()) a->follow = true;
        change_music({msc_transition_open4, MusicChange::playing_on, 60, 2});
        if (exit_door* d = door_named("street6_door5_2")) d->open();
        then(way_on, 120);
        break;
    case way_on:
        if (exit_door* d = door_named("street_door_exit")) d->open();
        finish();
        break;
    }
}

void street6_final_arena::base_spawn()
{
    const int seen = in_view();
    // A fuller view slows the track down: with 3 monsters in view the next spawn waits 180 instead
    // of 90, before the extra for the stronger kinds and the jitter.
    const int wave_delay = monster_delay + 30 * seen;
    monster_spawned = rt::Class::of<rat_appear0>();
    int added = 0;
    switch (monster_wave) {
    case 1:
    case 6:
    case 10: rat_type = 1, added = 60; break;
    case 5: rat_type = 2, added = 90; break;
    case 2:
    case 9:
    case 14: monster_spawned = rt::Class::of<imp_appear0>(); break;
    case 11: monster_spawned = rt::Class::of<mutant_appear0>(), added = 120; break;
    case 4:
    case 8:
    case 13: monster_spawned = rt::Class::of<cultist_host_appear0>(), added = 30; break;
    default: break; // 0, 3, 7 and 12: a plain rat
    }
    // The first track steps by 2 and so goes round the even points 2, 4, 6 to 12. Later ones add 1
    // to 12. The sum is at least 1 and at most 24, so a single subtraction keeps it within 1 to 12
    // and the index below within the array.
    monster_spawn_random += waves_begun == 1 ? 2 : 1 + rt::irandom(11);
    if (monster_spawn_random > monster_spawn_points) monster_spawn_random -= monster_spawn_points;
    const Point p = spawn_points[monster_spawn_random - 1];
    rt::Instance* m =
        summon_on(monster_spawned, x + monster_spawn_side * (p.dx + jitter(10)), monster_spawn_y + p.dy, 5);
    if (m && rat_type > 0)
        if (auto* r = dynamic_cast<rat_appear0*>(m)) r->rat_type = rat_type;
    // Cleared after each spawn, or the next plain rat would inherit the type.
    rat_type = 0;
    monster_spawn_side = -monster_spawn_side;
    monster_wave += 1;
    if (monster_wave <= monster_wave_max)
        then(base_track, wave_delay + added + jitter(10));
    else
        monster_wave = 0;
}

void street6_final_arena::cultist_spawn()
{
    int gap = 240;
    if (cultist_wave == 4 || cultist_wave == 7) {
        summon(rt::Class::of<heretic_appear0>(), x + jitter(96), hero_height(50, 160, 32), 5);
        gap = 480;
    } else {
        // Six of the eight calls send a mage and use up the six entries exactly; cultist_point is
        // not wound back, which holds because this track runs once. The side flips with each mage,
        // so the doubled entries 1, 1, 4, 4, 10, 10 man each point on both sides.
        const int point = cultist_points[cultist_point];
        const double px = point_x(point, cultist_side);
        summon_on(rt::Class::of<cultist_mage_appear0>(), px, point_y(point), 5, facing_centre(px));
        cultist_side = -cultist_side;
        cultist_point += 1;
    }
    cultist_wave += 1;
    if (cultist_wave < 8) {
        then(cultist_track, gap);
    } else {
        cultist_wave = 0;
        // The pause is scaled from the last spawn's gap. The eighth call sends a heretic with a
        // gap of 480, so start_track comes after 1440.
        then(start_track, 3 * gap);
    }
}

void street6_final_arena::snake_spawn()
{
    const rt::Class vipers = rt::Class::of<viper_appear0>();
    const double bottom = monster_spawn_y;
    int gap = 120;
    auto viper_at = [&](double px, double line, int delay) { summon_on(vipers, px, line, delay, facing_centre(px)); };
    switch (snake_wave) {
    case 0:
    case 2:
        viper_at(x - viper_side * 220 + jitter(64), bottom - 64, 5);
        viper_at(x + viper_side * 112 + jitter(32), bottom + 32, 35);
        viper_side = -viper_side;
        break;
    case 1:
        // The first wyrm comes from the east unless the view lies well to the west; the flip below
        // then sends the second from the other side.
        if (rt::view().x < x - 240) wyrm_side = -1;
        [[fallthrough]];
    case 3: {
        const double px = x + wyrm_side * 240;
        summon_on(rt::Class::of<wyrm_appear0>(), px, bottom, 5, facing_centre(px));
        gap = 300;
        wyrm_side = -wyrm_side;
        break;
    }
    case 4:
    case 5:
        viper_at(x + viper_side * 160 + jitter(64), bottom - 96, 5);
        viper_side = -viper_side;
        break;
    default: { // 6 and 7
        const double px = x + viper_side * 96;
        summon(rt::Class::of<wyvern_appear0>(), px, hero_height(80, 160, 64), 5, facing_centre(px));
        viper_side = -viper_side;
        gap = 60;
        break;
    }
    }
    snake_wave += 1;
    if (snake_wave < 8) {
        then(snake_track, gap);
    } else {
        snake_wave = 0;
        then(start_track, 4 * gap);
    }
}

void street6_final_arena::demon_spawn()
{
    const double bottom = monster_spawn_y;
    int gap = 300;
    switch (demon_wave) {
    case 0:
    case 5: {
        const int s = either_side();
        const int facing = s == 1 ? left : right;
        const rt::Class gorgons = rt::Class::of<gorgon_appear0>();
        summon(gorgons, x + s * 88 + jitter(16), gorgon_y + jitter(8), 5, facing);
        summon(gorgons, x - s * 88 + jitter(16), gorgon_y + jitter(8), 125, facing);
        // The second pair, at demon_wave 5, hovers 48 higher than the first: about 88 over the
        // floor after 40.
        gorgon_y -= 48;
        break;
    }
    case 1:
    case 3: {
        const player* h = the_hero();
        const double hx = h ? h->x : x;
        // Puts the cheshire 96 from the hero on the side towards the centre, so it does not appear
        // beyond him at the arena's edge.
        const int side = hx > x ? -1 : 1;
        summon(rt::Class::of<cheshire_appear0>(), hx + side * 96, hero_height(50, 160, 32), 5);
        break;
    }
    case 2:
    case 4: {
        const double px = x + fiend_side * 160 + jitter(32);
        summon_on(rt::Class::of<fiend_appear0>(), px, bottom - 64, 5, facing_centre(px));
        fiend_side = -fiend_side;
        gap = 420;
        break;
    }
    default: // 6
        summon(rt::Class::of<cacodemon_appear0>(), x + 50, bottom - 96, 5);
        gap = 700;
        break;
    }
    demon_wave += 1;
    // The last demon's gap is 700, so clear_check comes 1400 after the cacodemon is sent.
    if (demon_wave < 7)
        then(demon_track, gap);
    else
        demon_wave = 0, then(clear_check, 2 * gap);
}
