/*
 * Stages the Overseer's entrance, fight and spike ring. The circle counts `lines` down from 7:
 * five strokes, each traced and then set sparkling, a flash, and a ring that shrinks until
 * `close_ring` leaves the marker and destroys the circle. The fight watches its reference to the
 * circle: once that is empty it frees the hero and starts the music, and it begins when the boss
 * exists. The spike ring runs by itself and folds while its target's x is below 0.
 */
#include "content/graveyard/baphometh/baph_circle.hpp"

#include "combat/elite_markers.hpp"
#include "combat/hero_poses.hpp"
#include "content/graveyard/baphometh/baphometh.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/particle_sprites.hpp"
#include "effects/screenflash.hpp"
#include "effects/sparkle.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(baphometh_appear0, monster_appear)
MK_CLASS(baph_spawner, rt::Instance)
MK_CLASS(baphometh_fight, boss_fight_base)
MK_CLASS(elite_spike_control_baph, elite_spike_control)

namespace {
const rt::Sound snd_big_impact2{"snd_big_impact2"};
const rt::Music msc_action_boss1{"msc_action_boss1"};
const rt::Music msc_action_boss5{"msc_action_boss5"};
constexpr rt::Colour light_cyan = rt::palette_colours[rt::ega::light_cyan];
constexpr rt::Colour light_red = rt::palette_colours[rt::ega::light_red];
constexpr double stroke_depth = 20, flash_depth = 21;

// The walk-in and the circle open the fight, so its moments are all on cue; the enhanced chapel has its own track.
boss_fight_settings overseer_fight(rt::Music music)
{
    return {.music = music,
            .music_at = boss_fight_settings::on_cue,
            .music_delay = 90,
            .mission = 3,
            .banner = 0,       // the Overseer
            .elite_banner = 3, // the enhanced one
            .bar_at = boss_fight_settings::on_cue,
            .release = boss_fight_settings::on_cue,
            .banner_wait = 75,
            .hold = Hold::timer_only};
}
// Initialised in order of declaration, after the tracks they take, and kept for the whole run
// because `settings` hands out references to them.
const boss_fight_settings plain_fight = overseer_fight(msc_action_boss1);
const boss_fight_settings enhanced_fight = overseer_fight(msc_action_boss5);
constexpr double bar_shift = 5; // the bar runs empty at 5 hp
} // namespace

void baphometh_appear0::on_create()
{
    monster_appear::on_create();
    figure = spr_baph_idle;
}

// ---- the circle

bool baph_spawner::elite_room() { return rt::Class::find("trigger_elite_spike").count() > 0; }

void baph_spawner::on_create()
{
    // Entry 0 is the centre, so the tips keep the numbers 1 to 5. Joining them by number skips a
    // neighbour each time, which makes a star and not a pentagon.
    p = {{{x, y}, {x + 41, y - 57}, {x - 63, y + 18}, {x + 63, y + 18}, {x - 41, y - 57}, {x, y + 66}}};
    const bool elite = elite_room();
    line_color = elite ? light_red : light_cyan;
    pt::baph_spawn->set_sprite(elite ? fx::spr_red_particle : fx::spr_cyan_particle, false, false, false);
    emitter = rt::particle_emitter_create(g::se_system1);
}

void baph_spawner::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// Line k of the star runs from tip k to tip k + 1; the fifth closes it from the lowest tip back to the first.
void baph_spawner::stroke(int k)
{
    const point a = p[static_cast<std::size_t>(k)], b = p[static_cast<std::size_t>(k == 5 ? 1 : k + 1)];
    create_double_sparkle_x(a.x, a.y, b.x, b.y, line_time, line_color, 2, stroke_depth);
    if (k == 1) rt::play_sound_at(snd_baph_in, x, y, {120, 400, 1});
}

void baph_spawner::sparkle_line(int k, int life)
{
    const point a = p[static_cast<std::size_t>(k)], b = p[static_cast<std::size_t>(k == 5 ? 1 : k + 1)];
    pt::baph_spawn->set_life(life, life);
    fx::burst(emitter, fx::line(a.x, a.y, b.x, b.y), pt::baph_spawn, particle_number);
}

void baph_spawner::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    switch (lines) {
    case 7:
        if (frame == line_time) stroke(1);
        if (frame == 2 * line_time) {
            behold = rt::create<player_behold>(x, y, rt::layer_or_create("Players", 50));
            sparkle_line(1, 90);
            frame = 0;
            lines = 6;
        }
        break;
    case 6:
    case 5:
    case 4:
    case 3: {
        const int k = 8 - lines; // lines 2 to 5
        if (frame == 1) stroke(k);
        if (frame == line_time) {
            sparkle_line(k, (lines - 1) * line_time);
            frame = 0;
            lines -= 1;
        }
        break;
    }
    case 2:
        if (frame == line_time) {
            rt::play_sound_at(snd_big_impact2, x, y, {120, 400, 1});
            create_screenflash(flash_time, flash_depth);
            circle = true;
        }
        if (frame > 25) frame = 0, lines = 1;
        break;
    case 1:
        // The ring closes faster and faster as `frame` grows: 60 goes to 58, 54, 48, 40, 30, 18, 4
        // and then -12, so it is shut on the eighth step.
        radius -= 2 * frame;
        if (radius <= 0) close_ring();
        break;
    default: break;
    }
}

