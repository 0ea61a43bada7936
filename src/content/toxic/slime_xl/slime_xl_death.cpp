// Meiosis bursts: the body swells with a slowed scream, speeds up again, and blows apart in a white flash and a
// rain of blood and acid; its remains stay on the floor. The run timer stands still meanwhile.
#include "content/toxic/slime_xl/slime_xl_fight.hpp"

#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"

// Plays the body's last animation as a chain of four timers, each re-arming itself for one step
// until the picture reaches its frame, then acting and starting the next. The order is fixed: slow
// down with the scream, speed up, blow apart, freeze. The hold taken on creation spans the whole
// chain and ends in its last link, at the same moment as the scattered remains begin to be drawn.
MK_CLASS(slime_xl_death, rt::Instance)

namespace {
// Each stage waits for its frame, but its first look comes five steps after the stage before it
// was done.
constexpr int scream_frame = 4, speed_up_frame = 11, burst_frame = 15;
constexpr double remains_below = 41; // the floor under the body's origin
} // namespace

slime_xl_death::slime_xl_death() { sprite = spr_slime_xl_death; }

void slime_xl_death::on_create()
{
    image_speed = 1;
    image = 0;
    hold.take(Hold::timer_only, *this);
    timers[slowed] = 5;
    for (int i = 0; i < gibs; ++i) {
        const double side = i < 3 ? 1 : -1;
        // Chosen once here so the remains keep their places from draw to draw. At x = 200 the
        // bounds are 260 and 320 for the first three, 140 and 80 for the others.
        gib_x[i] = rt::irandom_range(static_cast<int>(x + 60 * side), static_cast<int>(x + 120 * side));
        gib_frame[i] = rt::irandom(4);
        gib_facing[i] = rt::choose({-1.0, 1.0});
    }
    show_gib = false;
}

void slime_xl_death::on_timer(int n)
{
    const int shown = static_cast<int>(image);
    switch (n) {
    case slowed:
        if (shown < scream_frame) {
            timers[slowed] = 1;
            break;
        }
        image_speed = 0.5;
        rt::play_sound(snd_monster_scream_5, {.priority = 10});
        timers[normal] = 5;
        break;
    case normal:
        if (shown < speed_up_frame) {
            timers[normal] = 1;
            break;
        }
        image_speed = 1;
        timers[burst] = 5;
        break;
    case burst: {
        if (shown < burst_frame) {
            timers[burst] = 1;
            break;
        }
        if (rt::is_playing(snd_monster_scream_5)) rt::stop(snd_monster_scream_5);
        rt::play_sound(snd_body_explode, {.priority = 20});
        create_screenflash(8, 60);
        const rt::Box b = box();
        rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
        for (const auto& [l, r, lo, hi] :
             {std::tuple{double(b.left), x, 120.0, 180.0}, {x, double(b.right), 0.0, 60.0}}) {
            // The particle types are shared, so each half sets its own spread before its burst,
            // the left one up and to the left, the right one mirrored. The full circle is put back
            // after the loop for their other users.
            for (rt::PartType t : {pt::bonehand_death, pt::blood1, pt::blood2}) t->set_direction(lo, hi);
            fx::burst(
                e, fx::rectangle(l, b.top, r, b.bottom),
                {{pt::bonehand_death, 60}, {pt::blood1, 40}, {pt::blood2, 20}, {pt::blood3, 20}, {pt::blood4, 20}});
        }
        for (rt::PartType t : {pt::bonehand_death, pt::blood1, pt::blood2}) t->set_direction(0, 359);
        rt::particle_emitter_destroy(e);
        timers[remains] = 5;
        break;
    }
    case remains:
        if (shown < frame_count() - 1) {
            timers[remains] = 1;
            break;
        }
        image_speed = 0;
        // Pins the last frame now that the animation is stopped, so the remains have a fixed
        // picture.
        image = frame_count() - 1;
        show_gib = true;
        hold.end();
        break;
    default: break;
    }
}

void slime_xl_death::on_draw()
{
    draw_self();
    if (!show_gib) return;
    for (int i = 0; i < gibs; ++i)
        rt::draw_sprite(spr_slime_xl_goo_floor, gib_frame[i], gib_x[i], y + remains_below, {.xscale = gib_facing[i]});
}
