// The audio model with no sound device: step-time playing state, loops, priorities, falloff, ramps and loading.
#include "audio_fixture.hpp"
#include "runtime/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using audio_fixture::ScratchDir;
using audio_fixture::tone;
using audio_fixture::write_ogg;
using audio_fixture::write_text;

/// A sound of `seconds` made in code (exact length in frames).
rt::Sound make_sound(const char* name, double seconds, double loop_start = 0)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::llround(seconds * 44100)), 1000);
    return rt::define_sound(name, std::move(samples), 1, 44100, loop_start);
}

/// Steps until the voice stops, counting the steps on which it was still playing after the play call.
int steps_playing(rt::Voice v, int most = 1000)
{
    int n = 0;
    while (rt::is_playing(v) && n < most) {
        ++n;
        rt::audio_step();
    }
    return n;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::reset_audio();
        half = make_sound("snd_test_half", 0.5);
        second = make_sound("snd_test_second", 1.0, 0.25);
    }
    void TearDown() override { rt::reset_audio(); }
    rt::Sound half, second;
};

TEST_F(Audio, PlayingStateIsCountedInStepsAndScaledByPitch)
{
    struct Case {
        double voice_pitch, asset_pitch;
        int steps;
    };
    for (Case c : {Case{1, 1, 30}, Case{2, 1, 15}, Case{0.5, 1, 60}, Case{1, 2, 15}, Case{1.5, 2, 10}}) {
        rt::set_pitch(half, c.asset_pitch);
        rt::Voice v = rt::play_sound(half, {.pitch = c.voice_pitch});
        ASSERT_TRUE(v);
        EXPECT_EQ(steps_playing(v), c.steps) << "voice pitch " << c.voice_pitch << ", asset pitch " << c.asset_pitch;
        EXPECT_FALSE(rt::is_playing(half));
    }
    rt::set_pitch(half, 1);

    // A pitch change mid-way takes the rest at the new speed: 15 steps at 1 (0.25 s), then 0.25 s at 0.5 is 30.
    rt::Voice v = rt::play_sound(half);
    for (int i = 0; i < 15; ++i) rt::audio_step();
    rt::set_pitch(v, 0.5);
    EXPECT_EQ(steps_playing(v), 30);

    // Starting at an offset shortens it; pausing stops the clock but the voice still counts as playing.
    v = rt::play_sound(half, {.offset = 0.25});
    rt::pause(v);
    for (int i = 0; i < 100; ++i) rt::audio_step();
    EXPECT_TRUE(rt::is_playing(v));
    EXPECT_TRUE(rt::is_paused(v));
    rt::resume(v);
    EXPECT_EQ(steps_playing(v), 15);
    EXPECT_FALSE(rt::play_sound(half, {.offset = 0.5})) << "nothing left to play";
    EXPECT_EQ(steps_playing(rt::play_sound(half, {.pitch = std::nan("")})), 30) << "a broken pitch must still end";
}

