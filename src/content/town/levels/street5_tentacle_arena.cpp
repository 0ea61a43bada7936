/*
 * Shuts the hero into the cistern and runs its fight as a chain of timed waves, in which a case of
 * on_wave does its step and arms what follows with then(). The tentacle feed runs beside that
 * chain on a timer of its own and shares the budget `tentacles` with it: the feed spends it, later
 * waves refill it, and feed_spent holds the chain while any is left. on_touch moves the left view
 * bound and starts the chain, the first wave moves the right bound, and the two last waves put
 * back the bounds saved before.
 */
#include "content/town/levels/street5_tentacle_arena.hpp"

#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/monsters/mine.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "content/town/sewer_gates.hpp"
#include "core/globals.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist3.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/undead/gorgon.hpp"

MK_CLASS(street5_tentacle_arena, level_event)

namespace {
const rt::Music msc_action_general5{"msc_action_general5"};
const rt::Music msc_explore_dungeon4{"msc_explore_dungeon4"};
/// A tentacle raised once the budget is spent is a summoned one, and wears its own colours.
constexpr int spent_palette = 10;
} // namespace

void street5_tentacle_arena::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    x_left = b.left, x_right = b.right;
    x_mid = (x_left + x_right) / 2;
}

int street5_tentacle_arena::arena_count() const
{
    return objects_in_area<monster>(g::view_l, floor() - 200, g::view_r, floor());
}

int street5_tentacle_arena::cultists_on_screen()
{
    return objects_on_screen<cultist1>() + objects_on_screen<cultist2>() + objects_on_screen<cultist3>() +
           objects_on_screen<cultist4>();
}

// The west side closes as soon as the hero is in; the fight starts once he is well inside.
void street5_tentacle_arena::on_touch(player& hero)
{
    if (started) return;
    // A negative view_l_temp means that nothing is saved yet. Touches before the start come
    // through here again, and saving twice would keep the arena's own bound in place of the
    // street's.
    if (view_l_temp < 0) view_l_temp = g::view_l;
    g::view_l = x_left - 16;
    if (hero.x < x_mid + 64) {
        started = true;
        then(shut, 5);
    }
}

// With no tentacle alive one rises whatever the budget or the crowd; otherwise it needs budget
// left, fewer than 5 monsters on screen and fewer than 3 tentacles. False means none rose, and the
// caller tries again in 5. The next delay grows with those alive, the new one included: the first
// of five leaves 4 and waits 90, one raised beside two others waits 270, and the one that empties
// the budget waits 600.
bool street5_tentacle_arena::feed_tentacle()
{
    const int alive = rt::count<tentacle>();
    const bool room_for_one = tentacles > 0 && objects_on_screen<monster>() < 5 && alive < 3;
    if (alive > 0 && !room_for_one) return false;
    const bool spent = tentacles <= 0;
    auto* t = rt::create<tentacle>(x, floor() + tentacle_dy, monster_layer);
    if (spent) {
        t->summoned = true;
        t->corpse_palette = spent_palette;
    }
    tentacles -= 1;
    then(tentacle_feed, tentacles > 0 ? 90 * (alive + 1) : 600);
    return true;
}

