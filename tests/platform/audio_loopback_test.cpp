// The OpenAL Soft output, rendered offline through its loopback device.
#include "audio_fixture.hpp"
#include "platform/audio_openal.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/audio/store.hpp"
#include "runtime/data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using audio_fixture::tone;

struct Levels {
    double left = 0, right = 0, peak = 0; // RMS of each channel, and the largest sample
};

Levels levels(const std::vector<float>& stereo, std::size_t from_frame = 0)
{
    Levels l;
    std::size_t frames = stereo.size() / 2;
    double sl = 0, sr = 0;
    for (std::size_t i = from_frame; i < frames; ++i) {
        sl += double(stereo[2 * i]) * stereo[2 * i];
        sr += double(stereo[2 * i + 1]) * stereo[2 * i + 1];
        l.peak = std::max({l.peak, std::abs(double(stereo[2 * i])), std::abs(double(stereo[2 * i + 1]))});
    }
    std::size_t n = std::max<std::size_t>(1, frames - from_frame);
    l.left = std::sqrt(sl / n);
    l.right = std::sqrt(sr / n);
    return l;
}

std::vector<std::int16_t> pcm16(const std::vector<float>& x)
{
    std::vector<std::int16_t> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) out[i] = static_cast<std::int16_t>(std::lround(x[i] * 32767));
    return out;
}

class Loopback : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::reset_audio();
        half = rt::define_sound("snd_lb_half", pcm16(tone(0.5, 440, 0.5)), 1, 44100);
        hum = rt::define_sound("snd_lb_hum", pcm16(tone(1.0, 220, 0.5)), 1, 44100);
        auto output = platform::OpenalOutput::open_loopback(48000);
        loopback = output.get();
        rt::set_audio_backend(std::move(output));
    }
    void TearDown() override
    {
        rt::set_audio_backend(nullptr);
        rt::reset_audio();
    }
    static constexpr std::size_t frames_per_step = 800;
    rt::Sound half, hum;
    platform::OpenalOutput* loopback = nullptr;
};

TEST_F(Loopback, PlayingStateIsTheSameWithADevice)
{
    // The same script run without a device and through the loopback output gives the same answers on every step.
    auto script = [&] {
        std::vector<int> seen;
        std::vector<float> buffer(frames_per_step * 2);
        rt::Voice a = rt::play_sound(half);
        rt::Voice b = rt::play_sound(half, {.pitch = 2});
        rt::Voice c = rt::play_sound(hum, {.loop = true});
        for (int step = 0; step < 90; ++step) {
            if (step == 40) rt::set_loop(c, false);
            seen.push_back(rt::is_playing(a) + 2 * rt::is_playing(b) + 4 * rt::is_playing(c));
            rt::audio_step();
            if (loopback) loopback->render(buffer.data(), frames_per_step);
        }
        return seen;
    };
    std::vector<int> heard = script();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](int s) { return s & 1; }), 30);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](int s) { return s & 2; }), 15);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](int s) { return s & 4; }), 40 + 20)
        << "looped until step 40, then to its end";

    rt::set_audio_backend(nullptr);
    loopback = nullptr;
    EXPECT_EQ(script(), heard);
}

TEST_F(Loopback, RendersAudibleUnclippedSoundThatStops)
{
    rt::set_group_gain(rt::AudioGroup::effects, 1.25); // the loudest the options allow
    rt::play_sound(half);
    rt::play_sound(hum, {.pitch = 1.5});
    std::vector<float> mix = platform::render_steps(*loopback, 30);
    Levels l = levels(mix);
    EXPECT_GT(l.left, 0.1);
    EXPECT_GT(l.right, 0.1);
    EXPECT_LT(l.peak, 1.0) << "clipped";
    EXPECT_NEAR(l.left, l.right, 0.01 * l.left) << "a plain sound sits in the middle";

    rt::stop_all();
    std::vector<float> after = platform::render_steps(*loopback, 10);
    EXPECT_LT(levels(after, frames_per_step).peak, 1e-4) << "stopped voices fall silent";
}

