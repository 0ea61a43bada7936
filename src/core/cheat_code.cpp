/*
 * Compares each step's presses with a fixed sequence, using the counter both as progress and as
 * the index of the input expected next. Positions outside the sequence match nothing.
 */
#include "core/cheat_code.hpp"

#include "core/input.hpp"

#include <array>

namespace core {
namespace {

constexpr std::array<CodeInput, CheatCode::length> sequence{
    CodeInput::up,    CodeInput::up,    CodeInput::down,        CodeInput::down,  CodeInput::left,
    CodeInput::right, CodeInput::wrath, CodeInput::retribution, CodeInput::wrath, CodeInput::confirm,
};

bool seen(CodeInput input)
{
    const int pad = g::gamepad_in_use;
    switch (input) {
    case CodeInput::up: return menu_up();
    case CodeInput::down: return menu_down();
    case CodeInput::left: return menu_left();
    case CodeInput::right: return menu_right();
    case CodeInput::wrath: return key_pressed(g::controls[act_wrath]) || pad_pressed(pad, g::gamepad_current[1]);
    case CodeInput::retribution:
        return key_pressed(g::controls[act_retribution]) || pad_pressed(pad, g::gamepad_current[4]);
    case CodeInput::confirm:
        return key_pressed(g::controls[act_jump]) || key_pressed(key_enter) || pad_pressed(pad, pad_face1);
    }
    return false;
}

} // namespace

bool code_matches(int position, CodeInput input)
{
    return position >= 0 && position < CheatCode::length && sequence[static_cast<std::size_t>(position)] == input;
}

bool kkode_check(int position)
{
    return position >= 0 && position < CheatCode::length && seen(sequence[static_cast<std::size_t>(position)]);
}

void CheatCode::step(bool any_input)
{
    // The wait runs out before the input is looked at: a press 89 steps after the last still
    // counts, while on the 90th the counter is already 0 and the press is tested as a first input.
    if (quiet > 0 && --quiet == 0) counter = 0;
    if (!any_input || complete()) return;
    if (kkode_check(counter)) {
        ++counter;
        quiet = patience;
    } else {
        // The wrong input is not tried again as a first one: after up, up, up the counter is 0,
        // not 1.
        counter = 0;
    }
}

} // namespace core
