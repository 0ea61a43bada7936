/*
 * Drives the crypt's five fights as chains of timed steps, and brings out the finds hidden under
 * bone piles. A fight's opening or its trigger arms a first step; on_wave runs the step that has
 * come due and arms the next with then(), until finish() or end() closes the fight. Steps have
 * timers of their own, so several can be pending at once and two chains can overlap. A step that
 * must wait for the arena to thin out asks wait_until and returns while the answer is no. Spawn
 * spots measured from an event's place are mostly worked out in on_create and read by the later
 * steps.
 */
#include "content/graveyard/levels/graveyard5_arenas.hpp"

#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/ghost_torch.hpp"
#include "content/graveyard/levels/grave4_cult_hall.hpp"
#include "content/graveyard/levels/grave4_necromancer_spirits.hpp"
#include "content/graveyard/levels/grave4_rising_coffins.hpp"
#include "content/graveyard/levels/grave4_torch_arena.hpp"
#include "content/graveyard/levels/grave4_wall_cultists.hpp"
#include "content/graveyard/monsters/arisen.hpp"
#include "core/globals.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/ghost/banshee.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/ghost/ghost.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/exit_door.hpp"
#include "world/moving_pieces.hpp"
#include "world/props.hpp"
#include "world/trigger_box.hpp"

#include <cmath>
#include <limits>

MK_CLASS(grave4_wall_cultists, level_event)
MK_CLASS(grave4_necromancer_spirits, level_event)
MK_CLASS(grave4_rising_coffins, level_event)
MK_CLASS(grave4_torch_arena, level_event)
MK_CLASS(grave4_cult_hall, level_event)
MK_CLASS(grave4_bone_find, timed_trigger)
MK_CLASS(grave4_event11, grave4_bone_find)
MK_CLASS(grave4_event12, grave4_bone_find)
MK_CLASS(grave4_event13, grave4_bone_find)

namespace {
const rt::Music msc_action_general1{"msc_action_general1"}, msc_action_general2{"msc_action_general2"},
    msc_transition_open3{"msc_transition_open3"}, msc_explore_open3{"msc_explore_open3"};

// Looks a class up by its name at run time, for kinds whose type is not needed here. The compiler
// cannot catch a misspelt name.
rt::Class kind(const char* name) { return rt::Class::find(name); }

/// The moving wall that `self`'s own box would overlap standing at (x, y), sent `dx`, `dy` away.
void slide_wall(rt::Instance& self, double x, double y, double dx, double dy, double speed)
{
    // Nothing happens if no wall is there. The target is counted from where the wall stands now,
    // so a second call moves it further, and the speed is given only to an axis that has a
    // distance to go.
    if (rt::Instance* w = self.place<wall_moving>(x, y))
        wall_moving_set(w, w->x + dx, w->y + dy, dx != 0 ? speed : 0, dy != 0 ? speed : 0);
}

/// A spirit's spawn point that shows at once, wherever the hero is.
rt::Instance* forced(rt::Instance* spawn)
{
    // A null spawn, or one that is no spirit_spawn, fails the cast and is handed back untouched,
    // so calls to summon can be wrapped in this directly.
    if (auto* s = dynamic_cast<spirit_spawn*>(spawn)) s->forced_spawn = true;
    return spawn;
}

double hero_x(double otherwise)
{
    // The caller picks what a missing hero means: ready() passes its own x, so that "hero past x"
    // comes out false.
    const player* h = the_hero();
    return h ? h->x : otherwise;
}
} // namespace

int grave5::monsters_in_bounds() { return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot); }

// ---- The cultist ambush

