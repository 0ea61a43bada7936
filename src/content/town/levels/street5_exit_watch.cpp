/*
 * Opens the nearest exit door once no monster or marker is left in the hall and, separately, turns
 * a hero to the right at a touch.
 */
#include "content/town/levels/street5_exit_watch.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "world/exit_door.hpp"

MK_CLASS(street5_exit_watch, level_event)
MK_CLASS(street5_face_right, level_event)

void street5_exit_watch::on_wave(int n)
{
    switch (Wave(n)) {
    case count_left: {
        const rt::Box b = box();
        // The counted area runs from the trigger's left edge to the view's right bound, and starts
        // 160 pixels above the trigger's bottom.
        const double top = b.bottom - 160;
        const int left = objects_in_area<monster>(b.left, top, g::view_r, g::view_bot) +
                         objects_in_area<monster_appear>(b.left, top, g::view_r, g::view_bot);
        if (!wait_until(left == 0, 30)) return;
        then(open_exit, 120);
        break;
    }
    case open_exit:
        if (auto* door = rt::nearest<exit_door>(x, y)) door->open();
        finish();
        break;
    }
}

void street5_face_right::on_trigger(player& hero)
{
    hero.xscale = 1;
    finish();
}
