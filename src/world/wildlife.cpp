/*
 * Passes a critter through a chain of instances, each creating the next. A spawner makes an idle
 * critter, which on fright creates its active counterpart at the same spot and destroys itself.
 * The active one moves until it hits a wall or leaves the view, and shortly after its start drops
 * a scare marker that sets off idle critters touching it. Derived on_create and on_timer handlers
 * call their base version, which supplies the class lookup and the scare timer.
 */
#include "world/wildlife.hpp"
#include "world/trigger_box.hpp"

#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>
#include <string>

MK_CLASS(wildlife_scare_activator, rt::Instance)
MK_CLASS(wildlife_idle, rt::Instance)
MK_CLASS(wildlife_idle_bird, wildlife_idle)
MK_CLASS(wildlife_idle_centi1, wildlife_idle)
MK_CLASS(wildlife_idle_spider, wildlife_idle)
MK_CLASS(wildlife_active, rt::Instance)
MK_CLASS(wildlife_active_bird, wildlife_active)
MK_CLASS(wildlife_active_centi1, wildlife_active)
MK_CLASS(wildlife_active_centi2, wildlife_active_centi1)
MK_CLASS(wildlife_active_spider, wildlife_active)
MK_CLASS(wildlife_spawner, rt::Instance)
MK_CLASS(wildlife_spawner_bird, wildlife_spawner)
MK_CLASS(wildlife_spawner_centi1, wildlife_spawner)
MK_CLASS(wildlife_spawner_spider, wildlife_spawner)

namespace {
const rt::Sprite spr_empty_hitbox_center_square{"spr_empty_hitbox_center_square"};

// Corrects by one turn at most: 370 becomes 10 and -10 becomes 350. That covers the headings made
// here, which stray less than a full turn outside the range.
double wrap(double d) { return d < 0 ? d + 360 : d >= 360 ? d - 360 : d; }
} // namespace

// For `wildlife_idle_spider` and the prefix `wildlife_idle_` the remainder is `spider`, which is
// put behind the other prefix. A name that doesn't start with own_prefix gives an empty class, so
// callers test the result before creating from it.
rt::Class world::kin(const rt::Instance& self, const char* own_prefix, const char* prefix)
{
    const std::string& name = self.cls().name();
    const std::string own(own_prefix);
    if (name.compare(0, own.size(), own) != 0) return {};
    return rt::Class::find(std::string(prefix) + name.substr(own.size()));
}

// ---- The frightening touch

wildlife_scare_activator::wildlife_scare_activator()
{
    sprite = spr_empty_hitbox_center_square;
    visible = false;
}

void wildlife_scare_activator::on_create()
{
    xscale = yscale = 5;
    timers[0] = 2;
}

void wildlife_scare_activator::on_timer(int n)
{
    if (n == 0) destroy();
}

// ---- Sitting still

void wildlife_idle::setup(rt::ClassSetup& c)
{
    c.collides<&wildlife_idle::near_view>();
    c.collides<&wildlife_idle::frightened>();
}

void wildlife_idle::on_create()
{
    image_speed = 0;
    wildlife_object = world::kin(*this, "wildlife_idle_", "wildlife_active_");
}

void wildlife_idle::near_view(monster_activator&)
{
    player* hero = the_hero();
    if (!hero) return;
    // With the default distances a hero at 150 px is ignored until attack_release is set, which
    // widens the reach from 120 to 200.
    scare_amp = hero->attack_release ? scare_amp_max : 0;
    if (rt::point_distance(x, y, hero->x, hero->y) <= scare_distance + scare_amp) flee();
}

void wildlife_idle::flee()
{
    // The activator and a scare marker can both touch the critter, and a second pass would create
    // a second fleeing one.
    if (scared) return;
    scared = true;
    if (wildlife_object) wildlife_object.create(x, y, layer());
    flee_company();
    destroy();
}