// The zone's top is the floor he climbs out onto, and the cultists come with their feet on it. Only a hero who
// has climbed out springs it; one who walks or drops away leaves it armed.
void grave4_wall_cultists::on_wave(int)
{
    // y grows downwards, so a hero whose y is equal to or greater than the zone's has not climbed
    // out yet.
    const player* hero = the_hero();
    if (!hero || hero->y >= y) return;
    slide_wall(*this, x + 64, y, -64, 0, 2);
    // All six are summoned in this one step and their delays count from it: three come from the
    // west at 5, 180 and 195, then three from the east, facing left, at 380 to 400.
    summon<cultist4_appear0>(x - 240, y, 5, right);
    summon<imp_appear0>(x - 328, y, 180, right);
    summon<imp_appear0>(x - 328, y, 195, right);
    summon<cultist4_appear0>(x - 60, y, 380, left);
    summon<cultist1_appear0>(x - 40, y, 390, left);
    summon<cultist2_appear0>(x - 20, y, 400, left);
    // Closes the event as soon as the ambush is laid; unlike the arenas below, it does not wait
    // for the monsters to die.
    finish();
}

// ---- The necromancer and his ghosts

// The view closes on his crypt with the full glide and the fight's music starts; at the end both walls rise and
// the view opens over the crypts beyond, with the full glide again.
grave4_necromancer_spirits::grave4_necromancer_spirits()
{
    opening = {.bound_l = 2416,
               .bound_top = 1888,
               .glide = Glide::full,
               .music = {msc_action_general2, 0.25, 30, 1},
               .first_wave = necromancer_rises,
               .first_delay = 120};
    ending = {.view = ViewTo::bounds,
              .bounds = {.top = 1840, .l = 1888, .r = 3232},
              .glide = Glide::full,
              .music = {msc_transition_open3, 1, 120, 2}};
}

void grave4_necromancer_spirits::on_create()
{
    level_event::on_create();
    // ghosts counts down with each spirit, while ghosts_max stays at 8 so that necromancer_bled
    // can tell how many have come.
    ghosts_max = ghosts = 8;
    x_mid = x + 64;
}

void grave4_necromancer_spirits::on_trigger(player&)
{
    // This chain runs beside the one the opening starts: the necromancer's step has a delay of
    // 120, so he is summoned before the first spirit is due at 300.
    then(spirits, 300);
    // Lowers the west wall by 48. open_up looks for it again from the same spot and raises it by
    // the same 48, so the two calls must keep matching.
    slide_wall(*this, x - 128, y, 0, 48, 1);
}

// Tells whether the necromancer nearest to the event has lost enough health for the next spirit.
// With none left the answer is yes, so the chain cannot stall on him.
bool grave4_necromancer_spirits::necromancer_bled() const
{
    const necromancer* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    rt::each<necromancer>([&](necromancer& m) {
        const double d = std::hypot(m.x - x, m.y - y);
        if (d < best) best = d, nearest = &m;
    });
    if (!nearest) return true;
    // Each spirit already sent raises the price by 1.5 health: with ghosts at 8 he must have lost
    // 1.5, at 7 it is 3, and at 1 it is 12. One whose x is below zero counts as bled whatever his
    // health.
    return nearest->hp <= nearest->hp_max - 1.5 * (ghosts_max + 1 - ghosts) || nearest->x < 0;
}

