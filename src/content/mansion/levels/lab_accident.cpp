/*
 * Plays the accident as a chain of waves: each case of on_wave sets up its picture and sound and
 * names the next wave with then, or polls the animation by repeating itself with again. The last
 * wave creates the scientist and passes him the hold, after which the remains wait for splat_op.
 * The emitter se, made in on_create, serves the acid and the blood alike.
 */
#include "content/mansion/levels/lab_accident.hpp"

#include "content/mansion/levels/scientist_arrive.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"

#include <algorithm>

MK_CLASS(mansion_lab_accident, scene)

namespace {
const rt::Music msc_bg_danger2{"msc_bg_danger2"};

/// Blood thrown from the feet between two directions: `big` of the first kind, `small` of each of the next
/// `kinds` - 1.
void blood_at(rt::PartEmitter& se, double x, double feet, double from, double to, int big, int small, int kinds)
{
    // An emitter that still exists is reused, so the scene's blood normally leaves through the one
    // from on_create; a blood_system1 emitter is made only when that is gone.
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::blood_system1);
    fx::aim(se, fx::rectangle(x - 4, feet - 8, x + 4, feet));
    const rt::PartType types[] = {pt::blood1, pt::blood2, pt::blood3, pt::blood4};
    for (int i = 0; i < kinds; ++i) {
        // The direction belongs to the particle type, not to the burst, so it has to be set again
        // before each one. With 30, 15 and 4 kinds the calls ask for 30 + 3 * 15 = 75 particles;
        // kinds must not exceed the four types listed.
        types[i]->set_direction(from, to);
        rt::particle_emitter_burst(se, types[i], i == 0 ? big : small);
    }
}
} // namespace

namespace mansion {
void show_layer(const char* name)
{
    if (rt::Layer l = rt::find_layer(name)) rt::set_layer_visible(l, true);
}
} // namespace mansion

mansion_lab_accident::mansion_lab_accident()
{
    sprite = spr_cultist_lab_idle;
    image_speed = 0;
}

void mansion_lab_accident::on_create()
{
    crawl_speed = 1;
    splattered = arrival_made = false;
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

void mansion_lab_accident::on_wave(int n)
{
    const rt::Box b = box();
    switch (Wave(n)) {
    case turn:
        sprite = spr_cultist_lab_turn, image = 0, image_speed = 1;
        then(face, 15);
        break;
    case face:
        sprite = spr_cultist_lab_idle, image = 0, xscale = -1;
        then(shake, 60);
        break;
    case shake:
        sprite = spr_cultist_lab_attack1, image = 0;
        rt::play_sound_at(snd_gorgon_charge, x, y, sound_falloff, {.priority = 30});
        then(reshake, 5);
        break;
    case reshake:
        // Shaken once more: back to the start of the shaking.
        if (static_cast<int>(image) >= 13) {
            rt::play_sound_at(snd_gorgon_charge, x, y, sound_falloff, {.priority = 30});
            // The rewind must come before burst is due, since burst waits for frame 13 too and
            // would otherwise go off at once. Image speed is still 1 from turn, so the frames from
            // 5 up run a second time by themselves.
            image = 5;
            then(burst, 5);
        } else {
            again(1);
        }
        break;
    case burst:
        if (static_cast<int>(image) >= 13) {
            const double f = xscale < 0 ? -1 : 1;
            fx::burst(se, fx::rectangle(x + 6 * f, y - 4, x + 12 * f, y + 4), pt::viper_se, 30);
            rt::play_sound_at(snd_body_explode, x, y, sound_falloff, {.priority = 30});
            then(blow_up, 2);
        } else {
            again(1);
        }
        break;
    case blow_up:
        sprite = spr_cultist_lab_blowup, image = 0, image_speed = 1;
        then(crawl, 1);
        break;
    case crawl: {
        const int last = frame_count() - 1;
        // The min stops the crawl exactly on meeting_x, which the test for the end of this wave
        // relies on.
        if (x < meeting_x) x = std::min(meeting_x, x + crawl_speed);
        // This wave repeats every step, so the flag keeps the blood, the music and the scientist
        // to a single time. With 20 frames, last is 19 and they come at frame 16.
        if (!arrival_made && static_cast<int>(image) >= last - 3) {
            arrival_made = true;
            blood_at(se, x, b.bottom, 60, 120, 30, 15, 4);
            rt::play_sound_at(snd_viper_spit, x, y, sound_falloff, {.priority = 30});
            // He starts 48 px beyond the room's right edge. The hold moves to him only if he was
            // created; otherwise it stays with this scene.
            if (auto* s = rt::create<mansion_scientist_arrive>(rt::world().room_width() + 48,
                                                               mansion_scientist_arrive::arrive_y, layer()))
                hold.pass_to(s->hold, *s);
            core::music_play(90, 4, msc_bg_danger2);
        }
        if (static_cast<int>(image) >= last) {
            image = last;
            image_speed = 0;
            crawl_speed /= 4;
        }
        // No further wave is asked for once the last frame is showing and meeting_x is reached.
        if (!(x >= meeting_x && static_cast<int>(image) >= last)) again(1);
        break;
    }
    }
}

void mansion_lab_accident::on_user(int n)
{
    if (n == splat_op) splat();
}

void mansion_lab_accident::splat()
{
    const double feet = box().bottom;
    // Two fans mirror each other, 0 to 45 and 135 to 180 degrees, the second fuller: 45 particles
    // against 75.
    blood_at(se, x, feet, 0, 45, 30, 15, 2);
    blood_at(se, x, feet, 135, 180, 30, 15, 4);
    mansion::show_layer("Spook_Tiles_1");
    rt::particle_emitter_destroy(se);
    splattered = true;
    destroy();
}

void mansion_lab_accident::on_clean_up() { rt::particle_emitter_destroy(se); }
