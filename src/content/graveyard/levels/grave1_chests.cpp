// The cemetery's two chest scripts: the trap that springs once its chest is taken, and the hidden chest that
// wakes once the level's skull wards are all broken.
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/grave1_chest_trap.hpp"
#include "content/graveyard/levels/grave1_ward_chest.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/monsters/skull_ward.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/globals.hpp"
#include "core/transition_fade.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/level_camera.hpp"

#include <cmath>
#include <numbers>

// Runs two level scripts as chains of timed waves: on_wave does one step and then() names the next
// with its delay. The trap goes through shut, first_eyes, eyes_and_coffins, clear_out and doors,
// and the third step repeats until its counters eyes and zombies reach their limits. The other
// script polls in on_step, then takes one of two camera paths, a pan or a fade, that meet again in
// back. It keeps g::monster_pause set from watch to back, so any new path has to end there too.
MK_CLASS(grave1_chest_trap, level_event)
MK_CLASS(grave1_ward_chest, level_event)

namespace {
/// An eyemouth that comes out at once, wherever the hero is.
void forced_eye(double x, double y, rt::Layer layer)
{
    if (auto* e = static_cast<eyemouth_spawn*>(rt::Class::of<eyemouth_spawn>().create(x, y, layer)))
        e->forced_spawn = true;
}
} // namespace

// ---- The chest trap

void grave1_chest_trap::setup(rt::ClassSetup& c) { c.collides<&grave1_chest_trap::touch_chest>(); }

// A blocked spot is mirrored over the hero: px 604 with the hero at 500 gives 2 * 500 - 604 = 396.
// The mirrored spot is not tested again, and py stays the same.
double grave1_chest_trap::clear_of_walls(double px, double py, double hero_x) const
{
    return rt::Instance::place<wall>(px, py) ? 2 * hero_x - px : px;
}

void grave1_chest_trap::next_eye(const player& hero)
{
    // Picks a point on an arc above the hero, 100 to 140 away and 15 to 60 degrees up on either
    // side, so never straight overhead or level with him. With the hero at (500, 300), a distance
    // of 120 and 30 degrees give (604, 240); y grows downwards, hence the minus.
    const double d = rt::random_range(100, 140);
    const double a =
        (rt::choose({0, 1}) == 0 ? rt::random_range(15, 60) : rt::random_range(120, 165)) * std::numbers::pi / 180;
    double px = rt::round(hero.x + d * std::cos(a));
    const double py = rt::round(hero.y - d * std::sin(a));
    px = clear_of_walls(px, py, hero.x);
    forced_eye(px, py, monster_layer);
    eyes += 1;
    // Every third eye brings another above the zone itself. These extras are not added to eyes, so
    // twelve counted passes create sixteen.
    if (eyes % 3 == 0) forced_eye(x, y - 90, monster_layer);
}

void grave1_chest_trap::next_coffin(const player& hero)
{
    double o = rt::irandom_range(120, 160) * rt::choose({-1, 1});
    const double view_x = rt::view().x;
    // With the view at 1000 and the hero at 1100, an offset of -130 lands at 970, left of the
    // view, so it turns into +130 and the coffin rises at 1230.
    if (rt::Instance::place<wall>(hero.x + o, y) || hero.x + o < view_x || hero.x + o > view_x + 384)
        o = -o; // once, untested
    summon<zombie_coffin1_appear>(hero.x + o, floor(), 20 + int(rnd(20)), o > 0 ? -1 : 1);
    zombies += 1;
}

