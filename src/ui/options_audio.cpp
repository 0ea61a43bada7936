/*
 * Shows the sound and music rows with a volume bar beside each. The screen creates the two sliders
 * after its buttons, marks the one on the selected row active and destroys both on closing. An
 * active slider reads held left and right itself, writes straight into the global volume and then
 * applies it to the audio.
 */
#include "ui/options.hpp"

#include "core/globals.hpp"
#include "core/input.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr rt::Colour dark_grey = rt::make_colour(85, 85, 85);
constexpr int slider_x = 192, slider_x_wide = 216; // French and Latin American Spanish need the wider rows
// These must match the order in button_classes, as they are compared with button_active and index
// option_button.
enum Rows { back_row = 0, sound_row = 1, music_row = 2 };
} // namespace

std::vector<std::string> options_audio::button_classes() const
{
    return {"button_options_back", "button_options_sound", "button_options_music"};
}

void options_audio::place_button(int index, double& bx, double& by) const
{
    const double vx = rt::view().x, vy = rt::view().y;
    if (index == back_row) bx = vx + 192, by = vy + 216 - 36;
    if (index == sound_row) bx = vx + 128, by = vy + 216 - 36 - 100;
    if (index == music_row) bx = vx + 128, by = vy + 216 - 36 - 120;
}

void options_audio::on_timer(int n)
{
    // Every other timer goes to the base class, which runs the close.
    if (n != build) {
        options_subscreen::on_timer(n);
        return;
    }
    // The buttons must exist first, because each slider takes its height from its row's button.
    build_buttons();
    const double sx = rt::view().x + (g::translation == 5 || g::translation == 8 ? slider_x_wide : slider_x);
    auto place = [&](const char* cls, int row) {
        const rt::Instance* b = option_button[static_cast<std::size_t>(row)].get();
        return rt::Ref<>(rt::Class::find(cls).create_at_depth(sx, (b ? b->y : y) + 2, depth() - 1));
    };
    // Both start inactive, which fits a build that selects Back; moved() wakes them later.
    option_snd_slider = place("options_snd_slider", sound_row);
    option_music_slider = place("options_music_slider", music_row);
}

void options_audio::on_close()
{
    options_subscreen::on_close();
    // The sliders are not in option_button, so destroy_buttons would leave them behind.
    option_snd_slider.destroy();
    option_music_slider.destroy();
}

void options_audio::moved()
{
    if (auto* s = dynamic_cast<options_slider*>(option_snd_slider.get())) s->active = button_active == sound_row;
    if (auto* s = dynamic_cast<options_slider*>(option_music_slider.get())) s->active = button_active == music_row;
}

void options_slider::on_step()
{
    if (!active) return;
    // A change sets the count to 8; the next seven steps only count down and the eighth may move
    // the volume again.
    if (frame_cd > 0) --frame_cd;
    if (frame_cd != 0 || !volume()) return;
    double& v = *volume();
    // The volumes move in whole steps; rounding to the step keeps a long sweep from drifting off the grid.
    const auto to_grid = [this](double value) { return std::round(value / step_size()) * step_size(); };
    if (core::menu_left_constant() && v > 0) {
        frame_cd = frame_speed;
        v = std::max(0.0, to_grid(v - step_size()));
        apply();
    } else if (core::menu_right_constant() && v < maximum()) {
        frame_cd = frame_speed;
        v = std::min(maximum(), to_grid(v + step_size()));
        apply();
    }
}

void options_slider::on_draw()
{
    const rt::SpriteData* d = rt::sprite_data(sprite);
    const double h = d ? d->height : 6;
    // Drawn first and 2 pixels taller at top and bottom, so white bands show around the dark track
    // of the active slider.
    if (active) rt::draw_rectangle(x, y - 2, x + 99, y + h + 2, rt::c_white);
    rt::draw_rectangle(x, y, x + 99, y + h, dark_grey);
    if (volume() && *volume() > 0) {
        rt::Look bar;
        // Both kinds reach 100 at full volume: music 1 * 100, sound 1.25 * 80. One volume step
        // adds 5 in either case. The tiny subtraction stops a product a hair above 55 from being
        // rounded up to 56.
        bar.xscale = std::ceil(*volume() * bar_factor() - 1e-9);
        rt::draw_sprite(sprite, 0, x, y, bar);
    }
}

void options_music_slider::on_create()
{
    // Under the pause menu the music plays low; a change is heard at that level until the game resumes.
    volume_adjust = rt::world().room().name() == "room_main_menu" ? 1 : g::music_low_gain;
}

double* options_music_slider::volume() const { return &g::music_volume; }

void options_music_slider::apply() const
{
    // With no track playing only the stored volume changes.
    if (rt::is_playing(g::music_track)) rt::set_gain(g::music_track, g::music_volume * volume_adjust);
}

double* options_snd_slider::volume() const { return &g::snd_volume; }

void options_snd_slider::apply() const
{
    // Both groups take the same gain, so sounds in either follow the one slider.
    rt::set_group_gain(core::sound_group1, g::snd_volume);
    rt::set_group_gain(core::sound_group2, g::snd_volume);
}

MK_CLASS(options_audio, options_subscreen);
MK_CLASS(options_slider, rt::Instance);
MK_CLASS(options_music_slider, options_slider);
MK_CLASS(options_snd_slider, options_slider);