// Sends one spirit, takes it off the count and arms the next. It re-arms even after the last one,
// which on_wave has to cancel.
void grave4_necromancer_spirits::spirit()
{
    const double bottom = box().bottom;
    const bool lives = objects_on_screen<necromancer>() > 0;
    // Of the eight spirits, the third and the sixth are banshees: the count reads 6 for the first,
    // which comes 96 right of the middle, and 3 for the second, 96 left of it. The other six are
    // ghosts.
    if (ghosts == 6 || ghosts == 3) {
        forced(summon(rt::Class::of<banshee_appear>(), x_mid + (ghosts == 6 ? 96 : -96), above(4.5), 0, right));
        ghosts -= 1;
        then(spirits, lives ? 200 : 150);
        return;
    }
    // Ghosts come at the hero from the side away from the arena's middle, high or low as he stands.
    const player* hero = the_hero();
    // Without a hero the spot is worked out as if he stood in the middle, 16 above the floor,
    // which falls in the low case below.
    const double hx = hero ? hero->x : x_mid, hy = hero ? hero->y : bottom - 16;
    // The dividing line between left and right is x_mid while the necromancer is on screen, and
    // the event's own x once he is gone.
    const double c = lives ? x_mid : x;
    const bool high = hy < bottom - 32;
    struct Range {
        double from, to;
    };
    // Angles are in degrees around the hero, 0 to the east and 90 straight up, and the names say
    // where the hero is, not the ghost. 300 to 385 runs past the full circle, to 25 degrees above
    // east, so that one range can span it.
    const Range high_left{300, 385}, high_right{165, 240}, low_left{15, 60}, low_right{120, 165};
    Range r = high ? (hx < c - 60 ? high_left : high_right) : (hx < c - 60 ? low_left : low_right);
    // Within 60 of the dividing line neither side is the far one, so a coin toss replaces the
    // choice made above.
    if (hx >= c - 60 && hx <= c + 60) {
        const bool first = rt::irandom(1) == 0;
        r = high ? (first ? high_left : high_right) : (first ? low_left : low_right);
    }
    const double d = rt::random_range(r.from, r.to) * M_PI / 180;
    double gx = rt::round(hx + 120 * std::cos(d));
    // Minus, as y grows downwards. At 30 degrees the ghost comes 104 to the right of the hero and
    // 60 above him.
    const double gy = rt::round(hy - 120 * std::sin(d));
    // Keeps the ghost inside the arena from side to side. A spot past a limit is set 16 further in
    // than the limit itself: less than 16 from the left bound becomes 32, more than 368 becomes
    // 352. The height is left as it is.
    if (gx < g::view_l + 16) gx = g::view_l + 32;
    if (gx > g::view_l + 368) gx = g::view_l + 352;
    forced(summon(rt::Class::of<ghost_appear>(), gx, gy, 0, right));
    ghosts -= 1;
    then(spirits, lives ? 200 : 90);
}

void grave4_necromancer_spirits::on_wave(int n)
{
    switch (Wave(n)) {
    case necromancer_rises: {
        summon(kind("necromancer_appear0"), x_mid, above(6.5), 5, right);
        kind("trigger_elite_spike").create(x_mid, above(6.5), monster_layer);
        break;
    }
    case spirits:
        if (ghosts <= 0) {
            then(settle, 120);
            return;
        }
        // The wait holds only while the necromancer is on screen; after that the spirits follow on
        // their delays alone. Ghosts hold the next spirit back, but a banshee still alive does
        // not.
        if (objects_on_screen<necromancer>() > 0 &&
            !wait_until(!rt::exists<ghost>() && objects_on_screen<ghost_appear>() == 0 && necromancer_bled()))
            return;
        spirit();
        // spirit() has just armed this step once more; after the last spirit that timer is
        // cancelled and the fight goes on to settle.
        if (ghosts <= 0) {
            timers[spirits].cancel();
            then(settle, 120);
        }
        break;
    case settle:
        if (!wait_until(none_on_screen<monster>())) return;
        then(open_up, 120);
        break;
    case open_up: {
        // Asked a second time, 120 steps after settle, so a monster that turned up in between
        // still keeps the walls shut.
        if (!wait_until(none_on_screen<monster>())) return;
        slide_wall(*this, x - 128, y, 0, -48, 0.25);
        slide_wall(*this, x + 240, y, 0, -48, 0.25);
        // The zone keeps a right bound of its own, so it is given the opened view's 3232 as well.
        // The cast is unchecked: the class found by this name must derive from camera_change.
        rt::world().each(kind("grave4_camera_change1"),
                         [this](rt::Instance& z) { static_cast<camera_change&>(z).right_side = ending.bounds.r; });
        end();
        break;
    }
    }
}

// ---- The coffins

void grave4_rising_coffins::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    // Nine ordinary coffin pairs and the final one: the coffins step takes one off each time, and
    // last_wave sets the rest to zero.
    zombies = 10;
    // The coffins' base spots lie 32 outside the event's box on either side.
    zombie_left = b.left - 32;
    zombie_right = b.right + 32;
    zombie_delay = 60;
    zombie_wave_delay = 160;
    monster_y = b.bottom - 16;
    // True means that the next banshee comes on the left; the banshees step flips it each time.
    banshee = true;
}

