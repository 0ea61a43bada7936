/*
 * Turns reports of keys, pads and focus into state that changes once a step. The reporting methods
 * check their arguments and append a Change through push(); begin_step() alone moves changes from
 * queue_ into the down, pressed and released arrays that the queries read, so a report shows
 * nothing until the next begin_step(). Codes become array indexes before they are queued, and
 * begin_step() uses them unchecked. The key map and dead zones bypass the queue and act at once.
 */
#include "runtime/input/input.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// A world that stops taking steps must not let the queue grow without end; past this, new presses are dropped
// (releases still queue, so nothing is left held).
constexpr std::size_t queue_limit = 4096;

// The sixteen codes map to 0 to 15: 32769 gives 0, 32784 gives 15, and 32785 gives -1, which
// callers must test before indexing.
int button_index(int button) { return pad::is_button(button) ? button - pad::first : -1; }
int axis_index(pad::Axis axis)
{
    int a = static_cast<int>(axis);
    return a >= 0 && a < pad::axis_count ? a : -1;
}
} // namespace

Input& input()
{
    static Input the_input;
    return the_input;
}

void Input::push(Change change)
{
    bool press = change.kind == Kind::key_down || change.kind == Kind::button_down || change.kind == Kind::pad_on ||
                 change.kind == Kind::axis;
    // Connections and axis moves count as presses here, so a full queue drops them too; removals
    // and focus changes still go in.
    if (press && queue_.size() >= queue_limit) return;
    queue_.push_back(std::move(change));
}

void Input::press_key(int key)
{
    // The mapping is applied now, not in begin_step(), so a later map_key() leaves changes already
    // queued as they are.
    if (valid_key(key)) push({Kind::key_down, 0, static_cast<std::int16_t>(reported(key)), 0, {}});
}
void Input::release_key(int key)
{
    if (valid_key(key)) push({Kind::key_up, 0, static_cast<std::int16_t>(reported(key)), 0, {}});
}
void Input::map_key(int key, int reported_as)
{
    // With both ends checked, the table holds only 0 or a valid code, and reported() cannot yield
    // an index out of range.
    if (valid_key(key) && valid_key(reported_as)) key_map_[static_cast<std::size_t>(key)] = reported_as;
}
void Input::unmap_key(int key)
{
    if (valid_key(key)) key_map_[static_cast<std::size_t>(key)] = 0;
}
void Input::clear_key_map() { key_map_.fill(0); }
int Input::reported(int key) const
{
    int to = key_map_[static_cast<std::size_t>(key)];
    return to ? to : key;
}
void Input::connect_pad(int slot, std::string name)
{
    if (valid_slot(slot)) push({Kind::pad_on, static_cast<std::int8_t>(slot), 0, 0, std::move(name)});
}
void Input::disconnect_pad(int slot)
{
    if (valid_slot(slot)) push({Kind::pad_off, static_cast<std::int8_t>(slot), 0, 0, {}});
}
void Input::press_button(int slot, int button)
{
    int b = button_index(button);
    if (valid_slot(slot) && b >= 0)
        push({Kind::button_down, static_cast<std::int8_t>(slot), static_cast<std::int16_t>(b), 0, {}});
}
void Input::release_button(int slot, int button)
{
    int b = button_index(button);
    if (valid_slot(slot) && b >= 0)
        push({Kind::button_up, static_cast<std::int8_t>(slot), static_cast<std::int16_t>(b), 0, {}});
}
void Input::move_axis(int slot, pad::Axis axis, double value)
{
    int a = axis_index(axis);
    // Clamping would let NaN through and turn an infinity into full deflection, so both are turned
    // away first.
    if (!valid_slot(slot) || a < 0 || !std::isfinite(value)) return;
    // The triggers come last in the enum, so from trigger_left on the lowest value is 0: -0.3
    // becomes 0 for a trigger and stays -0.3 for a stick.
    double low = a >= static_cast<int>(pad::Axis::trigger_left) ? 0.0 : -1.0;
    push({Kind::axis, static_cast<std::int8_t>(slot), static_cast<std::int16_t>(a), std::clamp(value, low, 1.0), {}});
}
void Input::lose_focus() { push({Kind::focus_off, 0, 0, 0, {}}); }
void Input::gain_focus() { push({Kind::focus_on, 0, 0, 0, {}}); }

void Input::release_all()
{
    // Whatever is held, or will be once the queue is taken, gets a release after it.
    std::array<bool, vk::count> keys = down_;
    std::array<std::array<bool, pad::button_count>, pad::slots> buttons{};
    for (int s = 0; s < pad::slots; ++s) buttons[s] = pads_[s].down;
    // Releases already queued are not subtracted, so a key may get one too many; begin_step()
    // drops it because the key is up by then.
    for (const Change& c : queue_) {
        if (c.kind == Kind::key_down) keys[c.code] = true;
        if (c.kind == Kind::button_down) buttons[c.slot][c.code] = true;
    }
    for (int k = 1; k < vk::count; ++k)
        if (keys[k]) release_key(k);
    for (int s = 0; s < pad::slots; ++s)
        for (int b = 0; b < pad::button_count; ++b)
            if (buttons[s][b]) release_button(s, pad::first + b);
}

