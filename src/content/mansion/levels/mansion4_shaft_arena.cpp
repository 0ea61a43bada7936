// The arena at the foot of the lift shaft. The cabin the hero came down in turns into a monster lift behind
// him; five waves come on three floors, with cultists riding in by the two lifts; then a storm builds over the
// middle and the elite cacodemon comes out of it. If the reptile was freed, she comes to the rescue when it is
// nearly beaten or the hero is. At the end the right lift becomes the way down to the laboratory.
#include "content/mansion/levels/mansion4_shaft_arena.hpp"
#include "combat/artifacts.hpp"
#include "combat/monster_elevator.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/sparkle_burst.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/imp/imp.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "text/got_it_windows.hpp"
#include "world/player_elevator.hpp"

#include <algorithm>

MK_CLASS(mansion4_shaft_arena, level_event)

namespace {
constexpr rt::Colour white = rt::palette_colours[rt::ega::white], light_cyan = rt::palette_colours[rt::ega::light_cyan];
const rt::Music msc_action_general5{"msc_action_general5"};
const rt::Music msc_explore_dungeon1{"msc_explore_dungeon1"};
constexpr int forever = 100000; // bolt cycles: they last until removed

void burst(double x, double y, rt::PartType type = {}, int particles = 0)
{
    auto* b = rt::create<sparkle_burst>(x, y, rt::layer_or_create("Aftereffects", 20));
    if (type) b->particle_type = type;
    if (particles > 0) b->particles = particles;
}

/// A random sign, -1 or +1.
double sign() { return rt::irandom(1) == 0 ? -1 : 1; }
} // namespace

void mansion4_event_layers(bool visible)
{
    for (const char* name : {"BG_Tiles_Event1", "BG_Tiles_Event2"})
        if (rt::Layer l = rt::find_layer(name)) rt::set_layer_visible(l, visible);
}

void mansion4_shaft_arena::on_user(int n)
{
    if (n == show_reptile_op) show_reptile = true;
}

void mansion4_shaft_arena::on_touch(player& hero)
{
    // The hero inside a riding cabin is hidden: the arena waits until he is out of it.
    if (timers[step_out].running() || elevator1 || !hero.visible) return;
    elevator1 = found<player_elevator>();
    elevator2 = found<monster_elevator>(192);
    then(step_out, 15);
}

void mansion4_shaft_arena::on_step()
{
    level_event::on_step();
    if (empower) return;
    if (cacodemon* c = found<cacodemon>(); c && c->elite_type > 0) empower_cacodemon(*c);
}

void mansion4_shaft_arena::empower_cacodemon(cacodemon& c)
{
    empower = true;
    caco = &c;
    c.attack_cd_max += 450;
    c.double_attack_random = 0;
    c.hp += 10 - 3 * combat::artifact(combat::elite_weakener);
    c.hp_threshold = c.hp; // its double shots start at once
    c.shock_cd_max = 150;
}

double mansion4_shaft_arena::side_floor() const
{
    static constexpr double floors[] = {-32, 0, 32};
    return floor() + floors[rt::irandom(2)];
}

void mansion4_shaft_arena::on_wave(int n)
{
    player* hero = the_hero();
    switch (Wave(n)) {
    case step_out: {
        player_elevator* cabin = elevator1.get();
        if (!(cabin && cabin->active && hero && hero->x >= x + 80)) {
            if (hero && !hero->visible)
                elevator1 = {}; // he went back into the cabin: the next step out starts over
            else
                again(2);
            return;
        }
        // The cabin shuts behind him and stays out of reach until the arena is over.
        auto* lift = rt::create<monster_elevator>(cabin->x, cabin->y, rt::layer_or_create("Doors", 300));
        lift->sprite_empty = spr_elevator1_up_empty;
        lift->sprite_full = spr_elevator1_up_full;
        lift->sprite = lift->sprite_empty;
        lift->image = 0;
        lift->timers[monster_elevator::leave] = 24;
        elevator3 = lift;
        cabin->y = -1000;
        cabin->active = false;
        cabin->image = cabin->last_frame();
        change_music(msc_action_general5, 0.25, 30, 1);
        then(director, 200);
        break;
    }
    case director:
        if (!wait_until(objects_in_area<breakable>(g::view_l, g::view_top, g::view_r, g::view_bot) < 2)) return;
        direct();
        break;
    case cultists: summon_cultists(); break;
    case lift_monsters:
        if (elevator_right) {
            elevator_right = false;
            if (monster_elevator* l = elevator2.get()) l->timers[monster_elevator::bring] = 5;
            again(360);
        } else {
            elevator_right = true;
            if (monster_elevator* l = elevator3.get()) l->timers[monster_elevator::bring] = 5;
        }
        break;
    case fiends:
        summon<fiend_appear0>(ahead(80), above(2), 5);
        summon<fiend_appear0>(ahead(-80), above(2), 95);
        break;
    case imps:
        for (int k = 0; k < 3; ++k) summon<imp_appear0>(ahead(112), above(2 - 2 * k), 5 + 15 * k);
        break;
    case cheshires:
        summon(rt::Class::of<cheshire_appear0>(), ahead(120), above(4), 45);
        summon(rt::Class::of<cheshire_appear0>(), ahead(-120), above(4), 5);
        break;
    case lightning: build_lightning(); break;
    case duel: watch_duel(); break;
    case lights_off: mansion4_event_layers(false); break;
    case way_out: {
        player_elevator* cabin = elevator1.get();
        monster_elevator* lift3 = elevator3.get();
        if (cabin && lift3) cabin->y = lift3->y;
        if (monster_elevator* lift2 = elevator2.get()) {
            // The lift the monsters came up in is the way down, and out of the house.
            elevator4 = rt::create<player_elevator>(lift2->x, lift2->y, rt::layer_or_create("Doors", 300));
            if (player_elevator* exit = elevator4.get()) exit->open();
        }
        mansion4_event_layers(true);
        elevator2.destroy();
        elevator3.destroy();
        then(way_back, 30);
        break;
    }
    case way_back:
        mansion4_event_layers(false);
        if (player_elevator* cabin = elevator1.get()) cabin->open();
        finish();
        break;
    }
}

