// A real fight rendered offline: the hunter shoots a target in the test room over arena music. The effects must
// stand clearly above the music, and nothing in the mix may clip.
#include "drive/harness.hpp"
#include "platform/audio_openal.hpp"
#include "runtime/audio/audio.hpp"

#include "core/globals.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

/// The RMS of each 50-ms window of an interleaved stereo mix.
std::vector<double> window_levels(const std::vector<float>& mix, int rate)
{
    const std::size_t window = static_cast<std::size_t>(rate / 20) * 2;
    std::vector<double> out;
    for (std::size_t at = 0; at + window <= mix.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i) sum += double(mix[i]) * mix[i];
        out.push_back(std::sqrt(sum / window));
    }
    return out;
}

} // namespace

TEST(FightMix, EffectsStandClearlyAboveTheMusicAndNothingClips)
{
    drive::Harness h;
    std::unique_ptr<platform::OpenalOutput> loopback;
    try {
        loopback = platform::OpenalOutput::open_loopback(48000);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no OpenAL loopback device: " << e.what();
    }
    platform::OpenalOutput* out = loopback.get();
    rt::set_audio_backend(std::move(loopback));

    h.run_line("hero hunter");
    h.room("room_test");
    h.steps(90); // the room's fade-in
    h.spawn("dummy_dmg_test", 200, 224);
    rt::Music arena = rt::Music::find("msc_action_general1");
    ASSERT_TRUE(arena);
    rt::play_music(arena, {.loop = true, .gain = g::music_volume});

    const int frames_per_step = out->rate() / 60;
    std::vector<float> music_only, fight, buffer(static_cast<std::size_t>(frames_per_step) * 2);
    auto run = [&](std::vector<float>& into) {
        h.steps(1);
        out->render(buffer.data(), frames_per_step);
        into.insert(into.end(), buffer.begin(), buffer.end());
    };
    for (int i = 0; i < 240; ++i) run(music_only);
    for (int shot = 0; shot < 12; ++shot) {
        h.hold("x");
        run(fight);
        h.release("x");
        for (int i = 0; i < 29; ++i) run(fight);
    }
    rt::set_audio_backend(nullptr);

    std::vector<double> music = window_levels(music_only, 48000), loud = window_levels(fight, 48000);
    std::sort(music.begin(), music.end());
    std::sort(loud.begin(), loud.end());
    const double music_level = music[music.size() / 2];       // the music's median window
    const double effect_level = loud[loud.size() * 95 / 100]; // the loudest moments of the fight
    EXPECT_GT(music_level, 1e-4) << "the music is heard";
    EXPECT_GT(decibels(effect_level) - decibels(music_level), 6) << "shots and hits stand above the music";
    float peak = 0;
    for (float s : music_only) peak = std::max(peak, std::abs(s));
    for (float s : fight) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 1.0f) << "nothing clips";
    RecordProperty("music_db", std::to_string(decibels(music_level)));
    RecordProperty("effects_db", std::to_string(decibels(effect_level)));
    RecordProperty("peak", std::to_string(peak));
}
