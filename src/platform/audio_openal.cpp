// The OpenAL Soft output. Distances and panning are worked out by the audio model: every source stands at unit
// distance from the listener, at the angle of its pan, with no distance model of OpenAL's own.
#include "platform/audio_openal.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int stream_buffers = 4;
constexpr int stream_frames = 4096;   // about 0.1 s a buffer: four of them outlast a stall of a few steps
constexpr int finish_cap_steps = 120; // a voice left to play out is cut after this many steps
constexpr float max_gain = 8;

ALenum format_of(int channels)
{
    return channels == 1 ? AL_FORMAT_MONO16 : channels == 2 ? AL_FORMAT_STEREO16 : AL_NONE;
}

// One OpenAL source and what it plays: either pcm_buffer or stream is set, not both. It holds bare
// handles and has no destructor, so it must go through recycle() before it is dropped.
struct Source {
    ALuint source = 0;
    ALuint pcm_buffer = 0; // the decoded sound it plays, or 0 for a stream
    std::uint64_t pcm_serial = 0;
    std::shared_ptr<rt::AudioStream> stream;
    // What the model last asked for. It lets pump() and seek() tell a wanted pause from a source
    // that merely ran out.
    bool paused = false;
    int finishing_steps = -1; // counts up once the model has let it go
};

} // namespace

