// The hero panels of the HUD, one per hero family. Every sprite has its origin at its top-left corner, so that a
// gauge cut to a width or to its bottom rows lines up with its whole frame.
#include "combat/player.hpp"
#include "combat/player_gui.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

namespace {
// Gunners
inline const rt::Sprite spr_cow_gui_main{"spr_cow_gui_main"};
inline const rt::Sprite spr_hunter_gui_main{"spr_hunter_gui_main"};
inline const rt::Sprite spr_cow_gui_colt_bullet{"spr_cow_gui_colt_bullet"};
inline const rt::Sprite spr_hunter_gui_mgun_bullet{"spr_hunter_gui_mgun_bullet"};
inline const rt::Sprite spr_cow_gui_rifle_bullet{"spr_cow_gui_rifle_bullet"};
inline const rt::Sprite spr_hunter_gui_rifle_bullet{"spr_hunter_gui_rifle_bullet"};
inline const rt::Sprite spr_cow_gui_charged_shot{"spr_cow_gui_charged_shot"};
inline const rt::Sprite spr_cow_gui_ult_bg{"spr_cow_gui_ult_bg"};
inline const rt::Sprite spr_hunter_gui_ult_bg{"spr_hunter_gui_ult_bg"};
inline const rt::Sprite spr_cow_gui_ult_charge_bar{"spr_cow_gui_ult_charge_bar"};
inline const rt::Sprite spr_hunter_gui_ult_charge_bar{"spr_hunter_gui_ult_charge_bar"};
inline const rt::Sprite spr_cow_gui_hp{"spr_cow_gui_hp"};
// Mages
inline const rt::Sprite spr_sorc_gui_bg{"spr_sorc_gui_bg"};
inline const rt::Sprite spr_war_gui_bg{"spr_war_gui_bg"};
inline const rt::Sprite spr_sorc_gui_shield1{"spr_sorc_gui_shield1"};
inline const rt::Sprite spr_sorc_gui_shield_last{"spr_sorc_gui_shield_last"};
inline const rt::Sprite spr_sorc_gui_mana_bg{"spr_sorc_gui_mana_bg"};
inline const rt::Sprite spr_sorc_gui_mana1{"spr_sorc_gui_mana1"};
inline const rt::Sprite spr_sorc_gui_sp{"spr_sorc_gui_sp"};
inline const rt::Sprite spr_war_gui_spirit{"spr_war_gui_spirit"};
inline const rt::Sprite spr_sorc_gui_charge{"spr_sorc_gui_charge"};
inline const rt::Sprite spr_war_gui_charge{"spr_war_gui_charge"};
// Beasts
inline const rt::Sprite spr_reptile_gui_bg{"spr_reptile_gui_bg"};
inline const rt::Sprite spr_ww_gui_bg{"spr_ww_gui_bg"};
inline const rt::Sprite spr_reptile_gui_heart_small{"spr_reptile_gui_heart_small"};
inline const rt::Sprite spr_reptile_gui_heart_big{"spr_reptile_gui_heart_big"};
inline const rt::Sprite spr_reptile_gui_fire1{"spr_reptile_gui_fire1"};
inline const rt::Sprite spr_ww_gui_wrath{"spr_ww_gui_wrath"};
inline const rt::Sprite spr_reptile_gui_wing{"spr_reptile_gui_wing"};
inline const rt::Sprite spr_ww_gui_moon{"spr_ww_gui_moon"};
inline const rt::Sprite spr_reptile_gui_teeth{"spr_reptile_gui_teeth"};

/// The Wrath bar in chunks: how many are full and how much of the next one is.
struct chunks {
    // Full chunks, 0 to 2 while the bar is filling; also the index of the slot being filled.
    int full;
    // Share of the next chunk, used as the width of its partial gauge.
    double part;
    bool whole;
};
// Splits the charge for panels that have three slots. With chunks of 120 and a maximum of 360, a
// charge of 300 gives 2 full and a part of 0.5. At the maximum, whole is set and the callers
// ignore part. The clamp to 2 keeps the slot being filled inside the panel.
chunks wrath_chunks(const player& p)
{
    const double c = p.ult_charge_chunk;
    if (p.ult_charge >= p.ult_charge_max) return {3, 0, true};
    const int f = std::clamp(static_cast<int>(std::floor(p.ult_charge / c)), 0, 2);
    return {f, (p.ult_charge - f * c) / c, false};
}
} // namespace

