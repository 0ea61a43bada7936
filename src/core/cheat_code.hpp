// The save-slot screen's secret input: ten inputs in a row, none more than 90 steps after the last, start a
// fresh slot with every hero unlocked.
#pragma once

namespace core {

/// Kinds of input the sequence is made of.
enum class CodeInput { up, down, left, right, wrath, retribution, confirm };

struct CheatCode {
    int counter = 0;
    int quiet = 0; // steps left before the counter falls back to 0
    static constexpr int length = 10;
    static constexpr int patience = 90;

    /// Called once a step by the save-slot screen: `any_input` is whether any key, button or stick moved.
    void step(bool any_input);
    bool complete() const { return counter >= length; }
};

/// Whether this step's input is the one expected at a position of the sequence (the `kkode_check` test).
bool kkode_check(int position);
/// The same from a given input, for the screen's own tests and the driver.
bool code_matches(int position, CodeInput input);

} // namespace core
