// The developers' aids: an overlay of the hit boxes and a stand-in for the invulnerability cheat.
#include "core/globals.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"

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
                rt::Colour c = 11184810;
                if (rt::world().collision_point(core::cls::monster_hitbox, wx, wy))
                    c = 5592575;
                else if (rt::world().collision_point(core::cls::charged_hitbox, wx, wy))
                    c = 5635925;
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
