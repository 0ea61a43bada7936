/*
 * Stops the game behind a menu and carries out what the player picks there. on_create builds the
 * button list from the state of the level and asks for the freeze, which on_end_step then
 * performs. A choice only sets flags, at once or from a timer behind a fade; activator makes the
 * next on_end_step call resume. That wakes the world first and then reloads, restarts, changes
 * room or simply closes the menu, depending on the other flags. button_pressed locks input while a
 * fade or sub-screen is running.
 */
#include "ui/pause.hpp"

#include "core/controller.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"
#include "text/text_info.hpp"
#include "ui/menu_button.hpp"
#include "ui/save_notice.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/particles/particles.hpp"

#include <algorithm>

namespace {
inline const rt::Music msc_defeat{"msc_defeat"};
// Indexed by the same constants that candidates loops over, from quit to continue_, so the two
// orders must match.
constexpr const char* candidate_class[7] = {
    "button_pause_quit",     "button_pause_options",    "button_pause_cp_restart", "button_pause_q_restart",
    "button_pause_reselect", "button_pause_q_training", "button_pause_continue"};
constexpr core::NamedClass touch_controls{"touch_controls"};

void freeze_particles(bool frozen)
{
    for (rt::PartSystem s : {g::blood_system1, g::se_system1, g::se_system2, g::bg_system1})
        rt::particle_system_frozen(s, frozen);
}
} // namespace

namespace ui {

// Undoes freeze: instances, sounds and particles go on, and a track still playing returns to full
// volume after being lowered for the menu.
void unfreeze_world()
{
    rt::world().activate_all();
    rt::resume_all();
    freeze_particles(false);
    if (g::music_track && rt::is_playing(g::music_track)) rt::set_gain(g::music_track, g::music_volume);
}

// The caller keeps the returned reference, because a fade that ends without a room change must
// later be turned round through it.
rt::Ref<> menu_fade(double x, double y)
{
    auto* f = rt::create_at_depth<transition_fade>(x, y, 0);
    f->fade_speed = pause::fade_speed;
    f->fade_out = true;
    return rt::Ref<>(f);
}

} // namespace ui

// The list runs from the bottom button to the top one. Level type 0 without a quick save gives
// quit, options, reselect, continue. Level type 2 after a death with a quick save gives quit,
// options and the two restarts.
std::vector<std::string> pause::candidates(int level_type, bool quick_save, bool restart, bool pad_lost)
{
    // A lost pad outside restart mode offers only Continue; after a death it keeps the restart list, since
    // there is nothing to continue.
    if (pad_lost && !restart) return {candidate_class[continue_]};
    std::vector<std::string> list;
    for (int i = quit; i <= continue_; ++i) {
        if (i == cp_restart && level_type <= 1) {
            // This step and the loop's own take i from cp_restart past q_restart to reselect_.
            ++i; // past both restarts
            continue;
        }
        if (i == q_restart && !quick_save) continue;
        if (i == reselect_ && level_type != 0) continue;
        if (i == q_training && level_type != 1) continue;
        // Continue is the last candidate, so leaving the loop here drops nothing else.
        if (i == continue_ && restart) break;
        list.emplace_back(candidate_class[i]);
    }
    return list;
}

void pause::on_create()
{
    escape = false;
    button_pressed = false;
    x = rt::view().x;
    y = rt::view().y;
    map_draw_x = x + 192;
    const game_controller* level = core::level_controller();
    // The room is noted now, while the level controller is awake; resume compares it with the
    // current room. Without a level it stays unset.
    checkpoint_room = level ? level->checkpoint.room : rt::Room{};
    timers[escape_open] = guard_delay;
    const controller* c = core::room_controller();
    restart = c && c->restart;
    const auto* pads = rt::first<gamepad_controller>();
    gamepad_dc = pads && pads->gamepad_dc;

    option_button_name = candidates(g::level_type, c && c->quick_save, restart, gamepad_dc);
    buttons = static_cast<int>(option_button_name.size());
    option_button.clear();
    for (int i = 0; i < buttons; ++i) {
        // Button 0 is the lowest, at 192 below the view's top, and each further one sits 20
        // higher.
        rt::Instance* b = txt::make_menu_button(option_button_name[static_cast<std::size_t>(i)].c_str(), *this, x + 192,
                                                y + 192 - 20 * i, depth() - 1);
        option_button.emplace_back(b);
    }
    // The top button starts selected: Continue in normal play, a restart after a death if one is
    // offered.
    button_active = buttons - 1;
    button_name = buttons > 0 ? option_button.back() : rt::Ref<>();

    choose_panel();
    measure_band();
    text_bg_y1 = text_y_shift - 2;
    const rt::SpriteData* frame = rt::sprite_data(spr_menu_pause_frame1);
    text_bg_y2 = text_bg_y1 + (frame ? frame->height : 16);
    // The freeze waits for on_end_step, so the rest of the world is not put to sleep in the middle
    // of creating the menu.
    deactivator = true;
    activator = quick_load = reselect = return_to_hub = false;
    submenu.reset();
    make_score_texts();
}

