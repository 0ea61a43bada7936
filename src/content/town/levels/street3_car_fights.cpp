/*
 * Runs the two subway car fights as chains of timed waves. on_step opens a fight once a visible
 * car is found at the box; from then on on_wave queues the next wave with then() or repeats the
 * current one with again(). The shared base makes the maggots and hives from counters that each
 * fight sets in its on_create. The first fight adds cultists, the second wyrms, fire walls and a
 * ram. Both end through won(), whose last wave lets the car stop.
 */
#include "content/town/levels/street3_car_fights.hpp"

#include "combat/artifacts.hpp"
#include "combat/elite_markers.hpp"
#include "combat/grab_dummy.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/town/elite_firewall.hpp"
#include "content/town/monsters/sewer_stink.hpp"
#include "content/town/subway_car.hpp"
#include "core/artifact_ids.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenshake.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/beast/wyrm.hpp"
#include "monsters/crawler/maggot.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist3.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "runtime/audio/audio.hpp"

#include <algorithm>

MK_CLASS(street3_car_fight1, level_event)
MK_CLASS(street3_car_fight2, level_event)

namespace {
const rt::Music msc_action_general1{"msc_action_general1"};
const rt::Music msc_action_general7{"msc_action_general7"};
const rt::Music msc_action_general9{"msc_action_general9"};
const rt::Music msc_explore_open4{"msc_explore_open4"};
constexpr int maggots_on_screen_max = 6;

} // namespace

// ---- what the two share

street3_car_fight::street3_car_fight(rt::Music fight_track)
{
    opening = {.music = on_the_ride(fight_track, 150), .first_wave = maggots_first, .first_delay = 120};
    // The event must outlive its own ending, because the car_stops wave still has to run after
    // end(); stop_car calls finish() itself.
    ending = {.music = on_the_ride(msc_explore_open4, 150), .finish = false};
}

MusicChange street3_car_fight::on_the_ride(rt::Music track, int delay)
{
    return {.track = track, .fade_out = 1, .delay = delay, .fade_in = 0.5, .stop_delay = 60};
}

void street3_car_fight::on_create()
{
    level_event::on_create();
    maggot_y = box().bottom - 54;
}

subway_train* street3_car_fight::riding_car() const
{
    subway_train* car = found<subway_train>();
    return car && car->visible ? car : nullptr;
}

void street3_car_fight::on_step()
{
    level_event::on_step();
    // ready() is false, so this is where the fight opens; active keeps it from opening again while
    // it runs.
    if (!active && riding_car()) open_now();
}

double street3_car_fight::hero_x() const
{
    const player* h = rt::first<player>();
    return h ? h->x : x;
}

void street3_car_fight::won(int car_stops, int delay)
{
    end();
    then(car_stops, delay);
}

bool street3_car_fight::maggot_step(bool& held)
{
    // held tells the caller why the step returned false: a wave kept from starting, or a maggot
    // placed with more to come. The callers retry after 10 steps for the first and 15 for the
    // second.
    held = false;
    if (maggots == 0) {
        // The limit is checked only before a wave's first maggot, so a wave that has begun runs to
        // its full count however many are on screen.
        if (objects_on_screen<maggot1>() >= maggots_on_screen_max) {
            held = true;
            return false;
        }
        create_screenshake_h(3, 4);
        const double hx = hero_x();
        // The range is fixed here for the whole wave and does not follow the hero. With a view
        // from 0 to 400 and the hero at 50, the centre becomes 128 and the range 40 to 216. The
        // inner max keeps the upper bound from falling below the lower one in a view narrower than
        // 256, which std::clamp does not allow.
        const double centre = std::clamp(hx, g::view_l + 128, std::max(g::view_l + 128, g::view_r - 128));
        maggot_x_min = centre - maggot_x_range, maggot_x_max = centre + maggot_x_range;
    }
    const double mx = maggot_x_min + rnd(maggot_x_max - maggot_x_min);
    // The emitter serves this one burst and is destroyed at once, or one would be left behind for
    // each maggot.
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    fx::burst(e, fx::rectangle(mx, maggot_y, mx, maggot_y), pt::blood3, 6);
    rt::particle_emitter_destroy(e);
    place(rt::Class::of<maggot1>(), mx, maggot_y, rnd(1) == 0 ? left : right);
    // Stopping the sound first lets each maggot restart it instead of layering copies.
    rt::stop(snd_egg_crack);
    rt::play_sound(snd_egg_crack, {.priority = 30});
    maggots += 1;
    if (maggots < maggots_max) return false;
    maggots = 0;
    maggot_waves -= 1;
    return true;
}

