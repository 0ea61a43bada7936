/*
 * Drives a floating cat through sitting, rising, chasing and lashing. count() keeps the chase
 * cool-down and picks the sprite from a table by state, angle to the hero and wounds; act() then
 * runs the state's own method. Sitting leads through rising to the chase, and a hero below on a
 * diagonal turns the chase into a lash. The lash and its tongue work as a pair: the cat creates
 * the tongue, and the tongue sets `tongue_in` when its lashes are over.
 */
#include "monsters/beast/cheshire.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(cheshire, monster)
MK_CLASS(cheshire_appear0, monster_appear)

namespace {
const rt::Sprite spr_cheshire_float{"spr_cheshire_float"}, spr_cheshire_float_w{"spr_cheshire_float_w"};
const rt::Sprite spr_cheshire_front{"spr_cheshire_front"}, spr_cheshire_front_w{"spr_cheshire_front_w"};
const rt::Sprite spr_cheshire_attack{"spr_cheshire_attack"}, spr_cheshire_attack_w{"spr_cheshire_attack_w"};
const rt::Sprite spr_cheshire_sit{"spr_cheshire_sit"};
const rt::Sprite spr_cheshire_rise{"spr_cheshire_rise"}, spr_cheshire_rise_w{"spr_cheshire_rise_w"};
const rt::Sprite spr_cheshire_appear{"spr_cheshire_appear"};

bool between(double d, double lo, double hi) { return d > lo && d < hi; }
} // namespace

cheshire::cheshire() { sprite = spr_cheshire_float; }
cheshire_appear0::cheshire_appear0() { sprite = spr_cheshire_appear; }

void cheshire::on_create()
{
    monster::on_create();
    float_ = true;
    corpse = rt::Class::of<cheshire_corpse>();
    hp_max = hp = 4;
    idle_speed = 10;
    up_speed = 8;
    tongue = {};
    chase_cd = 60, chase_cd_max = 90;
    const rt::Box b = box();
    // With a wall or platform under it the cat starts out sitting; placed in the air, it chases at
    // once.
    state = combat::wall_meets(*this, x, y + 1) || combat::platform_at(x, b.bottom) ? sitting : chasing;
    my_speed = 0.25;
    tongue_in = false;
    aggro_distance = 144;
    const rt::Sprite none;
    // Rows are states and columns follow Look. An empty entry leaves the sprite as it was, and
    // only the chase has front views.
    looks = {};
    looks[chasing] = {spr_cheshire_float, spr_cheshire_float_w, spr_cheshire_front, spr_cheshire_front_w};
    looks[turn_pause] = {spr_cheshire_front, spr_cheshire_front_w, none, none};
    looks[rising] = {spr_cheshire_rise, spr_cheshire_rise_w, none, none};
    looks[sitting] = {spr_cheshire_sit, spr_cheshire_sit, none, none};
    looks[lashing] = {spr_cheshire_attack, spr_cheshire_attack_w, none, none};
    elite_create();
}

// The rules are built anew on each call, so a changed my_speed or chase_cd_max counts from the
// next step.
float_chase_rules cheshire::chase_rules() const
{
    // Far only while the hero lies below it: above or level, it hangs about him instead.
    return {.speed = my_speed,
            .period = chase_cd_max,
            .far_beyond = 60,
            .far_from = 190,
            .far_to = 350,
            .rise_line = 20,
            .rise_only_grounded = false,
            .repick_below = 0.2,
            .away_within = 32,
            .toward_beyond = 80};
}

void cheshire::count()
{
    float_chase_count(chase_cd, chase_cd_max);
    rt::Instance* h = combat::hero();
    const double dir = h ? rt::point_direction(x, y, h->x, h->y) : 0;
    // A hero steeply above (60 to 120 degrees) or below (240 to 300) shows the cat from the front.
    // With hp_max 4 the wounded twin comes in at 2 hp, so a front view then uses column 2 + 1 = 3.
    const bool from_front = state == chasing && (between(dir, 60, 120) || between(dir, 240, 300));
    const int look = (from_front ? front : three_quarter) + (hp <= hp_max / 2 ? 1 : 0);
    if (state >= 0 && state < static_cast<int>(looks.size()))
        if (const rt::Sprite s = looks[static_cast<std::size_t>(state)][static_cast<std::size_t>(look)]) sprite = s;
}

