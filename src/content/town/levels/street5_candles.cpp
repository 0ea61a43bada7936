/*
 * Runs a three-wave challenge as a chain of timed steps. Touches count up and light the candles,
 * each touch putting off the next step, until the fifth candle sets lit and the chain goes on by
 * itself: next summons a marker, find_monster looks for what came of it, watch waits for its end,
 * then back to next or on to pay. wave_n belongs to the current try, while wave_clear outlives it.
 */
#include "content/town/levels/street5_candles.hpp"

#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/town/street_pieces.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/heretic/heretic.hpp"
#include "world/chests.hpp"

#include <algorithm>

MK_CLASS(street5_candles, level_event)

namespace {
struct WaveRow {
    rt::Class marker, kind, elite;
    double dx, dy; // from the niche's centre and floor
};
WaveRow wave_row(int n)
{
    switch (n) {
    case 0:
        return {rt::Class::of<wyvern_appear0>(), rt::Class::of<wyvern>(), rt::Class::of<trigger_elite_bomb>(), 64, -48};
    case 1:
        return {rt::Class::of<heretic_appear0>(), rt::Class::of<heretic>(), rt::Class::of<trigger_elite_lightning>(),
                -64, -48};
    default:
        return {rt::Class::of<cacodemon_appear0>(), rt::Class::of<cacodemon>(), rt::Class::of<trigger_elite_blood>(), 0,
                -72};
    }
}
} // namespace

void street5_candles::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    x_mid = (b.left + b.right) / 2;
    // y grows downward, so this line lies 32 pixels under the box, and a hero is out of the niche
    // once his y is greater.
    y_min = b.bottom + 32;
}

bool street5_candles::hero_touching() const
{
    const player* h = the_hero();
    return h && overlaps(*h);
}

void street5_candles::candles_out()
{
    rt::each<candle_red>([](candle_red& c) { c.active = false; });
}

// wave_clear is left alone here, so a new try starts again from wave 0 but still knows which waves
// have paid.
void street5_candles::call_off()
{
    lit = false;
    wave_n = 0;
}

// Each thirtieth step in the niche lights the next candle; the fifth starts the challenge.
void street5_candles::on_touch(player&)
{
    // Once lit, a touch must not arm next again, or a hero standing in the niche would keep
    // disturbing the timing of the waves.
    if (lit) return;
    delay += 1;
    // With delay_max at 150 this holds at 30, 60, 90, 120 and 150, so the fifth candle lights in
    // the same step that sets lit.
    if (delay % (delay_max / 5) == 0) {
        candle_red* first_unlit = nullptr;
        rt::each<candle_red>([&](candle_red& c) {
            if (!first_unlit && !c.active) first_unlit = &c;
        });
        if (first_unlit) first_unlit->active = true;
    }
    if (delay >= delay_max) {
        lit = true;
        delay = 0;
    }
    then(next, 10);
}

// beaten comes back true only along with a null result; null and not beaten means the caller must
// look again later.
monster* street5_candles::wave_monster(bool& beaten) const
{
    const WaveRow row = wave_row(wave_n);
    beaten = false;
    const double band_top = floor() - 200, band_bot = floor() + 32;
    monster* in_band = nullptr;
    monster* anywhere = nullptr;
    rt::world().each(row.kind, [&](rt::Instance& i) {
        auto& m = static_cast<monster&>(i);
        if (!anywhere) anywhere = &m;
        if (!in_band && m.x >= x_mid - 192 && m.x <= x_mid + 192 && m.y >= band_top && m.y <= band_bot) in_band = &m;
    });
    if (in_band) return in_band;
    if (anywhere) return anywhere;
    // Killed before it was found, or never come: beaten, unless a marker is still bringing it or a beast holds it.
    beaten = !row.marker.first() && !rt::exists<beast_target_dummy>();
    return nullptr;
}

void street5_candles::on_wave(int n)
{
    const player* h = the_hero();
    switch (Wave(n)) {
    case next:
        delay = 0;
        if (!lit) {
            candles_out();
        } else if (hero_touching()) {
            const WaveRow row = wave_row(wave_n);
            const double at_x = x_mid + row.dx, at_y = floor() + row.dy;
            summon(row.marker, at_x, at_y, 10);
            row.elite.create(at_x, at_y, monster_layer);
            then(find_monster, 60);
        } else if (h && h->y > y_min) {
            call_off();
        } else {
            again(5);
        }
        break;
    case find_monster: {
        bool beaten = false;
        monster* m = wave_monster(beaten);
        if (!m && !beaten) return again(5);
        // This is null when the wave is already beaten; watch then finds no monster and counts the
        // wave.
        fighting = m;
        // After a try that beat only the wyvern, wave_clear is 1: wave 0 comes back unpaid, while
        // wave 1 still pays.
        if (m && wave_clear > wave_n) m->summoned = true; // beaten on an earlier try: no kill score again
        then(watch, 5);
        break;
    }
    case watch: {
        monster* m = fighting.get();
        if (!m) {
            wave_n += 1;
            wave_clear = std::max(wave_clear, wave_n); // a wave beaten before pays once, however often it is tried
            if (wave_n >= waves)
                then(pay, 120);
            else
                then(next, 60);
            break;
        }
        const bool off_screen = !on_screen_check_other(*m, 0, 0);
        if (off_screen && h && h->y > y_min && !rt::exists<beast_target_dummy>()) {
            // Set before destroy, so that taking the monster away does not score as a kill.
            m->summoned = true;
            m->destroy();
            call_off();
            break;
        }
        again(5);
        break;
    }
    case pay:
        if (auto* chest = found<bonus_chest_inactive>()) chest->activate();
        candles_out();
        finish();
        break;
    }
}