void wildlife_idle_bird::on_create()
{
    wildlife_idle::on_create();
    sprite = rt::choose({spr_bird_perch1, spr_bird_perch2});
    xscale = rt::choose({-1.0, 1.0});
}

void wildlife_idle_centi1::on_create()
{
    wildlife_idle::on_create();
    // The centipede lets the hero come much closer than the default: 40 px, or 48 while he
    // attacks.
    scare_distance = 40;
    scare_amp_max = 8;
}

void wildlife_idle_centi1::flee_company()
{
    // irandom(1) yields 0 or 1, so a second centipede appears half the time, up to 4 px off on
    // each axis.
    if (rt::irandom(1) == 0 && wildlife_object)
        wildlife_object.create(x + rt::irandom_range(-4, 4), y + rt::irandom_range(-4, 4), layer());
}

void wildlife_idle_spider::on_create()
{
    wildlife_idle::on_create();
    sprite = rt::choose({spr_spider1, spr_spider2});
    xscale = rt::choose({-1.0, 1.0});
    yscale = rt::choose({-1.0, 1.0});
    angle = rt::choose({0.0, 90.0});
    // Must follow the choice of sprite, because frame_count depends on it.
    image = rt::irandom(frame_count() - 1);
    scare_distance = 64;
    scare_amp_max = 32;
}

void wildlife_idle_spider::flee_company()
{
    if (rt::irandom(1) == 0 && wildlife_object) wildlife_object.create(x, y, layer());
}

// ---- Fleeing

void wildlife_active::setup(rt::ClassSetup& c) { c.collides<&wildlife_active::hit_wall>(); }

void wildlife_active::on_create()
{
    image_speed = 0;
    timers[scare_others] = 5;
}

void wildlife_active::on_timer(int n)
{
    // Fright spreads this way: idle critters touching the marker flee, and five steps later they
    // leave markers of their own.
    if (n == scare_others) rt::create<wildlife_scare_activator>(x, y, layer());
}

double wildlife_active::heading_from_hero() const
{
    player* hero = the_hero();
    // A critter straight to the right of the hero gets 0, so the result lies between -75 and 75.
    // It is not wrapped here. Without a hero the base direction is 90, straight up.
    const double away = hero ? rt::round(rt::point_direction(hero->x, hero->y, x, y)) : 90;
    return away + rt::random_range(-75, 75);
}

void wildlife_active::wander()
{
    // Two calls in three do nothing. A turn comes in one of three, and a change of side after one
    // turn in three.
    if (rt::irandom(2) != 0) return;
    heading = wrap(heading + dir_side * 10);
    if (rt::irandom(2) == 0) dir_side = -dir_side;
}

void wildlife_active_bird::on_create()
{
    wildlife_active::on_create();
    move_speed = rt::random_range(1.8, 3);
    player* hero = the_hero();
    if (hero && x < hero->x) {
        // 90 is straight up, so the range leans to the left, away from a hero on the right. The
        // other branch mirrors it.
        heading = rt::random_range(80, 120);
    } else {
        xscale = -1;
        heading = rt::random_range(60, 100);
    }
    if (heading > 82 && heading < 98) sprite = spr_bird_fly_steep;
}

void wildlife_active_bird::on_step()
{
    if (g::monster_pause) return;
    image += img_speed;
    x += rt::lengthdir_x(move_speed, heading);
    y += rt::lengthdir_y(move_speed, heading);
}

void wildlife_active_centi1::on_create()
{
    wildlife_active::on_create();
    dir_side = rt::choose({-1, 1});
    heading = heading_from_hero();
    // Filled only when empty, so a derived class can choose its particle beforehand.
    if (!my_particle) my_particle = pt::centipede_particle1;
    trail = rt::particle_emitter_create(g::bg_system1);
    // For centipedes move_speed is the number of steps between moves, not a distance. The length
    // of a move is fixed at about 2 px.
    timers[step_move] = static_cast<int>(move_speed);
}

