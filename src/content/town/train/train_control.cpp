// The train's director: it finds the car's spikes and mouths, makes the face, opens the fight and then runs one
// attack at a time from its order tables. Every attack but a door spawn arms the running table again as it ends;
// a door spawn is closed by the face, when its laugh is over.
#include "combat/hero_link.hpp"
#include "content/town/train/train.hpp"
#include "core/music.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "text/tables/mission_text.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(train_control, rt::Instance)

namespace {
const rt::Music msc_action_boss4{"msc_action_boss4"};
constexpr int ghost_town = 4;
constexpr int train_banner = 1;

// Without a hero the middle of the car stands in, and the tests against `x_mid` then take the
// branch for the right half.
double hero_x()
{
    const rt::Instance* h = combat::hero();
    return h ? h->x : train_control::x_mid;
}

/// The instance of T whose box holds the point, if any.
template <class T> T* at(double px, double py) { return rt::collision_point<T>(px, py); }

// An empty ref is passed over, so a column with a spike missing still strikes with the other.
template <class T> void set_delay(const rt::Ref<T>& ref, int delay)
{
    if (T* s = ref.get()) s->attack_delay = delay;
}
} // namespace

void train_control::on_create() { phase = 1; }

void train_control::on_room_start()
{
    // Parked far outside the room and inactive until `spawn_at_doors()` moves it into a door
    // mouth.
    monster = rt::create<train_monster>(-1000, -1000, rt::layer_or_create("Monsters", 200),
                                        [](train_monster& m) { m.active = false; });
    gather();
    core::music_stop(10, 1);
    timers[opening] = 150;
}

// Binds the placed pieces by position: spike columns at x 32, 48 and so on to 336, with the upper
// spike at index 0 and the lower at 1, and doors at x 80, 192 and 304. Moving one in the room
// means changing these numbers too. A probe that finds nothing leaves its ref empty, which the
// attacks check for.
void train_control::gather()
{
    for (int i = 0; i < columns; ++i) {
        const double cx = 32 + 16 * i;
        spike_array[i][0] = at<train_spike>(cx, 64);
        spike_array[i][1] = at<train_spike>(cx, 144);
    }
    for (int i = 0; i < door_count; ++i) door_array[i] = at<train_door_mouth>(80 + 112 * i, 112);
    mouth1 = rt::nearest<train_side_mouth>(18, 112);
    mouth2 = rt::nearest<train_side_mouth>(366, 112);
}

void train_control::on_timer(int n)
{
    switch (n) {
    case opening: {
        core::music_play(90, 0, msc_action_boss4);
        bar_opening = combat::open_boss_bar({.boss = monster.get(),
                                             .name = txt::boss_banner_name(ghost_town, train_banner),
                                             .banner_wait = 420,
                                             .bar_create = rt::Class::of<train_hp_bar>()});
        timers[order_a] = 200;
        break;
    }
    case strike: strike_series(); break;
    case door_spawn: spawn_at_doors(); break;
    case mouth_attack: side_mouth_attack(); break;
    case sweep: spike_sweep(); break;
    case order_a:
    case order_b:
    case order_c:
        // A timer left over from a table no longer followed is ignored.
        if (n == order_pattern) run_order();
        break;
    default: break;
    }
}

void train_control::stand_down()
{
    // Relies on the timer numbers running without a break from `opening` to `order_c`.
    for (int t = opening; t <= order_c; ++t) timers[t].cancel();
}

// ---- The order tables

void train_control::run_order()
{
    // Each call starts one entry and does not arm the table again itself; an attack that forgot
    // `resume_order()` would stall the fight. Running past the last entry switches tables, so the
    // opening plays once and the other two then alternate.
    const int entry = order_pattern_n;
    order_pattern_n += 1;
    auto next_table = [&](int table) {
        order_pattern = table;
        order_pattern_n = 0;
        timers[table] = 1;
    };
    if (order_pattern == order_a) { // the opening sequence, once
        switch (entry) {
        case 0: timers[strike] = 1; break;
        case 1: timers[door_spawn] = 1; break;
        case 2: timers[mouth_attack] = 1; break;
        case 3: timers[sweep] = 61; break;
        default: next_table(order_b); break;
        }
        return;
    }
    if (order_pattern == order_b) { // cycle A: a strike series and a sweep in either order, a mouth attack
        switch (entry) {
        case 0:
        case 2: timers[door_spawn] = 1; break;
        // The toss is made once and flipped after use, so entry 3 gets the attack that entry 1 did
        // not: a strike series first means a sweep second.
        case 1: pattern_random = rt::irandom(1) == 0; [[fallthrough]];
        case 3:
            if (pattern_random) {
                spike_strikes = phase;
                timers[strike] = 105;
            } else {
                timers[sweep] = 75;
            }
            pattern_random = !pattern_random;
            break;
        case 4:
            mouth_attacks = 2 * phase;
            timers[mouth_attack] = 31;
            break;
        case 5:
            double_spikes = phase == 2;
            timers[sweep] = 1;
            break;
        default: next_table(order_c); break;
        }
        return;
    }
    switch (entry) { // cycle B: a strike series and a mouth attack in either order, between door spawns
    case 0: timers[door_spawn] = 1; break;
    case 1:
    case 4: timers[door_spawn] = 20 + 40 * phase; break;
    case 3: timers[door_spawn] = 30 * phase; break;
    // The same toss and flip as in the other table, here shared by entries 2 and 5.
    case 2: pattern_random = rt::irandom(1) == 0; [[fallthrough]];
    case 5:
        if (pattern_random) {
            spike_strikes = 2 + phase;
            timers[strike] = 1;
        } else {
            mouth_attacks = 2 * phase;
            timers[mouth_attack] = 1;
        }
        pattern_random = !pattern_random;
        break;
    case 6:
        double_spikes = phase == 2;
        timers[sweep] = 1;
        break;
    default: next_table(order_b); break;
    }
}

