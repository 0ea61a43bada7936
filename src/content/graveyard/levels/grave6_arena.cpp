// The great arena at the foot of the descent. The view sinks slowly onto it, then three waves come while the cult
// streams in from the tiers on both sides, the vampire lord last; once the arena is empty the door back up and
// the level's exit open.
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave5_great_arena.hpp"
#include "content/graveyard/levels/graveyard6.hpp"
#include "content/graveyard/monsters/vamp_lord_entrance.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist3.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/ghost/banshee.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/ghost/spirit.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/lich/lich.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "rooms/room_graveyard6.hpp"
#include "runtime/random.hpp"
#include "world/exit_door.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(grave5_camera_change1, rt::Instance)
MK_CLASS(grave5_great_arena, level_event)

namespace {
const rt::Music msc_action_general3{"msc_action_general3"};
const rt::Music msc_transition_open3{"msc_transition_open3"};

/// A spirit's spawn point that shows at once, wherever the hero is.
void forced(rt::Instance* spawn)
{
    if (auto* s = dynamic_cast<spirit_spawn*>(spawn)) s->forced_spawn = true;
}

double jitter(int r) { return rt::irandom_range(-r, r); }
} // namespace

int grave6::monsters_in_bounds() { return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot); }

// ---- The opening pan

void grave5_camera_change1::on_create()
{
    visible = false;
    g::view_l = 96;
    g::view_r = 480;
    // The floor of the view starts over the tiers, but never so high that the hero, who keeps his controls
    // and may be struck, drops out of it.
    g::view_bot = 2416;
    if (const rt::Instance* h = combat::hero())
        g::view_bot = std::max(g::view_bot, double(h->box().top + hero_in_view));
}

// The floor of the view holds for a moment, then sinks a pixel a step; the arena starts soon after it is down.
void grave5_camera_change1::on_step()
{
    const double bottom = rt::world().room_height();
    if (g::view_bot < bottom) {
        g::view_bot = std::min(bottom, std::round(g::view_bot + camera_speed));
        if (camera_speed < 1) camera_speed += 0.01;
        hold.take(Hold::timer_only, *this);
        return;
    }
    if (grave5_great_arena* a = arena.get()) {
        hold.pass_to(a->hold, *a);
        a->then(grave5_great_arena::begin, 45);
    } else {
        hold.end();
    }
    destroy();
}

// ---- The arena

void grave5_great_arena::on_create()
{
    level_event::on_create();
    cultist_spawn_y = box().bottom;
}

void grave5_great_arena::on_trigger(player&)
{
    auto* pan = rt::create<grave5_camera_change1>(x, y, layer());
    pan->arena = this;
    if (auto* a = rt::first<monster_activator>()) {
        a->follow = false;
        a->x = x;
        a->y = cultist_spawn_y - 200;
    }
    core::music_stop(60, 3);
}

int grave5_great_arena::next_spawn_point()
{
    cultist_spawn_random += next_wave == 1 ? 2 : 1 + rt::irandom(16);
    if (cultist_spawn_random > cultist_spawn_points) cultist_spawn_random -= cultist_spawn_points;
    return cultist_spawn_random;
}

// One cultist from the tiers, on alternate sides; the fuller the arena, the longer till the next.
void grave5_great_arena::stream()
{
    struct Kind {
        rt::Class marker;
        int extra_delay;
    };
    const Kind first{rt::Class::of<cultist1_appear0>(), 0}, second{rt::Class::of<cultist2_appear0>(), 0},
        caster{rt::Class::of<cultist3_appear0>(), 40}, brute{rt::Class::of<cultist4_appear0>(), 100},
        mutant{rt::Class::of<mutant_appear0>(), 0};
    const Kind order[15] = {first,  second, second, first,  caster, first,  second, brute,
                            second, brute,  first,  caster, first,  mutant, second};
    const Kind& k = order[cultist_wave];
    const int delay = 40 + 15 * grave6::monsters_in_bounds();
    const grave6::SpawnPoint& p = grave6::cultist_spawn[next_spawn_point() - 1];
    // Each cultist stands on his tier's plank, not with his middle in it.
    summon_on(k.marker, x + cultist_spawn_side * (p.dx + jitter(32)), cultist_spawn_y - p.dy, 5,
              rt::choose({left, right}));
    cultist_spawn_side = -cultist_spawn_side;
    cultist_wave += 1;
    if (cultist_wave <= cultist_wave_max)
        then(cultist_stream, delay + k.extra_delay + static_cast<int>(jitter(10)));
    else
        cultist_wave = 0;
}