void wildlife_active_centi2::on_create()
{
    // Has to come before the base call, which would otherwise put in the first particle.
    my_particle = pt::centipede_particle2;
    wildlife_active_centi1::on_create();
}

void wildlife_active_centi1::on_timer(int n)
{
    wildlife_active::on_timer(n);
    if (n != step_move) return;
    if (g::monster_pause) { // its move timer stands still
        // Looking again on the next step lets the crawl resume as soon as the pause ends.
        timers[step_move] = 1;
        return;
    }
    if (!rt::particle_emitter_exists(trail)) trail = rt::particle_emitter_create(g::bg_system1);
    fx::burst(trail, fx::rectangle(x, y, x, y), my_particle, 1);
    // Rounding keeps the position on whole pixels: heading 30 moves 2 px right and 1 px up. The
    // sine is subtracted because y grows downwards.
    x += rt::round(2 * rt::dcos(heading));
    y -= rt::round(2 * rt::dsin(heading));
    wander();
    image += img_speed;
    angle = heading; // its picture crawls to the right
    timers[step_move] = static_cast<int>(move_speed);
}

// The emitter was created in a shared particle system, so it has to be removed along with the
// centipede.
void wildlife_active_centi1::on_clean_up() { rt::particle_emitter_destroy(trail); }

void wildlife_active_spider::on_create()
{
    wildlife_active::on_create();
    move_speed = rt::random_range(1.5, 3);
    dir_side = rt::choose({-1, 1});
    heading = heading_from_hero();
    face_direction();
    timers[turn] = 5;
}

void wildlife_active_spider::on_step()
{
    if (g::monster_pause) return;
    image += img_speed;
    x += rt::lengthdir_x(move_speed, heading);
    y += rt::lengthdir_y(move_speed, heading);
}

void wildlife_active_spider::on_timer(int n)
{
    wildlife_active::on_timer(n);
    if (n != turn) return;
    timers[turn] = g::monster_pause ? 1 : 5;
    if (g::monster_pause) return;
    // Unlike wander, the spider turns 10 degrees every time, once in five steps.
    heading = wrap(heading + dir_side * 10);
    if (rt::irandom(2) == 0) dir_side = -dir_side;
    face_direction();
}

void wildlife_active_spider::on_user(int n)
{
    if (n == face_direction_op) face_direction();
}

void wildlife_active_spider::face_direction()
{
    const double d = wrap(heading);
    heading = d;
    // Splits the circle into eight sectors, the odd ones diagonal. Heading 50 gives 72 / 45 = 1
    // and the diagonal picture; heading 90 gives 112 / 45 = 2 and the straight one at angle 0.
    // Heading 0 is straight too, turned by 90.
    if (static_cast<int>(rt::div(d + 22, 45)) % 2 == 1) {
        sprite = spr_spider_diagonal;
    } else {
        sprite = spr_spider1;
        angle = (d < 45 || (d > 135 && d < 225) || d > 315) ? 90 : 0;
    }
    yscale = d > 180 && d < 359 ? -1 : 1;
}

// ---- Spawners

wildlife_spawner::wildlife_spawner()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void wildlife_spawner::setup(rt::ClassSetup& c) { c.collides<&wildlife_spawner::near_view>(); }

void wildlife_spawner::on_create()
{
    wildlife_object = world::kin(*this, "wildlife_spawner_", "wildlife_idle_");
    // irandom(7) has eight outcomes, so the spot starts out filled six times in eight.
    if (wildlife_object && rt::irandom(7) < 6) wildlife_object.create(x, y, layer());
}

void wildlife_spawner::on_timer(int n)
{
    if (n != respawn || !wildlife_object) return;
    // Refills three times in eight, and only if no critter of that kind is still there. The timer
    // isn't renewed here, so a failed draw waits for the next visit of the view.
    if (!place(wildlife_object, x, y) && rt::irandom(7) < 3) wildlife_object.create(x, y, layer());
}