void mansion4_shaft_arena::direct()
{
    switch (phase) {
    case 0: then(cultists, 10), then(lift_monsters, 180), then(director, 600); break;
    case 1: then(fiends, 90), then(cultists, 420), then(imps, 1000), then(lightning, 5), then(director, 1200); break;
    case 2: then(cultists, 10), then(lift_monsters, 180), then(director, 600); break;
    case 3: then(cultists, 90), then(cheshires, 300), then(lightning, 5), then(director, 480); break;
    case 4: then(cultists, 60), then(lift_monsters, 180), then(director, 480); break;
    default:
        if (objects_in_area<breakable>(g::view_l, g::view_top, g::view_r, g::view_bot) == 0)
            then(lightning, 120);
        else
            then(director, 10);
        break;
    }
    if (phase < 5) ++phase;
}

void mansion4_shaft_arena::summon_cultists()
{
    auto spot = [&] { return x_mid + rnd(224) - 112; };
    for (int delay : {5, 205, 405}) summon<cultist1_appear0>(spot(), side_floor(), delay);
    for (int delay : {125, 325}) summon<cultist2_appear0>(spot(), side_floor(), delay);
}

void mansion4_shaft_arena::build_lightning()
{
    const double m = x_mid, b = floor(), cx = m, cy = b - 96;
    // Each bolt of the build-up is drawn on both sides of the middle at once.
    auto bolts = [&](double dx1, double dy1, double dx2, double dy2) {
        for (double s : {-1.0, 1.0})
            create_lightning2({.from = {m + s * dx1, dy1},
                               .to = {m + s * dx2, dy2},
                               .cycles = forever,
                               .duration = 5,
                               .colour = light_cyan,
                               .segment = 12});
    };
    switch (lightning_phase) {
    case 0:
        bolts(168, b - 136, 104, b - 120);
        for (double s : {-1.0, 1.0}) burst(m + s * 168, b - 136), burst(m + s * 104, b - 120);
        break;
    case 1:
        bolts(104, b - 120, 40, b - 136);
        for (double s : {-1.0, 1.0}) burst(m + s * 40, b - 136);
        break;
    case 2:
        bolts(40, b - 136, 0, cy);
        then(lightning, 45);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        // Each bolt's end is drawn height first, as it always was.
        for (auto [near, far, colour] : {std::tuple{40, 64, white}, {80, 96, light_cyan}}) {
            const double to_y = cy + sign() * rt::irandom_range(near, far);
            const double to_x = cx + sign() * rt::irandom_range(near, far);
            create_lightning({.from = {cx, cy}, .to = {to_x, to_y}, .cycles = 2, .duration = 5, .colour = colour});
        }
        burst(cx + sign() * rnd(30), cy + sign() * rnd(30), pt::electric_sparkle_long, rt::irandom_range(8, 12));
        then(lightning, rt::irandom_range(5, 15));
        break;
    case 8:
        if (auto* m1 = rt::nearest<cacodemon_appear1>(cx, cy)) m1->timers[monster_appear::wake] = 2;
        then(lightning, 5);
        break;
    default:
        rt::each<::lightning>([](::lightning& l) { l.destroy(); });
        mansion4_event_layers(true);
        for (double s : {-1.0, 1.0}) burst(m + s * 168, box().top + 16);
        then(duel, 5);
        return;
    }
    ++lightning_phase;
}

void mansion4_shaft_arena::watch_duel()
{
    if (!empower) return then(duel, 2);
    if (cacodemon* c = caco.get()) {
        if (show_reptile) --reptile_save;
        if (c->state == cacodemon::chasing) {
            c->double_atttack = 2; // a double shot stays ready for every attack
            const player* hero = the_hero();
            const bool hero_down = reptile_save <= 0 && hero && hero->hp < 1;
            if (show_reptile && (hero_down || c->hp <= 8) && !rt::exists<beast_target_dummy>()) {
                for (rt::Instance* shock : rt::Class::find("elite_shock").list()) shock->destroy();
                rt::each<caco_fireball>([](caco_fireball& f) { f.destroy(); });
                c->hp = 8;
                core::music_stop(0, 0.5);
                rt::create_at_depth<reptile_unlock3>(box().right, 0, 45);
                show_reptile = false;
            }
        } else if (show_reptile) {
            c->hp = std::max(c->hp, 8.0);
        }
        return then(duel, 10);
    }
    // She lands a while before her window opens: the arena waits for her and then for the window.
    if (rt::exists<reptile_unlock3>() || rt::exists<text_char_unlock>()) return then(duel, 10);
    then(way_out, 200);
    then(lights_off, 185);
    change_music(msc_explore_dungeon1, 1, 240, 3);
}
