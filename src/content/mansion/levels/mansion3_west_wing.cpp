/*
 * Watches the cover it overlaps and, once that is gone, widens the camera's bounds in the current
 * view, two camera zones and two doors, then glides there and finishes.
 */
#include "content/mansion/levels/mansion3_west_wing.hpp"

#include "combat/player.hpp"
#include "content/mansion/levels/mansion3_pieces.hpp"
#include "core/globals.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "world/camera_zone.hpp"
#include "world/exit_door.hpp"

MK_CLASS(mansion3_west_wing, level_event)

namespace {
template <class T> T* first_named(const char* name)
{
    // Null for a missing instance or one of another type, so each bound is changed only where its
    // owner exists.
    rt::Instance* i = rt::Class::find(name).first();
    return i && i->is<T>() ? static_cast<T*>(i) : nullptr;
}
} // namespace

// It fires 5 steps after the cover it overlaps is gone.
void mansion3_west_wing::on_step()
{
    level_event::on_step();
    // Every step with the cover in place sets the delay back to 5, so it runs out only afterwards.
    if (found<mansion3_wooden_cover1>(0, 0)) then(cover_gone, 5);
}

void mansion3_west_wing::on_wave(int)
{
    g::view_l = 32;
    if (auto* z = first_named<camera_change>("mansion3_camera_change9")) z->left_side = 32;
    if (auto* z = first_named<camera_change>("mansion3_camera_change4")) z->right_side = 2224;
    if (auto* d = first_named<exit_door>("mansion3_door5_2")) d->camera_view_l = 32;
    if (auto* d = first_named<exit_door>("mansion3_door4_1")) d->camera_view_r = g::view_r;
    glide();
    finish();
}