bool pause::has_quick_save()
{
    // A room controller that is not a game_controller, or none at all, counts as having no quick
    // save.
    const auto* c = dynamic_cast<const game_controller*>(core::room_controller());
    return c && c->can_quick_load();
}

bool pause::made(const char* cls) const
{
    return std::find(option_button_name.begin(), option_button_name.end(), cls) != option_button_name.end();
}

void pause::on_step()
{
    // With no buttons the wrap below would produce an index of -1.
    if (button_pressed || buttons == 0) return;
    const bool down = core::menu_down();
    if (down || (buttons > 1 && core::menu_up())) {
        ui::menu_sound(snd_menu_click);
        // Down lowers the index because button 0 is at the bottom. With four buttons, down from 0
        // goes to 3 and up from 3 to 0.
        if (down)
            button_active = button_active == 0 ? buttons - 1 : button_active - 1;
        else
            button_active = button_active == buttons - 1 ? 0 : button_active + 1;
        button_name = option_button[static_cast<std::size_t>(button_active)];
    } else if (core::menu_confirm()) {
        ui::menu_sound(snd_menu_confirm);
        act(selected_class());
    } else if (escape && core::menu_back()) {
        // Back works only once the escape_open timer has fired. In normal play it acts as
        // Continue; after a death restart is still set, so it restarts, from the quick save if
        // that row was offered.
        ui::menu_sound(snd_menu_back);
        activator = true;
        if (restart && made("button_pause_q_restart")) quick_load = true;
    }
}

void pause::screen_fade()
{
    // Locks the menu as well, so no second choice can be made before the action timer fires.
    fadeout = ui::menu_fade(x, y);
    button_pressed = true;
}

void pause::act(const std::string& cls)
{
    if (cls == "button_pause_continue") {
        activator = true;
    } else if (cls == "button_pause_reselect") {
        screen_fade();
        timers[reselect_hero] = action_delay;
    } else if (cls == "button_pause_q_training") {
        screen_fade();
        timers[quit_training] = action_delay;
    } else if (cls == "button_pause_q_restart") {
        screen_fade();
        timers[quick_restart] = action_delay;
    } else if (cls == "button_pause_cp_restart") {
        screen_fade();
        timers[checkpoint_restart] = action_delay;
    } else if (cls == "button_pause_options") {
        // If no screen opens, the lock is not taken and the menu stays usable.
        if (rt::Instance* screen = ui::open_screen("options", *this, x, y, depth() - 2)) {
            submenu = rt::Ref<>(screen);
            button_pressed = true;
        }
    } else if (cls == "button_pause_quit") {
        button_pressed = true;
        submenu = rt::Ref<>(rt::create_at_depth<pause_quit>(x, y + 120, depth() - 2));
    }
}

void pause::on_timer(int n)
{
    switch (n) {
    case escape_open: escape = true; break;
    // restart is set along with quick_load because resume reloads the snapshot inside its restart
    // branch.
    case quick_restart: quick_load = restart = activator = true; break;
    case checkpoint_restart: restart = activator = true; break;
    case reselect_hero:
        reselect = activator = true;
        // The room stays the same, so the darkened screen has to be faded in again.
        if (auto* f = dynamic_cast<transition_fade*>(fadeout.get())) {
            f->fade_out = false;
            f->fade_in = true;
        }
        g::hub_entry = 0;
        break;
    case quit_training:
        // Leaving the training goes to the hub even after a death there: nothing is left to restart.
        return_to_hub = activator = true;
        // With restart still set, resume would take the restart branch and return before it
        // reaches the hub.
        restart = false;
        if (controller* c = core::room_controller()) c->restart = false;
        break;
    case input_back: button_pressed = false; break;
    default: break;
    }
}

void pause::on_end_step()
{
    // In this order a menu that is opened and closed within one step still freezes before it
    // resumes.
    if (deactivator) freeze();
    if (activator) resume();
}