void player_gui::draw_gunner(const player& p, bool cowgirl, double ox, double oy)
{
    const hero_gauges gg = p.gauges();
    // The start and end of a Retribution take precedence over ult_on, so neither kind of
    // ammunition is shown during them.
    const int look = p.ult_start || p.ult_end ? 1 : p.ult_on ? 2 : 0;
    rt::draw_sprite(cowgirl ? spr_cow_gui_main : spr_hunter_gui_main, look, ox, oy);
    if (look == 2) {
        // Rounds are laid out from the left, the cowgirl's 3 pixels apart and the hunter's 2, so
        // spent ones vanish from the right.
        for (int i = 1; i <= gg.retribution_shots; ++i) {
            if (cowgirl)
                rt::draw_sprite(spr_cow_gui_colt_bullet, 0, ox + 4 + 3 * (i - 1), oy + 12);
            else
                rt::draw_sprite(spr_hunter_gui_mgun_bullet, 0, ox + 4 + 2 * (i - 1), oy + 13);
        }
    }
    if (look == 0) {
        for (int i = 1; i <= gg.rifle_bullets; ++i) {
            if (cowgirl)
                rt::draw_sprite(spr_cow_gui_rifle_bullet, 0, ox + 11 + 3 * (i - 1), oy + 12);
            else
                rt::draw_sprite(spr_hunter_gui_rifle_bullet, 0, ox + 7 + 3 * (i - 1), oy + 12);
        }
        // Falls back to one frame when the sprite has no data, which keeps the frame index below
        // from becoming negative.
        const int n = std::max(
            1, rt::sprite_data(spr_cow_gui_charged_shot) ? rt::sprite_data(spr_cow_gui_charged_shot)->frame_count : 1);
        // Guards the division. With 5 frames and a cool-down of 15 out of 30, the frame is 4 * 15
        // / 30 = 2.
        const double cd_max = gg.attack_charge_cd_max > 0 ? gg.attack_charge_cd_max : 1;
        rt::draw_sprite(spr_cow_gui_charged_shot, rt::round((n - 1) * gg.attack_charge_cd / cd_max), ox + 34, oy + 1);
    }
    ult_x = static_cast<int>(ox), ult_y = static_cast<int>(oy + 21);
    const rt::Sprite bg = cowgirl ? spr_cow_gui_ult_bg : spr_hunter_gui_ult_bg;
    const chunks w = wrath_chunks(p);
    if (w.whole) {
        // Frames 0 to 2 of the background stand for that many full chunks and 3 for the whole bar;
        // frame 4 is laid over it while the ready look is on.
        rt::draw_sprite(bg, 3, ult_x, ult_y);
        if (hud::wrath_ready(p)) rt::draw_sprite(bg, 4, ult_x, ult_y);
    } else {
        // The partial bar starts 13 pixels further right for each full chunk, so with 2 full it
        // begins at ox + 29.
        rt::draw_sprite(bg, w.full, ult_x, ult_y);
        hud::draw_columns(cowgirl ? spr_cow_gui_ult_charge_bar : spr_hunter_gui_ult_charge_bar, 0, w.part,
                          ox + 3 + 13 * w.full, oy + 22);
    }
    const int hearts = hud::hearts_shown(p.hp);
    gui_x = static_cast<int>(ox + 48);
    // Hearts close up as their number grows, by integer division: 10 pixels apart up to 4 hearts,
    // 8 from 5 to 9, 6 from 10 to 14.
    gui_x_hp_shift = 10 - 2 * (hearts / 5);
    for (int i = 0; i < hearts; ++i) {
        const bool flash = i == 0 && hud::on_last_heart(p) && last_heart_flash();
        rt::draw_sprite(spr_cow_gui_hp, flash ? 1 : 0, gui_x + gui_x_hp_shift * i, oy + 2);
    }
}

