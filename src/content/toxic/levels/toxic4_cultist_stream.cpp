/*
 * Feeds monsters into the hall from one countdown, waves, which decides the kind, the side and the
 * end of the stream. The spawn wave arms itself until the count is spent, then cleared waits for
 * an empty hall and end() starts the ending in two halves. Meanwhile on_touch() narrows the view
 * and widen puts it back, both only while spawning is set.
 */
#include "content/toxic/levels/toxic4_cultist_stream.hpp"

#include "combat/spawning.hpp"
#include "content/toxic/levels/works_pieces.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/imp/imp.hpp"
#include "runtime/random.hpp"

MK_CLASS(toxic4_cultist_stream, level_event)

namespace {
const rt::Music msc_action_general9{"msc_action_general9"};
const rt::Music msc_explore_dungeon2{"msc_explore_dungeon2"};
constexpr double shutter_drop = 64, held_view = 240;
} // namespace

toxic4_cultist_stream::toxic4_cultist_stream() = default;

void toxic4_cultist_stream::on_create()
{
    level_event::on_create();
    x_mid = x + box().width() / 2;
    monster_y = above(2);
    wave_side = rt::irandom(1) == 0 ? -1 : 1;
    // The shutters stand by the hall's middle, which only the placed box gives.
    const double mid = x_mid - x;
    // The hall falls quiet at once; its own track comes with the first wave.
    opening = {.shut_l = BarrierAt::shutter(mid - 384, -112, shutter_drop),
               .shut_r = BarrierAt::shutter(mid + 368, -112, shutter_drop),
               .view_l = -view_max,
               .view_r = view_max,
               .glide = Glide::none,
               .music = MusicChange::stop(0, 1),
               .first_wave = music,
               .first_delay = 90};
    ending = {.view = ViewTo::restore,
              .glide = Glide::none,
              .music = {msc_explore_dungeon2, MusicChange::playing_on, 60, 2},
              .halves = {.wave = open_east, .delay = 60}};
}

void toxic4_cultist_stream::on_touch(player&)
{
    if (!touched_before) {
        touched_before = true; // the first touch only latches the arena
        return;
    }
    // Once the hall is cleared a touch must not move the view any more, since the ending restores
    // it.
    if (!spawning) return;
    g::view_l = x_mid - held_view, g::view_r = x_mid + held_view;
    glide();
    then(widen, 1);
}

// The order of the tests settles counts that fit several: 30 is an imp though even, 26 a fiend, 18
// the one cultist4. From 31 down to 1 this gives 1 cultist4, 2 fiends, 6 imps, 10 cultist2 and 12
// cultist1.
rt::Class toxic4_cultist_stream::next_kind() const
{
    if (waves % 18 == 0) return rt::Class::of<cultist4_appear0>();
    if (waves % 13 == 0) return rt::Class::of<fiend_appear1>();
    if (waves % 5 == 0) return rt::Class::of<imp_appear0>();
    if (waves % 2 == 0) return rt::Class::of<cultist2_appear0>();
    return rt::Class::of<cultist1_appear0>();
}

void toxic4_cultist_stream::on_wave(int n)
{
    switch (Wave(n)) {
    case music:
        core::music_play(15, 0.25, msc_action_general9);
        then(spawn, 30);
        break;
    case spawn: {
        // A full hall only delays the spawn: it is tried again 5 steps later with the count, side
        // and distance unchanged.
        if (toxic::crowd_in_bounds() >= 5) {
            again(5);
            return;
        }
        summon_on(next_kind(), x_mid + wave_side * monster_x[monster_x_current], monster_y, 15);
        monster_x_current = 1 - monster_x_current;
        // Pairs rest on an odd starting count: 31 comes at 144 and 30 at 272 on one side, then 29
        // and 28 on the other, and 1 comes alone. An even start would split the pairs across the
        // sides.
        if (waves % 2 == 0) wave_side = -wave_side;
        if (--waves > 0)
            again(wave_delay);
        else
            then(cleared, 240);
        break;
    }
    case cleared:
        // Measured from the hall's middle and not from the view's sides, because a touch may have
        // narrowed the view to 240 each way, and monsters appear as far out as 272.
        if (!wait_until(objects_in_area<monster>(x_mid - view_max, g::view_top, x_mid + view_max, g::view_bot) == 0))
            return;
        spawning = false;
        then(open_west, 90);
        break;
    case open_west: end(); break;
    case open_east: break; // the ending's second half
    case widen:
        // A widen armed by a late touch can come due after the hall is cleared, and is dropped
        // here.
        if (!spawning) return;
        g::view_l = x_mid - view_max, g::view_r = x_mid + view_max;
        glide();
        break;
    }
}