TEST_F(Audio, LoopsBetweenLoopPointsUntilStopped)
{
    // The asset's loop start (0.25 s) applies to a looped voice: 60 steps reach the end and wrap to 0.25 s.
    rt::Voice v = rt::play_sound(second, {.loop = true});
    for (int i = 0; i < 60; ++i) rt::audio_step();
    EXPECT_NEAR(rt::play_position(v), 0.25, 1e-9);
    for (int i = 0; i < 45; ++i) rt::audio_step(); // 0.75 s more: at the end again
    EXPECT_NEAR(rt::play_position(v), 0.25, 1e-9);

    // A loop end of the voice's own: 0.25 to 0.5 s.
    rt::set_loop_end(v, 0.5);
    for (int i = 0; i < 1000; ++i) {
        rt::audio_step();
        ASSERT_GE(rt::play_position(v), 0.25 - 1e-9);
        ASSERT_LT(rt::play_position(v), 0.5);
    }
    // Unlooped, it plays on to the end of the asset, past its loop end.
    rt::set_loop(v, false);
    rt::seek(v, 0.9);
    EXPECT_EQ(steps_playing(v), 6);

    // An intro and a loop: played once from 0, then from the loop start set after playing.
    v = rt::play_sound(half, {.loop = true});
    rt::set_loop_start(v, 0.4);
    for (int i = 0; i < 33; ++i) rt::audio_step(); // 0.55 s: the end reached once, then 0.05 s into the loop
    EXPECT_NEAR(rt::play_position(v), 0.45, 1e-9);
    EXPECT_TRUE(rt::is_playing(half));
    rt::stop(half);
    EXPECT_FALSE(rt::is_playing(v));

    // Seeking: past the end of a voice that does not loop ends it; on a looped one it wraps.
    v = rt::play_sound(second);
    rt::seek(v, 0.8);
    EXPECT_EQ(steps_playing(v), 12);
    v = rt::play_sound(second);
    rt::seek(v, 5);
    EXPECT_FALSE(rt::is_playing(v));
}

TEST_F(Audio, TheLeastImportantVoiceMakesRoom)
{
    rt::set_voice_limit(3);
    rt::Voice low = rt::play_sound(second, {.priority = 10, .loop = true});
    rt::Voice mid = rt::play_sound(second, {.priority = 20, .loop = true});
    rt::Voice high = rt::play_sound(second, {.priority = 30, .loop = true});
    rt::Voice newer = rt::play_sound(half, {.priority = 15});
    EXPECT_FALSE(rt::is_playing(low)) << "dropped for a more important voice";
    EXPECT_TRUE(rt::is_playing(mid) && rt::is_playing(high) && rt::is_playing(newer));

    EXPECT_FALSE(rt::play_sound(half, {.priority = 5})) << "less important than everything playing: not played";
    EXPECT_EQ(rt::voice_count(), 3);

    // Among equals the oldest goes.
    rt::Voice equal = rt::play_sound(half, {.priority = 15});
    EXPECT_FALSE(rt::is_playing(newer));
    EXPECT_TRUE(rt::is_playing(equal));

    // A lower limit drops the least important at once.
    rt::set_voice_limit(1);
    EXPECT_TRUE(rt::is_playing(high));
    EXPECT_FALSE(rt::is_playing(mid) || rt::is_playing(equal));
}

TEST_F(Audio, StaleVoicesAndEmittersAreHarmless)
{
    rt::Voice v = rt::play_sound(half);
    rt::stop(v);
    rt::Voice w = rt::play_sound(half);
    EXPECT_NE(v, w) << "ids are never reused, even in the same slot";
    rt::set_gain(v, 0.1, 1);
    rt::set_pitch(v, 3);
    rt::seek(v, 0.1);
    rt::set_loop(v, true);
    rt::pause(v);
    rt::stop(v);
    EXPECT_FALSE(rt::is_playing(v));
    EXPECT_EQ(rt::gain(v), 0);
    EXPECT_EQ(rt::length(v), 0);
    EXPECT_TRUE(rt::is_playing(w));
    EXPECT_EQ(rt::gain(w), 1);
    EXPECT_FALSE(rt::is_paused(w));

    rt::SoundEmitter e = rt::create_emitter();
    rt::free_emitter(e);
    rt::SoundEmitter f = rt::create_emitter();
    EXPECT_NE(e, f);
    EXPECT_FALSE(rt::emitter_exists(e));
    rt::set_emitter_position(e, 1, 2);
    rt::free_emitter(e);
    EXPECT_FALSE(rt::play_sound_on(e, half));
    EXPECT_TRUE(rt::emitter_exists(f));
    EXPECT_FALSE(rt::play_sound(rt::Sound{}));
}

