// The font roles: each role has one font per language, so that the East Asian languages draw with faces of
// their own while the alphabetic languages share one set. A drawer takes its role's font of the current
// language when it draws.
#pragma once
#include "core/globals.hpp"
#include "runtime/asset.hpp"

#include <vector>

namespace g {
using FontRole = std::vector<rt::Font>; // by language
inline FontRole font1;                  // large headings: mission names, screen headings
inline FontRole font2;                  // main-menu buttons, options headings
inline FontRole font3;                  // button labels, option values, window headings
inline FontRole font4;                  // body text
inline FontRole font5;                  // small labels and prompts
inline FontRole font6;                  // the hero choice's class lines
inline FontRole font7;                  // the hero choice's hero name
inline FontRole font_boss_name;         // the boss banner's name
inline FontRole font_boss_slain;        // the slain line and large captions

// Fonts that are the same in every language: digits, key names, the version line.
inline const rt::Font font_score{"fnt_score"};
inline const rt::Font font_menu5{"fnt_percent"};
inline const rt::Font font_controls{"fnt_keycap"};
inline const rt::Font font_version{"fnt_version"};
inline const rt::Font font_timer{"fnt_timer"};
} // namespace g

namespace txt {

/// Fills the nine role tables.
void set_fonts();

/// A role's font in the current language (English before one is chosen).
rt::Font font(const g::FontRole& role);

} // namespace txt
