/*
 * Owns the desktop window and puts the game's 16-colour picture into it, enlarged and centred. A
 * picture passes through present, which stores it as both colours and indices, and then show,
 * which takes one of three ways: the OpenGL screen filter, the processor's screen filter, or a
 * plain scaled texture. The OpenGL filter and the SDL renderer replace each other on the window,
 * so switching the filter tears one down before the other is made. Changes to size, sync or full
 * screen set a flag that the frame loop collects through take_changed.
 */
#include "platform/window.hpp"
#include "platform/crt_cpu.hpp"
#include "platform/crt_gl.hpp"
#include "runtime/files/log.hpp"
#include "runtime/gfx/sprites.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <fmt/format.h>
#include <string_view>
#include <utility>

namespace platform {

Rect letterbox(Size output)
{
    // Whole-number scaling keeps the picture's pixels equal in size: an output 3.5 views wide and
    // 2.2 views high gives scale 2, and the rest becomes borders.
    int scale = std::min(output.width / view_width, output.height / view_height);
    Rect r;
    if (scale >= 1) {
        r.width = view_width * scale;
        // The output is smaller than the view, so the scale is a fraction. Multiplying crosswise
        // compares the two shapes without rounding; a narrower output fills its width, any other
        // its height, and the side never falls below one pixel.
        r.height = view_height * scale;
    } else if (output.width * view_height < output.height * view_width) {
        r.width = std::max(output.width, 1);
        r.height = std::max(output.width * view_height / view_width, 1);
    } else {
        r.height = std::max(output.height, 1);
        r.width = std::max(output.height * view_width / view_height, 1);
    }
    r.x = (output.width - r.width) / 2;
    r.y = (output.height - r.height) / 2;
    return r;
}

Rect letterbox_in(Size output, Size real, bool rows_from_bottom)
{
    if (real.width <= 0 || real.height <= 0) return letterbox(output);
    Rect r = letterbox(real);
    // Such a renderer anchors its rows at the bottom of the real window. With an output 1080 high
    // and a real window of 600, a y of 0 becomes 480, so the rows 480 to 1080 are the ones that
    // are seen.
    if (rows_from_bottom) r.y += output.height - real.height;
    return r;
}

namespace {
// The video system falls back to drawing nowhere when no display answers; a game nobody can see must say so
// and stop instead. Those drivers are used only when asked for by name.
bool start_video(std::string& error)
{
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        error = fmt::format("no display is available to open the window on ({}: {})", asked, SDL_GetError());
        return false;
    }
    std::string tried;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        // The hint is read when the video system starts, so it is set anew before each attempt.
        // The reasons of the failed drivers are gathered for the one message at the end.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        tried += fmt::format("{}{}: {}", tried.empty() ? "" : "; ", name, SDL_GetError());
    }
    error =
        fmt::format("no display is available to open the window on ({})", tried.empty() ? "no video driver" : tried);
    return false;
}
} // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error)
{
    if (!start_video(error)) return nullptr;
    // Made only once the video system runs, because the destructor gives that start back on every
    // later failure.
    std::unique_ptr<Window> w(new Window);
    w->zoom_ = std::clamp(settings.zoom, 1, 20);
    w->vsync_ = settings.vsync;
    // Nearest-pixel scaling, read when a texture is made, so it must be set before make_renderer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A renderer that draws on the processor hands its picture to the window as it is, not through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A plain window: the OpenGL library (tens of MiB and a pool of threads on a software driver) is loaded only
    // for the screen filter, which makes the window anew for it, or by a renderer that draws with it.
    w->window_ = SDL_CreateWindow("Mirkhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, view_width * w->zoom_,
                                  view_height * w->zoom_, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!w->window_) {
        error = fmt::format("the window cannot be opened ({})", SDL_GetError());
        return nullptr;
    }
    if (!w->make_renderer()) {
        error = fmt::format("nothing can draw into the window ({})", SDL_GetError());
        return nullptr;
    }
    // Opaque black, so that a redraw before the first present has a full picture to show.
    w->argb_.assign(static_cast<std::size_t>(view_width * view_height), 0xff000000u);
    w->indices_.assign(static_cast<std::size_t>(view_width * view_height), 0);
    if (settings.fullscreen) w->set_fullscreen(true);
    SDL_ShowWindow(w->window_);
    SDL_RaiseWindow(w->window_);
    // The runtime holds a bare pointer from here on; the destructor takes it back.
    rt::set_crt_screen(w.get());
    return w;
}

