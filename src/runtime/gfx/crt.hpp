// The screen filter: how the finished picture may be shown at the display's size as on a tube, with scanlines,
// a phosphor mask, glow and curvature. The game asks for it with a set of settings; the desktop's window does
// the work (on the graphics card when it can) and a run without a window simply keeps the request.
#pragma once
#include "runtime/asset.hpp"

#include <optional>

namespace rt {

/// A tube's look. The values as they stand are the filter's own defaults; a preset changes some of them.
struct CrtSettings {
    int game_width = 320, game_height = 240; // the picture fed to the filter
    double aspect = 4.0 / 3.0;               // the screen's shape
    double curvature = 0.1;
    bool integer_scaling = false;
    bool vertical_screen = false;
    double scanline_strength = 1;
    double scanline_shape = 1;
    double scanline_fade = 0.5; // bright pixels widen their scanline by this much
    double mask_strength = 1;
    bool shadow_mask = false; // the phosphor stripes offset row by row, as the holes of a shadow mask
    int mask_scale = 1;       // output pixels per phosphor
    int mask_repeat = 3;      // phosphors across one triad
    bool mask_mirrored = false;
    double slot_strength = 1;
    int slot_height = 1;
    double glow_spread = 2; // picture pixels
    double glow_gamma = 2.2;
    double glow_strength = 1;
    double glow_over_mask = 0.5; // how much of the glow lies over the mask rather than under it
    double softness = 0.5;
    double noise = 0;
    double deconvergence = 0.25; // picture pixels between the red and blue beams
    double input_gamma = 2.4;
    double output_gamma = 2.2;
    double border_width = 10; // output pixels at 1080 lines
    double border_brightness = 0.2;
    double zoom = 1, shift_x = 0, shift_y = 0;
    double post_brightness = 1;
    Sprite overlay; // drawn over the tube; none by default

    bool operator==(const CrtSettings&) const = default;
};

/// What shows the filter: the window implements it.
class CrtScreen {
public:
    virtual ~CrtScreen() = default;
    virtual void crt_on(const CrtSettings& settings) = 0;
    /// Off, with everything the filter drew with released.
    virtual void crt_off() = 0;
};

/// The screen that shows the filter; none (a run without a window) keeps only the request.
void set_crt_screen(CrtScreen* screen);
void crt_filter_on(const CrtSettings& settings);
void crt_filter_off();
/// The filter asked for, if any.
const std::optional<CrtSettings>& crt_filter();

} // namespace rt