void player_gui::draw_mage(const player& p, bool sorceress, double ox, double oy)
{
    const hero_gauges gg = p.gauges();
    rt::draw_sprite(sorceress ? spr_sorc_gui_bg : spr_war_gui_bg, 0, ox, oy);
    // Below one hit point the shield is broken: red, cracked and flashing, never a frame wrapped round to whole.
    if (hud::on_last_heart(p))
        rt::draw_sprite(spr_sorc_gui_shield_last, last_heart_flash() ? 1 : 0, ox + 4, oy + 4);
    else if (p.hp >= 1)
        rt::draw_sprite(spr_sorc_gui_shield1, p.hp - 1, ox + 4, oy + 4);

    const double mx = ox + 26, my = oy + 1;
    // One cell per 200 mana, so 1000 gives 5. At least two are needed, because the first and last
    // cells have their own end frames.
    const int k = std::max(2, static_cast<int>(gg.mana_max / 200));
    rt::draw_sprite(spr_sorc_gui_mana_bg, 0, mx, my);
    // Middle cells only; with two cells this loop draws nothing.
    for (int i = 1; i <= k - 2; ++i) rt::draw_sprite(spr_sorc_gui_mana_bg, 1, mx + 12 * i, my);
    rt::draw_sprite(spr_sorc_gui_mana_bg, 2, mx + 12 * (k - 1), my);
    // A cell holds 200 mana; a partial cell shows its share of the 12 columns, rounded.
    auto cell = [&](int image, int i, double amount) {
        // For example, 50 mana fills 3 of the 12 columns. The clamp lets a caller pass more than a
        // cell holds.
        const double w = rt::round(12 * std::clamp(amount, 0.0, 200.0) / 200);
        if (w > 0) rt::draw_sprite_part(spr_sorc_gui_mana1, image, 0, 0, static_cast<int>(w), 15, mx + 12 * i, my);
    };
    const double mana = std::max(0.0, gg.mana);
    // The three cases differ in which cell is partly filled, as the first, middle and last cells
    // use different images. With 5 cells, 700 mana fills cells 0 to 2 and half of cell 3.
    if (mana < 200) {
        cell(0, 0, mana);
    } else if (mana <= 200.0 * (k - 1)) {
        // On an exact multiple the partial cell gets 0 and draws nothing: 800 gives f = 4, with
        // cells 0 to 3 full.
        const int f = static_cast<int>(mana / 200);
        cell(0, 0, 200);
        for (int i = 1; i <= f - 1; ++i) cell(1, i, 200);
        cell(1, f, mana - 200.0 * f);
    } else {
        cell(0, 0, 200);
        for (int i = 1; i <= k - 2; ++i) cell(1, i, 200);
        // Mana above the maximum stops at a full last cell.
        cell(2, k - 1, mana - 200.0 * (k - 1));
    }

    const rt::Sprite point = sorceress ? spr_sorc_gui_sp : spr_war_gui_spirit;
    const double px = sorceress ? ox + 19 : ox + 24, step = sorceress ? 9 : 12;
    ult_x = static_cast<int>(px), ult_y = static_cast<int>(oy + 19);
    const chunks w = wrath_chunks(p);
    // Points below w.full are drawn complete, the one at w.full by its share, and those beyond it
    // not at all. At 300 charge that is two complete points and half of the third.
    for (int j = 0; j < 3; ++j) {
        const double at = px + step * j;
        if (w.whole)
            rt::draw_sprite(point, hud::wrath_ready(p) ? 2 : 1, at, ult_y);
        else if (j < w.full)
            rt::draw_sprite(point, 1, at, ult_y);
        else if (j == w.full)
            hud::draw_columns(point, 0, w.part, at, ult_y);
    }

    if (p.ult_on) {
        const rt::Sprite pip = sorceress ? spr_sorc_gui_charge : spr_war_gui_charge;
        const double top = oy + (sorceress ? 28 : 30);
        for (int i = 0; i < gg.retribution_charges; ++i) {
            // Rows of 8, with odd rows shifted 2 pixels left so that the pips interlock. Pip 9 is
            // in row 1, column 1, at ox + 6 and 5 pixels below the first row.
            const int r = i / 8, c = i % 8;
            rt::draw_sprite(pip, 0, ox + 4 + 4 * c - (r % 2 ? 2 : 0), top + 5 * r);
        }
    }
}