// Tries the graphics card first and drawing on the processor second. It overwrites renderer_ and
// texture_, so drop_renderer or the end of the OpenGL filter must come before a second call.
bool Window::make_renderer()
{
    Uint32 sync = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | sync);
    if (!renderer_) return false;
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, view_width, view_height);
    if (!texture_) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Matches "opengl" and also "opengles2"; both count rows from the bottom, which letterbox_in
    // needs to know.
    rows_from_bottom_ = info.name && std::string_view(info.name).starts_with("opengl");
    rt::log_line("drawing with {} on the {} video driver", info.name ? info.name : "?", SDL_GetCurrentVideoDriver());
    return true;
}

// Textures go before the renderer they belong to, since destroying it frees them too. The cleared
// fields make a second call harmless.
void Window::drop_renderer()
{
    if (crt_texture_) SDL_DestroyTexture(crt_texture_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    crt_texture_ = texture_ = nullptr;
    renderer_ = nullptr;
    crt_texture_size_ = {};
}

// With the filter already running this only changes its settings. Otherwise OpenGL is tried once,
// and after a refusal the processor does the work through a new renderer.
void Window::crt_on(const rt::CrtSettings& settings)
{
    crt_ = settings;
    if (!gl_ && !gl_refused_) {
        // The renderer is tied to the window, which make_gl_window may destroy, so it has to go
        // first.
        drop_renderer();
        std::string why;
        if (make_gl_window(why)) gl_ = GlCrt::open(window_, vsync_, why);
        if (gl_) {
            rt::log_line("the screen filter runs on the graphics card");
        } else {
            rt::log_line("the screen filter runs on the processor: {}", why);
            // Remembered so that later calls go straight to the processor instead of rebuilding
            // the window again.
            gl_refused_ = true;
            if (!make_renderer()) rt::log_line("nothing can draw into the window ({})", SDL_GetError());
        }
    }
    if (!gl_ && !cpu_) cpu_ = std::make_unique<CpuCrt>();
}

// SDL takes the OpenGL flag when a window is created, so a plain one is replaced at the same
// position. SDL_Window pointers taken earlier are invalid after that.
bool Window::make_gl_window(std::string& error)
{
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL) return true;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_Window* made = SDL_CreateWindow("Mirkhold", x, y, view_width * zoom_, view_height * zoom_,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    // The old window is still untouched here, so a failure leaves it usable for the processor's
    // filter.
    if (!made) {
        error = fmt::format("no window can take OpenGL ({})", SDL_GetError());
        return false;
    }
    // Read before the old window is destroyed, so the new one is shown only if that one was.
    const bool shown = SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN;
    SDL_DestroyWindow(window_);
    window_ = made;
    // The icon belongs to the window, so the next present has to set it again.
    icon_set_ = false;
    if (fullscreen_) set_fullscreen(true);
    if (shown) {
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
    }
    changed_ = true;
    return true;
}

void Window::crt_off()
{
    crt_.reset();
    cpu_.reset();
    if (crt_texture_) SDL_DestroyTexture(crt_texture_);
    crt_texture_ = nullptr;
    crt_texture_size_ = {};
    // Only the OpenGL filter had displaced the renderer; the processor's filter draws through it
    // and leaves it in place. The window keeps its OpenGL flag, so turning the filter on again
    // need not replace it.
    if (gl_) {
        gl_.reset();
        if (!make_renderer()) rt::log_line("nothing can draw into the window ({})", SDL_GetError());
    }
}

void Window::crt_refuse_gl()
{
    gl_refused_ = true;
    if (crt_) {
        // A copy, because crt_off clears crt_. With gl_refused_ already set, crt_on then skips
        // OpenGL and makes the processor's filter.
        auto settings = *crt_;
        crt_off();
        crt_on(settings);
    }
}

const char* Window::crt_mode() const { return !crt_ ? "off" : gl_ ? "graphics card" : "processor"; }

void Window::finish()
{
    if (gl_)
        gl_->finish();
    else if (renderer_) {
        // Reading one pixel back waits for the renderer to have drawn.
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
}

// Takes things down in the reverse order of their making: the runtime's pointer first, then
// whatever draws into the window, the window, and the video system last.
Window::~Window()
{
    rt::set_crt_screen(nullptr);
    gl_.reset();
    drop_renderer();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::set_zoom(int zoom)
{
    zoom_ = std::clamp(zoom, 1, 20);
    // In full screen the zoom is only remembered; set_fullscreen(false) applies it on the way
    // back.
    if (!fullscreen_) SDL_SetWindowSize(window_, view_width * zoom_, view_height * zoom_);
    changed_ = true;
}

void Window::set_fullscreen(bool on)
{
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        rt::log_line("full screen cannot be {}: {}", on ? "entered" : "left", SDL_GetError());
        return;
    }
    fullscreen_ = on;
    // A time other than 0 means the desktop's answer is still awaited; confirm_fullscreen checks
    // it with each picture.
    fullscreen_asked_at_ = on ? SDL_GetTicks64() : 0;
    if (!on) SDL_SetWindowSize(window_, view_width * zoom_, view_height * zoom_);
    changed_ = true;
}

// The video system takes full screen as granted the moment it is asked for and lays its drawing out for the
// display, but the desktop may refuse it: one without a window manager never answers, and the window keeps its
// size. The picture would then land offset and cut in the window as it really is; leaving full screen makes
// both agree on a window again.
void Window::confirm_fullscreen()
{
    if (fullscreen_asked_at_ == 0) return;
    const Size real = real_size(), taken = window_size();
    if (real.width == taken.width && real.height == taken.height) {
        fullscreen_asked_at_ = 0;
        return;
    }
    // The desktop may need a moment to resize the window, so a mismatch counts as a refusal only
    // after fullscreen_answer_ms.
    if (SDL_GetTicks64() - fullscreen_asked_at_ < fullscreen_answer_ms) return;
    rt::log_line("full screen was not granted (the window stays {}x{}): playing in a window", real.width, real.height);
    set_fullscreen(false);
}

Size Window::real_size() const
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // Asked of the X server itself: the video system's own figure is what it expects the window to become.
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call below.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        using Attributes = int (*)(Display*, ::Window, XWindowAttributes*);
        // Looked up once at run time, so the program needs no link to libX11. Without the function
        // the result is window_size(), and confirm_fullscreen then finds both sizes equal and
        // takes full screen as granted.
        static const auto attributes = [] {
            void* x11 = SDL_LoadObject("libX11.so.6");
            return x11 ? reinterpret_cast<Attributes>(SDL_LoadFunction(x11, "XGetWindowAttributes")) : nullptr;
        }();
        XWindowAttributes a{};
        if (attributes && attributes(info.info.x11.display, info.info.x11.window, &a)) return {a.width, a.height};
    }
#endif
    return window_size();
}

