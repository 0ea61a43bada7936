/*
 * Runs the fight as a chain in which a wave arms its successor with then(), so on_wave() holds the
 * whole schedule. The rams come three times: the first charge leads through ram_clear to the
 * second, the second to two rounds of imps, the wyverns and ram_clear again, and the third to the
 * mutants and the door. ram_wave, first_imps and first_mutant keep the place in that order between
 * calls, and nothing here resets them.
 */
#include "content/toxic/levels/toxic3_ram_arena.hpp"

#include "combat/breakable.hpp"
#include "combat/player.hpp"
#include "core/music.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

MK_CLASS(toxic3_ram_arena, level_event)

namespace {
const rt::Music msc_action_general8{"msc_action_general8"};
const rt::Music msc_explore_dungeon2{"msc_explore_dungeon2"};
} // namespace

toxic3_ram_arena::toxic3_ram_arena()
{
    opening = {.music = {msc_action_general8, 1, 75, 0.25}, .first_wave = rams, .first_delay = 90};
    ending = {.music = {msc_explore_dungeon2, 1, 75, 1}};
}

void toxic3_ram_arena::on_create()
{
    level_event::on_create();
    x_mid = x + box().width() / 2;
}

// A missing hero counts as one on the left, so the result is never 0 and can be used as a factor.
int toxic3_ram_arena::side_away() const
{
    const player* h = the_hero();
    return h && h->x > x_mid ? -1 : 1;
}

void toxic3_ram_arena::charge_rams()
{
    const player* h = the_hero();
    int s = side_away();
    // The tiers are 32 px apart below the trigger's foot; the first two waves leave out one the hero is not on.
    const int band = h ? static_cast<int>((h->y - y) / 32) : 2;
    const bool coin = rnd(1) == 0;
    // The hero's own tier always gets its ram: 40 px below y gives band 1, which leaves out tier 0
    // or 2.
    const int left_out = band >= 2 ? (coin ? 0 : 1) : band <= 0 ? (coin ? 2 : 1) : (coin ? 0 : 2);
    for (int i = 0; i < 3; ++i) {
        if (ram_wave < 3 && i == left_out) continue;
        summon<ram_appear0>(x_mid + s * (120 + rnd(32)), floor() + 32 * i, 5 + 60 * i + static_cast<int>(rnd(90)), -s);
        // The side flips only after a ram is placed, so the two rams of a short wave still come
        // from opposite sides.
        s = -s;
    }
}

void toxic3_ram_arena::on_wave(int n)
{
    const player* h = the_hero();
    switch (Wave(n)) {
    case rams:
        charge_rams();
        // This reads ram_wave before the increment below; counting first would skip the second
        // charge.
        then(ram_wave == 1 ? ram_clear : ram_wave == 2 ? imps : mutants, ram_wave == 3 ? 200 : 180);
        ++ram_wave;
        break;
    case ram_clear:
        if (!clear()) return;
        then(rams, 30);
        break;
    case imps: {
        const int s = side_away();
        // Unlike the rams, the three imps of a round share one side, chosen afresh for the second
        // round.
        for (int i = 0; i < 3; ++i)
            summon<imp_appear0>(x_mid + s * (128 + rnd(24)), floor() + 32 * i, 5 + static_cast<int>(rnd(75)), -s);
        if (first_imps) {
            first_imps = false;
            then(imps, 360);
        } else {
            then(wyverns, 240);
        }
        break;
    }
    case wyverns: {
        if (!wait_until(objects_on_screen<monster>() <= 3)) return;
        const int s = h && h->x >= x_mid ? 1 : -1;
        for (int i = 0; i < 2; ++i) {
            const double off = i == 0 ? s * 100 : -s * 100;
            summon<wyvern_appear0>(x_mid + off - 32 + rnd(64), above(3.75) - rnd(24),
                                   5 + 60 * i + static_cast<int>(rnd(60)));
        }
        then(ram_clear, 300);
        break;
    }
    case mutants:
        // The side is chosen once, so the second mutant comes from the other side even if the hero
        // has crossed the middle since.
        if (first_mutant) mutant_side = h && h->x >= x_mid ? 1 : -1;
        summon<mutant_appear0>(x_mid + mutant_side * (128 + rnd(24)), floor() + 32, 5);
        if (first_mutant) {
            first_mutant = false;
            mutant_side = -mutant_side;
            then(mutants, 450);
        } else {
            then(cleared, 300);
        }
        break;
    case cleared:
        if (!clear()) return;
        then(open_door, 90);
        break;
    case open_door:
        if (auto* d = static_cast<exit_door*>(rt::Class::find("toxic3_door10_1").first())) d->open();
        end();
        break;
    }
}
