/*
 * Fills one font table per role, indexed by language slot, and looks up the entry for the language
 * in play. set_fonts has to run before the lookups give real fonts; after that a change of
 * g::translation takes effect at the next lookup, with no refilling.
 */
#include "text/fonts.hpp"

#include "text/language_files.hpp"

#include <array>

namespace txt {

namespace {

// The faces. Alphabetic W1-W11, Simplified Chinese S1-S4, Korean K1-K4, Traditional Chinese T1-T4, Japanese J1-J3.
const rt::Font w_heading{"fnt_heading"}, w_menu{"fnt_menu"}, w_label{"fnt_label"}, w_body{"fnt_body"},
    w_body_en{"fnt_body_en"}, w_small{"fnt_small"}, w_small_en{"fnt_small_en"}, w_hero{"fnt_hero"},
    w_hero_en{"fnt_hero_en"}, w_boss{"fnt_boss_name"}, w_caption{"fnt_caption"};
const rt::Font s_small{"fnt_zh_hans_small"}, s_body{"fnt_zh_hans_body"}, s_heading{"fnt_zh_hans_heading"},
    s_boss{"fnt_zh_hans_boss"};
const rt::Font t_small{"fnt_zh_hant_small"}, t_body{"fnt_zh_hant_body"}, t_heading{"fnt_zh_hant_heading"},
    t_boss{"fnt_zh_hant_boss"};
const rt::Font k_body{"fnt_ko_body"}, k_heading{"fnt_ko_heading"}, k_caption{"fnt_ko_caption"}, k_boss{"fnt_ko_boss"};
const rt::Font j_body{"fnt_ja_body"}, j_heading{"fnt_ja_heading"}, j_boss{"fnt_ja_boss"};

/// One role: its font for the shared alphabetic languages, for English and Russian, and for the four East Asian
/// languages.
struct RoleFaces {
    // Points at the global table itself, so filling through it changes what the drawers look up.
    g::FontRole* role;
    rt::Font alphabetic, english_russian, simplified, korean, traditional, japanese;
};

} // namespace

void set_fonts()
{
    const std::array<RoleFaces, 9> roles{{
        {&g::font1, w_heading, w_heading, s_heading, k_heading, t_heading, j_heading},
        {&g::font2, w_menu, w_menu, s_heading, k_heading, t_heading, j_body},
        {&g::font3, w_label, w_label, s_body, k_heading, t_body, j_body},
        {&g::font4, w_body, w_body_en, s_body, k_body, t_body, j_body},
        {&g::font5, w_small, w_small, s_small, k_body, t_small, j_body},
        {&g::font6, w_small, w_small_en, s_small, k_body, t_small, j_body},
        {&g::font7, w_hero, w_hero_en, s_body, k_heading, t_body, j_body},
        {&g::font_boss_name, w_boss, w_boss, s_boss, k_boss, t_boss, j_boss},
        {&g::font_boss_slain, w_caption, w_caption, s_heading, k_caption, t_heading, j_heading},
    }};
    for (const RoleFaces& r : roles) {
        // Every slot gets the alphabetic font first and the special languages then overwrite
        // theirs, so the order matters. For font4, French keeps w_body, English gets w_body_en and
        // Korean k_body. The writes below are not range-checked: g::translations must exceed the
        // highest slot used, japanese.
        r.role->assign(static_cast<std::size_t>(g::translations), r.alphabetic);
        auto& f = *r.role;
        f[english] = f[russian] = r.english_russian;
        f[chinese_simplified] = r.simplified;
        f[korean] = r.korean;
        f[chinese_traditional] = r.traditional;
        f[japanese] = r.japanese;
    }
}

rt::Font font(const g::FontRole& role)
{
    // Before set_fonts has run the table is empty, and even the English fallback would read past
    // its end.
    if (role.empty()) return {};
    if (g::translation < 0 || static_cast<std::size_t>(g::translation) >= role.size()) return role[english];
    return role[static_cast<std::size_t>(g::translation)];
}

} // namespace txt