void Window::set_vsync(bool on)
{
    if (gl_)
        gl_->set_vsync(on);
    else if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0)
        rt::log_line("vertical sync cannot be changed: {}", SDL_GetError());
    // Kept for the next renderer or OpenGL filter, which is made with the same setting.
    vsync_ = on;
    changed_ = true;
}

void Window::centre()
{
    // SDL gives a negative index when it cannot tell the display; the first one is used then.
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

Size Window::display_size() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &mode) != 0) return {};
    return {mode.w, mode.h};
}

Size Window::window_size() const
{
    Size s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

// Reading clears the flag, so each change is reported once.
bool Window::take_changed() { return std::exchange(changed_, false); }

// The picture must hold view_width * view_height bytes, one colour index each.
void Window::present(const std::uint8_t* picture, const std::array<rt::Colour, 16>& colours)
{
    std::array<Uint32, 256> argb{};
    // All 256 entries are filled, so any byte is a valid index and those from 16 up come out
    // black. Red 0x12, green 0x34 and blue 0x56 pack to 0xff123456.
    argb.fill(0xff000000);
    for (int i = 0; i < 16; ++i)
        colours_[static_cast<std::size_t>(i)] = argb[static_cast<std::size_t>(i)] =
            0xff000000u | static_cast<Uint32>(rt::colour_red(colours[static_cast<std::size_t>(i)])) << 16 |
            static_cast<Uint32>(rt::colour_green(colours[static_cast<std::size_t>(i)])) << 8 |
            static_cast<Uint32>(rt::colour_blue(colours[static_cast<std::size_t>(i)]));
    const std::size_t n = argb_.size();
    for (std::size_t i = 0; i < n; ++i) argb_[i] = argb[picture[i]];
    // The processor's filter works from indices, the other two ways from argb_; keeping both lets
    // present_again redraw in any mode.
    indices_.assign(picture, picture + n);
    // Comes after the palette, because the icon is painted with colours_.
    if (!icon_set_) set_icon();
    show();
}

void Window::set_icon()
{
    // Set before the search, so a missing sprite is not looked for again with every picture.
    icon_set_ = true;
    const rt::SpriteData* icon = rt::sprite_data(rt::Sprite::find("spr_game_icon"));
    if (!icon || icon->frame_count == 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    const rt::Ink* ink = icon->frame(0);
    for (int y = 0; y < icon->height; ++y) {
        // The pitch is in bytes and may exceed the width, so each row's start is computed from it.
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < icon->width; ++x) {
            const rt::Ink i = ink[y * icon->width + x];
            // Inks from 16 up become fully transparent.
            row[x] = i < 16 ? colours_[i] : 0u;
        }
    }
    SDL_SetWindowIcon(window_, surface);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(surface);
}

void Window::present_again() { show(); }

void Window::show()
{
    // Goes first, because it may leave full screen and so change the sizes read below.
    confirm_fullscreen();
    if (crt_ && gl_) {
        gl_->show(argb_.data(), *crt_);
        return;
    }
    if (!renderer_) return;
    Size output;
    // Real pixels, which on a high-density display are more than the window's own units.
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (crt_ && cpu_ && output.width > 0 && output.height > 0) {
        // This texture is as large as the output, so it is made anew when the window's size
        // changes.
        if (!crt_texture_ || crt_texture_size_.width != output.width || crt_texture_size_.height != output.height) {
            if (crt_texture_) SDL_DestroyTexture(crt_texture_);
            crt_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             output.width, output.height);
            crt_texture_size_ = output;
        }
        void* pixels = nullptr;
        int pitch = 0;
        // If there is no texture or it cannot be locked, the plain picture below is drawn instead.
        if (crt_texture_ && SDL_LockTexture(crt_texture_, nullptr, &pixels, &pitch) == 0) {
            cpu_->draw(indices_.data(), colours_, *crt_, static_cast<std::uint32_t*>(pixels), output.width,
                       output.height, pitch);
            SDL_UnlockTexture(crt_texture_);
            SDL_RenderCopy(renderer_, crt_texture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            return;
        }
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < view_height; ++y)
            std::copy_n(argb_.data() + y * view_width, view_width,
                        reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) + y * pitch));
        SDL_UnlockTexture(texture_);
    }
    // Until full screen is seen granted, the window may still be its old size on the desktop.
    Size real = output;
    if (fullscreen_asked_at_) {
        const Size desk = real_size(), taken = window_size();
        if ((desk.width != taken.width || desk.height != taken.height) && taken.width > 0 && taken.height > 0)
            real = {desk.width * output.width / taken.width, desk.height * output.height / taken.height};
    }
    const bool same = real.width == output.width && real.height == output.height;
    Rect r = same ? letterbox(output) : letterbox_in(output, real, rows_from_bottom_);
    SDL_Rect target{r.x, r.y, r.width, r.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

} // namespace platform
