/*
 * Once triggered, the burst timer starts a drip timer that re-arms itself, and enough drips switch
 * on the stream, which on_step then animates, loops and tests against the hero. When the pictures
 * run out, on_step clears the flags and counters, so the fall can be triggered again. A monster
 * pause holds both the drips and the stream.
 */
#include "content/toxic/toxic_fall.hpp"

#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(toxic_fall, rt::Instance)

namespace {
// At this rate the two looped pictures take 8 steps; the first pass and 15 repeats keep the stream
// full for 128.
constexpr double pour_rate = 0.25; // frames a step
constexpr rt::Falloff fall_falloff{120, 450, 1};
} // namespace

toxic_fall::toxic_fall()
{
    sprite = spr_toxic_fall;
    visible = false;
}

void toxic_fall::on_create()
{
    image_speed = 0;
    image = 0;
    visible = false;
    acid_se1 = rt::particle_emitter_create(g::se_system1);
}

void toxic_fall::on_clean_up() { rt::particle_emitter_destroy(acid_se1); }

void toxic_fall::on_timer(int n)
{
    if (n == burst_timer) start_burst();
    if (n == drip) drip_tick();
}

void toxic_fall::start_burst()
{
    burst = true;
    const fx::Region spout = fx::line(x - 8, box().top, x + 8, box().top);
    pt::bonehand_damage->set_direction(225, 315);
    fx::burst(acid_se1, spout,
              {{pt::bonehand_damage, double(burst_number)}, {pt::toxic_acid_flow_burst, double(burst_number)}});
    // The particle type is shared, so its full circle of directions is put back after the downward
    // spray.
    pt::bonehand_damage->set_direction(0, 359);
    timers[drip] = 3;
    rt::stop(snd_crumble_2);
    rt::play_sound_at(snd_crumble_2, x, y, fall_falloff, {.priority = 30});
}

void toxic_fall::drip_tick()
{
    // The tick is put off a step at a time, so no drip is lost or counted during a pause.
    if (g::monster_pause) {
        timers[drip] = 1;
        return;
    }
    const fx::Region spout = fx::line(x - 8, box().top, x + 8, box().top);
    pt::toxic_acid_flow_burst->set_direction(240, 300);
    if (rt::one_in(4)) fx::burst(acid_se1, spout, pt::toxic_acid_flow_burst, 1);
    pt::toxic_acid_flow_burst->set_direction(0, 359);
    pt::acid_drop_part->set_life(60, 72);
    fx::burst(acid_se1, spout, pt::acid_drop_part, 1);
    // Only the drop just made gets the longer life; later users of the type find 24 to 30 again.
    pt::acid_drop_part->set_life(24, 30);
    if (burst) {
        timers[drip] = rt::one_in(2) ? 1 : 2;
        // flow_delay counts drips, not steps: 48 of them at 1 or 2 steps each take about 72 steps.
        if (!flow && ++flow_delay >= flow_delay_max) {
            rt::stop(snd_crumble_1);
            rt::play_sound_at(snd_crumble_1, x, y, fall_falloff, {.priority = 30});
            flow = true;
            visible = true;
        }
    } else if (rt::one_in(2)) {
        // With no burst running, each drip has an even chance of being the last, so the dripping
        // dies away after the stream ends.
        timers[drip] = 8 + rt::irandom(8);
    }
}

void toxic_fall::on_step()
{
    if (!flow || g::monster_pause) return;
    frame += pour_rate;
    // Once the repeats are used up, the frame runs on past loop_end into the thinning pictures.
    if (frame >= loop_end && flow_cycle < flow_cycles) {
        frame = first_full;
        flow_cycle += 1;
    }
    if (frame >= frame_count()) {
        flow = burst = false;
        flow_delay = flow_cycle = 0;
        frame = 0;
        image = 0;
        visible = false;
        return;
    }
    image = frame;
    if (harmful())
        if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) combat::hurt_hero(*h);
}
