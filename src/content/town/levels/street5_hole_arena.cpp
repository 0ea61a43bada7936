/*
 * Drives an arena fight through wave timers that can be pending side by side. A touch narrows the
 * view and arms start, which begins the fight only if the hero went on east. From there hole calls
 * spawn_hole, which arms hole again and, at set values of holes, sets off imps, hives or fiends;
 * at zero it arms the viper ring, and once that is cleared the view is restored and the gates
 * open.
 */
#include "content/town/levels/street5_hole_arena.hpp"

#include <algorithm>

#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "content/town/sewer_gates.hpp"
#include "content/town/street_pieces.hpp"
#include "core/globals.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/crawler/parasite.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/viper/viper.hpp"

MK_CLASS(street5_hole_arena, level_event)

namespace {
const rt::Music msc_action_general4{"msc_action_general4"};
const rt::Music msc_explore_dungeon4{"msc_explore_dungeon4"};
} // namespace

void street5_hole_arena::on_create()
{
    level_event::on_create();
    current_hole = static_cast<int>(rnd(1));
}

int street5_hole_arena::arena_count() const
{
    return objects_in_area<monster>(g::view_l, floor() - 200, g::view_r, floor());
}

// The first bound stored is the one given back: a touch that went back west leaves the view at 720, and a later
// touch must not take that for the way the sewer looked before.
void street5_hole_arena::on_touch(player&)
{
    if (stored_r == 0) stored_r = g::view_r;
    g::view_r = view_r_set;
    then(start, 5);
}

void street5_hole_arena::on_wave(int n)
{
    const player* h = the_hero();
    switch (Wave(n)) {
    case start:
        // A touch during the fight arms start again; without this test the gate, the music and the
        // chain of holes would be set going a second time.
        if (started) return;
        if (h && h->x > x && place_meeting<monster_activator>(x, y)) {
            started = true;
            change_music(MusicChange::stop(0, 1));
            back_gate = found<street_sewer_gate_bg>(-32, 0);
            if (auto* gate = back_gate.get()) gate->close();
            then(hole, 150);
            change_music(
                {.track = msc_action_general4, .fade_out = MusicChange::playing_on, .delay = 120, .fade_in = 0});
        }
        break;
    case hole:
        if (arena_count() >= 6) return again(10);
        spawn_hole();
        break;
    case imps: {
        // The first pair comes on the hero's side and the second on the other, wherever he has
        // gone by then.
        if (imp_side == 0) imp_side = h && h->x < x_mid ? -1 : 1;
        for (int k = 0; k < 2; ++k) {
            const double at = x_mid + 160 * imp_side + rnd(24) - 12;
            summon<imp_appear0>(at, floor() - 32 * k, 5 + static_cast<int>(rnd(45)));
        }
        imp_side = -imp_side;
        break;
    }
    case hives:
        place(rt::Class::of<::hive>(), x_mid + hive_array[hive], floor() - 112);
        // Counted up before the test, so the gaps between the hives are 75, 500 and 75 steps, then
        // 450 to the wyverns.
        hive += 1;
        // Two and two, with a long breath between the pairs.
        if (hive < 4)
            then(hives, 75 + ((hive - 1) % 2) * 425);
        else
            then(wyverns, 450);
        break;
    case wyverns: {
        const int side = h && h->x < x_mid ? -1 : 1;
        summon(rt::Class::of<wyvern_appear0>(), x_mid + 128 * side + rnd(24) - 12, floor() - 80, 10);
        summon(rt::Class::of<wyvern_appear0>(), x_mid - 128 * side + rnd(24) - 12, floor() - 80, 190);
        break;
    }
    case fiends: {
        const int side = h && h->x < x_mid ? -1 : 1;
        summon<fiend_appear1>(x_mid + 144 * side + rnd(24) - 12, floor() - 32, 10);
        summon<fiend_appear1>(x_mid - 144 * side + rnd(24) - 12, floor() - 32, 100);
        break;
    }
    case viper_ring: {
        // At 1 the last viper is due at 15 + 30 * 7 = 225 and the first check at 240; at 5, 1065
        // and 1200. A delay of 0 would check for a clear arena before a viper was out.
        const int snake_delay = std::clamp(arena_count(), 1, 5);
        for (int i = 0; i < 8; ++i)
            summon<viper_appear1>(x_mid + hole_dx[i], floor() + hole_dy[i], 15 + 30 * snake_delay * i);
        then(ring_cleared, 240 * snake_delay);
        break;
    }
    case ring_cleared:
        if (!wait_until(arena_count() == 0)) return;
        then(open_on, 120);
        break;
    case open_on:
        change_music(MusicChange::stop(30, 1));
        if (auto* gate = rt::nearest<street_sewer_gate1>(x, y)) gate->open();
        g::view_r = stored_r;
        glide_full();
        then(open_behind, 120);
        break;
    case open_behind:
        change_music({.track = msc_explore_dungeon4, .fade_out = MusicChange::playing_on, .delay = 30, .fade_in = 1});
        if (auto* gate = back_gate.get()) gate->open();
        finish();
        break;
    }
}

void street5_hole_arena::spawn_hole()
{
    const double at_x = x_mid + hole_dx[current_hole], line = floor() + hole_dy[current_hole];
    // Kinds go by pairs of the count: 36 is a rat, 35 and 34 parasites, 33 and 32 rats, 31 a
    // parasite, 30 a viper.
    const bool rat_turn = (holes / 2) % 2 == 0;
    if (rat_turn) {
        if (auto* r = static_cast<rat_appear1*>(summon<rat_appear1>(at_x, line, 5)); r && (holes / 4) % 2 == 0)
            r->rat_type = holes < 10 ? 2 : 1;
    } else if (holes % 3 == 0) {
        summon<viper_appear1>(at_x, line, 5);
    } else {
        summon<parasite_appear0>(at_x, line, 5);
    }
    holes -= 1;
    const int roll = static_cast<int>(rnd(5)); // 0-2: one hole on, 3-4: three, 5: five
    // The steps are odd, and even holes lie right of the centre, odd ones left, so successive
    // spawns change sides. One subtraction of 8 is enough, as 7 + 5 is 12.
    current_hole += roll < 3 ? 1 : roll < 5 ? 3 : 5;
    if (current_hole >= 8) current_hole -= 8;
    if (holes > 0) then(hole, 30 + 15 * arena_count());
    // holes drops by one a call, and not at all while the hole wave is held back, so each of these
    // counts is met once.
    if (holes == 28 || holes == 24) then(imps, 30);
    if (holes == 16) then(hives, 30);
    if (holes == 4) then(fiends, 30);
    if (holes == 0) then(viper_ring, 300);
}
