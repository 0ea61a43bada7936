// The game's window: 384 x 216 times a whole-number zoom, or borderless full screen, showing the picture at the
// largest whole-number scale that fits, centred between black bars.
#pragma once
#include "runtime/colour.hpp"
#include "runtime/gfx/crt.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class GlCrt;
class CpuCrt;

constexpr int view_width = 384, view_height = 216;

struct Size {
    int width = 0, height = 0;
};
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowSettings {
    int zoom = 1;
    bool fullscreen = false;
    bool vsync = false;
};

/// Where a picture of the view's size lands in an output of `output` pixels: the largest whole-number scale
/// that fits (an output smaller than the view gets the view shrunk to fit), centred.
Rect letterbox(Size output);
/// Where the picture goes in the renderer's output when the window really is `real` on the desktop while the
/// video system takes it to be `output` (full screen asked for, not granted yet): laid out for the real window,
/// whose pixels are the output's top-left corner, or its bottom-left one for a renderer that counts rows from
/// the bottom (OpenGL).
Rect letterbox_in(Size output, Size real, bool rows_from_bottom);

/// With the screen filter on, the picture fills the window as a tube (see runtime/gfx/crt.hpp), drawn by an
/// OpenGL program of its own where the window offers OpenGL 3.3, or by the processor where it does not.
class Window : public rt::CrtScreen {
public:
    /// Starts the video system and opens the window; empty, with the cause in `error`, when there is no display.
    static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the window when it is not full screen: 384 * zoom by 216 * zoom (zoom 1 to 20).
    void set_zoom(int zoom);
    int zoom() const { return zoom_; }
    /// Full screen is always borderless, at the display's own resolution.
    void set_fullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void set_vsync(bool on);
    bool vsync() const { return vsync_; }
    void centre();
    /// The size of the display the window is on.
    Size display_size() const;
    Size window_size() const;
    /// Kept for the game's interface layer, which draws into the same picture; the picture itself is always
    /// scaled by whole numbers.
    void set_interface_scale(double x, double y) { interface_x_ = x, interface_y_ = y; }
    double interface_scale_x() const { return interface_x_; }
    double interface_scale_y() const { return interface_y_; }

    /// Shows a picture of 384 * 216 palette indices through the 16 colours (indices above 15 show black).
    void present(const std::uint8_t* picture, const std::array<rt::Colour, 16>& colours = rt::palette_colours);
    /// Shows the last picture again (a display frame that ran no step).
    void present_again();
    /// Set when the window's size, mode or sync changed since the last call.
    bool take_changed();

    SDL_Window* sdl_window() const { return window_; }

    void crt_on(const rt::CrtSettings& settings) override;
    void crt_off() override;
    /// Which way the filter is drawn now: "off", "graphics card" or "processor".
    const char* crt_mode() const;
    /// Never tries OpenGL again: the processor draws the filter (for comparing the two).
    void crt_refuse_gl();
    /// Waits until everything shown has been drawn (for measuring).
    void finish();

private:
    Window() = default;
    void show();
    /// Makes the window anew for OpenGL when it was not made for it (the library is loaded then).
    bool make_gl_window(std::string& error);
    /// Falls back to a window when full screen has not been granted a moment after it was asked for.
    void confirm_fullscreen();
    /// The window's size on the desktop, which may differ from what the video system takes it to be.
    Size real_size() const;
    bool make_renderer();
    void drop_renderer();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int zoom_ = 1;
    bool fullscreen_ = false, vsync_ = false, changed_ = false;
    bool rows_from_bottom_ = false; // the renderer draws with OpenGL
    // When full screen was last asked for and not yet seen granted (milliseconds of the video system's clock).
    std::uint64_t fullscreen_asked_at_ = 0;
    static constexpr std::uint64_t fullscreen_answer_ms = 1000;
    // The last picture, kept for the filter and for showing it again.
    std::vector<std::uint32_t> argb_;
    std::vector<std::uint8_t> indices_;
    std::array<std::uint32_t, 16> colours_{};
    bool icon_set_ = false;
    /// The game's icon on the window's frame and task bar, in the colours of the first picture.
    void set_icon();
    std::optional<rt::CrtSettings> crt_;
    std::unique_ptr<GlCrt> gl_;
    std::unique_ptr<CpuCrt> cpu_;
    SDL_Texture* crt_texture_ = nullptr; // the processor's tube, at the output's size
    Size crt_texture_size_;
    bool gl_refused_ = false;
    double interface_x_ = 1, interface_y_ = 1;
};

} // namespace platform
