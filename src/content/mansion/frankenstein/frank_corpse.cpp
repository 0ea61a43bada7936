/*
 * Plays out the boss's death and opens the way on. The body shudders under sparks, collapses, lies
 * still, and then either opens the exit doors or drops a soul and waits for it to be gone. Each
 * stage is a timer that sets the next, so a stage that fails to set one would leave the doors
 * shut. on_step holds those timers during a pause, and the emitter and the looping stage sound are
 * given back as the stages end or on clean-up.
 */
#include "combat/gore.hpp"
#include "combat/terrain.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "core/storefront/achievements.hpp"
#include "effects/burst.hpp"
#include "effects/explosion_smoke.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "world/collectibles.hpp"
#include "world/exit_door.hpp"

MK_CLASS(frank_corpse, rt::Instance)

namespace {
const rt::Sound snd_electricity_1{"snd_electricity_1"}, snd_zombie_punch{"snd_zombie_punch"};
const rt::Sprite spr_smoke_gray1{"spr_smoke_gray1"};
constexpr rt::Falloff heard{120, 450, 1};
constexpr int elite_prototype_achievement = 30;
constexpr int soul_of_the_mansion = 2; // the mission's collectible dropped by the enhanced prototype

// The sizes are checked first because the tables may be shorter than these indices; a missing
// entry counts as not found.
bool soul_found_before()
{
    constexpr std::size_t mansion = 1, collectibles = 17;
    return g::mission_stats.size() > mansion && g::mission_stats[mansion].size() > collectibles &&
           g::mission_stats[mansion][collectibles] > 0;
}
} // namespace

frank_corpse::frank_corpse() { sprite = spr_frank_corpse; }

void frank_corpse::on_create()
{
    image_speed = 0;
    image = 0;
    // The boss must still exist here, since its palette and phase are read from it; without one
    // the corpse keeps its defaults.
    if (const auto* boss = rt::first<frankenstein>()) {
        corpse_palette = boss->elite_type;
        if (boss->phase < 4) { // it never reached its last stand: a longer shudder, another fall
            sprite = spr_frank_death_alt;
            cycles = 15;
        }
    }
    rt::each<frank_ball_lightning>([](frank_ball_lightning& b) { b.destroy(); });
    // Lifts the body out of any wall it died in, a pixel at a time. The limit of 64 ends the loop
    // even where no free spot is found.
    for (int i = 0; i < 64 && combat::wall_meets(*this, x, y); ++i) y -= 1;
    se = rt::particle_emitter_create(g::se_system1);
    fx::aim(se, fx::rectangle(x - 8, y - 12, x + 8, y + 12));
    electric = rt::play_sound_at(snd_electricity_1, x, y, heard, {.priority = 30});
    timers[shake] = cycle_length;
}

void frank_corpse::on_step()
{
    // The body stands still while the world is paused: each running timer gets back the step it lost.
    if (!g::monster_pause) return;
    for (rt::Timer& t : timers)
        if (t.running()) t += 1;
}

void frank_corpse::on_timer(int n)
{
    switch (n) {
    case shake: {
        image += 1;
        rt::particle_emitter_burst(se, pt::frank_lightning1, 6);
        rt::particle_emitter_burst(se, pt::frank_ball_lightning2, 3);
        if (rt::one_in(3)) {
            // Drawn in the order they always were: the colour, the end, then the start.
            const rt::Colour colour = rt::palette_colours[rt::one_in(2) ? rt::ega::light_cyan : rt::ega::light_magenta];
            const double to_y = y - rt::random_range(36, 80), to_x = x + rt::random_range(-48, 48);
            const double from_x = x + rt::random_range(-12, 12);
            create_lightning({.from = {from_x, y},
                              .to = {to_x, to_y},
                              .cycles = 5,
                              .duration = 4,
                              .colour = colour,
                              .segment = 16,
                              .depth = depth() + 1});
        }
        // One round is three ticks, images 0 to 2. The test is "greater than", so with cycles at
        // 15 and cycle counted from 0 the shudder ends in the sixteenth round, after 48 ticks.
        // Returning before the reset leaves image at 3, and the collapse carries on from there.
        if (image > 2) {
            cycle += 1;
            if (cycle > cycles) return end_shaking();
            image = 0;
        }
        timers[shake] = cycle_length;
        break;
    }
    case collapse:
        show_armor = false;
        image += 1;
        // With 20 frames the thuds come at images 9 and 17, and the body comes to rest on image
        // 19.
        if (image == 9 || image == frame_count() - 3) rt::play_sound_at(snd_zombie_punch, x, y, heard);
        if (image >= frame_count() - 1) {
            image = frame_count() - 1;
            rt::particle_emitter_destroy(se);
            timers[settled] = 360;
        } else {
            timers[collapse] = 10;
        }
        break;
    case settled:
        // With the plain palette, or a soul already found, the doors open at once. Otherwise they
        // wait for the soul dropped here. Should the soul not be created, soul_watch finds none
        // and still goes on to the doors.
        if (corpse_palette == 0 || soul_found_before()) {
            if (corpse_palette != 0) core::steam_achievement_check(elite_prototype_achievement);
            open_the_way();
        } else {
            if (auto* s = rt::create<bonus_soul>(rt::view().x + rt::view().width / 2, 160,
                                                 rt::layer_or_create("Bonuses", 60)))
                s->item_n = soul_of_the_mansion;
            timers[soul_watch] = 60;
        }
        break;
    case soul_watch:
        // Looks again every 60 steps while a soul exists; once it is gone, the doors follow 120
        // steps later.
        if (rt::exists<bonus_soul>())
            timers[soul_watch] = 60;
        else
            timers[doors] = 120;
        break;
    case doors:
        core::steam_achievement_check(elite_prototype_achievement);
        open_the_way();
        break;
    default: break;
    }
}

void frank_corpse::end_shaking()
{
    // The crackle belongs to the shudder alone and has to stop before the collapse.
    rt::stop(electric);
    timers[collapse] = 6;
    if (auto* s = rt::create_at_depth<explosion_smoke>(x, y - 24, depth() + 1)) s->sprite = spr_smoke_gray1;
    armor_shader = armor_shader == mansion::Tint::a ? mansion::Tint::b : mansion::Tint::a;
    const rt::Box b = rt::Instance::box();
    fx::burst(se, fx::rectangle(b.left + 2, b.top + 8, b.right - 2, b.bottom + 8), pt::frank_lightning1, 40);
    const double ash[5][2] = {{b.left + 2.0, b.top + 4.0},
                              {b.right - 2.0, b.top + 4.0},
                              {b.left + 5.0, b.top + 24.0},
                              {b.right - 5.0, b.top + 24.0},
                              {x, y - 8}};
    for (const auto& [ax, ay] : ash)
        if (auto* a = rt::create<bone_ash>(ax, ay, layer())) {
            // y grows downward, so a negative speed makes the ash drift up.
            a->v_move = -rt::random(0.25);
            a->h_move = rt::random_range(-0.35, 0.35);
        }
}

void frank_corpse::open_the_way()
{
    rt::each<exit_door>([](exit_door& d) { d.open(); });
}

void frank_corpse::on_draw()
{
    if (show_armor) mansion::draw_armour_outline(sprite, image, x, y, xscale, armor_shader);
    if (corpse_palette > 0)
        mansion::draw_enhanced(*this);
    else
        draw_self();
}

// Covers a corpse removed in mid-shudder, whose sound and emitter would otherwise outlive it.
void frank_corpse::on_clean_up()
{
    rt::particle_emitter_destroy(se);
    rt::stop(electric);
}