void pause::freeze()
{
    deactivator = false;
    // The instances are gathered first, so the walk over the world is finished before any of them
    // is deactivated.
    std::vector<rt::Instance*> others;
    rt::world().each(rt::Class::of<rt::Instance>(), [&](rt::Instance& i) { others.push_back(&i); });
    const rt::Class kept[] = {rt::Class::of<gamepad_controller>(), core::cls::crt_preset_VGA.get(),
                              touch_controls.get(), rt::Class::of<save_notice>()};
    for (rt::Instance* i : others) {
        if (i == this) continue;
        // A kept class that is not found gives an empty handle, which is skipped instead of being
        // tested.
        if (std::any_of(std::begin(kept), std::end(kept), [&](rt::Class k) { return k && i->is(k); })) continue;
        rt::world().deactivate(*i);
    }
    freeze_particles(true);
    rt::pause_all();
    // pause_all stops the music too, so it is started again, at a lower volume unless it is the
    // defeat track.
    if (g::music_track) {
        rt::resume(g::music_track);
        if (!(g::music_index == msc_defeat)) rt::set_gain(g::music_track, g::music_volume * g::music_low_gain);
    }
    // Played after pause_all, or it would be paused with the other sounds.
    ui::menu_sound(snd_menu_confirm);
    // Only this menu's own buttons wake: a message window under the menu keeps its buttons, asleep with it.
    for (rt::Ref<>& b : option_button)
        if (rt::Instance* i = b.get()) rt::world().activate(*i);
}

void pause::resume()
{
    activator = false;
    // Everything is woken first, since the steps below look up controllers and the selector and
    // call into them.
    ui::unfreeze_world();
    // The lost-pad mark is cleared here, or the next pause would again offer only Continue.
    if (auto* pads = rt::first<gamepad_controller>()) pads->gamepad_dc = false;
    if (quick_load && !has_quick_save()) {
        // The snapshot is gone, so there is nothing to go back to: after a death the run restarts at the
        // checkpoint, and otherwise play goes on as after Continue.
        quick_load = false;
        const controller* c = core::room_controller();
        restart = c && c->restart;
        auto* f = dynamic_cast<transition_fade*>(fadeout.get());
        // Without a restart no room change will remove the dark screen, so the fade is turned
        // back.
        if (f && !restart) {
            f->fade_out = false;
            f->fade_in = true;
        }
    }
    if (restart) {
        rt::stop_group(rt::AudioGroup::effects);
        rt::stop_group(rt::AudioGroup::voices);
        if (g::music_track) rt::stop(g::music_track);
        controller* c = core::room_controller();
        // The snapshot is reloaded in place of a room change, and this way does not count as a
        // restart.
        if (quick_load && c) {
            c->on_user(game_controller::quick_load_op);
        } else {
            if (c) {
                ++c->restarts;
                // Also set when the restart was chosen in normal play, where the controller did
                // not have it yet.
                c->restart = true;
            }
            const rt::Room here = rt::world().room();
            // An unset checkpoint room, or one equal to the current room, means restarting here;
            // otherwise the run goes back to the checkpoint's room.
            if (!checkpoint_room || checkpoint_room == here)
                rt::world().restart_room();
            else
                rt::world().goto_room(checkpoint_room);
        }
        return; // the room change or the reloaded snapshot ends the menu
    }
    if (reselect) {
        rt::Class selector = rt::Class::find("hub_player_selector");
        if (selector) {
            rt::Instance* s = selector.first();
            // A selector already in the room is used again, so a second one is not created.
            if (!s) s = selector.create_at_depth(0, 0, 10);
            s->on_user(hub_selector_reselect);
        }
    }
    if (return_to_hub) rt::world().goto_room(rt::Room::find("room_hub"));
    destroy();
}

// The class shares its name with the C library's pause(), which hides it in plain use: hence `struct pause` here.
static_assert(std::is_base_of_v<menu_screen, struct pause>);
// Written out in full because each use of the type needs the word struct in front. The static
// local is filled once, on the first call, and the same object is returned from then on.
template <> const ::rt::ClassInfo& ::rt::class_info<struct pause>()
{
    static ::rt::ClassInfo info = [] {
        ::rt::ClassInfo i;
        i.name = "pause";
        i.parent = &::rt::class_info<menu_screen>();
        i.make = []() -> ::rt::Instance* { return new struct pause(); };
        // Copies through the type's own copy constructor; the cast relies on being handed only a
        // pause instance.
        i.clone = [](const ::rt::Instance& from) -> ::rt::Instance* {
            return new struct pause(static_cast<const struct pause&>(from));
        };
        i.hooks = ::rt::hooks_of<struct pause>();
        return i;
    }();
    return info;
}
namespace {
// The variable exists for its initialiser, which registers the class during static initialisation.
// The comma expression supplies the true that it stores.
[[maybe_unused]] const bool mk_registered_pause =
    (::rt::register_class(const_cast<::rt::ClassInfo&>(::rt::class_info<struct pause>())), true);
}
