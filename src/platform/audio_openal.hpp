// Sound output through OpenAL Soft: a real device for play, a loopback device that renders offline for tests.
#pragma once
#include "runtime/audio/backend.hpp"

#include <memory>
#include <vector>

namespace platform {

class OpenalOutput final : public rt::AudioBackend {
public:
    /// The default sound device, or null when there is none.
    static std::unique_ptr<OpenalOutput> open_device();
    /// A device that mixes only when asked, into stereo float samples at `rate`. Throws std::runtime_error when
    /// OpenAL cannot make one.
    static std::unique_ptr<OpenalOutput> open_loopback(int rate = 48000);
    ~OpenalOutput() override;

    int rate() const { return rate_; }
    /// Loopback only: mixes `frames` frames of interleaved stereo into `out`.
    void render(float* out, int frames);

    bool renders() const override { return true; }
    void play_pcm(std::uint64_t voice, const std::shared_ptr<const rt::Pcm>& pcm, double offset, bool loop,
                  const rt::VoiceMix& mix) override;
    void play_stream(std::uint64_t voice, std::shared_ptr<rt::AudioStream> stream, const rt::VoiceMix& mix) override;
    void set_mix(std::uint64_t voice, const rt::VoiceMix& mix) override;
    void seek(std::uint64_t voice, double seconds) override;
    void stop(std::uint64_t voice) override;
    void finish(std::uint64_t voice) override;
    void update() override;
    void release_pcm(std::uint64_t serial) override;

    struct Impl;

private:
    explicit OpenalOutput(std::unique_ptr<Impl> impl, int rate);
    std::unique_ptr<Impl> impl_;
    int rate_;
};

/// Opens the sound device for the game. Without one the game runs on silently, and one line says so.
bool start_audio_output();

/// Runs `steps` world steps of audio (rt::audio_step) through a loopback output that is the present output, and
/// returns what it mixed: interleaved stereo, rate / 60 frames a step.
std::vector<float> render_steps(OpenalOutput& loopback, int steps);

} // namespace platform