void Input::begin_step()
{
    // Edges last one step, so they are cleared before any change is taken, while down_ and
    // last_key_ carry over.
    pressed_.fill(false);
    released_.fill(false);
    any_pressed_ = any_released_ = false;
    focus_lost_ = false;
    for (Pad& p : pads_) {
        p.removed = false;
        p.pressed.fill(false);
        p.released.fill(false);
    }

    // One change per key, button, pad and focus in a step; a later change of the same thing waits for the next
    // step, behind any earlier one, so each thing keeps its own order.
    std::array<bool, vk::count> key_taken{};
    std::array<std::array<bool, pad::button_count>, pad::slots> button_taken{};
    // pad_used marks a slot that took some change this step and holds back its connection or
    // removal; pad_changed marks one that was connected or removed and holds back its buttons and
    // axes. A connection and a button press queued together thus show as a connected pad in this
    // step and the press in the next.
    std::array<bool, pad::slots> pad_used{}, pad_changed{};
    bool focus_taken = false;
    std::vector<Change> later;

    for (Change& c : queue_) {
        Pad* p =
            c.kind == Kind::key_down || c.kind == Kind::key_up || c.kind == Kind::focus_off || c.kind == Kind::focus_on
                ? nullptr
                : &pads_[c.slot];
        switch (c.kind) {
        case Kind::key_down:
        case Kind::key_up: {
            // Two taps between steps queue down, up, down, up, and four steps take one each.
            if (key_taken[c.code]) {
                later.push_back(std::move(c));
                break;
            }
            bool down = c.kind == Kind::key_down;
            if (down_[c.code] == down) break; // a repeat or a release of a key that is up: no edge
            down_[c.code] = down;
            key_taken[c.code] = true;
            if (down) {
                pressed_[c.code] = any_pressed_ = true;
                last_key_ = c.code;
            } else {
                released_[c.code] = any_released_ = true;
            }
            break;
        }
        case Kind::pad_on:
        case Kind::pad_off: {
            if (pad_used[c.slot]) {
                later.push_back(std::move(c));
                break;
            }
            bool on = c.kind == Kind::pad_on;
            if (p->connected == on) break;
            pad_used[c.slot] = pad_changed[c.slot] = true;
            // A pad that goes away lets go of everything without release edges: a lost pad confirms nothing.
            double dead_zone = p->dead_zone;
            *p = Pad{};
            // The dead zone belongs to the slot, not the pad, so it is carried across the reset
            // that clears name, buttons and axes.
            p->dead_zone = dead_zone;
            p->connected = on;
            p->removed = !on;
            if (on) p->name = std::move(c.name);
            break;
        }
        case Kind::button_down:
        case Kind::button_up: {
            if (pad_changed[c.slot] || button_taken[c.slot][c.code]) {
                later.push_back(std::move(c));
                break;
            }
            bool down = c.kind == Kind::button_down;
            // Button changes for an absent pad are discarded, not kept until one connects.
            if (!p->connected || p->down[c.code] == down) break;
            p->down[c.code] = down;
            (down ? p->pressed : p->released)[c.code] = true;
            button_taken[c.slot][c.code] = pad_used[c.slot] = true;
            break;
        }
        case Kind::axis:
            if (pad_changed[c.slot]) {
                later.push_back(std::move(c));
                break;
            }
            if (!p->connected) break;
            // Axis moves are not limited to one a step: 0.2, 0.5 and 0.9 queued together leave
            // 0.9. Marking the slot used makes a removal queued behind them wait, so a step still
            // sees the value.
            p->axes[c.code] = c.value;
            pad_used[c.slot] = true;
            break;
        case Kind::focus_off:
        case Kind::focus_on: {
            if (focus_taken) {
                later.push_back(std::move(c));
                break;
            }
            bool on = c.kind == Kind::focus_on;
            if (focused_ == on) break;
            focused_ = on;
            focus_lost_ = !on;
            focus_taken = true;
            break;
        }
        }
    }
    queue_ = std::move(later);
}

bool Input::key_down(int key) const { return valid_key(key) && down_[key]; }
bool Input::key_pressed(int key) const { return valid_key(key) && pressed_[key]; }
bool Input::key_released(int key) const { return valid_key(key) && released_[key]; }
bool Input::any_key_down() const { return std::find(down_.begin(), down_.end(), true) != down_.end(); }
bool Input::any_key_pressed() const { return any_pressed_; }
bool Input::any_key_released() const { return any_released_; }

bool Input::pad_connected(int slot) const { return valid_slot(slot) && pads_[slot].connected; }
bool Input::pad_disconnected(int slot) const { return valid_slot(slot) && pads_[slot].removed; }
const std::string& Input::pad_name(int slot) const
{
    static const std::string nothing;
    return valid_slot(slot) ? pads_[slot].name : nothing;
}
int Input::first_pad() const
{
    for (int s = 0; s < pad::slots; ++s)
        if (pads_[s].connected) return s;
    return -1;
}
bool Input::button_down(int slot, int button) const
{
    int b = button_index(button);
    return valid_slot(slot) && b >= 0 && pads_[slot].down[b];
}
bool Input::button_pressed(int slot, int button) const
{
    int b = button_index(button);
    return valid_slot(slot) && b >= 0 && pads_[slot].pressed[b];
}
bool Input::button_released(int slot, int button) const
{
    int b = button_index(button);
    return valid_slot(slot) && b >= 0 && pads_[slot].released[b];
}
double Input::axis(int slot, pad::Axis axis) const
{
    int a = axis_index(axis);
    if (!valid_slot(slot) || a < 0) return 0;
    double v = pads_[slot].axes[a];
    // The value is cut off, not rescaled: with a dead zone of 0.15, 0.15 reads as 0 and 0.16 as
    // 0.16. The raw value stays stored, so a new dead zone applies to it at once.
    return std::abs(v) <= pads_[slot].dead_zone ? 0.0 : v;
}
void Input::set_dead_zone(int slot, double dead_zone)
{
    if (valid_slot(slot) && std::isfinite(dead_zone)) pads_[slot].dead_zone = std::clamp(dead_zone, 0.0, 1.0);
}
double Input::dead_zone(int slot) const { return valid_slot(slot) ? pads_[slot].dead_zone : pad::default_dead_zone; }

} // namespace rt
