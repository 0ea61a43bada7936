// The four mouths in the arena's walls, and the leeches they spit.
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/layer.hpp"

// Timers feed the mouth: queue adds an order to spawn_queue, and death puts a meta_death_summoner
// in its place. on_step loops the idle animation, takes up orders at the end of a loop and plays
// the spawn animation once for each, creating a leech at spawn_frame.
MK_CLASS(meta_summoner, rt::Instance)
MK_CLASS(meta_leech, leech)

namespace {
const rt::Sound snd_viper_spit{"snd_viper_spit"};
constexpr int idle_speed = 8, spawn_speed = 5;
} // namespace

meta_summoner::meta_summoner()
{
    sprite = spr_meta_summoner_idle;
    image_speed = 0;
}

void meta_summoner::on_create()
{
    se = rt::particle_emitter_create(g::se_system1);
    fx::aim(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8));
}

void meta_summoner::on_timer(int n)
{
    switch (n) {
    case queue: spawn_queue += 1; break;
    case death:
        if (auto* d = rt::create<meta_death_summoner>(x, y, layer())) {
            d->xscale = xscale;
            d->yscale = yscale;
            d->angle = angle;
        }
        destroy();
        break;
    default: break;
    }
}

void meta_summoner::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (!spawning) {
        image = frame / idle_speed;
        // Orders wait for the end of the idle loop, so the sprite change does not cut it short:
        // with 6 frames, up to 48 steps.
        if (image >= frame_count()) {
            frame = 0;
            image = 0;
            if (spawn_queue > 0) {
                spawning = true;
                sprite = spr_meta_summoner_spawn;
            }
        }
        return;
    }
    image = frame / spawn_speed;
    if (frame == spawn_frame) {
        // The spit fans out the way the mouth opens.
        double lo = 20, hi = 90;
        // The ranges are mirrored pairs, 180 minus each bound: 20 to 90 becomes 90 to 160, and 0
        // to 70 becomes 110 to 180.
        if (angle != 0)
            lo = yscale > 0 ? 0 : 110, hi = yscale > 0 ? 70 : 180;
        else if (xscale < 0)
            lo = 90, hi = 160;
        pt::bonehand_damage->set_direction(lo, hi);
        // The burst below uses the emitter's own region, so a new emitter must be aimed again.
        if (!rt::particle_emitter_exists(se)) {
            se = rt::particle_emitter_create(g::se_system1);
            fx::aim(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8));
        }
        rt::particle_emitter_burst(se, pt::bonehand_damage, 60);
        rt::create<meta_leech>(x, y, rt::layer_or_create("Monsters", 60));
        rt::stop(snd_viper_spit);
        rt::play_sound_at(snd_viper_spit, x, y, {120, 450, 1}, {.priority = 20});
    }
    if (image >= frame_count()) {
        frame = 0;
        image = 0;
        spawn_queue -= 1;
        // With two orders, the first spit leaves 1 and the spawn animation starts over at once;
        // the second leaves 0 and brings the idle sprite back.
        if (spawn_queue <= 0) {
            spawn_queue = 0;
            spawning = false;
            sprite = spr_meta_summoner_idle;
        }
    }
}

void meta_summoner::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The leech

meta_leech::meta_leech() { sprite = spr_meta_leech_move; }

void meta_leech::on_create()
{
    // Runs first, so that the values below replace whatever it sets.
    leech::on_create();
    summoned = true;
    chase_cd_max = chase_cd = 75;
    state_counter = 75; // its first dart comes at its first active step
    sprite_move = spr_meta_leech_move;
    sprite_turn = spr_meta_leech_turn;
    sprite = sprite_move;
}
