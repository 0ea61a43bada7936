// The window as the game sees it. The desktop build hands in its window at start; tests and the headless
// driver keep the stand-in, which remembers what it was told and reports a display of a size they choose.
#pragma once

namespace core {

struct DisplaySize {
    int width = 1920, height = 1080;
};

class Display {
public:
    virtual ~Display() = default;
    virtual DisplaySize display_size() const { return size; }
    virtual void set_window_size(int width, int height) { window_w = width, window_h = height; }
    virtual void set_fullscreen(bool on) { full = on; }
    virtual bool fullscreen() const { return full; }
    virtual void set_vsync(bool on) { vsync = on; }
    virtual void centre() { ++centred; }
    virtual void set_interface_scale(double x, double y) { gui_x = x, gui_y = y; }
    /// True once after the operating system suspended the game (the window was minimised, the console slept).
    virtual bool take_suspended() { return false; }

    // What the stand-in keeps.
    DisplaySize size;
    int window_w = 0, window_h = 0;
    bool full = false, vsync = false;
    int centred = 0;
    double gui_x = 1, gui_y = 1;
};

/// The display in use: the stand-in until the desktop build sets its own.
Display& display();
void set_display(Display* display);

/// The whole-number zoom a first start picks for a display.
int zoom_for_display(DisplaySize size);
/// The largest whole-number zoom whose window the display holds (at least 1); none for a display of unknown size.
int largest_zoom(DisplaySize size);
/// Enters full screen with the interface scaled by the display's whole multiples of the view.
void enter_fullscreen();

} // namespace core