bool grave4_rising_coffins::ready() const { return hero_x(x) > x; }

// The view's west bound closes at once; the door east shuts a moment later, as the music turns.
grave4_rising_coffins::grave4_rising_coffins()
{
    opening = {.bound_l = 4416, .glide = Glide::none, .first_wave = shut, .first_delay = 30};
    ending = {.music = {msc_explore_open3, 0.25, 30, 1}};
}

void grave4_rising_coffins::coffin_pair(int delay_left, int delay_right, bool phantoms)
{
    const double hx = hero_x(x_mid);
    auto coffin = [&](double at, double side, int delay) {
        // The coffin faces the hero, judged from the side's base spot and not from the shifted
        // place where it opens.
        const int facing = hx <= side ? left : right;
        summon(kind("zombie_coffin1_appear"), at, monster_y, delay, facing);
        if (phantoms) kind("trigger_elite_phantom").create(at, monster_y, monster_layer);
    };
    // An ordinary coffin is shifted at random by up to 48 either way. One with a phantom always
    // opens 40 further out, 72 from the box, and the phantom's trigger is set on exactly the same
    // spot.
    coffin(phantoms ? zombie_left - 40 : zombie_left + rt::irandom_range(-48, 48), zombie_left, delay_left);
    coffin(phantoms ? zombie_right + 40 : zombie_right + rt::irandom_range(-48, 48), zombie_right, delay_right);
}

void grave4_rising_coffins::on_wave(int n)
{
    switch (n) {
    case shut:
        barrier_r = find(BarrierAt::door("grave4_door11_2"));
        barrier_r.close();
        then(coffins, 60);
        change_music(msc_action_general1, 0.25, 30, 1);
        break;
    case coffins: {
        const player* hero = the_hero();
        const double hx = hero ? hero->x : x_mid;
        // The coffin on the side away from the hero opens later, so the two never close in at once.
        const int late = 10 + zombie_delay + rt::irandom(zombie_delay);
        // The hero nearer to the left bound makes the right side the far one. The near coffin then
        // has a delay of 10, and the far one 70 to 130 with zombie_delay at 60.
        const bool right_is_far = hx - g::view_l < g::view_r - hx;
        coffin_pair(right_is_far ? 10 : late, right_is_far ? late : 10, false);
        // The arisen comes 48 to 80 to one side of the hero. If that spot is inside a wall at
        // floor level, a random one between the two coffin sides is taken instead.
        double ax = hx + rt::choose({-1, 1}) * rt::irandom_range(48, 80);
        if (rt::collision_point<wall>(ax, box().bottom - 1)) ax = rt::irandom_range(zombie_left, zombie_right);
        if (auto* a = dynamic_cast<arisen_arise*>(summon(rt::Class::of<arisen_arise>(), ax, monster_y, 30, right)))
            a->auto_rise = false;
        zombies -= 1;
        // Reached on the seventh beat. It runs beside the coffins, which go on with their own
        // timer.
        if (zombies == 3) then(banshees, 30);
        const int inside = grave5::monsters_in_bounds();
        // The more monsters are left, the longer the pause: with three inside it is 160 + 150 =
        // 310. The ninth beat brings the count to 1 and hands over to last_wave.
        if (zombies > 1)
            then(coffins, zombie_wave_delay + 50 * inside);
        else
            then(last_wave, zombie_wave_delay + 60 * inside);
        break;
    }
    case last_wave:
        if (!wait_until(grave5::monsters_in_bounds() == 0, 60)) return;
        coffin_pair(60 + rt::irandom(60), 120 + rt::irandom(120), true);
        zombies = 0;
        // One call brings a pair: the left banshee at 180 arms the right one at 300, so both have
        // been summoned before settle first looks at 450.
        then(banshees, 180);
        then(settle, 450);
        break;
    case banshees: {
        const bool on_left = banshee;
        const double sx = on_left ? zombie_left + 48 : zombie_right - 48, sy = monster_y - 48;
        // The leading colons are needed because the member banshee hides the monster type of the
        // same name. If a banshee already hangs at the spot, the new one comes 48 further in and 8
        // lower.
        const bool taken = found<::banshee>(sx - x, sy - y) != nullptr;
        const double bx = taken ? (on_left ? zombie_left + 96 : zombie_right - 96) : sx;
        forced(summon(rt::Class::of<banshee_appear>(), bx, taken ? monster_y - 40 : sy, 0, right));
        banshee = !banshee;
        if (on_left) then(banshees, 120);
        break;
    }
    case settle:
        if (!wait_until(grave5::monsters_in_bounds() == 0)) return;
        then(open_up, 120);
        break;
    case open_up: end(); break;
    default: break;
    }
}

