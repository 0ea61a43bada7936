// Streams of samples, from memory or decoded from Ogg Vorbis as they are read, and whole-file decoding.
#include "runtime/audio/backend.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace rt {

// Fills `out` in pieces that each stop at the loop end or the end of the data, seeking back to the
// loop start between them. With a loop over frames 100 to 300, a position of 250 and 100 frames
// asked for, it reads 50 frames, goes back to 100 and reads 50 more.
long AudioStream::read(std::int16_t* out, long frames)
{
    long filled = 0;
    int idle = 0; // reads that gave nothing in a row: an empty loop must not spin
    while (filled < frames && idle < 2) {
        bool looping = loop_ && loop_end_ > loop_start_;
        long limit = looping ? loop_end_ : total_;
        if (at_ >= limit) {
            if (!looping) break;
            seek_frame(loop_start_);
            at_ = loop_start_;
            ++idle;
            continue;
        }
        // `filled` counts frames while `out` holds interleaved samples, hence the factor. The
        // smaller of the two counts keeps a read from crossing `limit`.
        long got = read_frames(out + filled * channels_, std::min(frames - filled, limit - at_));
        if (got <= 0) {
            total_ = at_; // the data ends sooner than its header said
            // The loop end has to come down with `total_`, or `at_` would stay below a limit that
            // the data can never reach.
            if (!looping || loop_end_ > total_) loop_end_ = total_;
            ++idle;
            continue;
        }
        idle = 0;
        at_ += got;
        filled += got;
    }
    return filled;
}

void AudioStream::seek(double seconds)
{
    // A time outside the asset lands on its first frame or just past its last. At 44100 frames a
    // second, 1.5 s is frame 66150.
    long frame = std::clamp(static_cast<long>(std::llround(seconds * rate_)), 0L, total_);
    seek_frame(frame);
    at_ = frame;
}

void AudioStream::set_loop(bool loop, double start_seconds, double end_seconds)
{
    // The position is left alone: if it now lies past the new loop end, the next `read` takes it
    // back to the loop start.
    loop_ = loop;
    loop_start_ = std::clamp(static_cast<long>(std::llround(start_seconds * rate_)), 0L, total_);
    loop_end_ = std::clamp(static_cast<long>(std::llround(end_seconds * rate_)), 0L, total_);
    if (loop_end_ <= loop_start_) loop_end_ = total_;
    // This comes after the end is settled, so a start at the very end gives a loop over
    // everything. With 1000 frames, a start of 1000 and an end of 400, the end becomes 1000 and
    // then the start 0.
    if (loop_start_ >= total_) loop_start_ = 0;
}

namespace {

class PcmStream final : public AudioStream {
public:
    // The base class is initialised before the member, so `pcm` is still set when its format is
    // read and is moved from only afterwards.
    explicit PcmStream(std::shared_ptr<const Pcm> pcm)
        : AudioStream(pcm->channels, pcm->rate, pcm->frames()), pcm_(std::move(pcm))
    {
    }

protected:
    long read_frames(std::int16_t* out, long frames) override
    {
        long n = std::clamp(pcm_->frames() - at_, 0L, frames);
        std::copy_n(pcm_->samples.data() + at_ * pcm_->channels, n * pcm_->channels, out);
        at_ += n;
        return n;
    }
    void seek_frame(long frame) override { at_ = frame; }

private:
    std::shared_ptr<const Pcm> pcm_;
    // Its own cursor, apart from the one `AudioStream::read` keeps. Both move by the count that
    // `read_frames` returns, and `seek_frame` sets this one.
    long at_ = 0;
};

// Callers put the text after the file's path and a colon, so each one reads as a clause about that
// file.
std::string vorbis_error(int code)
{
    switch (code) {
    case OV_EREAD: return "it cannot be read";
    case OV_ENOTVORBIS: return "it is not Ogg Vorbis";
    case OV_EVERSION: return "its Vorbis version is not supported";
    case OV_EBADHEADER: return "its Vorbis header is damaged";
    case OV_EFAULT: return "the decoder failed";
    case OV_HOLE: return "its audio data is interrupted (damaged pages)";
    case OV_EBADLINK: return "its audio data is damaged";
    case OV_EINVAL: return "its headers cannot be read";
    default: return fmt::format("decoder error {}", code);
    }
}

/// An open Vorbis file that closes itself.
struct VorbisFile {
    OggVorbis_File file{};
    explicit VorbisFile(const std::filesystem::path& path)
    {
        // With an error code the check does not throw: a path that cannot be examined is reported
        // as missing too.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            throw std::runtime_error(fmt::format("{}: missing", path.string()));
        int r = ov_fopen(path.string().c_str(), &file);
        if (r != 0) throw std::runtime_error(fmt::format("{}: {}", path.string(), vorbis_error(r)));
        long streams = ov_streams(&file);
        // Chained streams may differ in rate and channel count, but a stream's format is taken
        // once, when it is made.
        if (streams != 1) {
            // The destructor does not run when a constructor throws, so the open file has to be
            // cleared here.
            ov_clear(&file);
            throw std::runtime_error(fmt::format("{}: holds {} chained streams, not one", path.string(), streams));
        }
    }
    ~VorbisFile() { ov_clear(&file); }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int channels() { return ov_info(&file, -1)->channels; }
    int rate() { return static_cast<int>(ov_info(&file, -1)->rate); }
    long frames() { return static_cast<long>(ov_pcm_total(&file, -1)); }

