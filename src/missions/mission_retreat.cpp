/*
 * Runs the retreat screen: creation banks the run and saves, then four timers reveal the treasure
 * line, the score row, the kills row and the continue button in turn. The rows are separate
 * instances, while the titles and treasure are drawn here. Confirm does nothing until the button's
 * timer sets active, and then leaves for the hub.
 */
#include "missions/mission_end.hpp"

#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/save_file.hpp"
#include "missions/mission_results.hpp"
#include "missions/screen_text.hpp"
#include "text/text_tables.hpp"

#include "runtime/world.hpp"

inline const rt::Music msc_retreat{"msc_retreat"};

void mission_retreat::on_create()
{
    bank();
    // Challenges are judged only on victory, so the record and gold flags stay down here.
    score_record = score_gold = kills_record = kills_gold = false;
    active = false;
    timers[show_treasure] = 120;
    timers[score_row] = 180;
    timers[kills_row] = 240;
    timers[continue_button] = 360;
    // What the retreat banked reaches the disk now, not only when the hub is entered: closing the game on this
    // screen must not lose it.
    core::save();
}

void mission_retreat::on_timer(int n)
{
    const double centre = rt::view().x + 192;
    switch (n) {
    case show_treasure: treasure_shown = true; break;
    case score_row: rt::create<mission_result_score>(centre, y + 96, layer()); break;
    case kills_row: rt::create<mission_result_kills>(centre, y + 114, layer()); break;
    case continue_button:
        button_name = txt::make_menu_button("button_mission_continue", *this, centre, rt::view().y + 186, depth() - 1);
        active = true;
        break;
    default: mission_end::on_timer(n); break;
    }
}

void mission_retreat::on_step()
{
    if (active && core::menu_confirm()) leave(to_hub);
}

void mission_retreat::on_draw()
{
    const double centre = rt::view().x + 192;
    missions::draw_title(centre, y + 10, txt::text(g::message_text, 28));
    missions::draw_heading(centre, y + 42 - missions::subtitle_shift(), txt::text(g::message_text, 29));
    // With two collectibles the base lies 48 px left of centre, and the counts end 32 px either
    // side of it.
    if (treasure_shown)
        missions::draw_treasure(centre, y + 64, silver_complete, chests_complete, draw_item, {32, 24, 80});
}

MK_CLASS(mission_retreat, mission_end)

// The retreat room plays its own track.
MK_ROOM_CODE(room_retreat) { g::lvl_map_music = msc_retreat; }
