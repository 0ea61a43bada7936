/*
 * Runs the shaft's fight with several waves pending side by side: a stream of small monsters,
 * vipers or spitters, and elites that arrive after acid starts to pour. controller_stage() directs
 * them: it waits until the stream is spent and few enough monsters are in view, then refills the
 * counts and arms the next waves. Those waves, or the stage itself, arm the controller again, and
 * that loop leads to end(). slimes and snakes are countdowns shared between the controller and the
 * spawners.
 */
#include "content/toxic/levels/toxic4_tower_arena.hpp"

#include "combat/elite_markers.hpp"
#include "combat/player.hpp"
#include "content/toxic/levels/works_pieces.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_fall.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/crawler/parasite.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist_host.hpp"
#include "monsters/viper/viper.hpp"
#include "runtime/random.hpp"

MK_CLASS(toxic4_tower_arena, level_event)

namespace {
const rt::Music msc_action_general5{"msc_action_general5"};
const rt::Music msc_transition_open2{"msc_transition_open2"};
constexpr double floor_drop[toxic4_tower_arena::floors] = {0, 32, 64, 80, 96, 112, 144, 176};
// Nearest and farthest spawn distance from the middle on each floor, used on both sides: floor 3
// takes 8 to 56 px left or right.
constexpr double floor_reach[toxic4_tower_arena::floors][2] = {{8, 104}, {72, 104}, {8, 104},  {8, 56},
                                                               {8, 56},  {8, 104},  {72, 104}, {8, 104}};
// These index acid_fall, so they must keep the order of the dx offsets in on_create(): 0, -64, 64.
enum Fall { centre = 0, left = 1, right = 2 };

/// The elite marker at a spawn marker's spot, which makes what it spawns an elite of that kind.
template <class Elite> void make_elite(const rt::Instance& marker)
{
    rt::create<Elite>(marker.x, marker.y, marker.layer());
}
} // namespace

toxic4_tower_arena::toxic4_tower_arena()
{
    opening = {.first_wave = down_in, .first_delay = 120};
    // The door at the foot of the shaft opens first, the one at its head a second later on the new track (the
    // fight's own has faded out already).
    ending = {.open_l = BarrierAt::door_at(0, 176),
              .open_r = BarrierAt::door_at(0, 0),
              .music = {msc_transition_open2, MusicChange::playing_on, 60, 2},
              .halves = {.wave = upper_door, .delay = 60}};
}

void toxic4_tower_arena::on_create()
{
    level_event::on_create();
    // The event's own x is the middle here, not half the box's width as in the other arenas; the
    // falls are placed from it too.
    x_mid = x;
    for (int f = 0; f < floors; ++f) {
        monster_y[f] = floor() + floor_drop[f];
        monster_x[f][0] = floor_reach[f][0], monster_x[f][1] = floor_reach[f][1];
    }
    wave_side = rt::irandom(1) == 0 ? -1 : 1;
    snake_y_current = 1 + rt::irandom(1);
    snake_side = rt::irandom(1) == 0 ? -1 : 1;
    const rt::Class fall = rt::Class::of<toxic_fall>();
    const double dx[3] = {0, -64, 64};
    for (int i = 0; i < 3; ++i) acid_fall[i] = rt::Instance::place(fall, x + dx[i], y);
}

void toxic4_tower_arena::on_trigger(player&) { core::music_stop(0, 1.5); }

int toxic4_tower_arena::monsters_in_bounds() const
{
    return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot);
}

int toxic4_tower_arena::in_bounds() const { return toxic::crowd_in_bounds(); }

double toxic4_tower_arena::offset(int f) const { return monster_x[f][0] + rnd(monster_x[f][1] - monster_x[f][0]); }

// Arms one fall to burst after delay. With cycles at 0 the fall keeps the flow_cycles it has, and
// a fall that no longer exists is skipped.
void toxic4_tower_arena::pour(int fall, int delay, int cycles)
{
    auto* f = static_cast<toxic_fall*>(acid_fall[fall].get());
    if (!f) return;
    if (cycles > 0) f->flow_cycles = cycles;
    f->timers[toxic_fall::burst_timer] = delay;
}

void toxic4_tower_arena::stream_spawn()
{
    if (in_bounds() >= 5) {
        again(5);
        return;
    }
    rt::Class kind;
    if (spawn_slimes)
        kind = slimes < 12 && slimes % 3 == 0 ? rt::Class::of<slime_m_appear>() : rt::Class::of<slime_s_appear>();
    else
        kind =
            slimes < 10 && slimes % 2 == 0 ? rt::Class::of<cultist_host_appear0>() : rt::Class::of<parasite_appear0>();
    const int f = slime_x_current;
    summon_on(kind, x_mid + wave_side * offset(f), row(f), 5);
    // Even counts always change the side and odd ones only sometimes, so no more than two in a row
    // of one run share a side.
    if (slimes % 2 == 0 || rnd(1) == 0) wave_side = -wave_side;
    // Moves on by at least one floor and wraps, so floor 7 is followed from the top again.
    slime_x_current = (slime_x_current + 1 + static_cast<int>(rnd(1))) % floors;
    if (--slimes > 0) again(wave_delay);
}