TEST_F(Audio, EmittersFallOffWithDistanceAndPanNarrowly)
{
    rt::set_listener(1000, 500);
    rt::SoundEmitter e = rt::create_emitter({.reference = 120, .maximum = 400, .factor = 1});
    rt::Voice v = rt::play_sound_on(e, second, {.loop = true});
    struct Case {
        double dx, dy, gain;
    };
    for (Case c :
         {Case{0, 0, 1}, Case{120, 0, 1}, Case{0, -260, 0.5}, Case{-330, 0, 0.25}, Case{400, 0, 0}, Case{900, 0, 0}}) {
        rt::set_emitter_position(e, 1000 + c.dx, 500 + c.dy);
        EXPECT_NEAR(rt::voice_mix(v).gain, c.gain, 1e-9) << "at " << c.dx << ", " << c.dy;
    }

    // A gentler factor leaves some sound beyond the largest distance; the emitter's gain scales it.
    rt::set_emitter_falloff(e, {.reference = 120, .maximum = 400, .factor = 0.5});
    rt::set_emitter_gain(e, 0.5);
    rt::set_emitter_position(e, 1900, 500);
    EXPECT_NEAR(rt::voice_mix(v).gain, 0.25, 1e-9);

    // Panning: a source just beside the listener is near the middle, far ones lean but never go hard over.
    rt::set_panning({.depth = 192, .spread = 0.6});
    auto pan_at = [&](double dx) {
        rt::set_emitter_position(e, 1000 + dx, 500);
        return rt::voice_mix(v).pan;
    };
    EXPECT_EQ(pan_at(0), 0);
    EXPECT_GT(pan_at(10), 0);
    EXPECT_LT(pan_at(10), 0.05);
    EXPECT_NEAR(pan_at(192), 0.6 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(pan_at(-192), -0.6 / std::sqrt(2.0), 1e-9);
    EXPECT_LT(pan_at(5000), 0.6);
    EXPECT_GT(pan_at(5000), 0.59);

    // A sound at a fixed point keeps its own falloff; a plain sound ignores the listener.
    rt::Voice at = rt::play_sound_at(half, 1000, 500 - 300, {.reference = 100, .maximum = 500});
    EXPECT_NEAR(rt::voice_mix(at).gain, 0.5, 1e-9);
    EXPECT_EQ(rt::voice_mix(at).pan, 0);
    rt::set_listener(-5000, 0);
    EXPECT_EQ(rt::voice_mix(rt::play_sound(half)).gain, 1);

    // Freeing the emitter stops what plays on it.
    rt::free_emitter(e);
    EXPECT_FALSE(rt::is_playing(v));
    EXPECT_TRUE(rt::is_playing(at));
}

TEST_F(Audio, GainsRampInStepTimeAndMultiply)
{
    rt::Voice v = rt::play_sound(second, {.loop = true, .gain = 1});
    rt::set_gain(v, 0, 1.0); // over 60 steps
    for (int i = 0; i < 30; ++i) rt::audio_step();
    EXPECT_NEAR(rt::gain(v), 0.5, 1e-9);
    rt::set_gain(v, 1, 0.25); // from 0.5 up over 15 steps
    for (int i = 0; i < 14; ++i) rt::audio_step();
    EXPECT_LT(rt::gain(v), 1);
    rt::audio_step();
    EXPECT_EQ(rt::gain(v), 1);

    // A fade of 1.5 s is over on step ceil(1.5 x 60) = 90 and not before.
    rt::set_gain(v, 0, 1.5);
    for (int i = 0; i < 89; ++i) rt::audio_step();
    EXPECT_GT(rt::gain(v), 0);
    rt::audio_step();
    EXPECT_EQ(rt::gain(v), 0);
    EXPECT_TRUE(rt::is_playing(v)) << "a silent voice still plays";

    // Voice x asset x group, each with its own ramp.
    rt::set_gain(v, 0.8);
    rt::set_gain(second, 0.5);
    rt::set_group_gain(rt::AudioGroup::effects, 1.25);
    EXPECT_NEAR(rt::voice_mix(v).gain, 0.8 * 0.5 * 1.25, 1e-9);
    rt::set_group_gain(rt::AudioGroup::effects, 0, 0.5);
    for (int i = 0; i < 15; ++i) rt::audio_step();
    EXPECT_NEAR(rt::group_gain(rt::AudioGroup::effects), 0.625, 1e-9);
    rt::set_gain(second, 1, 1.0);
    for (int i = 0; i < 30; ++i) rt::audio_step();
    EXPECT_NEAR(rt::gain(second), 0.75, 1e-9);
    EXPECT_NEAR(rt::voice_mix(v).gain, 0.8 * 0.75 * 0, 1e-9);
}

TEST_F(Audio, GroupsStopAndPauseTogether)
{
    rt::Sound voice_line = make_sound("snd_test_voice_line", 1.0);
    rt::set_sound_group(voice_line, rt::AudioGroup::voices);
    rt::Voice effect = rt::play_sound(second, {.loop = true});
    rt::Voice spoken = rt::play_sound(voice_line, {.loop = true});
    rt::set_group_gain(rt::AudioGroup::voices, 0.5);
    EXPECT_EQ(rt::voice_mix(effect).gain, 1);
    EXPECT_EQ(rt::voice_mix(spoken).gain, 0.5);

    rt::pause_all();
    double at = rt::play_position(effect);
    for (int i = 0; i < 10; ++i) rt::audio_step();
    EXPECT_EQ(rt::play_position(effect), at);
    EXPECT_TRUE(rt::voice_mix(spoken).paused);
    rt::resume_all();
    rt::audio_step();
    EXPECT_GT(rt::play_position(effect), at);

    rt::stop_group(rt::AudioGroup::effects);
    EXPECT_FALSE(rt::is_playing(effect));
    EXPECT_TRUE(rt::is_playing(spoken));
    rt::stop_all();
    EXPECT_EQ(rt::voice_count(), 0);
}

// ---- Loading ------------------------------------------------------------------------------------------------------

/// A data folder with two sounds and one piece of music.
struct DataDir {
    ScratchDir dir;
    DataDir()
    {
        write_ogg(dir.path / "sounds" / "snd_load_half.ogg", tone(0.5));
        write_ogg(dir.path / "sounds" / "snd_load_loop.ogg", tone(1.0, 220));
        write_text(
            dir.path / "sounds" / "loadtest.json",
            R"({"sounds": [{"name": "snd_load_half", "file": "snd_load_half.ogg", "length": 0.5, "loop_start": null},
                                  {"name": "snd_load_loop", "file": "snd_load_loop.ogg", "length": 1.0, "loop_start": 0.4}]})");
        write_ogg(dir.path / "music" / "msc_load_theme.ogg", tone(2.0, 330, 0.3, 44100, 2), 2);
        write_text(
            dir.path / "music" / "msc_load_theme.json",
            R"({"name": "msc_load_theme", "file": "msc_load_theme.ogg", "length": 2.0, "loop_start": 0.5, "loop_end": 1.5})");
    }
};

