// One audio step with 64 voices: half of them on emitters that move every step, with ramps running.
#include "platform/audio_openal.hpp"
#include "runtime/audio/audio.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

/// Runs one step of 64 voices per iteration; with `mixed`, OpenAL Soft also mixes the step's 800 frames offline.
void run_64_voices(benchmark::State& state, bool mixed)
{
    // Starts from an empty audio state, so that voices left by an earlier run do not add to the
    // 64.
    rt::reset_audio();
    // Stays null in the unmixed run. Otherwise it is taken before `output` is moved away, and
    // serves only until the backend is replaced after the loop.
    platform::OpenalOutput* loopback = nullptr;
    if (mixed) {
        auto output = platform::OpenalOutput::open_loopback(48000);
        loopback = output.get();
        rt::set_audio_backend(std::move(output));
    }
    // Two floats a frame for stereo; 800 frames at 48,000 Hz are one sixtieth of a second.
    std::vector<float> frames(800 * 2);
    std::vector<std::int16_t> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.06));
    rt::Sound hum = rt::define_sound("snd_bench_hum", std::move(samples), 1, 44100);
    std::vector<rt::SoundEmitter> emitters;
    // Each turn starts two looping voices, one on an emitter and one without, which makes 64 in 32
    // turns.
    for (int i = 0; i < 32; ++i) {
        emitters.push_back(rt::create_emitter({.reference = 120, .maximum = 450}));
        rt::play_sound_on(emitters.back(), hum, {.priority = i, .loop = true, .pitch = 0.9 + i * 0.01});
        rt::Voice v = rt::play_sound(hum, {.priority = i, .loop = true});
        rt::set_gain(v, 0, 1000);
    }
    rt::set_listener(192, 108);
    double t = 0;
    for (auto _ : state) {
        t += 1;
        // Each emitter swings between x -108 and 492, at most 300 from the listener and so within
        // its maximum of 450. Adding `i` keeps them out of phase.
        for (std::size_t i = 0; i < emitters.size(); ++i)
            rt::set_emitter_position(emitters[i], 192 + 300 * std::sin(t * 0.01 + i), 108);
        rt::audio_step();
        if (loopback) loopback->render(frames.data(), 800);
    }
    // Read before the reset below, which would otherwise spoil the count.
    state.counters["voices"] = rt::voice_count();
    rt::set_audio_backend(nullptr);
    rt::reset_audio();
}

void audio_step_64_voices(benchmark::State& state) { run_64_voices(state, false); }
void audio_step_64_voices_mixed_by_openal(benchmark::State& state) { run_64_voices(state, true); }
BENCHMARK(audio_step_64_voices);
BENCHMARK(audio_step_64_voices_mixed_by_openal);

} // namespace
