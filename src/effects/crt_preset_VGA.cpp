#include "effects/crt_preset_VGA.hpp"

MK_CLASS(crt_preset_VGA, rt::Instance)

crt_preset_VGA::crt_preset_VGA()
{
    persistent = true;
    visible = false;
    settings.game_width = 384;
    settings.game_height = 216;
    settings.aspect = 16.0 / 9.0;
    settings.scanline_strength = 0.5;
    settings.scanline_shape = 1.5;
    settings.mask_strength = 0.5;
    settings.shadow_mask = true;
    settings.glow_spread = 1.5;
    settings.post_brightness = 1.1;
    settings.overlay = {};
}

void crt_preset_VGA::on_create() { rt::crt_filter_on(settings); }

// The window may have changed size with the room; the filter takes its sizes again.
void crt_preset_VGA::on_room_start() { rt::crt_filter_on(settings); }

void crt_preset_VGA::on_clean_up() { rt::crt_filter_off(); }