// Owns the device, the context and all source and buffer names. A source in use sits in active
// under its voice, or in finishing once the model has let it go; otherwise it waits in
// idle_sources. Stream buffers travel between the sources' queues and idle_buffers, while
// pcm_buffers keeps one filled buffer per sound, shared by all sources that play it.
struct OpenalOutput::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback output, and so the mark by which render() knows one.
    LPALCRENDERSAMPLESSOFT render_samples = nullptr;
    std::unordered_map<std::uint64_t, Source> active;
    std::vector<Source> finishing;
    std::vector<ALuint> idle_sources;
    std::vector<ALuint> idle_buffers;
    std::unordered_map<std::uint64_t, ALuint> pcm_buffers; // by Pcm serial
    // One decoding space serves all streams, because alBufferData copies the samples out.
    std::vector<std::int16_t> scratch;

    void current()
    {
        // OpenAL calls act on the current context, and opening a second output makes its own
        // current. Methods here that touch sources or buffers therefore call this first.
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    ALuint new_source()
    {
        // A pooled source still has the fixed settings made below; the ones that vary are written
        // again for each voice.
        if (!idle_sources.empty()) {
            ALuint s = idle_sources.back();
            idle_sources.pop_back();
            return s;
        }
        // Clears any older error, so that the check below speaks of alGenSources alone.
        alGetError();
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) return 0; // out of sources: this voice goes unheard
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0);
        // The default ceiling is 1, which would flatten any louder mix.
        alSourcef(s, AL_MAX_GAIN, max_gain);
        return s;
    }

    ALuint new_buffer()
    {
        if (!idle_buffers.empty()) {
            ALuint b = idle_buffers.back();
            idle_buffers.pop_back();
            return b;
        }
        ALuint b = 0;
        alGenBuffers(1, &b);
        return b;
    }

    /// OpenAL Soft's stereo output puts its speakers at 30 degrees either side: a source there is already hard
    /// over, so the model's full pan is 30 degrees and its narrowed pans stay inside them.
    void apply(ALuint s, const rt::VoiceMix& mix)
    {
        // A pan of 0.5 gives 15 degrees, or a position of about (0.26, 0, -0.97): still at unit
        // distance, with negative z in front of the listener.
        double angle = std::clamp(mix.pan, -1.0, 1.0) * std::numbers::pi / 6;
        alSource3f(s, AL_POSITION, static_cast<float>(std::sin(angle)), 0, static_cast<float>(-std::cos(angle)));
        alSourcef(s, AL_GAIN, static_cast<float>(std::min<double>(mix.gain, max_gain)));
        alSourcef(s, AL_PITCH, static_cast<float>(mix.pitch));
    }

    /// Fills one buffer from the stream; false when the stream has nothing more.
    bool fill(Source& src, ALuint buffer)
    {
        rt::AudioStream& st = *src.stream;
        scratch.resize(static_cast<std::size_t>(stream_frames) * st.channels());
        // read() counts in frames, not samples: 4096 stereo frames make 16384 bytes. A short read
        // just makes a shorter buffer.
        long got = st.read(scratch.data(), stream_frames);
        if (got <= 0) return false;
        alBufferData(buffer, format_of(st.channels()), scratch.data(),
                     static_cast<ALsizei>(got * st.channels() * sizeof(std::int16_t)), st.rate());
        return true;
    }

    // Expects a source with nothing queued. A short stream fills fewer than four buffers, and the
    // one that got nothing goes back to the pool.
    void queue_stream(Source& src)
    {
        for (int i = 0; i < stream_buffers; ++i) {
            ALuint b = new_buffer();
            if (!fill(src, b)) {
                idle_buffers.push_back(b);
                break;
            }
            alSourceQueueBuffers(src.source, 1, &b);
        }
    }

    /// Returns the buffers a stream source holds to the pool.
    void unqueue_all(Source& src)
    {
        // Only played buffers can be unqueued, and stopping the source marks all of them as
        // played.
        alSourceStop(src.source);
        if (src.stream) {
            ALint queued = 0;
            alGetSourcei(src.source, AL_BUFFERS_QUEUED, &queued);
            for (ALint i = 0; i < queued; ++i) {
                ALuint b = 0;
                alSourceUnqueueBuffers(src.source, 1, &b);
                idle_buffers.push_back(b);
            }
        }
        // Detaching matters for decoded sounds too: a buffer still attached cannot be deleted, and
        // a source that keeps one cannot take a stream's queue next.
        alSourcei(src.source, AL_BUFFER, 0);
    }

    void recycle(Source& src)
    {
        if (!src.source) return;
        unqueue_all(src);
        idle_sources.push_back(src.source);
        // Blanking the record makes a second recycle() do nothing, so the source cannot enter the
        // pool twice.
        src = Source{};
    }

    /// Reads a stream on; false once it has played everything.
    bool pump(Source& src)
    {
        // Refills the buffers that have been played and queues them again. When the stream is at
        // its end they go to the pool instead, and the rest of the queue plays out; only an empty
        // queue counts as finished.
        ALint processed = 0;
        alGetSourcei(src.source, AL_BUFFERS_PROCESSED, &processed);
        for (ALint i = 0; i < processed; ++i) {
            ALuint b = 0;
            alSourceUnqueueBuffers(src.source, 1, &b);
            if (fill(src, b))
                alSourceQueueBuffers(src.source, 1, &b);
            else
                idle_buffers.push_back(b);
        }
        ALint queued = 0, state = 0;
        alGetSourcei(src.source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(src.source, AL_SOURCE_STATE, &state);
        if (queued == 0) return false;
        // A source that used up its queue has stopped, and queueing more does not start it again
        // by itself.
        if (state != AL_PLAYING && !src.paused) alSourcePlay(src.source); // it ran dry in a stall
        return true;
    }

    void start(std::uint64_t voice, Source src, const rt::VoiceMix& mix)
    {
        src.paused = mix.paused;
        // The mix goes on before playing starts, so the first samples already have their gain, pan
        // and pitch.
        apply(src.source, mix);
        if (!mix.paused) alSourcePlay(src.source);
        active[voice] = std::move(src);
    }

    ~Impl()
    {
        // Without a context there is nothing to free: make_context() has closed the device itself
        // in that case.
        if (!context) return;
        current();
        // Recycling gathers everything into the two pools. Sources are then deleted before
        // buffers, and the context is released before it is destroyed and the device closed, since
        // each step needs the one before it.
        for (auto& [id, src] : active) recycle(src);
        for (auto& src : finishing) recycle(src);
        if (!idle_sources.empty()) alDeleteSources(static_cast<ALsizei>(idle_sources.size()), idle_sources.data());
        for (auto& [serial, b] : pcm_buffers) idle_buffers.push_back(b);
        if (!idle_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(idle_buffers.size()), idle_buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

OpenalOutput::OpenalOutput(std::unique_ptr<Impl> impl, int rate) : impl_(std::move(impl)), rate_(rate) {}
// Defaulted here, where Impl is complete; the header only declares it, and unique_ptr could not
// delete it there.
OpenalOutput::~OpenalOutput() = default;

namespace {

// Takes over the device whatever happens: on success the Impl closes it later, on failure it is
// closed here, after the error has been read from it.
std::unique_ptr<OpenalOutput::Impl> make_context(ALCdevice* device, const ALCint* attributes, std::string& error)
{
    auto impl = std::make_unique<OpenalOutput::Impl>();
    impl->device = device;
    impl->context = alcCreateContext(device, attributes);
    if (!impl->context) {
        error = fmt::format("no context (ALC error {:#x})", alcGetError(device));
        alcCloseDevice(device);
        impl->device = nullptr;
        return nullptr;
    }
    alcMakeContextCurrent(impl->context);
    alDistanceModel(AL_NONE);
    return impl;
}

/// Opens the default device with the sound libraries' own complaints silenced: a machine without a device
/// gets one line of ours instead of a screenful of theirs.
ALCdevice* open_default_device_quietly()
{
    // Sends out what is already waiting, so that it is not lost in /dev/null.
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    // Redirects only when the real stderr was saved, as otherwise there would be no way back. The
    // change holds for the whole process while the device opens.
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    // Anything still buffered must go while stderr is turned away, or it would show up after the
    // restore.
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (null >= 0) close(null);
    return device;
}

} // namespace

// Either failure gives null, and the text from make_context() is dropped; open_loopback() throws
// instead.
std::unique_ptr<OpenalOutput> OpenalOutput::open_device()
{
    ALCdevice* device = open_default_device_quietly();
    if (!device) return nullptr;
    std::string error;
    auto impl = make_context(device, nullptr, error);
    if (!impl) return nullptr;
    ALCint rate = 0;
    // No rate was asked for, so the device is asked which one it chose.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<OpenalOutput>(new OpenalOutput(std::move(impl), rate));
}

std::unique_ptr<OpenalOutput> OpenalOutput::open_loopback(int rate)
{
    // Asked of no device in particular, because the extension is what opens the device.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("OpenAL has no loopback device (ALC_SOFT_loopback)");
    // Extension functions are fetched by name at run time, and all three must be found before a
    // device is opened.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !render) throw std::runtime_error("OpenAL's loopback functions are missing");
    ALCdevice* device = open(nullptr);
    if (!device) throw std::runtime_error("OpenAL cannot open a loopback device");
    // Until make_context() takes it over the device has no owner, so this way out closes it by
    // hand.
    if (!supported(device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        throw std::runtime_error(fmt::format("OpenAL cannot render stereo float samples at {} Hz", rate));
    }
    // Pairs of name and value, ended by 0. They ask for the same format that was just checked, and
    // render() relies on it for its stereo floats.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    std::string error;
    auto impl = make_context(device, attributes, error);
    if (!impl) throw std::runtime_error("OpenAL loopback: " + error);
    impl->render_samples = render;
    return std::unique_ptr<OpenalOutput>(new OpenalOutput(std::move(impl), rate));
}

void OpenalOutput::render(float* out, int frames)
{
    if (!impl_->render_samples) throw std::logic_error("render() needs a loopback output");
    impl_->current();
    // Writes frames * 2 floats, so `out` must have room for them.
    impl_->render_samples(impl_->device, out, frames);
}

void OpenalOutput::play_pcm(std::uint64_t voice, const std::shared_ptr<const rt::Pcm>& pcm, double offset, bool loop,
                            const rt::VoiceMix& mix)
{
    Impl& m = *impl_;
    m.current();
    ALenum format = format_of(pcm->channels);
    // Sounds that are neither mono nor stereo are passed over. The voice is then never entered in
    // active, and later calls for it do nothing.
    if (format == AL_NONE) return;
    // Samples are uploaded the first time a serial is played, and later voices share that buffer
    // until release_pcm(). It stays even if no source can be had below.
    auto [it, fresh] = m.pcm_buffers.try_emplace(pcm->serial, 0);
    if (fresh) {
        alGenBuffers(1, &it->second);
        alBufferData(it->second, format, pcm->samples.data(),
                     static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t)), pcm->rate);
    }
    Source src;
    src.source = m.new_source();
    if (!src.source) return;
    src.pcm_buffer = it->second;
    src.pcm_serial = pcm->serial;
    alSourcei(src.source, AL_BUFFER, static_cast<ALint>(src.pcm_buffer));
    alSourcei(src.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(src.source, AL_SEC_OFFSET, static_cast<float>(offset));
    m.start(voice, std::move(src), mix);
}

void OpenalOutput::play_stream(std::uint64_t voice, std::shared_ptr<rt::AudioStream> stream, const rt::VoiceMix& mix)
{
    Impl& m = *impl_;
    m.current();
    if (format_of(stream->channels()) == AL_NONE) return;
    Source src;
    src.source = m.new_source();
    if (!src.source) return;
    src.stream = std::move(stream);
    // A pooled source may still be looping from play_pcm(), and a looping source never gives up
    // its buffers as played, so pump() could not refill it.
    alSourcei(src.source, AL_LOOPING, AL_FALSE);
    // The queue is filled before the start, so the source has something to play at once.
    m.queue_stream(src);
    m.start(voice, std::move(src), mix);
}

void OpenalOutput::set_mix(std::uint64_t voice, const rt::VoiceMix& mix)
{
    Impl& m = *impl_;
    auto it = m.active.find(voice);
    // A voice may be unknown because it got no source, was stopped or was handed to finish(); the
    // calls below pass over it in the same way.
    if (it == m.active.end()) return;
    m.current();
    Source& src = it->second;
    m.apply(src.source, mix);
    // Acts only on a change, because alSourcePlay on a source already playing would start it over.
    if (mix.paused != src.paused) {
        src.paused = mix.paused;
        ALint state = 0;
        alGetSourcei(src.source, AL_SOURCE_STATE, &state);
        if (mix.paused)
            alSourcePause(src.source);
        else if (state == AL_PAUSED || state == AL_INITIAL)
            alSourcePlay(src.source); // one that ran out meanwhile is not started again from its beginning
    }
}

void OpenalOutput::seek(std::uint64_t voice, double seconds)
{
    Impl& m = *impl_;
    auto it = m.active.find(voice);
    if (it == m.active.end()) return;
    m.current();
    Source& src = it->second;
    if (!src.stream) {
        // The state is read before the move, to know whether the source had stopped by then.
        ALint state = 0;
        alGetSourcei(src.source, AL_SOURCE_STATE, &state);
        alSourcef(src.source, AL_SEC_OFFSET, static_cast<float>(seconds));
        if (state == AL_STOPPED && !src.paused) alSourcePlay(src.source); // it had run out before the steps did
        return;
    }
    // The queued buffers hold sound from the old place, so they are thrown out before the stream
    // moves and fills them anew.
    m.unqueue_all(src);
    src.stream->seek(seconds);
    m.queue_stream(src);
    if (!src.paused) alSourcePlay(src.source);
}

void OpenalOutput::stop(std::uint64_t voice)
{
    Impl& m = *impl_;
    auto it = m.active.find(voice);
    if (it == m.active.end()) return;
    m.current();
    // Recycled before the erase, which would otherwise lose the source's name.
    m.recycle(it->second);
    m.active.erase(it);
}

void OpenalOutput::finish(std::uint64_t voice)
{
    Impl& m = *impl_;
    auto it = m.active.find(voice);
    if (it == m.active.end()) return;
    // The source plays on with its last mix, out of reach of set_mix() and stop(); update() counts
    // its steps from here and recycles it.
    it->second.finishing_steps = 0;
    m.finishing.push_back(std::move(it->second));
    m.active.erase(it);
}

void OpenalOutput::update()
{
    Impl& m = *impl_;
    m.current();
    for (auto& [id, src] : m.active)
        if (src.stream) m.pump(src);
    std::erase_if(m.finishing, [&m](Source& src) {
        // Pumped before the state is read, since pump() may restart a stream that ran dry and
        // would otherwise look finished.
        bool more = src.stream ? m.pump(src) : true;
        ALint state = 0;
        alGetSourcei(src.source, AL_SOURCE_STATE, &state);
        // A source that is not playing, even a paused one, is recycled at once. One that plays on,
        // such as a loop, is cut at the 120th update, two seconds at 60 steps a second.
        if (more && state == AL_PLAYING && ++src.finishing_steps < finish_cap_steps) return false;
        m.recycle(src);
        return true;
    });
}

void OpenalOutput::release_pcm(std::uint64_t serial)
{
    Impl& m = *impl_;
    auto it = m.pcm_buffers.find(serial);
    if (it == m.pcm_buffers.end()) return;
    m.current();
    // Every source that holds the buffer must let go of it before it can be deleted, so voices
    // still playing the sound are cut off, the finishing ones included.
    for (auto a = m.active.begin(); a != m.active.end();) {
        if (a->second.pcm_serial == serial) {
            m.recycle(a->second);
            a = m.active.erase(a);
        } else {
            ++a;
        }
    }
    std::erase_if(m.finishing, [&](Source& src) {
        if (src.pcm_serial != serial) return false;
        m.recycle(src);
        return true;
    });
    alDeleteBuffers(1, &it->second);
    m.pcm_buffers.erase(it);
}

bool start_audio_output()
{
    auto output = OpenalOutput::open_device();
    if (!output) {
        fmt::print(stderr, "audio: no sound device could be opened; the game runs on silently\n");
        rt::set_audio_backend(nullptr);
        return false;
    }
    // The output now belongs to the runtime, which calls it through the backend interface.
    rt::set_audio_backend(std::move(output));
    return true;
}

std::vector<float> render_steps(OpenalOutput& loopback, int steps)
{
    // At 48000 Hz a step is 800 frames, or 1600 floats. A rate that 60 does not divide is rounded
    // down.
    int frames = loopback.rate() / 60;
    // A negative count of steps gives an empty result.
    std::vector<float> out(static_cast<std::size_t>(std::max(0, steps)) * frames * 2);
    for (int i = 0; i < steps; ++i) {
        // The model steps first, so that each stretch of sound already has that step's changes in
        // it.
        rt::audio_step();
        loopback.render(out.data() + static_cast<std::size_t>(i) * frames * 2, frames);
    }
    return out;
}

} // namespace platform
