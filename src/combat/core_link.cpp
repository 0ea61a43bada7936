/*
 * Carries out the hero's requests to the game core: marking a death, the defeat music and the
 * pause menu. Built without the core, the first two do nothing.
 */
#include "combat/core_link.hpp"

#if MK_COMBAT_HAS_CORE
#include "core/game_controller.hpp"
#include "core/music.hpp"
#endif

namespace combat {

#if MK_COMBAT_HAS_CORE
inline const rt::Music msc_defeat{"msc_defeat"};

void hold_for_death()
{
    if (game_controller* c = core::level_controller()) {
        c->pause_pause = true;
        c->restart = true;
    }
}

void play_defeat_music()
{
    core::music_stop(0, 2);
    core::music_play(150, 1, msc_defeat);
}
#else
void hold_for_death() {}
void play_defeat_music() {}
#endif

void open_pause_menu(double depth)
{
    // A set hook replaces the default menu entirely.
    if (open_pause_menu_hook) return open_pause_menu_hook(depth);
    if (rt::Class menu = rt::Class::find("pause")) menu.create_at_depth(0, 0, depth);
}

} // namespace combat
