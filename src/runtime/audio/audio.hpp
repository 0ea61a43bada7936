// The game's sound: effects and music, played by asset and by voice, in audio groups, at emitters heard by one
// listener. Whether a voice is playing decides game logic, so it is kept in step time: audio_step() moves every
// voice on by 1/60 s (times its pitch), and a sound of 0.5 s reports playing for exactly 30 steps, with a sound
// device, without one and in a test alike. The device only follows what the steps decide.
#pragma once
#include "runtime/asset.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

/// One playing sound or piece of music. Ids are never reused: a voice that ended, was stopped or was dropped for
/// a more important one reads as not playing, and every call on it does nothing.
struct Voice {
    std::uint64_t id = 0;
    /// True when a voice was given out, whether or not it still plays (ask is_playing for that).
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Voice, Voice) = default;
};

/// A point that sounds come from (a monster's mouth): voices played on it follow it. Owners free it.
struct SoundEmitter {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SoundEmitter, SoundEmitter) = default;
};

/// Audio groups: each has one gain that scales every voice in it. Sounds are effects unless moved.
enum class AudioGroup : std::uint8_t { effects, voices, interface, music, count };

/// Distance law of a positional voice, in pixels: full gain up to `reference`, then falling linearly by
/// `factor` to silence (factor 1) at `maximum`, and no lower beyond it.
struct Falloff {
    double reference = 120;
    double maximum = 400;
    double factor = 1;
};

struct PlayOptions {
    int priority = 0;  // when the voice limit is reached, the least important voice (oldest among equals) goes
    bool loop = false; // loops between the asset's loop start and loop end until stopped
    double gain = 1;
    double pitch = 1;  // also the speed: pitch 2 halves the time a sound plays
    double offset = 0; // seconds into the asset to start from
};

/// What the output is told for a voice this step.
struct VoiceMix {
    double gain = 0; // voice x asset x group x emitter gains x distance law
    double pitch = 1;
    double pan = 0; // -1 left to 1 right, already narrowed
    bool paused = false;
};

/// How positions become left and right. A listener in the plane of its sources would hear everything hard left
/// or hard right, so the pan is taken as if the listener stood `depth` px in front of the plane, and then scaled by
/// `spread`. Distances for the falloff stay the true ones in the plane.
struct Panning {
    double depth = 192;
    double spread = 0.75;
};

inline constexpr double audio_step_seconds = 1.0 / 60.0;

// ---- Assets -----------------------------------------------------------------------------------------------------

/// Loads every sound (<data>/sounds/*.json with their .ogg files, decoded whole) and every piece of music
/// (<data>/music/*.json, opened to check them and streamed when played). Replaces what was loaded before and stops
/// every voice. Throws std::runtime_error naming the file and the reason when something is missing or damaged.
void load_audio(const std::filesystem::path& data_dir);

/// A sound made in code from 16-bit interleaved samples (tools, tests, the benchmark). Returns its asset.
Sound define_sound(std::string_view name, std::vector<std::int16_t> samples, int channels, int rate,
                   double loop_start = 0);

/// Forgets every asset and voice, frees every emitter and puts groups, listener and limits back to their defaults.
void unload_audio();
/// Stops every voice and frees every emitter; groups, listener and limits back to their defaults; assets stay.
void reset_audio();

double length(Sound sound); // seconds at pitch 1; 0 when there is no such asset
double length(Music music);
void set_sound_group(Sound sound, AudioGroup group); // music is always in AudioGroup::music
AudioGroup sound_group(Sound sound);

// ---- The step ---------------------------------------------------------------------------------------------------

/// Moves every voice, ramp and emitter on by one step of 1/60 s and tells the output. The world calls it once per step.
void audio_step();

// ---- Playing ----------------------------------------------------------------------------------------------------

Voice play_sound(Sound sound, const PlayOptions& options = {});
/// Follows the emitter, with its falloff and gain; freeing the emitter stops the voice.
Voice play_sound_on(SoundEmitter emitter, Sound sound, const PlayOptions& options = {});
/// At a fixed point of the room.
Voice play_sound_at(Sound sound, double x, double y, const Falloff& falloff, const PlayOptions& options = {});
Voice play_music(Music music, const PlayOptions& options = {});

bool is_playing(Voice voice); // paused voices are still playing
/// How many sound emitters exist: what a long run watches for growth.
int sound_emitter_count();
bool is_playing(Sound sound); // any voice of the asset
bool is_playing(Music music);
void stop(Voice voice);
void stop(Sound sound); // every voice of the asset
void stop(Music music);
void stop_group(AudioGroup group);
void stop_all();

/// Gains move linearly to the target over `seconds` of step time (0: at once). An asset's gain scales all its voices.
void set_gain(Voice voice, double gain, double seconds = 0);
void set_gain(Sound sound, double gain, double seconds = 0);
void set_gain(Music music, double gain, double seconds = 0);
void set_group_gain(AudioGroup group, double gain, double seconds = 0);
double gain(Voice voice); // the ramp's present value; 0 for a voice that is not playing
double gain(Sound sound);
double gain(Music music);
double group_gain(AudioGroup group);

/// Pitches multiply (voice x asset); a change takes effect from the next step.
void set_pitch(Voice voice, double pitch);
void set_pitch(Sound sound, double pitch);
void set_pitch(Music music, double pitch);
double pitch(Voice voice);

double length(Voice voice);        // seconds at pitch 1
double play_position(Voice voice); // seconds into the asset
/// Moves the play position; past the end of a voice that does not loop, the voice ends.
void seek(Voice voice, double seconds);
void set_loop(Voice voice, bool loop);
/// Loop points of one voice in seconds; they start as the asset's. An end at or before the start means the end.
void set_loop_start(Voice voice, double seconds);
void set_loop_end(Voice voice, double seconds);

void pause(Voice voice);
void resume(Voice voice);
bool is_paused(Voice voice);
void pause_all();
void resume_all();

/// At most this many voices play at once (64 at first, 1 to 1024).
void set_voice_limit(int voices);
int voice_limit();
int voice_count();

// ---- Positions --------------------------------------------------------------------------------------------------

SoundEmitter create_emitter(const Falloff& falloff = {});
/// Stops the emitter's voices. Freeing a stale or empty handle does nothing.
void free_emitter(SoundEmitter emitter);
bool emitter_exists(SoundEmitter emitter);
void set_emitter_position(SoundEmitter emitter, double x, double y);
void set_emitter_falloff(SoundEmitter emitter, const Falloff& falloff);
void set_emitter_gain(SoundEmitter emitter, double gain);

void set_listener(double x, double y);
void set_panning(const Panning& panning);
VoiceMix voice_mix(Voice voice);

// ---- Output -----------------------------------------------------------------------------------------------------

class AudioBackend;
/// The output that hears the voices; none (the default) plays nothing and changes nothing else. Voices that are
/// playing carry on in the new output.
void set_audio_backend(std::unique_ptr<AudioBackend> backend);

} // namespace rt