void grave1_chest_trap::on_wave(int n)
{
    const player* hero = the_hero();
    switch (Wave(n)) {
    case shut:
        hold.take(Hold::timer_only, *this);
        grave1::open_door("grave1_door2_1", false);
        then(first_eyes, 60);
        break;
    case first_eyes:
        hold.end();
        if (hero) {
            forced_eye(hero->x - 50, hero->y - 40, monster_layer);
            forced_eye(hero->x + 50, hero->y - 40, monster_layer);
        }
        then(eyes_and_coffins, 90);
        break;
    case eyes_and_coffins:
        if (!wait_until(rt::count<eyemouth>() < 2) || !hero) return;
        if (eyes < eyes_max) next_eye(*hero);
        // eyes has already been raised by next_eye here. With limits of 12 and 5 the coffins come
        // on the passes that bring eyes to 8 through 12, one each, so both counters fill on the
        // same pass.
        if (eyes > eyes_max - zombies_max && zombies < zombies_max) next_coffin(*hero);
        if (eyes >= eyes_max && zombies >= zombies_max)
            then(clear_out, 180);
        else
            again(120 + 10 * eyes);
        break;
    case clear_out:
        // Searches all the room between the view bounds, not just the screen, so a monster out of
        // sight still keeps the doors shut.
        if (!wait_until(!rt::collision_rectangle<monster>(g::view_l, g::view_top, g::view_r, g::view_bot), 15)) return;
        then(doors, 75);
        break;
    case doors:
        // The trap stays: only another opened chest on it would spring it again.
        grave1::open_door("grave1_door2_1", true);
        grave1::open_door("grave1_door5_1", true);
        grave1::open_door("grave1_door5_2", true);
        break;
    }
}

// ---- The hidden chest

void grave1_ward_chest::on_step()
{
    level_event::on_step();
    if (!watching) return;
    // A remaining spawner counts as a standing ward, so wards that have yet to appear are not
    // taken for broken ones. Clearing watching below lets the scene be scheduled only once.
    if (rt::exists<skull_ward_h_spawner0>() || rt::exists<skull_ward_h>()) return;
    watching = false;
    then(watch, 30);
}

void grave1_ward_chest::fade_out(Wave next)
{
    fade = rt::create<transition_fade>(0, 0);
    fade->on_user(transition_fade::fade_out_op);
    then(next, 1);
}

bool grave1_ward_chest::faded_in()
{
    // A fade that is gone counts as finished, so the scene cannot hang on it. Otherwise the wave
    // waits for fade_out to drop, and the fade back in starts just before the caller moves the
    // camera.
    auto* f = static_cast<transition_fade*>(fade.get());
    if (!wait_until(!f || !f->fade_out, 1)) return false;
    if (f) f->on_user(transition_fade::fade_in_op);
    return true;
}

void grave1_ward_chest::wake_chest()
{
    if (auto* chest = found<bonus_chest_inactive>()) chest->activate();
}

void grave1_ward_chest::camera_follows(bool follow)
{
    level_camera* cam = rt::first<level_camera>();
    if (!cam) return;
    cam->follow_player = follow;
    // These take the view as it stands at the call. In faded_out the call comes before v moves, so
    // they hold the view the hero had.
    cam->prev_x_view = rt::view().x;
    cam->prev_y_view = rt::view().y;
}

void grave1_ward_chest::on_wave(int n)
{
    rt::View& v = rt::view();
    switch (Wave(n)) {
    case watch:
        // Another scene holding the game waits its turn.
        if (!wait_until(!g::monster_pause && !g::player_pause)) return;
        g::monster_pause = true;
        hold.take(Hold::timer_only, *this);
        if (x < v.x || x > v.x + 384 || y < v.y || y > v.y + 216) {
            fade_out(faded_out);
        } else {
            // The bounds are 384 by 216, exactly one screen, so the view can rest in one place
            // only: the same one the fade path sets directly.
            lock_view({.top = y - 192, .bot = y + 24, .l = x - 192, .r = x + 192}, Glide::full);
            then(pan_shown, 90);
        }
        break;
    case faded_out:
        if (!faded_in()) return;
        camera_follows(false);
        v.x = x - 192, v.y = y - 192;
        then(fade_shown, 120);
        break;
    case fade_shown:
        wake_chest();
        then(fade_again, 60);
        break;
    case fade_again: fade_out(faded_back); break;
    case faded_back:
        if (!faded_in()) return;
        camera_follows(true);
        then(back, 60);
        break;
    case pan_shown:
        wake_chest();
        then(pan_back, 60);
        break;
    case pan_back:
        restore_view();
        glide_full(); // back with the same steady ease it came with
        then(back, 60);
        break;
    case back:
        g::monster_pause = false;
        hold.end();
        finish();
        break;
    }
}