TEST_F(Loopback, DistanceAndPanningAreHeard)
{
    rt::set_listener(0, 0);
    rt::SoundEmitter e = rt::create_emitter({.reference = 120, .maximum = 400});
    rt::play_sound_on(e, hum, {.loop = true});
    auto heard_at = [&](double x, double y) {
        rt::set_emitter_position(e, x, y);
        platform::render_steps(*loopback, 2); // let the new gain settle
        return levels(platform::render_steps(*loopback, 10));
    };
    Levels near = heard_at(0, 100);
    Levels half_way = heard_at(0, 260);
    Levels beyond = heard_at(0, 500);
    EXPECT_NEAR(half_way.left / near.left, 0.5, 0.03);
    EXPECT_LT(beyond.peak, 1e-4);

    // To the right: louder on the right, and even far over the left still hears it.
    Levels right = heard_at(100, 0);
    EXPECT_GT(right.right, 1.3 * right.left);
    Levels left = heard_at(-100, 0);
    EXPECT_NEAR(left.left, right.right, 0.02 * right.right);
    Levels far_right = heard_at(300, 0);
    EXPECT_GT(far_right.left, 0.3 * far_right.right) << "panned hard over";
}

TEST_F(Loopback, StreamedLoopsPlayOnPastTheirEnd)
{
    // A looped sound with a loop start inside it is streamed; after three times its length it still sounds.
    rt::Voice v = rt::play_sound(hum, {.loop = true});
    rt::set_loop_start(v, 0.5);
    std::vector<float> mix = platform::render_steps(*loopback, 180);
    Levels tail = levels(mix, 170 * frames_per_step);
    EXPECT_GT(tail.left, 0.1);
    EXPECT_TRUE(rt::is_playing(v));
    EXPECT_NEAR(rt::play_position(v), 0.5 + std::fmod(3.0 - 0.5, 0.5), 1e-6);

    // Seeking a stream and pausing it.
    rt::seek(v, 0.1);
    rt::pause(v);
    std::vector<float> paused = platform::render_steps(*loopback, 10);
    EXPECT_LT(levels(paused, 2 * frames_per_step).peak, 1e-4);
    rt::resume(v);
    EXPECT_GT(levels(platform::render_steps(*loopback, 10), frames_per_step).left, 0.1);
}

// The game's long sounds are not kept decoded: each is read from its file as it plays, to its end and no further,
// while a short one is played from memory.
TEST_F(Loopback, ALongSoundPlaysWholeFromItsFile)
{
    rt::load_audio(rt::find_data_dir());
    const rt::Sound bell = rt::Sound::find("snd_mansion_bell"), shot = rt::Sound::find("snd_shotgun_shot");
    ASSERT_TRUE(bell && shot);
    const auto& loaded = rt::audio_store::sounds()[static_cast<std::size_t>(bell.id())];
    EXPECT_FALSE(loaded.pcm) << "the long sound is kept decoded";
    EXPECT_TRUE(rt::audio_store::sounds()[static_cast<std::size_t>(shot.id())].pcm);

    const rt::Pcm source = rt::decode_ogg(loaded.file);
    const double seconds = rt::length(bell);
    ASSERT_GT(seconds, 2);
    const rt::Voice v = rt::play_sound(bell);
    const int steps = static_cast<int>(seconds * 60);
    const std::vector<float> mix = platform::render_steps(*loopback, steps - 6);
    // From half a second in, past the stream's first fill, to near the end: heard as loud as the file holds it.
    auto source_level = [&](double from, double to) {
        double sum = 0;
        const auto a = static_cast<std::size_t>(from * source.rate), b = static_cast<std::size_t>(to * source.rate);
        for (std::size_t i = a; i < b; ++i) sum += double(source.samples[i]) * source.samples[i];
        return std::sqrt(sum / double(b - a)) / 32768;
    };
    const double heard = levels(mix, 24000).left, held = source_level(0.5, (steps - 6) / 60.0);
    EXPECT_GT(heard, 0.3 * held) << "heard " << heard << " of " << held;
    EXPECT_LT(heard, 1.5 * held) << "heard " << heard << " of " << held;
    EXPECT_TRUE(rt::is_playing(v));
    platform::render_steps(*loopback, 20);
    EXPECT_FALSE(rt::is_playing(v));
    EXPECT_LT(levels(platform::render_steps(*loopback, 10)).peak, 1e-4) << "it goes on past its end";
}

} // namespace
