// What the audio model drives: an output that plays voices from decoded samples or from a stream. The model
// decides what plays, how loud and for how long; an output only makes it heard, and knows nothing of the game.
#pragma once
#include "runtime/audio/audio.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

/// A decoded sound: 16-bit interleaved samples. `serial` tells outputs which copy they have uploaded.
struct Pcm {
    int channels = 1;
    int rate = 44100;
    std::vector<std::int16_t> samples;
    std::uint64_t serial = 0;
    long frames() const { return static_cast<long>(samples.size()) / channels; }
};

/// Samples read in order from a source, looping between two frames when told to.
class AudioStream {
public:
    AudioStream(int channels, int rate, long frames) : channels_(channels), rate_(rate), total_(frames) {}
    virtual ~AudioStream() = default;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    long frames() const { return total_; }
    /// Fills up to `frames` interleaved frames and returns how many it wrote: fewer only at the end of a
    /// stream that does not loop.
    long read(std::int16_t* out, long frames);
    void seek(double seconds);
    void set_loop(bool loop, double start_seconds, double end_seconds);

protected:
    /// Decodes on from the present frame; 0 at the end of the data.
    virtual long read_frames(std::int16_t* out, long frames) = 0;
    virtual void seek_frame(long frame) = 0;

private:
    int channels_;
    int rate_;
    long total_;
    long at_ = 0;
    bool loop_ = false;
    long loop_start_ = 0;
    long loop_end_ = 0;
};

/// Reads a decoded sound from memory.
std::shared_ptr<AudioStream> pcm_stream(std::shared_ptr<const Pcm> pcm);
/// Decodes an Ogg Vorbis file as it is read. Throws std::runtime_error when the file cannot be opened.
std::shared_ptr<AudioStream> ogg_stream(const std::filesystem::path& file);
/// Decodes a whole Ogg Vorbis file. Throws std::runtime_error naming the file and what is wrong with it.
Pcm decode_ogg(const std::filesystem::path& file);

/// An output. Voices are named by their model id; the model calls play once per voice and then stop or finish.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// False for an output that hears nothing: the model then opens no streams for it.
    virtual bool renders() const = 0;
    /// Plays decoded samples from `offset` seconds, looping the whole sound when `loop` is set.
    virtual void play_pcm(std::uint64_t voice, const std::shared_ptr<const Pcm>& pcm, double offset, bool loop,
                          const VoiceMix& mix) = 0;
    /// Plays a stream from where it stands; the output reads it on in update().
    virtual void play_stream(std::uint64_t voice, std::shared_ptr<AudioStream> stream, const VoiceMix& mix) = 0;
    virtual void set_mix(std::uint64_t voice, const VoiceMix& mix) = 0;
    virtual void seek(std::uint64_t voice, double seconds) = 0;
    /// Cuts the voice off now.
    virtual void stop(std::uint64_t voice) = 0;
    /// The voice has reached its end in step time: the output may let what it still holds play out.
    virtual void finish(std::uint64_t voice) = 0;
    /// Once per step, after the mixes: refill streams, recycle what has ended.
    virtual void update() = 0;
    /// The decoded sound goes away; drop any copy of it.
    virtual void release_pcm(std::uint64_t serial) = 0;
};

} // namespace rt
