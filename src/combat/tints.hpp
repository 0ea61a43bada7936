// The flat tints that hero effects draw with: every pixel drawn while one is set takes its colour.
#pragma once
#include "runtime/colour.hpp"

namespace tint {
inline constexpr rt::Ink shader_light_yellow = rt::ega::yellow;
inline constexpr rt::Ink shader_light_red = rt::ega::light_red;
inline constexpr rt::Ink shader_magenta = rt::ega::light_magenta;
inline constexpr rt::Ink shader_cyan = rt::ega::light_cyan;
inline constexpr rt::Ink shader_white = rt::ega::white;  // the hero's hit tint
inline constexpr rt::Ink shader_dark_red = rt::ega::red; // the beasts' hit tint
} // namespace tint
