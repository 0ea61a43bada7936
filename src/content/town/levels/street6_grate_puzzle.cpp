/*
 * Runs the lever-and-grates puzzles as a chain of numbered waves, where then() books a wave and
 * on_wave() carries it out. The trigger books guards, send_guards() books guards_gone, and once
 * guards_dead() holds, raise_lever() keeps rebooking itself until the lever is up. start_event()
 * takes over when the lever breaks: it times the grates from the platform table and books
 * reset_allowed and crossing_over. The flag lever_reset is shared between those two waves and
 * on_touch(), so that coming back into the box counts only in the stretch between them. The
 * derived puzzles change the numbers, the table and the fight, and inherit the rest.
 */
#include "content/town/levels/street6_grate_puzzle.hpp"

#include "combat/player.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/town/levels/street6.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "content/town/serpent/serpent.hpp"
#include "content/town/street_pieces.hpp"
#include "core/globals.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/undead/gorgon.hpp"
#include "rooms/room_street6.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/random.hpp"
#include "world/level_camera.hpp"
#include "world/moving_pieces.hpp"

#include <array>
#include <cmath>

MK_CLASS(street6_grate_puzzle, level_event)
MK_CLASS(street6_grate_puzzle_east, street6_grate_puzzle)
MK_CLASS(street6_serpent_bridge, street6_grate_puzzle)

namespace {
constexpr GrateRow row(double dx, double dy, bool advances = true) { return {dx, dy, advances}; }
constexpr bool with_next = false; // a row that opens together with the next one

// The grates' opening order over each pit, from the table's origin.
constexpr std::array west{
    row(0, 0),
    row(64, 0),
    row(64, -32),
    row(0, -32),
    row(0, -64),
    row(-64, -64, with_next),
    row(64, -64),
    row(144, -64),
    row(208, 0),
    row(144, 0),
    row(272, 0),
    row(272, 32),
    row(352, 32),
    row(432, 32),
    row(432, 0),
    row(432, -32),
    row(352, -32),
    row(352, -64),
    row(352, -96, with_next),
    row(432, -64),
    row(512, -32),
    row(592, -32),
    row(592, 16),
    row(672, 16),
    row(672, -32),
    row(768, -32),
    row(768, -64, with_next),
    row(672, -80),
};
constexpr std::array east{
    row(0, 0),     row(80, 0),
    row(160, 0),   row(160, -32),
    row(240, 0),   row(240, -64),
    row(240, -32), row(320, -32),
    row(400, 32),  row(480, 32),
    row(560, 32),  row(560, 0),
    row(480, -32), row(400, 0),
    row(400, -32), row(480, -64),
    row(560, -32), row(640, 32, with_next),
    row(560, -96), row(720, 32, with_next),
    row(640, -32), row(720, 0),
    row(720, -32), row(720, -64),
};
constexpr std::array bridge{row(0, 0), row(80, 0), row(160, 0), row(240, 0), row(320, 0)};

int jitter(int n) { return rt::irandom_range(-n, n); }
namespace area = rooms::room_street6;
} // namespace

// The spans only point at the arrays above. Those have static storage, so a puzzle can keep a copy
// in platform for as long as it lives.
const std::span<const GrateRow> street6_grate_puzzle::west_grates{west};
const std::span<const GrateRow> street6_grate_puzzle::east_grates{east};
const std::span<const GrateRow> street6_grate_puzzle::bridge_grates{bridge};

// ---- the first puzzle

void street6_grate_puzzle::on_create()
{
    level_event::on_create();
    x_spawn = x + 150;
    lever_x = x + 240, lever_y1 = y + 16, lever_y2 = y - 10;
    lever_reset_timer = 900;
    platform_start_x = x + 344, platform_start_y = y - 24;
    platform_delay_start = 60, platform_delay = 75;
    platform = west_grates;
}

bool street6_grate_puzzle::ready() const
{
    const player* h = the_hero();
    // With no hero the puzzle is not ready, and standing exactly on x_spawn is not yet past it.
    return h && h->x > x_spawn;
}

void street6_grate_puzzle::on_trigger(player&) { then(guards, 5); }