void cheshire::act()
{
    switch (state) {
    case chasing: chase(); break;
    case lashing: lash(); break;
    case sitting: sit(); break;
    case rising: rise(); break;
    case turn_pause:
        image = 0;
        if (state_counter >= idle_speed) enter(chasing);
        break;
    default: break;
    }
}

void cheshire::chase()
{
    keep_apart();
    rt::Instance* h = combat::hero();
    // The facing is renewed only when the cool-down is full, so the cat does not flip each time
    // the hero crosses its line.
    if (h && chase_cd >= chase_cd_max) xscale = h->x < x ? -1 : 1;
    float_chase(chase_rules(), chase_cd);
    enemy_image_index_cycle(40);
    if (!h) return;
    const double dir = rt::point_direction(x, y, h->x, h->y);
    // A hero 30 px to the right and 20 px below is about 36 px away at 326 degrees, which starts a
    // lash if no wall lies between. Straight below, at 270, does not.
    if (rt::point_distance(x, y, h->x, h->y) < 60 && !combat::wall_on_line(x, y, h->x, h->y) &&
        (between(dir, 185, 230) || between(dir, 310, 355)))
        enter(lashing);
}

void cheshire::keep_apart()
{
    // Two cats on one spot drift apart up and down.
    if (auto* other = place<cheshire>(x, y)) {
        // At my_speed 0.25 the cats part at 0.125 px a step, the upper one rising and the lower
        // one sinking. The cool-down of 80 stays under the period of 90, so the facing is not
        // renewed on this step.
        y_speed = my_speed / 2 * (other->y > y ? -1 : 1);
        chase_cd = 80;
    }
}

void cheshire::lash()
{
    constexpr int approach = 84, lashes = 120, retract = 24;
    const int c = state_counter;
    rt::Instance* h = combat::hero();
    if (c == 1) rt::play_sound_on(monster_emitter, snd_cheshire_hiss);
    if (c < approach) {
        // The wind-up spreads images 0 to 12 over 84 steps; step 42 shows image 6. Meanwhile the
        // cat creeps forward while the hero is more than 50 px off.
        image = std::floor(13.0 * c / approach);
        if (h && rt::point_distance(x, y, h->x, h->y) > 50) {
            float_x += my_speed * facing();
            x = rt::round(float_x);
        }
    }
    if (c == approach) {
        rt::play_sound_on(monster_emitter, snd_cheshire_lash);
        if (auto* t = spawn_ahead<cheshire_tongue>(2, 5)) {
            t->parent = this;
            tongue = t;
        }
    }
    if (c >= approach && c < approach + lashes) {
        image = c % 12 >= 7 ? 14 : 13;
        if (rt::Instance* t = tongue.get()) t->x = x + 2 * facing(), t->y = y + 5;
        // The tongue reports back after 85 of its own steps. The limit of 120 ends the lash even
        // if no tongue could be created.
        if (tongue_in) state_counter = approach + lashes;
    }
    // This reads state_counter again, not `c`, so that the jump made just above starts the retreat
    // in the same step.
    if (state_counter >= approach + lashes)
        image = 14 + std::floor(4.0 * (state_counter - approach - lashes) / retract);
    if (state_counter >= approach + lashes + retract) {
        enter(facing_player_check() ? chasing : turn_pause);
        chase_cd = chase_cd_max;
        // It must be false before the next lash, or that one would end on the very step its tongue
        // appears.
        tongue_in = false;
        tongue = {};
    }
}

void cheshire::sit()
{
    image = (state_counter / idle_speed) % std::max(1, frame_count());
    rt::Instance* h = combat::hero();
    // A hit wakes the cat whatever the distance; otherwise the hero must be within 144 px, less
    // than 96 px above or below, and in plain view.
    if (hit || (h && rt::point_distance(x, y, h->x, h->y) < aggro_distance && std::abs(h->y - y) < 96 &&
                !combat::wall_on_line(x, y, h->x, h->y)))
        enter(rising);
}

void cheshire::rise()
{
    image = state_counter / up_speed;
    // The cat lifts 10 px off its ledge once. float_y moves along with y so that later floating
    // starts from the raised height.
    if (state_counter == 1) {
        y -= 10;
        float_y -= 10;
    }
    // Ending one step early keeps the image in range: with 6 images of 8 steps the last count is
    // 47, which still shows image 5.
    if (state_counter >= up_speed * frame_count() - 1) {
        enter(facing_player_check() ? chasing : turn_pause);
        chase_cd = chase_cd_max;
    }
}