void player_gui::draw_beast(const player& p, bool reptile, double ox, double oy)
{
    const hero_gauges gg = p.gauges();
    // Lowers the whole panel; every offset below counts from the shifted value.
    oy += 2;
    rt::draw_sprite(reptile ? spr_reptile_gui_bg : spr_ww_gui_bg, 0, ox, oy);
    const int hp_max = static_cast<int>(gg.hp_max), hearts = hud::hearts_shown(p.hp);
    // The empty hearts go down first and the filled ones are drawn over them, so lost hearts
    // remain visible. The number of places comes from the gauges, not from the hero's own hp_max.
    for (int i = 0; i < hp_max; ++i) rt::draw_sprite(spr_reptile_gui_heart_small, 0, ox + 26 + 14 * i, oy - 1);
    for (int i = 0; i < hearts; ++i) {
        const bool flash = i == 0 && hud::on_last_heart(p) && last_heart_flash();
        rt::draw_sprite(spr_reptile_gui_heart_small, flash ? 2 : 1, ox + 26 + 14 * i, oy - 1);
    }

    const rt::Sprite gauge = reptile ? spr_reptile_gui_fire1 : spr_ww_gui_wrath;
    const double gx = reptile ? ox + 23 : ox + 20, gy = reptile ? oy + 8 : oy + 10;
    ult_x = static_cast<int>(gx), ult_y = static_cast<int>(gy);
    // Rounding down holds back frame 36 until the bar is full: 180 of 360 gives frame 18, and 359
    // still gives 35.
    rt::draw_sprite(gauge, std::floor(36 * std::clamp(p.ult_charge / p.ult_charge_max, 0.0, 1.0)), gx, gy);
    if (p.ult_charge >= p.ult_charge_max && hud::wrath_ready(p)) rt::draw_sprite(gauge, 37, gx, gy);

    if (p.ult_on) {
        const double fuel_max = gg.ult_fuel_max > 0 ? gg.ult_fuel_max : 1;
        // Drawn from the bottom up, so the picture sinks from its top as the fuel is used.
        hud::draw_bottom_rows(reptile ? spr_reptile_gui_wing : spr_ww_gui_moon, 0, gg.ult_fuel / fuel_max, ox, oy + 1);
    }

    // While hearts are missing, the big heart fills with blood from below; at full health it
    // switches to its other frame and the blood is not shown.
    if (p.hp < gg.hp_max) {
        const double blood_max = gg.beast_blood_max > 0 ? gg.beast_blood_max : 1;
        hud::draw_bottom_rows(spr_reptile_gui_heart_big, 0, gg.beast_blood / blood_max, ox + 10, oy);
    } else {
        rt::draw_sprite(spr_reptile_gui_heart_big, 1, ox + 10, oy);
    }

    const double tooth = gg.tooth > 0 ? gg.tooth : 1;
    // Growth equal to one tooth advances the picture by 4 frames, and six of them reach the last,
    // 24. With tooth at 1, teeth at 2.5 gives frame 10.
    const double teeth = rt::round(24 * gg.teeth / (6 * tooth));
    rt::draw_sprite(spr_reptile_gui_teeth, std::clamp(teeth, 0.0, 24.0), reptile ? ox + 8 : ox + 4,
                    reptile ? oy + 24 : oy + 25);
}