// Strikes and sweeps are put off while either kind is about, so a single survivor holds up the
// order.
bool train_control::minions_flying() const { return rt::exists<train_eyeball>() || rt::exists<train_cell>(); }

bool train_control::mouths_idle() const
{
    for (const auto& m : {mouth1, mouth2})
        if (const train_side_mouth* s = m.get(); s && s->state != train_side_mouth::idle) return false;
    return true;
}

// ---- Spike strikes

int train_control::nearest_column(double px) const
{
    // Stops at the first column that is no nearer, which needs the columns to be in rising x. For
    // x 100 the distances fall to 4 at column 4 (x 96) and rise to 12 at column 5, so the answer
    // is 4.
    auto distance = [&](int i) {
        const train_spike* s = spike_array[i][0].get();
        return std::abs((s ? s->x : 32 + 16 * i) - px);
    };
    int best = 0;
    for (int i = 1; i < columns && distance(i) < distance(best); ++i) best = i;
    return best;
}

void train_control::strike_series()
{
    if (minions_flying()) {
        timers[strike] = 30;
        return;
    }
    // Every other strike starts the pattern at the hero's column and wraps it round; the rest
    // start at column 0. Each pattern row begins with 1, so a homing strike always includes his
    // column: from start 4, entry 0 falls on column 4 and entry 19 on column 3.
    const int start = spike_homing ? nearest_column(hero_x()) : 0;
    spike_homing = !spike_homing;
    int row = rt::irandom(2);
    if (first_spike) {
        row = 2;
        first_spike = false;
    }
    for (int i = 0; i < columns; ++i) {
        // Pattern columns go after 5 steps. In phase 2 the remaining ones follow at 53, so the
        // whole row strikes in two waves; in phase 1 they get 0 and are left out.
        const int delay = spike_pattern[row][i] == 1 ? 5 : (phase == 2 ? 5 + 48 : 0);
        if (delay == 0) continue;
        for (const auto& s : spike_array[(start + i) % columns]) set_delay(s, delay);
    }
    spike_strikes -= 1;
    // 120 steps in phase 1 and 180 in phase 2, used both between strikes and before the next
    // attack.
    const int gap = static_cast<int>(120 * (0.5 + 0.5 * phase));
    if (spike_strikes > 0)
        timers[strike] = gap;
    else
        resume_order(gap);
}

void train_control::spike_sweep()
{
    if (minions_flying()) {
        timers[sweep] = 10;
        return;
    }
    const train_side_mouth *m1 = mouth1.get(), *m2 = mouth2.get();
    // A mouth already heading home does not hold the sweep back.
    const bool homeward = (m1 && m1->go_home) || (m2 && m2->go_home);
    if (!mouths_idle() && !homeward) {
        timers[sweep] = 10;
        return;
    }
    bool gap = false;
    // Side 0 marks a fresh sweep: it leaves three neighbouring columns quiet and starts from the
    // end away from the hero's half. A second sweep finds the side still set, runs the other way
    // and leaves no gap.
    if (all_spike_side == 0) {
        sweep_gap = rt::irandom_range(9, 11);
        all_spike_side = hero_x() < x_mid ? 1 : -1;
        gap = true;
    } else {
        all_spike_side = -all_spike_side;
    }
    for (int i = 0; i < columns; ++i) {
        if (gap && std::abs(i - sweep_gap) <= 1) continue;
        // Five steps between columns, so the far end is told 95. The waits of 105 below let the
        // wave finish being released before anything follows it.
        const int delay = all_spike_side > 0 ? 5 * (columns - 1 - i) : 5 * i;
        for (const auto& s : spike_array[i]) set_delay(s, delay);
    }
    if (double_spikes) {
        double_spikes = false;
        timers[sweep] = 5 * 21;
    } else {
        all_spike_side = 0;
        resume_order(105);
    }
}

// ---- Door spawns