TEST(AudioLoad, LoadsSoundsAndMusicThatPlayInStepTime)
{
    DataDir data;
    rt::load_audio(data.dir.path);
    rt::Sound half = rt::Sound::find("snd_load_half");
    rt::Sound loop = rt::Sound::find("snd_load_loop");
    rt::Music theme = rt::Music::find("msc_load_theme");
    ASSERT_TRUE(half && loop && theme);
    EXPECT_NEAR(rt::length(half), 0.5, 1e-6);
    EXPECT_NEAR(rt::length(theme), 2.0, 1e-6);

    EXPECT_EQ(steps_playing(rt::play_sound(half)), 30);
    rt::Voice v = rt::play_sound(loop, {.loop = true});
    for (int i = 0; i < 66; ++i) rt::audio_step();
    EXPECT_NEAR(rt::play_position(v), 0.4 + 0.1, 1e-6) << "the loop start from the index";

    // Music loops between its own points, in the music group.
    rt::Voice m = rt::play_music(theme, {.priority = 80, .loop = true});
    for (int i = 0; i < 120; ++i) rt::audio_step(); // 2 s: 1.5 reached at 90 steps, 0.5 s into the loop
    EXPECT_NEAR(rt::play_position(m), 0.5 + 0.5, 1e-6);
    rt::stop_group(rt::AudioGroup::effects);
    EXPECT_TRUE(rt::is_playing(theme));
    rt::unload_audio();
    EXPECT_FALSE(rt::is_playing(m));
    EXPECT_FALSE(rt::Sound::find("snd_load_half"));
}