void street5_tentacle_arena::on_wave(int n)
{
    const player* h = the_hero();
    switch (Wave(n)) {
    case shut:
        change_music(MusicChange::stop(0, 1));
        if (auto* g = found<street_sewer_gate1>(x_right - x, 0)) g->close();
        change_music({.track = msc_action_general5, .fade_out = MusicChange::playing_on, .delay = 120, .fade_in = 0});
        // The old bound must be saved before it is overwritten, as open_ahead restores it from
        // here.
        view_r_temp = g::view_r;
        g::view_r = x_right + 16;
        glide_full();
        then(tentacle_feed, 120);
        then(rats, 450);
        break;
    case tentacle_feed:
        if (!feed_tentacle()) again(5);
        break;
    case rats: {
        // The hole offsets are symmetric, so the side only settles which hole of each pair opens
        // first. With the hero west of the centre the rats come at +48, -48, +112 and -112, 90
        // apart, and the last two, from the upper holes, are of type 1.
        const int side = h && h->x < x_mid ? 1 : -1;
        for (int i = 0; i < 4; ++i) {
            auto* r = static_cast<rat_appear1*>(
                summon<rat_appear1>(x_mid + side * hole_dx[i], floor() + hole_dy[i], 10 + 90 * i));
            if (r && i >= 2) r->rat_type = 1;
        }
        then(rats_done, 360);
        break;
    }
    case rats_done:
        if (!wait_until(objects_on_screen<rat>() < 2)) return;
        refill();
        then(tentacle_feed, 120);
        for (int k = 0; k < 3; ++k)
            summon(rt::Class::of<gorgon_appear0>(), x_mid - 128 + 128 * k + rnd(24) - 12, floor() - 50, 10 + 240 * k);
        // The last gorgon is due at 490, so a check at 600 cannot take the gap between two
        // arrivals for the end of the wave.
        then(gorgons_done, 600);
        break;
    case gorgons_done:
        if (!wait_until(objects_on_screen<rat>() + objects_on_screen<gorgon>() == 0)) return;
        refill();
        then(tentacle_feed, 120);
        then(cultists, 10);
        break;
    case cultists: {
        if (cultists_on_screen() >= 3) return again(10);
        int side = rnd(1) == 0 ? -1 : 1;
        // Near an end of the arena the random side gives way to the inner one, so that a cultist
        // does not land beyond the bounds.
        if (h && h->x > x_right - 88) side = -1;
        if (h && h->x < x_left + 88) side = 1;
        const double height = rnd(1) == 0 ? 0 : -32;
        rt::Class kind = rt::Class::of<cultist1_appear0>();
        // Later tests override earlier ones: 15 divides by both 3 and 5 and gives a cultist3, 12 a
        // cultist2, 16 a cultist1, and the last two are cultist4.
        if (cultists_left % 3 == 0) kind = rt::Class::of<cultist2_appear0>();
        if (cultists_left % 5 == 0) kind = rt::Class::of<cultist3_appear0>();
        if (cultists_left <= 2) kind = rt::Class::of<cultist4_appear0>();
        const double at = (h ? h->x : x_mid) + side * (50 + rnd(22));
        summon_on(kind, at, floor() + height, 10);
        cultists_left -= 1;
        if (cultists_left > 0)
            again(60);
        else
            then(mines, 200);
        break;
    }
    case mines: {
        if (cultists_on_screen() > 0) return again(10);
        refill();
        then(tentacle_feed, 240);
        const int side = h && h->x > x_mid ? -1 : 1;
        const double depth = rt::layer_depth(rt::find_layer("Reflection")) - 1;
        const int delays[2] = {30, 105};
        for (int k = 0; k < 2; ++k) {
            auto* m = static_cast<mine_appear0*>(
                summon(rt::Class::of<mine_appear0>(), x_mid + 100 * (k == 0 ? side : -side), floor() + 50, delays[k]));
            if (!m) continue;
            m->set_depth(depth);
            m->mine_y = floor() - 32;
        }
        then(feed_spent, 400);
        break;
    }
    case feed_spent:
        // feed_tentacle raises one whenever none is alive, even on a spent budget, so the arena
        // would not stay empty unless the feed's timer were stopped here. While a mine is still on
        // screen the feed goes on.
        if (objects_on_screen<mine>() == 0 && tentacles <= 0) timers[tentacle_feed].cancel(); // no more rise
        if (!wait_until(objects_on_screen<monster>() + rt::count<tentacle>() + tentacles <= 0)) return;
        then(elites, 120);
        break;
    case elites: {
        const int side = h && h->x < x_mid ? -1 : 1;
        const int delays[2] = {60, 460};
        for (int k = 0; k < 2; ++k) {
            const double at = x_mid + 120 * (k == 0 ? side : -side);
            if (rt::Instance* w = summon<wyrm_appear0>(at, floor(), delays[k]))
                rt::create<trigger_elite_stink>(w->x, w->y, monster_layer);
        }
        then(elites_done, 600);
        break;
    }
    case elites_done:
        if (!wait_until(arena_count() == 0)) return;
        then(open_behind, 120);
        break;
    case open_behind:
        change_music(MusicChange::stop(30, 1));
        if (auto* g = found<street_sewer_gate1>(x_left - 16 - x, 0)) g->open();
        g::view_l = view_l_temp;
        glide_full();
        then(open_ahead, 120);
        break;
    case open_ahead:
        change_music({.track = msc_explore_dungeon4, .fade_out = MusicChange::playing_on, .delay = 30, .fade_in = 1});
        if (auto* g = found<street_sewer_gate1>(x_right - x, 0)) g->open();
        g::view_r = view_r_temp;
        glide_full();
        finish();
        break;
    }
}
