// Small audio files made by the tests themselves: tones encoded as Ogg Vorbis, and a scratch folder for them.
#pragma once
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace audio_fixture {

/// A folder that removes itself.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir()
    {
        std::random_device rd;
        // Two random draws go into the name, so test programs running at the same time do not
        // share a folder.
        path = std::filesystem::temp_directory_path() / ("mk_audio_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir()
    {
        // With an error code remove_all reports a failure instead of throwing it; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

inline void write_text(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A sine tone, the same in every channel.
inline std::vector<float> tone(double seconds, double hz = 440, double amplitude = 0.5, int rate = 44100,
                               int channels = 1)
{
    // Rounded rather than cut, so a product just under a whole number does not lose a frame. Half
    // a second at 44100 gives 22050 frames, and two channels make that 44100 floats.
    auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
    return out;
}

/// White noise, mono: it fills many Ogg pages, so a file cut short loses some of its audio.
inline std::vector<float> noise(double seconds, double amplitude = 0.3, int rate = 44100)
{
    // The fixed seed gives the same samples on every call.
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> u(static_cast<float>(-amplitude), static_cast<float>(amplitude));
    std::vector<float> out(static_cast<std::size_t>(std::llround(seconds * rate)));
    for (float& x : out) x = u(gen);
    return out;
}

/// Encodes interleaved samples as an Ogg Vorbis file.
inline void write_ogg(const std::filesystem::path& file, const std::vector<float>& samples, int channels = 1,
                      int rate = 44100)
{
    std::filesystem::create_directories(file.parent_path());
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.2f) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number tells apart streams within one file; there is a single stream here, so any
    // number would do.
    ogg_stream_init(&os, 1234);
    ogg_page og;
    ogg_packet op;
    auto write_page = [&] {
        std::fwrite(og.header, 1, og.header_len, out);
        std::fwrite(og.body, 1, og.body_len, out);
    };

    // A Vorbis stream opens with these three packets in this order. The flush that follows closes
    // their last page, so the audio begins on a fresh one.
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &og)) write_page();

    const long frames = static_cast<long>(samples.size()) / channels;
    const long chunk = 1024;
    bool eos = false;
    for (long at = 0; !eos;) {
        // Falls to 0 once the samples run out: 2500 frames go in as 1024, 1024 and 452, then n is
        // 0. Empty input gets there on the first pass.
        long n = std::min(chunk, frames - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * channels + c];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        } else {
            // Writing 0 frames tells the encoder that the input has ended, so it hands out what it
            // still holds and marks the last packet.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One chunk may complete no block or several, hence a loop.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    write_page();
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // Ends the outer loop even if no page carried the end mark, after writing out what is
        // still waiting.
        if (n <= 0 && !eos) {
            while (ogg_stream_flush(&os, &og)) write_page();
            eos = true;
        }
    }
    // Taken down in the reverse of the set-up; vi goes last because the encoder state refers to
    // it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    std::fclose(out);
}

} // namespace audio_fixture