void toxic4_tower_arena::viper()
{
    // Counted before this viper is added; each one about puts 15 steps on the wait for the next.
    const int n = in_bounds();
    const int f = snake_y[snake_y_current];
    summon<viper_appear0>(x_mid + snake_side * (monster_x[f][1] - rnd(32)), row(f), 5);
    snake_side = -snake_side;
    snake_y_current = (snake_y_current + 1) % snake_floors;
    --snakes;
    // A second flip cancels the one above, so the viper after the halfway point comes from the
    // same side as the one before it.
    if (snakes == snakes_max / 2) snake_side = -snake_side;
    if (snakes > 0)
        again(wave_delay + 15 * n);
    else
        then(controller, 600);
}

void toxic4_tower_arena::spitter_group()
{
    const int f = snake_y[acid_y];
    // The outer two keep to the inner three quarters of the floor's reach: with 8 to 104 they
    // stand 8 to 78 px out.
    const double reach = 0.75 * monster_x[f][1];
    const double xs[3] = {x_mid - (monster_x[f][0] + rnd(reach - monster_x[f][0])), x_mid - 32 + rnd(64),
                          x_mid + monster_x[f][0] + rnd(reach - monster_x[f][0])};
    int d = static_cast<int>(rnd(2));
    for (double sx : xs) {
        summon<acid_spitter_appear0>(sx, row(f), 5 + 180 * d);
        // The three delays are 5, 185 and 365 in a rotated order: a first d of 1 gives 185, 365, 5
        // from left to right.
        d = (d + 1) % 3;
    }
    if (++acid_y < 3)
        again(900);
    else
        then(controller, 60);
}

// Runs one stage when its condition holds and only then counts on, so a failed wait meets the same
// stage again. Both tests matter: the view can be empty between two spawns while slimes is still
// above 0, and refilling it then would cut the running stream short.
bool toxic4_tower_arena::controller_stage()
{
    const int m = monsters_in_bounds();
    const bool finished = slimes == 0;
    switch (stage) {
    case 0:
        if (!wait_until(m <= 1 && finished)) return false;
        snakes = snakes_max;
        then(viper_run, 30);
        slimes = slimes_max / 4;
        then(stream, 450);
        break;
    case 1:
        if (!wait_until(m == 0 && finished)) return false;
        then(spitters, 120);
        slimes = slimes_max * 3 / 4;
        spawn_slimes = false;
        then(stream, 10);
        break;
    case 2:
        if (!wait_until(m <= 2 && finished)) return false;
        slimes = 4;
        then(stream, 10);
        snakes = snakes_max / 2;
        then(viper_run, 60);
        // The stage arms the controller itself, and viper() arms it again after its last viper.
        then(controller, wave_delay * (4 + 4));
        break;
    case 3:
        if (!wait_until(m <= 1 && finished)) return false;
        then(bomb_pair, 750);
        slimes = slimes_max / 2;
        spawn_slimes = true;
        then(stream, 60);
        break;
    case 4:
        if (!wait_until(m == 0 && finished)) return false;
        then(final_elite, 90);
        break;
    default:
        // The stream needs no test here, as stage 4 already found it spent and final_elite does
        // not refill it.
        if (!wait_until(m == 0)) return false;
        core::music_stop(30, 1);
        then(lower_door, 90);
        break;
    }
    ++stage;
    return true;
}

void toxic4_tower_arena::on_wave(int n)
{
    const player* h = the_hero();
    // A hero at or below floor 6 gets the elites two floors lower.
    const bool deep = h && h->y >= row(6);
    switch (Wave(n)) {
    case down_in:
        // The fight's track and first waves wait until the hero has dropped below the top floor's
        // line.
        if (!wait_until(h && h->y > floor())) return;
        core::music_play(15, 1, msc_action_general5);
        then(stream, 60);
        then(first_elite, 450);
        break;
    case stream: stream_spawn(); break;
    case viper_run: viper(); break;
    case spitters: spitter_group(); break;
    case first_elite: {
        pour(centre, 15);
        const double line = row(deep ? 5 : 2);
        if (rt::Instance* m = summon<cultist2_appear0>(x_mid, line, 185)) make_elite<trigger_elite_bomb>(*m);
        then(controller, 600);
        break;
    }
    case bomb_pair: {
        pour(left, 15);
        pour(right, 135);
        const double line = row(deep ? 2 : 0);
        // Each cultist follows the pour on its own side by 160 steps: left 15 and 175, right 135
        // and 295.
        for (const auto& [dx, delay] : {std::pair{64.0, 295}, std::pair{-64.0, 175}}) {
            if (rt::Instance* m = summon<cultist1_appear0>(x_mid + dx, line, delay)) make_elite<trigger_elite_bomb>(*m);
        }
        then(controller, 900);
        break;
    }
    case final_elite: {
        // The falls start from right to left to centre, 60 steps apart, and a later one gets fewer
        // cycles. The slime's delay of 480 leaves 345 steps after the last start.
        pour(centre, 135, 30);
        pour(left, 75, 36);
        pour(right, 15, 42);
        const double line = row(5);
        if (auto* m = static_cast<slime_l_appear*>(summon<slime_l_appear>(x_mid, line, 480))) {
            m->auto_rise = false;
            make_elite<trigger_elite_spike2>(*m);
        }
        then(controller, 900);
        break;
    }
    case controller: controller_stage(); break;
    case lower_door: end(); break;
    case upper_door: break; // the ending's second half
    }
}
