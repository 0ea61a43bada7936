// The developers' aids: an overlay of the hit boxes and a stand-in for the invulnerability cheat.
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "core/run_timer.hpp"

#include "runtime/gfx/draw.hpp"

/// Releasing P shows or hides where monster hit boxes (light red) and charged hit boxes (light green) are.
struct collision_mask_test : rt::Instance {
    bool on = false;
    void on_step() override
    {
        if (core::key_released('P')) on = !on;
    }
    void on_draw() override
    {
        if (!on) return;
        const rt::View& v = rt::view();
        for (int py = 0; py < v.height; ++py)
            for (int px = 0; px < v.width; ++px) {
                const double wx = v.x + px, wy = v.y + py;
                rt::Colour c = rt::palette_colours[rt::ega::light_grey];
                if (rt::world().collision_point(core::cls::monster_hitbox, wx, wy))
                    c = rt::palette_colours[rt::ega::light_red];
                else if (rt::world().collision_point(core::cls::charged_hitbox, wx, wy))
                    c = rt::palette_colours[rt::ega::light_green];
                rt::draw_point(wx, wy, c);
            }
    }
};
MK_CLASS(collision_mask_test, rt::Instance)

/// The level controller's debug keys would make this; they are never on.
struct cheat_invul : rt::Instance {
    void on_draw() override {}
};
MK_CLASS(cheat_invul, rt::Instance)

// The developers' test room shows the whole of itself.
MK_ROOM_CODE(room_test)
{
    g::view_top = g::view_l = 0;
    g::view_bot = rt::world().room_height();
    g::view_r = rt::world().room_width();
}

// The hub's test door leads here: a mission run for the werewolf is set up, and the game moves on to the test
// room, the next in the game's order.
MK_ROOM_CODE(room_pre_test)
{
    g::character = core::cls::hero_classes[3].get();
    g::current_mission = 1;
    rt::Layer players = rt::layer_or_create("Players", 0);
    rt::create<game_controller>(0, 0, players);
    rt::create<timer>(0, 0, players);
    g::lvl_map_type = 2;
    g::level_type = 3;
    auto name = core::neighbours().mission_level_name;
    g::lvl_map_name = name ? name(1, 0) : std::string();
    if (rt::Room next = rt::Room::find("room_test")) rt::world().goto_room(next);
}

// The empty room new levels are made from.
MK_ROOM_CODE(room_template)
{
    g::view_top = g::view_l = 0;
    g::view_bot = rt::world().room_height();
    g::view_r = rt::world().room_width();
    g::level_score = 1000;
    g::level_kills = 1;
    auto name = core::neighbours().mission_level_name;
    g::lvl_map_name = name ? name(g::current_mission, 2) : std::string();
    g::lvl_map_type = 0;
    g::lvl_map_music = {};
}
