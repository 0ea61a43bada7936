/*
 * Runs a staged fight as a chain of timed waves, where a wave spawns its share and queues the
 * next, or holds until its condition is met. Counters carry the state between waves. The viper
 * wave serves two runs: the first leads on to the wyrms, while the second plays out with the gate
 * check already queued. When that check passes, the camera zones are changed and the ending
 * starts.
 */
#include "content/town/levels/street3_viper_pit.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/town/levels/street3.hpp"
#include "core/globals.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/viper/viper.hpp"
#include "world/camera_zone.hpp"

MK_CLASS(street3_viper_pit, level_event)

namespace {
const rt::Music msc_action_general4{"msc_action_general4"};
const rt::Music msc_explore_dungeon4{"msc_explore_dungeon4"};
/// The right bound of the pit's view once its gates are open: as far as the far line's door.
constexpr double opened_r = 3792;
} // namespace

street3_viper_pit::street3_viper_pit()
{
    opening = {.glide = Glide::none, .music = MusicChange::stop(0, 0.5), .first_wave = first_vipers, .first_delay = 30};
    // Won, the view widens east to the far line's door as the gates lift.
    ending = {.view = ViewTo::bounds,
              .bounds = {.r = opened_r},
              .glide = Glide::full,
              .music = {msc_explore_dungeon4, 1, 150, 2}};
}

void street3_viper_pit::on_create()
{
    level_event::on_create();
    // Y grows downward, so y_spawn1 is the lower row, 32 below y_spawn2. The waves read these
    // values, so they must be set before the first one runs.
    x_center = x + 192, y_spawn1 = y + 112, y_spawn2 = y + 80;
}

bool street3_viper_pit::ready() const
{
    const player* h = the_hero();
    // With no hero the answer is false.
    return h && h->y > box().bottom;
}

void street3_viper_pit::on_wave(int n)
{
    const rt::Class snake = rt::Class::of<viper_appear1>();
    switch (Wave(n)) {
    case first_vipers:
        change_music({msc_action_general4, MusicChange::playing_on, 120, 2}); // over the silence the touch began
        summon(snake, x_center, y_spawn1 + 1, 5, left);
        summon(snake, x_center - 80, y_spawn2 + 1, 60, right);
        summon(snake, x_center + 80, y_spawn2 + 1, 120, left);
        then(viper, 360);
        break;
    case viper: {
        const player* h = the_hero();
        const bool low = rnd(1) == 0;
        // The lower row is the narrower one: 64 either side of the centre, against 112 on the
        // upper.
        const double vx = low ? x_center - 64 + rnd(128) : x_center - 112 + rnd(224);
        summon(snake, vx, (low ? y_spawn1 : y_spawn2) + 1, 5, h && vx > h->x ? left : right);
        snakes -= 1;
        // The first run counts 8 down to 0 and queues wait_clear; the second starts from 6 and
        // queues nothing at its end.
        if (snakes > 0)
            then(viper, 100);
        else if (wave_number == 1)
            then(wait_clear, 60);
        break;
    }
    case wait_clear:
        if (!wait_until(none_on_screen<monster>() && none_on_screen<monster_egg>())) return;
        then(wyrm, 120);
        break;
    case wyrm: {
        // The enumerator wyrm hides the type of that name in this class, hence the leading ::.
        if (!wait_until(none_on_screen<monster>() && none_alive<::wyrm>())) return;
        if (rt::Instance* w = place(rt::Class::of<::wyrm>(), x - 48, y - 16)) {
            auto* m = static_cast<monster*>(w);
            m->attack_cd = m->attack_cd_max;
        }
        wyrms -= 1;
        if (wyrms > 0) return then(wyrm, 300);
        // Six vipers, the first at 90 and then 100 apart, put the last at 590, just ahead of the
        // gate check at 600.
        snakes = 6, wave_number = 2;
        then(viper, 90);
        then(open_gates, 600);
        break;
    }
    case open_gates: {
        // The screen can be empty between two vipers, so the count must have run out as well.
        if (!wait_until(none_on_screen<monster>() && none_on_screen<monster_appear>() && snakes <= 0, 90)) return;
        for (auto& g : instances<street_subway_gate1>())
            if (g) g->open();
        if (auto* zone = static_cast<camera_change*>(rt::Class::find("street3_camera_change10").first()))
            zone->right_side = opened_r;
        if (auto* zone = static_cast<camera_change*>(rt::Class::find("street3_camera_change11").first()))
            zone->active = true;
        end();
        break;
    }
    }
}