// ---- The ghost torch

void grave4_torch_arena::setup(rt::ClassSetup& c)
{
    // The base's setup goes first, then the flame's touch is added; that touch is what starts this
    // arena.
    level_event::setup(c);
    c.collides<&grave4_torch_arena::touch_flame>();
}

grave4_torch_arena::grave4_torch_arena() { ending = {.open_r = BarrierAt::door("grave4_door10_2")}; }

void grave4_torch_arena::on_create()
{
    level_event::on_create();
    monster_y1 = y + 48;
    monster_y2 = y + 72;
    x_center = x + 16;
}

void grave4_torch_arena::touch_flame(ghost_torch_flame&)
{
    // The flame may go on touching the zone; without this check each contact would set the first
    // wave back to 120.
    if (active) return;
    active = true;
    then(eyes_wave, 120);
    then(hold_torch, 10);
}

void grave4_torch_arena::on_wave(int n)
{
    struct Spot {
        double dx, dy;
    };
    // The tables are indexed by how many are still to come, so a group of four begins at the last
    // entry and ends at entry 1. Entry 0 is a filler, and the clamp keeps a larger count inside
    // the table.
    static constexpr Spot eye_spots[5] = {{}, {112, 72}, {72, 48}, {-72, 48}, {-112, 72}};
    static constexpr Spot ghost_spots[5] = {{}, {-128, 88}, {-104, 64}, {40, 64}, {96, 88}};
    static constexpr double banshee_dx[4] = {0, 40, -40, 0};
    // Up to 32 either way, drawn separately for x and y.
    auto jitter = [] { return rt::irandom_range(-32, 32); };
    switch (Wave(n)) {
    case hold_torch:
        // While the arena runs the torch cannot be put out by hand, and once it has gone out it stays out.
        if (auto* t = found<ghost_torch>()) t->timers[ghost_torch::usable].cancel();
        break;
    case eyes_wave: {
        const Spot s = eye_spots[std::clamp(eyes, 1, 4)];
        if (auto* e = dynamic_cast<eyemouth_spawn*>(forced(
                summon(rt::Class::of<eyemouth_spawn>(), x_center + s.dx + jitter(), y + s.dy + jitter(), 0, right))))
            e->colorless = true;
        if (--eyes > 0) {
            then(eyes_wave, eye_delay);
            break;
        }
        // The three wave counts together choose what follows. If each starts at 3, the order is
        // eyes, ghosts, eyes, banshee, ghosts, banshee, banshee, eyes, a lone ghost, and then
        // settle.
        --eye_waves;
        if (eye_waves == 2) then(ghosts_wave, 90);
        if (eye_waves == 1) then(banshee_wave, 60);
        if (eye_waves == 0) {
            // Replaces the 4 that the ghosts' step leaves behind, so the closing wave is a single
            // ghost.
            ghosts = 1;
            then(ghosts_wave, 60);
        }
        break;
    }
    case ghosts_wave: {
        const Spot s = ghost_spots[std::clamp(ghosts, 1, 4)];
        forced(summon(rt::Class::of<ghost_appear>(), x_center + s.dx + jitter(), y + s.dy + jitter(), 0, right));
        if (--ghosts > 0) {
            then(ghosts_wave, ghost_delay);
            break;
        }
        --ghost_waves;
        ghosts = 4;
        if (ghost_waves == 2) {
            eyes = 2;
            then(eyes_wave, 60);
        }
        if (ghost_waves == 1) then(banshee_wave, 60);
        if (ghost_waves == 0) then(settle, 30);
        break;
    }
    case banshee_wave:
        // A banshee is held back until fewer than three monsters are on screen.
        if (!wait_until(objects_on_screen<monster>() < 3, 30)) return;
        forced(summon(rt::Class::of<banshee_appear>(), x_center + banshee_dx[std::clamp(banshee_waves, 1, 3)], y + 48,
                      0, right));
        // This count is tested before it goes down, while those of the eyes and ghosts are tested
        // after; moving the decrement up would shift the whole order.
        if (banshee_waves == 3) {
            ghosts = 4;
            then(ghosts_wave, 180);
        }
        if (banshee_waves == 2) then(banshee_wave, 30);
        if (banshee_waves == 1) {
            eyes = 2;
            then(eyes_wave, 90);
        }
        --banshee_waves;
        break;
    case settle:
        if (!wait_until(none_on_screen<monster>() && none_on_screen<monster_inactive>(), 30)) return;
        then(put_out, 120);
        break;
    case put_out:
        // The order of the delays matters: the torch's countdown runs out at 5, and hold_torch
        // comes at 10 to cancel its usable timer after that.
        if (auto* t = found<ghost_torch>()) t->timers[ghost_torch::countdown] = 5;
        then(open_up, 120);
        then(hold_torch, 10);
        break;
    case open_up: end(); break;
    }
}