// Wave A: imps, banshees, fiends and cheshires, one call at a time. What walks comes out onto a tier's plank (112,
// 240 and 272 px up), with its feet on it, not its middle in it; the spirits and the cats float where they appear.
void grave5_great_arena::call_a()
{
    const double b = cultist_spawn_y;
    const rt::Class imp_m = rt::Class::of<imp_appear0>(), fiend_m = rt::Class::of<fiend_appear0>(),
                    cat_m = rt::Class::of<cheshire_appear0>();
    bool fiend_called = false;
    switch (monster_wave) {
    case 0: summon_on(imp_m, x + 128 + jitter(32), b - 112, 5, left); break;
    case 1: forced(summon(rt::Class::of<banshee_appear>(), x - 70, b - 192, 0)); break;
    case 2: summon_on(imp_m, x - 128 + jitter(32), b - 112, 5, right); break;
    case 3: forced(summon(rt::Class::of<banshee_appear>(), x + 70, b - 192, 0)); break;
    case 4:
        summon_on(fiend_m, x + 160 + jitter(64), b - 272, 5, left);
        fiend_called = true;
        break;
    case 5:
        summon_on(fiend_m, x - 160 + jitter(64), b - 272, 5, right);
        fiend_called = true;
        break;
    case 6: summon_on(imp_m, x - 160 + jitter(64), b - 240, 5, left); break;
    case 7: summon(cat_m, x + 240, b - 160, 5, right); break;
    case 8: summon_on(imp_m, x + 160 + jitter(64), b - 240, 5, right); break;
    case 9: summon(cat_m, x - 240, b - 160, 5, right); break;
    }
    if (++monster_wave == 10) {
        monster_wave = 0;
        then(next_gate, 450);
    } else {
        then(wave_a, fiend_called ? 240 : 150);
    }
}

// Wave B: sixteen spirits close around the hero, on the side away from the view's nearer edge; then four
// spitters over the tiers.
void grave5_great_arena::call_b()
{
    const player* hero = the_hero();
    const int n = monster_wave;
    const bool ghost_call = n % 3 == 1 || n % 7 == 1;
    if (hero) {
        int s = rt::choose({-1, 1});
        if (g::view_r - hero->x < 100)
            s = -1;
        else if (hero->x - g::view_l < 100)
            s = 1;
        const double sx = hero->x + s * rt::irandom_range(20, 80), sy = hero->y - rt::irandom_range(40, 80);
        forced(summon(ghost_call ? rt::Class::of<ghost_appear>() : rt::Class::of<eyemouth_spawn>(), sx, sy, 0));
    }
    if (n < 15) {
        monster_wave += 1;
        then(wave_b, ghost_call ? 185 : 140);
        return;
    }
    const double b = cultist_spawn_y;
    const rt::Class spitter = rt::Class::of<acid_spitter_appear0>();
    // The spitters stand on the planks of the tiers 208 and 240 px up.
    summon_on(spitter, x - 192, b - 208, 30, right);
    summon_on(spitter, x - 64, b - 240, 90, right);
    summon_on(spitter, x + 64, b - 240, 150, right);
    summon_on(spitter, x + 192, b - 208, 240, right);
    monster_wave = 0;
    then(next_gate, 5 * 185);
}

// Wave C: a quiet call, then liches in pairs on the planks 208 and 80 px up, then two necromancers.
void grave5_great_arena::call_c()
{
    const double b = cultist_spawn_y;
    const rt::Class lich_m = rt::Class::of<lich_appear0>(), necro_m = rt::Class::of<necromancer_appear0>();
    switch (monster_wave) {
    case 1:
        summon_on(lich_m, x - 144 + jitter(32), b - 208, 5, right);
        summon_on(lich_m, x + 64 + jitter(32), b - 80, 125, left);
        break;
    case 2:
        summon_on(lich_m, x + 144 + jitter(32), b - 208, 5, left);
        summon_on(lich_m, x - 64 + jitter(32), b - 80, 125, right);
        break;
    case 3:
        summon(necro_m, x + 128 + jitter(64), b - 288, 5, right);
        summon(necro_m, x - 128 + jitter(64), b - 288, 65, right);
        break;
    default: break;
    }
    if (monster_wave == 3) {
        monster_wave = 0;
        then(vampire_lord, 960);
    } else {
        monster_wave += 1;
        then(wave_c, 480);
    }
}

void grave5_great_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case begin:
        hold.end();
        core::music_play(0, 0, msc_action_general3);
        g::view_l = rooms::room_graveyard6::arena.l;
        g::view_r = rooms::room_graveyard6::arena.r;
        g::view_bot = rt::world().room_height();
        then(next_gate, 10);
        break;
    case next_gate:
        if (!wait_until(grave6::monsters_in_bounds() < 4)) return;
        then(wave_a + next_wave, 180);
        then(cultist_stream, 5);
        next_wave += 1;
        break;
    case cultist_stream: stream(); break;
    case wave_a: call_a(); break;
    case wave_b: call_b(); break;
    case wave_c: call_c(); break;
    case vampire_lord: {
        if (!wait_until(grave6::monsters_in_bounds() == 0)) return;
        auto* lord = rt::create<elite_vamp_appear_control>(x, cultist_spawn_y - 240, monster_layer);
        lord->xscale = 0.5;
        then(the_end, 1200);
        then(cultist_stream, 15);
        next_wave += 1;
        break;
    }
    case the_end:
        if (!wait_until(grave6::monsters_in_bounds() == 0)) return;
        core::music_stop(0, 2);
        then(open_up, 120);
        break;
    case open_up:
        if (auto* a = rt::first<monster_activator>()) a->follow = true;
        core::music_play(20, 2, msc_transition_open3);
        rt::world().each(rt::Class::find("grave5_door1_2"), [](rt::Instance& d) { d.on_user(exit_door::open_op); });
        then(exits, 120);
        break;
    case exits: rt::each<grave_door_exit2>([](grave_door_exit2& d) { d.on_user(exit_door::open_op); }); break;
    }
}
