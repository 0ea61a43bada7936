/*
 * Scripts the boss arena as a chain of timed waves, where then queues another wave and again
 * repeats the current one, so waiting is done by polling. Walk-in and summoning are both queued at
 * creation. The summoning starts two strands that run side by side, the enhanced volley and the
 * watch for the boss's end. The watch leads to the reward and the exit door, by way of the soul if
 * one is due.
 */
#include "content/graveyard/levels/baphometh_arena.hpp"

#include "combat/elite_markers.hpp"
#include "combat/player.hpp"
#include "content/graveyard/baphometh/baph_circle.hpp"
#include "content/graveyard/baphometh/baph_lightning.hpp"
#include "content/graveyard/baphometh/baphometh.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/progress_tables.hpp"
#include "core/storefront/achievements.hpp"
#include "missions/mission_tables.hpp"
#include "runtime/numbers.hpp"
#include "world/collectibles.hpp"

MK_CLASS(graveb_event1, scene)

namespace {
player* hero() { return rt::first<player>(); }
} // namespace

void graveb_event1::on_create()
{
    hold.take(Hold::timer_only, *this);
    if (player* h = hero()) h->xscale = 1;
    // The marker's presence makes this the enhanced fight; without it lightnings stays 0 and
    // soul_spawn false, so there is neither volley nor soul.
    if (rt::exists<trigger_elite_spike>()) {
        lightnings = 6;
        soul_spawn = true;
        lightning_layer = rt::layer_or_create("Boss_Lightning", 550);
    }
    then(walk_in, 90);
    then(summon, 190);
}

void graveb_event1::on_step()
{
    event_chain::on_step();
    if (player* h = hero(); h && player_move) h->h_move = 0.75 * h->move_speed_limit;
}

bool graveb_event1::soul_owned()
{
    constexpr int burial_grounds = 3;
    // Soul items are numbered from 1 and the stats from collectible_got, hence the - 1: item 3
    // reads collectible_got + 2.
    return missions::stat(burial_grounds, missions::collectible_got + soul_item - 1) > 0;
}

void graveb_event1::open_exit()
{
    grave_door_exitb* nearest = nullptr;
    double best = 1e18;
    rt::each<grave_door_exitb>([&](grave_door_exitb& d) {
        const double dist = rt::point_distance(x, y, d.x, d.y);
        if (dist < best) best = dist, nearest = &d;
    });
    if (nearest) nearest->open();
}

void graveb_event1::on_wave(int n)
{
    switch (Wave(n)) {
    case walk_in:
        player_move = true;
        then(stop_walking, 45);
        core::music_stop(0, 3);
        break;
    case stop_walking: player_move = false; break;
    case summon: {
        // The circle is the fight's opening: the fight takes the walk-in's hold over and keeps the circle's time.
        baph_spawner* circle = rt::create<baph_spawner>(x, y - 8, layer());
        rt::create<baphometh_fight>(x, y - 8, layer(), [&](baphometh_fight& f) {
            f.circle = circle;
            hold.pass_to(f.hold, f);
        });
        // The boss must exist by this first look, since watch_boss takes its absence for its
        // defeat.
        then(watch_boss, 300);
        if (lightnings > 0) then(volley, 60);
        break;
    }
    case volley: {
        if (!rt::exists<baphometh>()) return again(10);
        // Strikes alternate left and right and close in on the middle, lightning_x growing after
        // every second one. From x the six fall at -176, +160, -160, +144, -144 and +128, and the
        // homing strike follows the last at once.
        const double side = lightnings % 2 == 1 ? 1 : -1;
        baph_lightning::at_column(x + side * (192 - lightning_x), lightning_layer);
        lightnings -= 1;
        if (lightnings % 2 == 1) lightning_x += 16;
        if (lightnings > 0)
            again(14);
        else
            rt::create<baph_lightning_homing2>(0, 0, lightning_layer);
        break;
    }
    case watch_boss:
        if (rt::exists<baphometh>()) return again(60);
        then(reward, 180);
        break;
    case reward:
        if (!soul_spawn || soul_owned()) {
            open_exit();
            if (soul_spawn) core::steam_achievement_check(elite_overseer_achievement);
            break;
        }
        if (auto* s = rt::create<bonus_soul>(rt::view().x + 192, 80, rt::layer_or_create("Bonuses", 60)))
            s->item_n = soul_item;
        then(watch_soul, 60);
        break;
    case watch_soul:
        // Waits for the soul to be gone, collected or not. If none could be created, this passes
        // on the first look and the door still opens.
        if (rt::exists<bonus_soul>()) return again(60);
        then(open_way, 120);
        break;
    case open_way:
        open_exit();
        core::steam_achievement_check(elite_overseer_achievement);
        break;
    }
}

// The enhanced chapel always leads on, the warlock locked or not.
MK_PRESET(grave_door_exitb, graveb_elite_exit) { self.dest_y = rt::Room::find("room_graveyard3").index(); }