// ---- The cultists' hall

void grave4_cult_hall::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    x_center = b.left + rt::round((b.right - b.left) / 2.0);
    monster_y1 = y, monster_y2 = y + 32, monster_y3 = y + 64;
    wave_number = wave_spawn = 0;
}

// The view's left bound closes on the hall at once and the fight's music starts; at the end the gate opens and
// the right bound moves on to the crypt beyond, at once.
grave4_cult_hall::grave4_cult_hall()
{
    opening = {.bound_l = 4208,
               .glide = Glide::none,
               .music = {msc_action_general2, 0.25, 30, 1},
               .first_wave = stream,
               .first_delay = 60};
    ending = {.view = ViewTo::bounds,
              .bounds = {.r = 4864},
              .glide = Glide::none,
              .open_r = BarrierAt::gate(16),
              .music = {msc_transition_open3, 1, 120, 2}};
}

void grave4_cult_hall::on_wave(int n)
{
    // Each row is given 16 px over a floor line of the hall's, where its shelf or its slab may lie or not;
    // everything comes out with its feet on the floor under its spot, as a cultist or a lich that never falls
    // would otherwise stand in the air all fight.
    const auto on_floor = [this](const char* marker, double sx, double row, int delay, int facing) {
        const rt::Class k = kind(marker);
        summon(k, sx, standing_on(k, floor_under(sx, row + 16)), delay, facing);
    };
    const double rows[3] = {monster_y1, monster_y2, monster_y3};
    switch (Wave(n)) {
    case stream: {
        const int inside = grave5::monsters_in_bounds();
        if (!wait_until(inside <= 5)) return;
        // irandom includes its upper end, so this gives 0, 1 or 2, one for each row. The lowest
        // row has a spread of its own.
        const int row = rt::irandom(2);
        const double spread = row == 2 ? monster_x2 : monster_x1;
        const double sx = x_center + rt::irandom_range(-spread, spread);
        const int facing = hero_x(sx) <= sx ? left : right;
        static constexpr const char* order[5] = {"cultist2_appear0", "cultist2_appear0", "imp_appear0",
                                                 "cultist1_appear0", "fiend_appear0"};
        on_floor(order[wave_spawn], sx, rows[row], 10, facing);
        // Two rounds through the five kinds make ten monsters, after which the stream stops. Until
        // then the pause grows with the crowd, from 30 in an empty hall to 180 with five inside.
        if (++wave_spawn == 5) wave_spawn = 0, ++wave_number;
        if (wave_number == 2)
            then(lull, 120);
        else
            then(stream, 30 + 30 * inside);
        break;
    }
    case lull:
        // fiend_tp is counted apart from the monsters and in the whole room, so one outside the
        // view also holds the lich back.
        if (!wait_until(none_on_screen<monster>() && rt::world().count(kind("fiend_tp")) == 0)) return;
        then(lich_wave, 90);
        break;
    case lich_wave: {
        on_floor("lich_appear0", x_center, rows[1], 10, right);
        // The trigger's height is worked out for the lich itself, not for the marker that brings
        // him.
        kind("trigger_elite_armor")
            .create(x_center, standing_on(kind("lich"), floor_under(x_center, rows[1] + 16)), monster_layer);
        static constexpr struct {
            double dx;
            int row, delay, facing;
        } cultists[4] = {{-120, 1, 60, left}, {120, 1, 90, right}, {-40, 2, 150, left}, {40, 2, 180, right}};
        // All four are summoned now, and the delays set them apart: the outer two on the middle
        // row at 60 and 90, the inner two on the lowest at 150 and 180.
        for (const auto& c : cultists) on_floor("cultist3_appear0", x_center + c.dx, rows[c.row], c.delay, c.facing);
        then(mutants, 300);
        break;
    }
    case mutants:
        // Two mutants join once fewer than two of these cultists are left within the bounds; the
        // lich may still be alive.
        if (!wait_until(objects_in_area(kind("cultist3"), g::view_l, g::view_top, g::view_r, g::view_bot) < 2, 60))
            return;
        on_floor("mutant_appear0", x_center - 72, rows[0], 10, left);
        on_floor("mutant_appear0", x_center + 72, rows[0], 90, right);
        then(settle, 120);
        break;
    case settle:
        if (!wait_until(grave5::monsters_in_bounds() == 0 && rt::world().count(kind("lich_tp")) == 0)) return;
        then(open_up, 120);
        break;
    case open_up:
        // Both doors hold a right bound for the view, so they are given the new 4864 too. The
        // unchecked cast needs both names to be exit_door classes.
        for (const char* name : {"grave4_door11_2", "grave4_door12_2"})
            rt::world().each(kind(name),
                             [this](rt::Instance& d) { static_cast<exit_door&>(d).camera_view_r = ending.bounds.r; });
        end();
        break;
    }
}

