// Mirkhold: opens the window and the sound, loads the game's data and runs the world from the first room, one
// fixed step at a time, until the window is closed or the game is quit from its menu.
#include "core/display.hpp"
#include "platform/audio_openal.hpp"
#include "platform/platform.hpp"
#include "platform/system.hpp"
#include "runtime/data.hpp"
#include "runtime/files/files.hpp"
#include "runtime/files/log.hpp"
#include "runtime/gfx/crt.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/runtime.hpp"
#include "runtime/world.hpp"
#include "start/data_check.hpp"
#include "start/played_rooms.hpp"
#include "ui/desktop.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

/// The game's display, as the window shows it.
class WindowDisplay final : public core::Display {
public:
    explicit WindowDisplay(platform::Window& window) : window_(window) {}
    core::DisplaySize display_size() const override
    {
        const platform::Size s = window_.display_size();
        return {s.width, s.height};
    }
    void set_window_size(int width, int height) override
    {
        window_.set_zoom(std::max(1, std::min(width / platform::view_width, height / platform::view_height)));
    }
    void set_fullscreen(bool on) override { window_.set_fullscreen(on); }
    bool fullscreen() const override { return window_.fullscreen(); }
    void set_vsync(bool on) override { window_.set_vsync(on); }
    void centre() override { window_.centre(); }
    void set_interface_scale(double x, double y) override { window_.set_interface_scale(x, y); }

private:
    platform::Window& window_;
};

/// The player's language and the web browser, as the desktop offers them.
class SystemDesktop final : public ui::Desktop {
public:
    std::string system_language() const override { return platform::system_language(); }
    std::string system_region() const override { return platform::system_region(); }
    void open_link(const std::string& link) override
    {
        if (!platform::open_link(link)) rt::log_line("the link {} could not be opened", link);
    }
};

/// What stops the game: said in the log (and so on the terminal), and to a player who started it from the desktop
/// in a message box over its window, which holds the game until it is closed.
void tell_stop(platform::Window& window, const std::string& line)
{
    rt::log_line("{}", line);
    if (platform::show_error("Mirkhold cannot go on", line, window.sdl_window()))
        rt::log_line("the player was told in a message box");
}

} // namespace

int main()
{
    const platform::Nanoseconds launched = platform::steady_now();
    if (const std::string folder = platform::user_folder_path(); folder.empty() || !rt::set_user_folder(folder))
        rt::log_line("no per-user folder can be used: settings and progress will not be kept, and nothing is written");
    rt::open_log_file("mk_debug.log");

    // The game's data is read, and its rooms checked, while the window and its drawing open: each takes a good
    // part of the start. What the rooms lack is told after what the rest of the check finds: a lost sheet is
    // better named by its file than by the first room that uses one of its pictures.
    std::exception_ptr data_failure, room_failure;
    std::thread data([&] {
        try {
            rt::start_runtime({});
        } catch (...) {
            data_failure = std::current_exception();
            return;
        }
        try {
            start::check_rooms();
        } catch (...) {
            room_failure = std::current_exception();
        }
    });
    std::string error;
    auto desk = platform::Platform::start({.zoom = 2, .fullscreen = false, .vsync = false}, error);
    data.join();
    platform::return_free_memory();
    if (!desk) {
        rt::log_line("cannot start: {}", error);
        return 1;
    }
    try {
        if (data_failure) std::rethrow_exception(data_failure);
        start::check_game_data(start::first_room);
        if (room_failure) std::rethrow_exception(room_failure);
    } catch (const rt::DataError& e) {
        tell_stop(desk->window(), fmt::format("cannot start: the game's data is not usable: {}", e.what()));
        return 1;
    } catch (const rt::StartError& e) {
        tell_stop(desk->window(), fmt::format("cannot start: {}", e.what()));
        return 1;
    }
    platform::start_audio_output();

    platform::Window& window = desk->window();
    WindowDisplay display(window);
    SystemDesktop system;
    core::set_display(&display);
    ui::set_desktop(&system);
    rt::set_crt_screen(&window);
    rt::log_line("display {}x{}, language \"{}\", region \"{}\"", window.display_size().width,
                 window.display_size().height, platform::system_language(), platform::system_region());

    rt::World& world = rt::world();
    bool shown = false;
    int status = 0;
    try {
        world.goto_room(rt::Room::find(start::first_room));
        desk->run_frames(
            [&] {
                world.step();
                if (world.ended()) desk->quit();
            },
            [&] {
                window.present(rt::last_picture().pixels.data());
                if (!shown)
                    rt::log_line("first picture {} ms after the start", (platform::steady_now() - launched) / 1000000);
                shown = true;
            });
    } catch (const rt::DataError& e) {
        // A room is read when it is first entered: its file can still turn out damaged in the middle of play.
        tell_stop(window, fmt::format("stopped: the game's data is not usable: {}", e.what()));
        status = 1;
    }

    const platform::FrameFigures f = desk->figures();
    rt::log_line("closed in {} after {} steps in {:.2f} s ({:.2f} a second, {} dropped, {} pictures)",
                 world.room() ? world.room().name() : std::string("no room"), f.steps, f.seconds,
                 f.steps / std::max(f.seconds, 1e-9), f.dropped_steps, f.pictures);
    rt::set_crt_screen(nullptr);
    core::set_display(nullptr);
    ui::set_desktop(nullptr);
    world.clear();
    rt::stop_runtime();
    return status;
}