int street3_car_fight::next_hive()
{
    // The count drops before it is used as the index, so hive_x is read from its end: the first
    // fight places hives at 40, -40, 88 and -88. hives must be above 0 on entry and no larger than
    // hive_x.
    hives -= 1;
    place(rt::Class::of<hive>(), x + hive_x[static_cast<std::size_t>(hives)], box().bottom - 48);
    return hives;
}

void street3_car_fight::stop_car()
{
    // The presets of cars B and C clear auto_stop so that they ride on; setting it lets this one
    // stop. The fight finishes even when no car is found.
    if (subway_train* car = found<subway_train>()) car->auto_stop = true;
    finish();
}

// ---- the first fight

street3_car_fight1::street3_car_fight1() : street3_car_fight(msc_action_general1) {}

void street3_car_fight1::on_create()
{
    street3_car_fight::on_create();
    // These replace the base's defaults; hives has to match the number of entries in hive_x.
    maggot_waves = 5, maggots_max = 10, hives = 4;
    hive_x = {-88, 88, -40, 40};
    // Read from the end, like hive_x: the two cultist1 come first and cultist4 last.
    cultist_spawn = {rt::Class::of<cultist4_appear0>(), rt::Class::of<cultist2_appear0>(),
                     rt::Class::of<cultist2_appear0>(), rt::Class::of<cultist3_appear0>(),
                     rt::Class::of<cultist1_appear0>(), rt::Class::of<cultist1_appear0>()};
}

void street3_car_fight1::on_wave(int n)
{
    switch (Wave(n)) {
    case maggot_wave: {
        bool held = false;
        if (!maggot_step(held)) return again(held ? 10 : 15);
        if (maggot_waves > 0) return then(maggot_wave, 100);
        then(hive, 120);
        break;
    }
    case hive:
        if (next_hive() > 0) then(hive, 180);
        // True only after the first hive, so the cultists start once and arrive while the other
        // three hives are still coming.
        if (hives == 3) then(cultist, 160);
        break;
    case cultist: {
        const double hx = hero_x();
        const double off = 64 + rnd(16);
        int side = -1;
        // With more than 120 of view on both sides the side is random; near the left edge the
        // cultist comes on the right, otherwise on the left. As off is at most about 80, the spawn
        // stays inside the view.
        if (hx - g::view_l > 120 && g::view_r - hx > 120)
            side = rnd(1) == 0 ? -1 : 1;
        else if (hx - g::view_l < 120)
            side = 1;
        const double cx = hx + side * off;
        cultists -= 1;
        summon_on(cultist_spawn[static_cast<std::size_t>(cultists)], cx, box().bottom, 10, cx > hx ? left : right);
        // The pauses grow as cultists falls: 150 steps after the first, then 180, 210, 240 and
        // 270.
        if (cultists > 0)
            then(cultist, 120 + (6 - cultists) * 30);
        else
            then(all_dead, 300);
        break;
    }
    case all_dead:
        if (!wait_until(none_on_screen<monster>())) return;
        won(car_stops, 120);
        break;
    case car_stops: stop_car(); break;
    }
}

// ---- the second fight

street3_car_fight2::street3_car_fight2() : street3_car_fight(msc_action_general7) {}