// Destroys the circle last, since the marker and the flash still take its place, layer and colour,
// and since its going is the fight's cue.
void baph_spawner::close_ring()
{
    radius = 1;
    if (auto* m = rt::create<baphometh_appear0>(x, y, layer())) m->timers[monster_appear::wake] = 2;
    create_screenflash_color(5, line_color, flash_depth);
    if (rt::Instance* b = behold.get()) b->timers[player_behold::rewind] = 1;
    destroy();
}

void baph_spawner::on_draw()
{
    if (!circle) return;
    const rt::Paint ink(line_color);
    rt::draw_circle(x, y, radius, ink, true);
    rt::draw_circle(x, y, radius + 2, ink, true);
    for (int k = 1; k <= 5; ++k) {
        const point a = p[static_cast<std::size_t>(k)], b = p[static_cast<std::size_t>(k == 5 ? 1 : k + 1)];
        rt::draw_line(a.x, a.y, b.x, b.y, ink, 2);
    }
}

// ---- the fight

const boss_fight_settings& baphometh_fight::settings() const
{
    return baph_spawner::elite_room() ? enhanced_fight : plain_fight;
}

// An empty `circle` counts as a closed ring, so the reference must be set before the fight's first
// end step, or the hero is let go at once. `ring_closed` keeps this to a single time; `begin`
// waits separately for the boss.
void baphometh_fight::on_end_step()
{
    if (!ring_closed && !circle) {
        ring_closed = true;
        let_hero_go();
        start_music();
    }
    if (!started && boss()) begin();
}

boss_bar_setup baphometh_fight::bar_setup() const
{
    boss_bar_setup bar = boss_fight::bar_setup();
    bar.shift = bar_shift;
    bar.lowest = true;
    return bar;
}

// ---- the enhanced boss's ring

void elite_spike_control_baph::on_create()
{
    spike_count = around + 1;
    // With the least, greatest and current distance all 160, the radius has no room to change.
    // Starting at 54 with 72 between them, the spikes stand at 54, 126, 198, 270 and 342 degrees,
    // about where the star's tips point.
    spike_distance_default = spike_distance = spike_distance_min = spike_distance_max = 160;
    spike_distance_speed = 2.5, spike_distance_delta = 0.5, spike_shrink_mod = 8;
    spike_angle_start = spike_angle = 54, spike_angle_change = 72;
    spike_rot_speed = 0.2, spike_curve = 0;
    spike_sprite_n = 4;
    for (int i = 0; i <= around; ++i) {
        auto* s = rt::create<elite_spike>(x, y, layer());
        s->visible = false;
        spike[static_cast<std::size_t>(i)].spike = s;
        spike[static_cast<std::size_t>(i)].curve_sign = i % 2 == 0 ? -1 : 1;
        // The sixth spike is the one at the heart, which `place` leaves out of the turning.
        if (i == around) s->set_depth(200);
    }
    set_depth(depth() + 1);
}

void elite_spike_control_baph::place(double r)
{
    for (int i = 0; i < around; ++i)
        if (elite_spike* e = spike[static_cast<std::size_t>(i)].spike.get()) {
            // Angles run counter-clockwise while y grows downwards, hence the minus on y: radius
            // 160 at 54 degrees puts the spike at x + 94, y - 129.
            const double a = spike_angle + spike_angle_change * i;
            e->x = rt::round(x + r * rt::dcos(a));
            e->y = rt::round(y - r * rt::dsin(a));
        }
    if (elite_spike* c = spike[around].spike.get()) c->x = x, c->y = y;
}

void elite_spike_control_baph::on_step()
{
    if (g::monster_pause || target_gone()) return;
    elite_spike* first = spike[0].spike.get();
    rt::Instance* t = target.get();
    if (!first) return;
    if (t->x < 0) { // carried by its rift: fold in where it stood
        // Spike 0 speaks for the whole ring. While it is active or `in`, the ring is switched off
        // and the radius rounded down to a multiple of 20, as 150 to 140; once retracted, the
        // radius loses 20 a step, so 160 takes eight steps. Hiding the spikes ends the fold, as
        // the second branch needs a visible one.
        if (first->active || first->in) {
            set_active(false);
            spike_distance_current = 20 * std::floor(spike_distance_current / 20);
        } else if (first->retracted() && first->visible) {
            spike_distance_current = std::max(0.0, spike_distance_current - 20);
            place(spike_distance_current);
            if (spike_distance_current <= 0) {
                spike_angle = spike_angle_start;
                for (slot& s : spike)
                    if (elite_spike* e = s.spike.get()) e->visible = false;
            }
        }
        return;
    }
    // `turn_and_grow` stands first in the test so that it runs on every step that gets here,
    // whatever state the spikes are in.
    if (!turn_and_grow(*t) && first->retracted() && !first->in && !first->active) {
        for (slot& s : spike)
            if (elite_spike* e = s.spike.get()) e->in = true;
    }
    place(spike_distance_current);
}