void street6_grate_puzzle::send_guards()
{
    const player* h = the_hero();
    // Without a hero the monsters are placed around x_mid instead. With the hero at 1000 the
    // cacodemon comes between 1148 and 1172, which is 1160 give or take 12.
    const double hx = h ? h->x : x_mid, bottom = floor();
    g::view_top = area::street_fight.top;
    for (int i = 0; i < 2; ++i) rt::create<tentacle>(x, bottom + tentacle_depth, monster_layer);
    summon(rt::Class::of<cacodemon_appear0>(), hx + 160 + jitter(12), bottom - 80, 120, left);
    summon(rt::Class::of<gorgon_appear0>(), hx - 50 + jitter(8), bottom - 48, 60, right);
    summon(rt::Class::of<gorgon_appear0>(), hx - 120 + jitter(8), bottom - 36, 200, right);
    // guards_dead() asks for the finished monster classes, while summon is handed the appear0
    // ones, so the first check is held back 300 steps rather than made as the fight begins.
    then(guards_gone, 300);
}

bool street6_grate_puzzle::guards_dead() const
{
    return !rt::exists<gorgon>() && !rt::exists<cacodemon>() && !rt::exists<tentacle>();
}

void street6_grate_puzzle::after_guards() { g::view_top = area::street_all.top; }

void street6_grate_puzzle::on_wave(int n)
{
    switch (Wave(n)) {
    case guards: send_guards(); break;
    case guards_gone:
        // Nothing below runs while a guard lives, so the lever wave is booked and the view given
        // back only once the fight is over.
        if (!wait_until(guards_dead())) return;
        then(lever_rises, 120);
        after_guards();
        break;
    case lever_rises: raise_lever(); break;
    case reset_allowed: lever_reset = true; break;
    case crossing_over:
        lever_reset = false;
        clear_ghosts();
        rearm_lever();
        break;
    }
}

void street6_grate_puzzle::raise_lever()
{
    street6_lever2* l = lever.get();
    if (!l) {
        // The first pass only makes the lever at lever_y1 and starts the looping sound. Moving it
        // begins with the next pass.
        l = rt::create<street6_lever2>(lever_x, lever_y1, rt::layer_or_create("Levers", 90));
        lever = l;
        rise_sound = rt::play_sound(snd_moving_wall1, {.loop = true});
    } else if (l->y > lever_y2) {
        l->y -= 1;
    }
    if (l->y > lever_y2) {
        // Still rising: it neither blinks nor takes a hit.
        l->invul = true;
        // Both timers are cancelled again on each pass, so neither can go off during the rise.
        // They are started together, at 30 steps, once the lever is up.
        l->timers[lever_active::blink].cancel();
        l->timers[lever_active::guard_end].cancel();
        // From y + 16 to y - 10 is 26 pixels at one pixel a pass, so the lever is up 26 * 5 = 130
        // steps after it was made.
        then(lever_rises, int(lever_rise_step));
        return;
    }
    rt::stop(rise_sound);
    l->timers[lever_active::blink] = 30;
    l->timers[lever_active::guard_end] = 30;
}

street_temp_platform2* street6_grate_puzzle::grate_at(const GrateRow& r) const { return grate_under(*this, r); }

street_temp_platform2* street6_grate_puzzle::grate_under(const street6_grate_puzzle& p, const GrateRow& r)
{
    // By its box: a shut grate's picture is mostly holes.
    const double px = p.platform_start_x + r.dx, py = p.platform_start_y + r.dy;
    street_temp_platform2* found = nullptr;
    rt::each<street_temp_platform2>([&](street_temp_platform2& g) {
        const rt::Box b = g.box();
        // The first grate whose box holds the point wins. Right and bottom edges are left out, so
        // a point on the seam of two touching boxes belongs to one of them. For a first puzzle at
        // (1000, 200), row (64, -32) asks about the point (1408, 144).
        if (!found && px >= b.left && px < b.right && py >= b.top && py < b.bottom) found = &g;
    });
    return found;
}

void street6_grate_puzzle::start_event()
{
    int delay = platform_delay_start;
    for (const GrateRow& r : platform) {
        auto* grate = grate_at(r);
        if (!grate) continue; // a missing grate shortens the sequence
        grate->timers[street_temp_platform2::opening] = delay;
        // A with_next row leaves the delay alone, so the following row gets the same one. In the
        // west table the fifth grate opens at 360, the sixth and seventh both at 435 and the
        // eighth at 510.
        if (r.advances) delay += platform_delay;
    }
    // Every spawner of the room wakes, not only this pit's.
    rt::each<ghost_eyemouth_spawner>([](ghost_eyemouth_spawner& s) { s.timers[0] = 2; });
    rt::each<ghost_ghost_spawner>([](ghost_ghost_spawner& s) { s.timers[0] = 2; });
    then(reset_allowed, lever_reset_timer);
    // Here delay is already one gap past the last opening. With every west grate found, 25 of the
    // 28 rows advance, giving 60 + 25 * 75 = 1935, and the wave comes at 2085, well after
    // reset_allowed at 900.
    then(crossing_over, delay + 2 * platform_delay);
}

