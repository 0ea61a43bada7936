#include "content/town/levels/street3_moments.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/town/mimic/mimic.hpp"
#include "content/town/subway_car.hpp"
#include "core/globals.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/exit_door.hpp"

MK_CLASS(street3_platform_door, level_event)
MK_CLASS(street3_mimic_car, level_event)
MK_CLASS(street3_mutant_drop, level_event)

namespace {
const rt::Music msc_explore_open4{"msc_explore_open4"};

int in_bounds_area(rt::Class c) { return objects_in_area(c, g::view_l, g::view_top, g::view_r, g::view_bot); }
} // namespace

// ---- the night line's platform door

street3_platform_door::street3_platform_door()
{
    opening = {.glide = Glide::none, .first_wave = watch, .first_delay = 1};
}

void street3_platform_door::on_wave(int n)
{
    switch (Wave(n)) {
    case watch: {
        // While he stands in it, the first step that finds nothing of the dead left in the view's bounds, markers
        // included, sets the door going.
        const player* h = the_hero();
        const bool clear =
            in_bounds_area(rt::Class::of<monster>()) == 0 && in_bounds_area(rt::Class::of<monster_appear>()) == 0;
        if (!h || !overlaps(*h) || !clear) return again(1);
        then(open_door, 120);
        break;
    }
    case open_door:
        if (exit_door* d = door_named("street3_door17_1")) d->open();
        finish();
        break;
    }
}

// ---- the mimic's car

// Its track fades out as the mimic dies; the platforms' comes in over the silence once the car stops.
street3_mimic_car::street3_mimic_car() { ending = {.music = {msc_explore_open4, MusicChange::playing_on, 90, 1}}; }

void street3_mimic_car::on_step()
{
    level_event::on_step();
    const rt::Box b = box();
    if (!active && rt::collision_rectangle<mimic_appear>(b.left, b.top, b.right, b.bottom)) then(mimic_dead, 120);
}

void street3_mimic_car::on_wave(int n)
{
    switch (Wave(n)) {
    case mimic_dead:
        if (!wait_until(none_alive<mimic>(), 5)) return;
        active = true;
        change_music(MusicChange::stop(0, 2));
        then(car_stops, 120);
        break;
    case car_stops:
        if (subway_train* car = found<subway_train>()) car->auto_stop = true;
        end();
        break;
    }
}

// ---- the mutants

void street3_mutant_drop::on_trigger(player&)
{
    const rt::Box b = box();
    for (double dx : {80.0, 144.0}) stand(rt::Class::of<mutant>(), b.right + dx, b.bottom - 128, left);
    finish();
}