    /// Decodes up to `frames` frames; negative: a decoder error.
    long decode(std::int16_t* out, long frames, int channels)
    {
        long done = 0;
        while (done < frames) {
            int section = 0;
            // The length is in bytes, two for each sample; the arguments after it ask for
            // little-endian, 16-bit, signed samples. One call may give less than was asked for,
            // hence the loop.
            long bytes = ov_read(&file, reinterpret_cast<char*>(out + done * channels),
                                 static_cast<int>((frames - done) * channels * 2), 0, 2, 1, &section);
            if (bytes == 0) break;
            if (bytes < 0) return bytes;
            done += bytes / (2 * channels);
        }
        return done;
    }
};

class OggStream final : public AudioStream {
public:
    explicit OggStream(std::unique_ptr<VorbisFile> vf)
        : AudioStream(vf->channels(), vf->rate(), vf->frames()), vf_(std::move(vf))
    {
    }

protected:
    long read_frames(std::int16_t* out, long frames) override
    {
        // The tries are bounded so that a file giving nothing but errors cannot hold up the
        // caller. The 0 after them makes `read` take the current position as the end of the data.
        for (int tries = 0; tries < 4; ++tries) {
            long got = vf_->decode(out, frames, channels());
            if (got >= 0) return got; // a damaged page (a hole) is skipped: the music goes on after it
        }
        return 0;
    }
    void seek_frame(long frame) override { ov_pcm_seek(&vf_->file, frame); }

private:
    std::unique_ptr<VorbisFile> vf_;
};

} // namespace

std::shared_ptr<AudioStream> pcm_stream(std::shared_ptr<const Pcm> pcm)
{
    return std::make_shared<PcmStream>(std::move(pcm));
}

std::shared_ptr<AudioStream> ogg_stream(const std::filesystem::path& file)
{
    return std::make_shared<OggStream>(std::make_unique<VorbisFile>(file));
}

// Stricter than `OggStream`: a decoder error or a file that ends early fails the whole load
// instead of being played around.
Pcm decode_ogg(const std::filesystem::path& file)
{
    VorbisFile vf(file);
    Pcm pcm;
    pcm.channels = vf.channels();
    pcm.rate = vf.rate();
    long frames = vf.frames();
    // This also catches a negative total, which is an error code and would turn into a huge size
    // in the `resize` below.
    if (frames <= 0) throw std::runtime_error(fmt::format("{}: holds no audio (is it cut short?)", file.string()));
    pcm.samples.resize(static_cast<std::size_t>(frames) * pcm.channels);
    long got = vf.decode(pcm.samples.data(), frames, pcm.channels);
    // Errors are negative, so they must be tested before the comparison with `frames`, which would
    // report them as a short file.
    if (got < 0) throw std::runtime_error(fmt::format("{}: {}", file.string(), vorbis_error(static_cast<int>(got))));
    if (got < frames)
        throw std::runtime_error(fmt::format("{}: ends after {:.3f} s of the {:.3f} s its header gives", file.string(),
                                             double(got) / pcm.rate, double(frames) / pcm.rate));
    return pcm;
}

} // namespace rt
