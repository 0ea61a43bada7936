/*
 * Runs the blackout fight from the lever shot to the door's reopening. power_cut takes the hold
 * and shields the hero, and the waves then follow on timers: the door shuts, the sleeping markers
 * are set off, the shield drops, and the hall is watched until it holds no monster. The
 * player_invul flag links the parts: power_cut sets it, on_step acts on it and harm_again clears
 * it.
 */
#include "content/toxic/levels/toxic3_lights_out.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "rooms/room_toxic3.hpp"
#include "runtime/random.hpp"
#include "world/exit_door.hpp"
#include "world/trigger_box.hpp"

#include <vector>

MK_CLASS(toxic3_lights_out, scene)

namespace {
const rt::Music msc_action_general9{"msc_action_general9"};

exit_door* annex_door() { return static_cast<exit_door*>(rt::Class::find("toxic3_door12_2").first()); }
} // namespace

toxic3_lights_out::toxic3_lights_out()
{
    sprite = world::spr_trigger_box; // its box, for the room; never shown
    visible = false;
    runs_while_paused = false; // the dark waits out a pause of the monsters like the room's other events
}

const world::Bounds& toxic3_lights_out::hall() { return rooms::room_toxic3::annex_hall; }

void toxic3_lights_out::on_user(int n)
{
    if (n == power_cut_op) power_cut();
}

void toxic3_lights_out::power_cut()
{
    // Further calls are refused while the shield or the hold lasts, so the sequence can't be
    // restarted during the blackout.
    if (player_invul || hold.held()) return;
    hold.take(Hold::timer_only, *this);
    player_invul = true;
    then(shut_in, 180);
}

void toxic3_lights_out::on_step()
{
    // Pinned anew each step two below its maximum; this is what keeps the hero unharmed while the
    // flag is set.
    if (player_invul)
        if (player* h = the_hero()) h->hit_cd = h->hit_cd_max - 2;
    scene::on_step();
}

void toxic3_lights_out::on_wave(int n)
{
    switch (Wave(n)) {
    case shut_in:
        if (exit_door* d = annex_door()) d->close();
        core::music_stop(0, 3);
        core::music_play(240, 1, msc_action_general9);
        then(wake_all, 200);
        break;
    case wake_all: {
        hold.end();
        // The shield outlasts the hold by 15 steps, ending 395 steps after the lever.
        then(harm_again, 15);
        std::vector<rt::Ref<monster_appear>> sleeping;
        // Markers strictly inside the view are gathered as references first and looked up again
        // before their timers are set, so one that has gone meanwhile is skipped.
        rt::each<monster_appear>([&](monster_appear& m) {
            if (m.x > g::view_l && m.x < g::view_r && m.y > g::view_top && m.y < g::view_bot) sleeping.emplace_back(&m);
        });
        for (auto& r : sleeping)
            if (monster_appear* m = r.get()) m->timers[0] = 5 + rt::irandom(60);
        // The first count waits 600 steps, because before the markers have brought out their
        // monsters the hall could look empty.
        then(cleared, 600);
        break;
    }
    case harm_again: player_invul = false; break;
    case cleared: {
        // Only what is shut in with him counts: a monster left standing beyond the wall would keep the door shut.
        const world::Bounds& h = hall();
        if (!wait_until(objects_in_area<monster>(h.l, h.top, h.r, h.bot) == 0)) return;
        then(reopen, 60);
        break;
    }
    case reopen:
        if (exit_door* d = annex_door()) d->open();
        core::music_stop(0, 1);
        end();
        break;
    }
}
