#include "effects/sparkle_burst.hpp"

#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"

#include <algorithm>

MK_CLASS(sparkle_burst, rt::Instance)

void sparkle_burst::on_create()
{
    timers[crackle] = 2;
    timers[burst_end] = 10;
    particle_type = pt::electric_sparkle;
    emitter = rt::particle_emitter_create(g::se_system1);
    fx::aim(emitter, fx::rectangle(x - 1, y - 1, x + 1, y + 1));
}

void sparkle_burst::on_timer(int n)
{
    if (n == crackle) burst();
    if (n == burst_end) destroy();
}

// The shared type keeps this burst's aim until the next burst aims it again.
void sparkle_burst::burst()
{
    int from = rt::irandom(270);
    particle_type->set_direction(from, std::min(from + rt::irandom(150), 359));
    rt::particle_emitter_burst(emitter, particle_type, particles);
    // A new zap cuts off the one before; it starts from its middle, the crack without the build-up.
    if (rt::is_playing(snd_zap_attack_3)) rt::stop(snd_zap_attack_3);
    rt::Voice zap =
        rt::play_sound_at(snd_zap_attack_3, x, y, {.reference = 90, .maximum = 360, .factor = 1}, {.priority = 30});
    rt::seek(zap, rt::length(snd_zap_attack_3) / 2);
}

void sparkle_burst::on_clean_up() { rt::particle_emitter_destroy(emitter); }