void street3_car_fight2::on_create()
{
    street3_car_fight::on_create();
    maggot_waves = 1, maggots_max = 12, hives = 6;
    hive_x = {-112, 32, -72, -32, 112, 72};
    // The fire walls are created on this layer, so it has to exist before the first fire_wall
    // wave.
    effects_layer = rt::layer_or_create("Monster_Effects", 78);
}

void street3_car_fight2::fire_wall_at(double at_x) const
{
    rt::create<elite_firewall>(at_x, box().bottom, effects_layer);
}

ram* street3_car_fight2::the_ram() const
{
    if (ram* r = found<ram>()) return r;
    return rt::first<ram>();
}

void street3_car_fight2::on_wave(int n)
{
    const double hx = hero_x();
    switch (Wave(n)) {
    case maggot_wave: {
        bool held = false;
        if (!maggot_step(held)) return again(held ? 10 : 15);
        then(hive, 30);
        break;
    }
    case hive:
        if (next_hive() > 0) then(hive, 160);
        // True only after the fourth hive, so the first wyrm is queued while two hives are still
        // to come.
        if (hives == 2) then(wyrm, 30);
        break;
    case wyrm: {
        // The leading :: names the monster type, since the enumerator wyrm hides it here. The
        // second wyrm waits both for its 450 steps and for the first to die.
        if (!wait_until(none_alive<::wyrm>())) return;
        const double wx = hx > x ? x - 132 : x + 132;
        summon<wyrm_appear0>(wx, box().bottom, 10, wx > x ? left : right);
        wyrms -= 1;
        if (wyrms > 0)
            then(wyrm, 450);
        else
            then(all_dead, 300);
        break;
    }
    case all_dead:
        if (!wait_until(none_on_screen<monster>())) return;
        change_music(on_the_ride(msc_action_general9, 200));
        then(fire_wall, 180);
        break;
    case fire_wall: {
        // This wave has three phases. Six walls come first, 90 steps apart, and the sixth queues
        // the ram 180 steps later. While the ram lives, a wall comes every 180 steps. The first
        // pass that finds it gone wins the fight, and still places one last wall.
        if (elite_fire_before > 0) {
            elite_fire_before -= 1;
            if (elite_fire_before == 0)
                then(elite_ram, elite_fire_delay);
            else
                then(fire_wall, elite_fire_delay / 2);
        } else if (elite_monster.get()) {
            then(fire_wall, 180);
        } else {
            won(car_stops, 360);
        }
        // Walls alternate: the first falls at random, at least 48 inside the view's edges, the
        // next within 12 of the hero, and so on.
        fire_wall_at(elite_fire_homing ? hx - 12 + rnd(24) : g::view_l + 48 + rnd(g::view_r - g::view_l - 96));
        elite_fire_homing = !elite_fire_homing;
        break;
    }
    case elite_ram: {
        const int away = x < hx ? left : right;
        if (rt::Instance* m = summon<ram_appear0>(x, box().bottom, 90, away))
            rt::create<trigger_elite_fire>(m->x, m->y, monster_layer);
        fire_wall_at(x);
        then(find_ram, 120);
        break;
    }
    case find_ram: {
        // The ram may have charged off, or be held in a beast's maul: whichever ram the room has is the one. With
        // none at all, and none coming, the fight goes on as if it had died.
        ram* r = the_ram();
        if (!r) {
            // While the ram's marker or a grab_dummy exists, a ram may still turn up, so the
            // search repeats on the next step.
            if (rt::exists<ram_appear0>() || rt::exists<grab_dummy>()) return again(1);
            then(fire_wall, 180);
            break;
        }
        // The changes below wait until the ram has become an elite. They are applied once, since
        // this wave is not queued again afterwards.
        if (r->elite_type <= 0) return again(1);
        elite_monster = r;
        // Adds 10 hp, or 6 when the hero has the vorpal_blade artifact.
        r->hp += 10 - 4 * (combat::artifact(art::vorpal_blade) > 0 ? 1 : 0);
        r->exploder = true;
        r->attack_cd_max += 200;
        then(fire_wall, 180);
        break;
    }
    case car_stops: stop_car(); break;
    }
}
