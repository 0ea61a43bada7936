// A mouth thrown from the face: it flies to its spot, grows out of the flesh, waits and bites once.
#include "combat/hazards.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>

// The mouth goes through flying, growing, waiting and biting in on_step, then destroys itself. One
// counter, frame, times all four states; it stands still while the mouth overlaps a face, living
// or dead, though the flight itself goes on. The target, dest_x and dest_y, is set from outside.
MK_CLASS(meta_mouth, rt::Instance)

namespace {
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
constexpr int bite_at = 6;
constexpr int bite_length = 9;
} // namespace

meta_mouth::meta_mouth()
{
    sprite = spr_meta_mouth;
    image_speed = 0;
}

void meta_mouth::on_create()
{
    // The flight is blended from this point, as x and y change under way.
    start_x = x;
    start_y = y;
    se = rt::particle_emitter_create(g::se_system1);
}

void meta_mouth::on_step()
{
    if (g::monster_pause) return;
    // Inside the flesh it waits, small; out of it, it comes forward.
    const bool in_face = place_meeting<meta_face>(x, y) || place_meeting<meta_face_dead>(x, y);
    if (!in_face) {
        frame += 1;
        set_depth(110);
    }
    switch (state) {
    case flying: {
        image = std::min(move_index, frame / move_frames);
        const bool there_x = x == dest_x, there_y = y == dest_y;
        if (!there_x || !there_y) {
            move_position += move_speed;
            const double nx = rt::round(rt::lerp(start_x, dest_x, move_position));
            const double ny = rt::round(rt::lerp(start_y, dest_y, move_position));
            // An axis that reaches or passes its target is put exactly on it; the equality tests
            // that end the flight rely on that. From 100 to 140 a next value of 143 becomes 140,
            // and from 140 to 100 a 97 becomes 100.
            auto settle = [&](double& v, double next, double start, double dest) {
                const bool past = start <= dest ? next >= dest : next <= dest;
                v = past ? dest : next;
            };
            settle(x, nx, start_x, dest_x);
            settle(y, ny, start_y, dest_y);
            if (!in_face && rt::one_in(2)) fx::burst(se, fx::rectangle(box()), pt::acid_coffin2, 1);
        }
        if (x == dest_x && y == dest_y) {
            // Growth goes on from the same counter: a flight that counted 200 steps enters it at
            // 48, one that counted 30 at 30.
            frame = std::min(frame, 48);
            state = growing;
        }
        break;
    }
    case growing:
        image = std::min(grow_index, frame / move_frames);
        if (image >= grow_index) {
            frame = 0;
            state = waiting;
        }
        break;
    // image is left alone here, so the mouth stays on grow_index.
    case waiting:
        if (frame >= pause_frames) {
            frame = 0;
            state = biting;
        }
        break;
    case biting:
        image = grow_index + frame / attack_frames;
        if (frame == bite_at) {
            if (auto* hb = rt::create_at_depth<monster_hitbox>(x, y, depth())) {
                hb->sprite = spr_empty_hitbox_center_round;
                hb->xscale = 1.5;
                hb->yscale = 2;
                hb->timers[0] = bite_length;
            }
            // Other effects aim this shared particle type too, so its fan is set anew before the
            // burst.
            pt::bonehand_damage->set_direction(0, 359);
            fx::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::bonehand_damage, 30);
            rt::stop(snd_imp_fireball);
            rt::play_sound_at(snd_imp_fireball, x, y, {120, 400, 1}, {.priority = 20});
        }
        if (image >= frame_count()) destroy();
        break;
    default: break;
    }
}

void meta_mouth::on_clean_up() { rt::particle_emitter_destroy(se); }
