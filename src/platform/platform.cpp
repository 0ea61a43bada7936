/*
 * Brings up SDL, the window and the devices, then drives the game one display frame at a time.
 * Each pass pumps the events, asks the pacer how many steps are due, runs them, presents, and then
 * either relies on the present having waited or sleeps. One steady clock feeds the pacer, the
 * sleep and the play time in the figures.
 */
#include "platform/platform.hpp"
#include "runtime/files/log.hpp"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace platform {

Nanoseconds steady_now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<Platform> Platform::start(const WindowSettings& settings, std::string& error)
{
    std::unique_ptr<Platform> p(new Platform);
    // The game closes itself when the system asks (an interrupt counts as closing the window).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    p->window_ = Window::open(settings, error);
    // Returning here destroys p, whose destructor shuts SDL down again.
    if (!p->window_) return nullptr;
    p->devices_ = std::make_unique<Devices>();
    return p;
}

Platform::~Platform()
{
    devices_.reset();
    // The window's destructor still calls SDL, so SDL_Quit has to come last.
    window_.reset();
    SDL_Quit();
}

void Platform::run_frames(const std::function<void()>& step_once, const std::function<void()>& present)
{
    rt::Input& input = rt::input();
    quit_ = false;
    Nanoseconds now = steady_now(), last_frame = now;
    began_ = now;
    pacer_.start(now);
    bool slept = true;
    while (!quit_) {
        Devices::Happenings happened = devices_->pump(input);
        if (happened.quit) break;
        if (happened.window_changed || window_->take_changed()) pacer_.relearn_present();

        now = steady_now();
        // After a sleep the interval says nothing about the present, so such frames are not
        // judged.
        if (!slept) pacer_.frame_unslept(now - last_frame);
        last_frame = now;

        int steps = pacer_.steps_due(now);
        for (int i = 0; i < steps && !quit_; ++i) step_once(); // each world step takes the input's changes first
        bool sync = window_->vsync() && pacer_.present_waits();
        // With a working sync a picture is shown even when no step is due, because the present is
        // what paces the loop; skipping it would make the loop spin.
        if (steps > 0 || sync) {
            present();
            ++pictures_;
        }
        slept = !sync;
        if (!sync)
            std::this_thread::sleep_until(
                std::chrono::steady_clock::time_point(std::chrono::nanoseconds(pacer_.next_step_at())));
    }
    ended_ = steady_now();
}

FrameFigures Platform::figures() const
{
    FrameFigures f;
    f.steps = pacer_.steps_run();
    f.dropped_steps = pacer_.steps_dropped();
    f.pictures = pictures_;
    // Nothing ran when the first room could not be entered: no time has passed in play.
    if (began_ > 0)
        f.seconds = static_cast<double>((ended_ > began_ ? ended_ : steady_now()) - began_) / FramePacer::second;
    return f;
}

} // namespace platform