void street6_grate_puzzle::on_touch(player&)
{
    if (!lever_reset) return;
    lever_reset = false;
    // This reset does the work of crossing_over itself. Left running, that wave would clear the
    // ghosts and rearm the lever a second time.
    timers[crossing_over].cancel();
    for (const GrateRow& r : platform)
        if (auto* grate = grate_at(r)) grate->close();
    rearm_lever();
    clear_ghosts();
}

void street6_grate_puzzle::rearm_lever()
{
    // The test uses the puzzle's own box moved up by rearm_reach, because the lever ends its rise
    // above y. If no spent lever is there, nothing happens.
    if (auto* spent = rt::Instance::place<lever_inactive>(x, y - rearm_reach)) spent->rearm();
}

void street6_grate_puzzle::clear_ghosts()
{
    // Only monsters marked summoned go, so others of the same kinds elsewhere in the room stay.
    // The two spawning classes are swept as well, or a ghost still on its way in would outlast the
    // reset.
    for (auto& e : instances<eyemouth>())
        if (e && e->summoned) e->deliver(1, 0);
    for (auto& gh : instances<ghost>())
        if (gh && gh->summoned) gh->deliver(1, 0);
    for (auto& s : instances<eyemouth_spawn>())
        if (s && s->summoned) s->destroy();
    for (auto& s : instances<ghost_appear>())
        if (s && s->summoned) s->destroy();
}

// ---- the second puzzle

void street6_grate_puzzle_east::on_create()
{
    // The base fills in every value first and the lines below replace what differs. Called last,
    // it would put the west table and its offsets back.
    street6_grate_puzzle::on_create();
    x_spawn = x + 140;
    platform_start_x = x + 312;
    platform = east_grates;
}

void street6_grate_puzzle_east::send_guards()
{
    const rt::Box b = box();
    const double bottom = b.bottom;
    g::view_top = area::street_fight.top;
    for (int i = 0; i < 4; ++i) rt::create<tentacle>(x, bottom + tentacle_depth, monster_layer);
    const rt::Class gorgons = rt::Class::of<gorgon_appear0>();
    summon(gorgons, b.left + 112 + jitter(8), bottom - 64, 240);
    summon(gorgons, b.right - 112 + jitter(8), bottom - 64, 300);
    summon(gorgons, std::round((b.left + b.right) / 2) + jitter(8), bottom - 80, 450);
    then(guards_gone, 450);
}

bool street6_grate_puzzle_east::guards_dead() const { return !rt::exists<gorgon>() && !rt::exists<tentacle>(); }

// ---- the serpent's bridge

void street6_serpent_bridge::on_create()
{
    street6_grate_puzzle::on_create();
    const rt::Box b = box();
    x_spawn = x + 72;
    lever_x = x + 128;
    lever_reset_timer = 450;
    platform_start_x = x + 312, platform_start_y = y - 8;
    platform_delay = 60;
    platform = bridge_grates;
    view_left_set = b.left - 80, view_right_set = b.right + 80;
}

void street6_serpent_bridge::send_guards()
{
    const rt::Box b = box();
    // The old view edges must be saved before the next line overwrites them, since after_guards()
    // restores them from here.
    view_left_temp = g::view_l, view_right_temp = g::view_r;
    g::view_l = view_left_set, g::view_r = view_right_set;
    glide();
    rt::create<serpent_up>(std::round((b.left + b.right) / 2), b.bottom + serpent_depth,
                           rt::layer_or_create("Serpent", 204), [&](serpent_up& s) {
                               // The serpent's borders lie 32 pixels inside the closed view. A box
                               // starting at 1000 gives a view edge of 920 and a border of 952.
                               s.border_left = view_left_set + 32;
                               s.border_right = view_right_set - 32;
                           });
    then(guards_gone, 360);
}

bool street6_serpent_bridge::guards_dead() const { return !rt::exists<serpent>() && !rt::exists<tentacle>(); }

void street6_serpent_bridge::after_guards()
{
    // The base version is not called: this fight changed the left and right edges of the view and
    // never touched g::view_top.
    g::view_l = view_left_temp, g::view_r = view_right_temp;
    glide_full();
}