TEST(AudioLoad, ReportsMissingAndDamagedFilesByNameAndKeepsWhatWasLoaded)
{
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* file;   // the file the message must name
        const char* reason; // and a piece of its reason
    };
    auto half_ogg = [](const std::filesystem::path& d) { return d / "sounds" / "snd_load_half.ogg"; };
    std::vector<Case> cases = {
        {"missing ogg", [&](auto& d) { std::filesystem::remove(half_ogg(d)); }, "snd_load_half.ogg", "missing"},
        {"not ogg", [&](auto& d) { write_text(half_ogg(d), std::string(5000, 'x')); }, "snd_load_half.ogg",
         "not Ogg Vorbis"},
        {"cut short",
         [&](auto& d) {
             auto p = half_ogg(d);
             write_ogg(p, audio_fixture::noise(2.0));
             write_text(d / "sounds" / "loadtest.json",
                        R"({"sounds": [{"name": "snd_load_half", "file": "snd_load_half.ogg", "length": 2.0}]})");
             std::filesystem::resize_file(p, std::filesystem::file_size(p) * 6 / 10);
         },
         "snd_load_half.ogg", "but its index says 2.000 s"},
        {"shorter than its index", [&](auto& d) { write_ogg(half_ogg(d), tone(0.3)); }, "snd_load_half.ogg",
         "lasts 0.300 s but its index says 0.500 s"},
        {"bad json", [](auto& d) { write_text(d / "sounds" / "loadtest.json", "{\"sounds\": [}"); }, "loadtest.json",
         "not valid JSON"},
        {"no length",
         [](auto& d) {
             write_text(d / "sounds" / "loadtest.json",
                        R"({"sounds": [{"name": "snd_load_half", "file": "snd_load_half.ogg"}]})");
         },
         "loadtest.json", "\"length\""},
        {"outside the folder",
         [](auto& d) {
             write_text(
                 d / "sounds" / "loadtest.json",
                 R"({"sounds": [{"name": "snd_load_half", "file": "../music/msc_load_theme.ogg", "length": 2}]})");
         },
         "loadtest.json", "file name beside the index"},
        {"twice",
         [](auto& d) {
             write_text(d / "sounds" / "more.json",
                        R"({"sounds": [{"name": "snd_load_half", "file": "snd_load_half.ogg", "length": 0.5}]})");
         },
         "more.json", "snd_load_half is already defined in"},
        {"loop start outside",
         [](auto& d) {
             write_text(
                 d / "music" / "msc_load_theme.json",
                 R"({"name": "msc_load_theme", "file": "msc_load_theme.ogg", "length": 2.0, "loop_start": 2.5, "loop_end": null})");
         },
         "msc_load_theme.json", "loop start"},
        {"missing music", [](auto& d) { std::filesystem::remove(d / "music" / "msc_load_theme.ogg"); },
         "msc_load_theme.ogg", "missing"},
    };

    DataDir good;
    rt::load_audio(good.dir.path);
    for (const Case& c : cases) {
        DataDir data;
        c.spoil(data.dir.path);
        try {
            rt::load_audio(data.dir.path);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
        EXPECT_TRUE(rt::Sound::find("snd_load_half")) << c.what << ": a failed load keeps the sounds it had";
    }
    EXPECT_THROW(rt::load_audio(good.dir.path / "nowhere"), std::runtime_error);
    rt::unload_audio();
}

} // namespace
