// The desktop around the world: one window, the input devices and the frame loop that runs the world's steps.
#pragma once
#include "platform/devices.hpp"
#include "platform/pacing.hpp"
#include "platform/window.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct FrameFigures {
    std::int64_t steps = 0, pictures = 0, dropped_steps = 0;
    double seconds = 0;
};

class Platform {
public:
    /// Opens the window and the devices; empty, with the cause in `error`, when there is no display.
    static std::unique_ptr<Platform> start(const WindowSettings& settings, std::string& error);
    ~Platform();

    Window& window() { return *window_; }

    /// Runs until the window is closed or `quit` is called: each display frame takes the input, runs the steps
    /// that are due (each one `step_once`, which begins by taking the input's changes for that step: the world
    /// does so when the runtime is started) and shows the picture with `present`.
    /// With vertical sync the present waits for the display; otherwise, or when the sync does not wait, the
    /// loop sleeps until the next step is due.
    void run_frames(const std::function<void()>& step_once, const std::function<void()>& present);
    /// Ends `run_frames` after the current frame.
    void quit() { quit_ = true; }

    FrameFigures figures() const;

private:
    Platform() = default;

    std::unique_ptr<Window> window_;
    std::unique_ptr<Devices> devices_;
    FramePacer pacer_;
    bool quit_ = false;
    std::int64_t pictures_ = 0;
    Nanoseconds began_ = 0, ended_ = 0;
};

/// The steady clock the loop runs on.
Nanoseconds steady_now();

} // namespace platform
