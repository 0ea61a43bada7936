// The screen filter on the processor, for machines without OpenGL 3.3: the same tube as the graphics card's,
// simplified where it would cost most (the picture is read nearest, without the beams' deconvergence).
#pragma once
#include "runtime/gfx/crt.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

class CpuCrt {
public:
    /// Draws a 384 x 216 picture of palette indices through the filter into `out` (width x height, 0xAARRGGBB,
    /// `pitch` bytes a row).
    void draw(const std::uint8_t* picture, const std::array<std::uint32_t, 16>& colours, const rt::CrtSettings& s,
              std::uint32_t* out, int width, int height, int pitch);

private:
    void prepare(const rt::CrtSettings& s, int width, int height);

    rt::CrtSettings made_for_;
    int width_ = 0, height_ = 0;
    // Per output pixel: the picture pixel of the nearer row (or -1 outside the glass), and the distance to it.
    std::vector<std::int32_t> source_;
    std::vector<std::uint8_t> distance_, rim_;
    std::vector<float> glow_; // the blurred picture, linear, 3 per pixel
};

} // namespace platform
