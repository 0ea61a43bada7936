// The loaded sounds and music, shared by the loader and the voices. Not for game code.
#pragma once
#include "runtime/audio/backend.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rt::audio_store {

/// A value that moves linearly to a target over a number of steps.
struct Ramp {
    double value = 1;
    double from = 1;
    double target = 1;
    double steps = 0; // length of the ramp in steps; 0 when not moving
    double done = 0;

    void set(double to, double seconds)
    {
        if (!(seconds > 0)) {
            value = from = target = to;
            steps = done = 0;
            return;
        }
        from = value;
        target = to;
        steps = seconds / audio_step_seconds;
        done = 0;
    }
    /// Returns whether it is still moving.
    bool advance()
    {
        if (steps <= 0) return false;
        done += 1;
        if (done >= steps - 1e-9) {
            value = target;
            steps = 0;
            return false;
        }
        value = from + (target - from) * done / steps;
        return true;
    }
};

/// What sounds and music have in common.
struct Asset {
    double length = 0;
    double loop_start = 0;
    double loop_end = 0;
    Ramp gain;
    double pitch = 1;
    AudioGroup group = AudioGroup::effects;
    int voices = 0; // voices of it playing now
    bool present = false;
};

struct SoundAsset : Asset {
    std::shared_ptr<const Pcm> pcm; // none for a long sound, which is decoded from its file as it plays
    std::filesystem::path file;
};

struct MusicAsset : Asset {
    std::filesystem::path file;
};

std::vector<SoundAsset>& sounds();
std::vector<MusicAsset>& music();
/// The asset of a kind (sound or music), or null when the id has none.
Asset* find(AssetKind kind, int id);
/// Gives every decoded sound a new serial.
std::uint64_t next_serial();

} // namespace rt::audio_store
