/*
 * Turns SDL's event queue into calls on the game's input. The caller runs pump regularly; it
 * empties the queue, passes keys, buttons, axes and focus on at once, and returns only what
 * concerns the window or quitting. Pads live in a fixed set of slots, whose index is the pad
 * number the game sees, while SDL's instance id links later events to the slot. The held state of
 * paired modifier keys and triggers is kept here, because several SDL events may amount to one
 * press.
 */
#include "platform/devices.hpp"
#include "platform/keys.hpp"
#include "runtime/files/log.hpp"

#include <SDL.h>
#include <algorithm>

namespace platform {

namespace {
// Triggers are buttons to the game: down past the half, up again below a third, so a resting finger does not
// chatter.
constexpr double trigger_on = 0.5, trigger_off = 0.3;

// The raw range is lopsided: -32768 / 32767 falls just below -1, so the clamp is needed.
double stick_value(Sint16 raw) { return std::clamp(raw / 32767.0, -1.0, 1.0); }
} // namespace

Devices::Devices()
{
    // A failure here costs only the pads; pump still handles keys and the window.
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers_) rt::log_line("no gamepads: the controller system did not start ({})", SDL_GetError());
    // Pads already plugged in arrive as "added" events on the first pump.
}

Devices::~Devices()
{
    // Pads are closed before their subsystem stops, and it is stopped only if the constructor
    // started it.
    for (Slot& s : slots_)
        if (s.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(s.controller));
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Devices::pads_open() const
{
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.controller; }));
}

int Devices::slot_of(int instance_id) const
{
    // The controller test comes first, so an empty slot cannot match by a leftover or default id.
    for (int i = 0; i < rt::pad::slots; ++i)
        if (slots_[i].controller && slots_[i].instance_id == instance_id) return i;
    return -1;
}

void Devices::pad_added(rt::Input& input, int device_index)
{
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    // A pad that already holds a slot is not opened twice if SDL announces it again.
    if (slot_of(id) >= 0) return;
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.controller; });
    if (free == slots_.end()) {
        rt::log_line("a gamepad was ignored: all {} slots are taken", rt::pad::slots);
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) {
        rt::log_line("a gamepad cannot be opened: {}", SDL_GetError());
        return;
    }
    *free = Slot{pad, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)), {}};
    const char* name = SDL_GameControllerName(pad);
    int slot = static_cast<int>(free - slots_.begin());
    input.connect_pad(slot, name ? name : "");
    rt::log_line("gamepad {} connected: {}", slot, name ? name : "unnamed");
}

void Devices::pad_removed(rt::Input& input, int instance_id)
{
    int slot = slot_of(instance_id);
    // A pad that was turned away for lack of a slot, or failed to open, has no slot and ends here.
    if (slot < 0) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(slots_[slot].controller));
    slots_[slot] = Slot{};
    input.disconnect_pad(slot);
    rt::log_line("gamepad {} disconnected", slot);
}

// Left and right modifiers share one code, so the game hears only the first press and the last
// release. With both Shift keys down, letting go of the left leaves `before` and `after` true and
// sends nothing; the right one then sends the release.
void Devices::key(rt::Input& input, int scancode, int keycode, bool down)
{
    int code = virtual_key(scancode, keycode);
    if (code == rt::vk::none) return;
    int shared = code == rt::vk::shift ? 0 : code == rt::vk::control ? 1 : code == rt::vk::alt ? 2 : -1;
    if (shared >= 0) {
        bool right = scancode == SDL_SCANCODE_RSHIFT || scancode == SDL_SCANCODE_RCTRL || scancode == SDL_SCANCODE_RALT;
        bool before = sides_[shared][0] || sides_[shared][1];
        sides_[shared][right] = down;
        bool after = sides_[shared][0] || sides_[shared][1];
        if (before == after) return;
        down = after;
    }
    if (down)
        input.press_key(code);
    else
        input.release_key(code);
}

Devices::Happenings Devices::pump(rt::Input& input)
{
    Happenings happened;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: happened.quit = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding a key counts as one press.
            if (!e.key.repeat) key(input, e.key.keysym.scancode, e.key.keysym.sym, e.type == SDL_KEYDOWN);
            break;
        // Here `which` is a device index, but in the removal event below it is an instance id; the
        // two must not be mixed.
        case SDL_CONTROLLERDEVICEADDED: pad_added(input, e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: pad_removed(input, e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int slot = slot_of(e.cbutton.which), code = pad_button_code(e.cbutton.button);
            if (slot < 0 || code == 0) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN)
                input.press_button(slot, code);
            else
                input.release_button(slot, code);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int slot = slot_of(e.caxis.which);
            if (slot < 0) break;
            double v = stick_value(e.caxis.value);
            switch (e.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX: input.move_axis(slot, rt::pad::Axis::left_x, v); break;
            case SDL_CONTROLLER_AXIS_LEFTY: input.move_axis(slot, rt::pad::Axis::left_y, v); break;
            case SDL_CONTROLLER_AXIS_RIGHTX: input.move_axis(slot, rt::pad::Axis::right_x, v); break;
            case SDL_CONTROLLER_AXIS_RIGHTY: input.move_axis(slot, rt::pad::Axis::right_y, v); break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
                int side = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
                input.move_axis(slot, side ? rt::pad::Axis::trigger_right : rt::pad::Axis::trigger_left, v);
                // A trigger moves its axis and also acts as a button. At 0.4 the button keeps its
                // state: a released one stays up, a held one stays down.
                bool& held = slots_[slot].trigger_down[side];
                int code = side ? rt::pad::trigger_right : rt::pad::trigger_left;
                if (!held && v > trigger_on) {
                    held = true;
                    input.press_button(slot, code);
                } else if (held && v < trigger_off) {
                    held = false;
                    input.release_button(slot, code);
                }
                break;
            }
            default: break;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: happened.quit = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input.lose_focus();
                input.release_all();
                // The sides must be forgotten along with the keys. A Shift still marked as held
                // would make its next press look like no change, and it would be swallowed.
                sides_ = {};
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                input.gain_focus();
                happened.window_changed = true;
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The change is only reported; reacting to the new size or display is left to the
            // caller.
            case SDL_WINDOWEVENT_SIZE_CHANGED: happened.window_changed = true; break;
            default: break;
            }
            break;
        default: break;
        }
    }
    return happened;
}

} // namespace platform