int train_control::next_spawn_row(int last, int phase)
{
    // Phase 1 goes from the opening row to 3 or 4, then 3 leads to 1 and 4 to 2, and those lead
    // back to 3 or 4. Phase 2 stays within rows 5 to 7 and never repeats the last: after 6 the sum
    // is 7 or 8, and 8 wraps to 5.
    if (last < 0) return 0;
    if (phase == 2) {
        if (last < 5) return rt::irandom(1) == 0 ? 5 : 6;
        const int next = last + 1 + rt::irandom(1);
        return next > 7 ? next - 3 : next;
    }
    if (last < 3) return rt::irandom(1) == 0 ? 3 : 4;
    return last - 2;
}

void train_control::spawn_at_doors()
{
    if (!mouths_idle()) {
        timers[door_spawn] = 10;
        return;
    }
    spawn_pattern_current = first_monster ? 0 : next_spawn_row(spawn_pattern_current, phase);
    first_monster = false;
    const rt::Layer monsters = rt::layer_or_create("Monsters", 200);
    for (int i = 0; i < door_count; ++i) {
        train_door_mouth* d = door_array[i].get();
        if (!d) continue;
        d->timers[train_door_mouth::open_timer] = 2;
        // Each row of the table holds exactly one 0. The face is what lets the order go on, so a
        // row without it would leave the fight waiting.
        const int code = spawn_pattern[spawn_pattern_current][i];
        if (code == 0) {
            if (train_monster* m = monster.get()) m->come_out_at(d->x, d->y);
            continue;
        }
        rt::create<train_spawner_hitbox>(d->x, d->y, monsters, [](train_spawner_hitbox& h) { h.yscale = 3; });
        if (code == 1)
            rt::create<train_worm>(d->x, d->y, monsters);
        else if (code == 2)
            rt::create<train_eyeball_spawner>(d->x, d->y, monsters);
        else
            rt::create<train_hole>(d->x, d->y, monsters);
    }
}

// ---- Side-mouth attacks

void train_control::side_mouth_attack()
{
    train_side_mouth *m1 = mouth1.get(), *m2 = mouth2.get();
    // With a mouth missing the attack is skipped, but the table is still armed so that the fight
    // goes on.
    if (!m1 || !m2) return resume_order(160);
    const double hx = hero_x();
    // The first call plans all targets and sends the mouth opposite the hero's half towards his
    // end. If more than one target was asked for, a later call brings in the other mouth.
    if (first_mouth) {
        const bool hero_left = hx < x_mid;
        train_side_mouth& attacker = hero_left ? *m2 : *m1;
        current_mouth = &attacker;
        destinations[0] = hero_left ? m1->xstart + 80 : m2->xstart - 80;
        for (int i = 1; i < mouth_attacks && i < mouth_attacks_max; ++i) {
            double d = rt::irandom_range(120, 172);
            const bool odd = i % 2 == 1;
            // Mirrors about x 192 to alternate sides: with the hero on the left, a draw of 130
            // becomes 254 for target 1 and stays 130 for target 2.
            if ((hx < x_mid && odd) || (hx > x_mid && !odd)) d = 384 - d;
            destinations[i] = d;
        }
        attacker.destination_x.fill(-1);
        for (int i = 0; i < mouth_attacks && i < mouth_attacks_max; ++i) attacker.destination_x[i] = destinations[i];
        attacker.chomp();
        // The reduced count is also the last index the second mouth copies: of 4 targets the first
        // mouth gets 0 to 3 and the second 1 to 3.
        mouth_attacks -= 1;
        if (mouth_attacks > 0) {
            first_mouth = false;
            timers[mouth_attack] = 160;
        } else {
            resume_order(160);
            first_mouth = true;
            destinations.fill(-1);
        }
        return;
    }
    train_side_mouth* attacker = current_mouth.get();
    if (!attacker) attacker = m1;
    // Polled every two steps until the first mouth is sliding and within 80 of its target.
    if (attacker->state != train_side_mouth::slide || std::abs(attacker->x - attacker->current_target()) > 80) {
        timers[mouth_attack] = 2;
        return;
    }
    attacker->follow = true;
    train_side_mouth& other = attacker == m1 ? *m2 : *m1;
    current_mouth = &other;
    const double shift = &other == m2 ? 40 : -40;
    const double lo = std::min(m1->xstart, m2->xstart), hi = std::max(m1->xstart, m2->xstart);
    other.destination_x.fill(-1);
    // The second mouth skips the opening lunge's target and aims 100 to its own side of the
    // others: 150 becomes 250 for `mouth2` and 50 for `mouth1`. The clamp keeps targets between
    // the two starting places.
    for (int i = 1; i <= mouth_attacks && i < mouth_attacks_max; ++i)
        other.destination_x[i - 1] = std::clamp(destinations[i] + 2.5 * shift, lo, hi);
    other.chomp();
    resume_order(120);
    first_mouth = true;
    destinations.fill(-1);
}
