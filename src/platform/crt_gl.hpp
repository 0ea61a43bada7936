// The screen filter on the graphics card: an OpenGL 3.3 core context of the window's own, a small program
// that blurs the picture for the glow at its own size, and one that shades every output pixel of the tube.
#pragma once
#include "platform/window.hpp"
#include "runtime/gfx/crt.hpp"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

class GlCrt {
public:
    /// Null, with the cause in `error`, when the window offers no OpenGL 3.3 or the program does not build.
    static std::unique_ptr<GlCrt> open(SDL_Window* window, bool vsync, std::string& error);
    ~GlCrt();
    GlCrt(const GlCrt&) = delete;
    GlCrt& operator=(const GlCrt&) = delete;

    /// Shows a 384 x 216 picture of 0xAARRGGBB pixels through the filter, filling the window.
    void show(const std::uint32_t* argb, const rt::CrtSettings& settings);
    void set_vsync(bool on);
    /// Waits until the card has drawn everything asked of it (for measuring).
    void finish();

    struct Gl;

private:
    GlCrt() = default;
    bool build(std::string& error);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Gl> gl_;
    unsigned picture_ = 0, blur_[2] = {0, 0}, frames_[2] = {0, 0}, vao_ = 0;
    unsigned blur_program_ = 0, tube_program_ = 0;
};

} // namespace platform