// ---- Finds under bone piles

void grave4_bone_find::setup(rt::ClassSetup& c) { c.collides<&grave4_bone_find::touch_activator>(); }

// The sprite matters for its box alone, as on_create hides the find.
grave4_bone_find::grave4_bone_find() { sprite = world::spr_trigger_box; }

void grave4_bone_find::touch_activator(monster_activator&)
{
    // Further touches are ignored, as each would otherwise set the timer back to 5.
    if (activated) return;
    activated = true;
    timers[test] = 5;
}

// However late the last pile over it breaks, the find waits for it.
void grave4_bone_find::on_timer(int n)
{
    if (n != test) return;
    // Looks again after one step for as long as any pile still overlaps the find.
    if (place_meeting<breakable_bone>(x, y)) {
        timers[test] = 1;
        return;
    }
    // Comes before destroy(), since what comes out is placed by the find's own position, box and
    // scale.
    come_out();
    destroy();
}

void grave4_event11::come_out() { kind("holy_shield").create(x, box().bottom, rt::layer_or_create("Bonuses", 150)); }

void grave4_event12::come_out()
{
    kind("bonus_chest_score_closed").create(x, y + 16, rt::layer_or_create("Bonuses", 150));
}

void grave4_event13::come_out()
{
    // Only the sign of the scale is passed on: a find stretched to -3 gives a zombie of normal
    // width, mirrored.
    const double side = xscale < 0 ? -1 : 1;
    kind("zombie").create(x, y, rt::layer_or_create("Monsters", 60), [&](rt::Instance& z) { z.xscale = side; });
}
