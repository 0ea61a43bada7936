/*
 * Flies, turns, spits, falls and perches as one state machine, run by its own on_step(): counters
 * first, then the sprite for the state, then act(), then the elite behaviour. In flight it chases
 * the hero and goes off to turn or spit, coming back to flying after each. A hit that leaves hp at
 * or below hp_threshold makes count() force falling from whatever state it is in, and fall() ends
 * in perched. There a wounded wyvern stays and spits, while one above the threshold takes off
 * again.
 */
#include "monsters/beast/wyvern.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "monsters/beast/elite_wyvern_fireball.hpp"
#include "monsters/viper/viper_shot.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(wyvern, monster)
MK_CLASS(wyvern_appear0, monster_appear)
MK_CLASS(wyvern_appear1, monster_appear)

namespace {
const rt::Sprite spr_wyvern_fly{"spr_wyvern_fly"}, spr_wyvern_perch{"spr_wyvern_perch"};
const rt::Sprite spr_wyvern_spit{"spr_wyvern_spit"}, spr_wyvern_perch_spit{"spr_wyvern_perch_spit"};
const rt::Sprite spr_wyvern_fall{"spr_wyvern_fall"}, spr_wyvern_turn{"spr_wyvern_turn"};
const rt::Sprite spr_wyvern_appear{"spr_wyvern_appear"}, spr_wyvern_statue{"spr_wyvern_statue"};
const rt::Sprite spr_elite_appear_palette{"spr_elite_appear_palette"};
constexpr int spit_speed = 6, spit_at = 30; // steps per image; the count that lets the gob go
} // namespace

wyvern::wyvern() { sprite = spr_wyvern_fly; }
wyvern_appear0::wyvern_appear0() { sprite = spr_wyvern_appear; }
wyvern_appear1::wyvern_appear1() { sprite = spr_wyvern_statue; }

void wyvern::on_create()
{
    monster::on_create();
    float_ = true;
    my_speed = 0.3;
    hp_max = hp = 3;
    hp_threshold = 1;
    // Its body is the snakes' corpse, in its own colours.
    corpse = rt::Class::find("snake_corpse");
    corpse_palette = 8;
    fall_speed = 1;
    chase_cd = 30, chase_cd_max = 60;
    attack_cd_max = 300;
    // Starts between 120 and 240 of 300, so an unhit wyvern can first spit 60 to 180 counts later.
    attack_cd = attack_cd_max - 60 - rt::irandom(120);
    turning_rate = 6;
    turn_cd = 0, turn_cd_max = 90;
    projectile = rt::Class::of<viper_shot>();
    projectile_h_speed = 0.1;
    projectile_v_speed = -0.2;
    const rt::Box b = box();
    // A wall one pixel below or a platform at its feet means it starts perched; with neither it
    // starts in the air.
    state = combat::wall_meets(*this, x, y + 1) || combat::platform_at(x, b.bottom) ? perched : flying;
    // The row is the state and the column is normal_look. on_step() skips an empty entry and keeps
    // the sprite already shown.
    sprite_array = {{spr_wyvern_perch, {}}, {spr_wyvern_fly, {}},  {spr_wyvern_turn, {}},      {},
                    {spr_wyvern_fall, {}},  {spr_wyvern_spit, {}}, {spr_wyvern_perch_spit, {}}};
    elite_create();
    if (elite_type == elite::stone) {
        // A stone wyvern spits bouncing fire, slower across.
        projectile = rt::Class::of<elite_wyvern_fireball>();
        projectile_h_speed = 0.05;
    }
}

void wyvern::on_step()
{
    // Its elite behaviour runs only while it is awake and the monsters are not paused.
    enemy_inactive_retreat();
    // The call above may have removed the wyvern, so exists() is tested before anything else is
    // touched.
    if (!exists() || !active || g::monster_pause) return;
    state_counter += 1;
    // Counting comes before the sprite is chosen, so a fall forced here shows and acts in this
    // same step.
    count();
    if (state >= 0 && static_cast<std::size_t>(state) < sprite_array.size())
        if (const rt::Sprite s = sprite_array[static_cast<std::size_t>(state)][normal_look]) sprite = s;
    monster_emitter_set();
    act();
    elite_step();
}

float_chase_rules wyvern::chase_rules() const
{
    // Built afresh on each call, so a changed my_speed or chase_cd_max takes effect at the next
    // step of flight.
    return {.speed = my_speed,
            .period = chase_cd_max,
            .far_beyond = 120,
            .rise_line = 40,
            .rise_only_grounded = true,
            .repick_below = my_speed / 2,
            .away_within = 32};
}

void wyvern::count()
{
    const int boost = hit ? 30 : 0;
    attack_cd = std::min(attack_cd_max, attack_cd + 1 + (hit ? 60 : 0));
    turn_cd = std::min(turn_cd_max, turn_cd + 1 + boost);
    chase_cd = std::min(chase_cd_max, chase_cd + 1 + boost);
    // This also cuts short a spit in progress, and a perched wyvern hit again passes through
    // falling before it settles.
    if (hit && hp <= hp_threshold) enter(falling); // knocked out of the air
}

void wyvern::act()
{
    switch (state) {
    case flying: fly(); break;
    case turning_round: enemy_turn(flying); break;
    case spitting: spit(flying, 12); break;
    case perched_spit: spit(perched, 20); break;
    case falling: fall(); break;
    case perched: perch(); break;
    default: break;
    }
}

bool wyvern::hero_in_range() const
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    // Positive only on the side it faces: at x 100 facing left, a hero at x 40 is 60 ahead and in
    // range, one at x 160 is at -60 and is not.
    const double ahead = facing() * (h->x - x);
    return ahead > 32 && ahead < 120 && on_screen_check_other(*this, 16, -16);
}

void wyvern::fly()
{
    float_chase(chase_rules(), chase_cd);
    enemy_image_index_cycle(36);
    if (static_cast<int>(image) != 0) return; // it decides only with its wings up
    // The turn is tried before the spit, and emptying turn_cd keeps turns at least 90 counts apart
    // unless hits hurry it.
    if (turn_cd >= turn_cd_max && !facing_player_check()) {
        enter(turning_round);
        turn_cd = 0;
    } else if (attack_cd >= attack_cd_max && hero_in_range()) {
        enter(spitting);
    }
}

void wyvern::spit(int rest_state, int spread_lo)
{
    const int c = state_counter;
    image = c / spit_speed;
    if (c == 1) rt::play_sound_on(monster_emitter, snd_wyvern_windup);
    // Equality gives one shot per spit. At six steps an image, count 30 is where image 5 would
    // begin, so a sheet of fewer than five images would end the spit before the shot.
    if (c == spit_at) {
        if (state == spitting && !combat::wall_meets(*this, x + 4 * facing(), y)) {
            // In flight it lunges four pixels if no wall is there. Both positions move, or the
            // next rounding of float_x would undo the lunge.
            x += 4 * facing();
            float_x += 4 * facing();
        }
        if (projectile)
            if (rt::Instance* shot = projectile.create(x + 10 * facing(), y - 6, monster_effects_layer)) {
                rt::Instance* h = combat::hero();
                // At 0.1 a unit a shot in flight goes 1.2 to 2.5 across and a perched one 2 to
                // 2.5; the stone elite's 0.05 halves these.
                const double h_move = projectile_h_speed * rt::irandom_range(spread_lo, 25) * facing();
                const double feet = h ? h->box().bottom : y;
                // The two kinds of shot are set through separate casts; a projectile of another
                // class would leave with its own settings.
                if (shot->is<viper_shot>()) {
                    auto& gob = *static_cast<viper_shot*>(shot);
                    gob.h_move = h_move, gob.destination = feet, gob.v_move = projectile_v_speed, gob.v_gravity = 0.1;
                } else if (shot->is<elite_wyvern_fireball>()) {
                    auto& fire = *static_cast<elite_wyvern_fireball*>(shot);
                    fire.h_move = h_move, fire.destination = feet, fire.v_move = projectile_v_speed,
                    fire.v_gravity = 0.1;
                }
            }
        rt::play_sound_on(monster_emitter, snd_wyvern_spit);
    }
    if (c >= spit_speed * frame_count()) {
        enter(rest_state);
        // The random refill makes the next spit possible 150 to 300 counts later, sooner if it is
        // hit.
        attack_cd = rt::irandom(150);
    }
}

void wyvern::fall()
{
    image = std::min(frame_count() - 1, state_counter / 12);
    // From rest it takes about ten steps to reach a fall_speed of 1.
    if (y_speed < fall_speed) y_speed += 0.1;
    if (state_counter <= 20 && !combat::wall_meets(*this, x - 8 * facing(), y))
        float_x -= facing() * std::abs(x_speed); // it tumbles back a little first
    const rt::Box b = box();
    const bool out = falls_out_of_room(y_speed);
    // The room's bottom is tested first, then walls at the rounded next height, then platforms at
    // the feet. Whichever stops it, float_y takes over y so no fraction of the fall is left.
    if (!out && !combat::wall_meets(*this, x, rt::round(float_y + y_speed)) && !combat::platform_at(x, b.bottom)) {
        float_y += y_speed;
    } else {
        if (out) rest_on_room_bottom();
        float_y = y;
        y_speed = 0;
        state_counter = 0;
        float_ = false;
        state = perched;
        return;
    }
    x = rt::round(float_x);
    y = rt::round(float_y);
    if (hp > hp_threshold) enter(flying); // healed
}

void wyvern::perch()
{
    if (state_counter >= 40) state_counter = 0;
    const bool wounded = hp <= hp_threshold;
    // Images 0 and 1 alternate every 20 counts when it is sound, 2 and 3 when it is wounded.
    image = (state_counter < 20 ? 0 : 1) + (wounded ? 2 : 0);
    const rt::Box b = box();
    const bool unsupported = !combat::wall_on_line(b.left + 2, b.bottom, b.right - 3, b.bottom) &&
                             !rt::collision_line<platform>(b.left + 2, b.bottom, b.right - 3, b.bottom);
    // Returning here lets a wounded wyvern begin its spit even if its support has just gone.
    if (attack_cd >= attack_cd_max && wounded && hero_in_range()) {
        enter(perched_spit);
        return;
    }
    if (!wounded) {
        rt::Instance* h = combat::hero();
        // All three tests must hold: a hero 150 across and 90 down is about 175 away and wakes it
        // if no wall lies between, one 60 across and 110 down is nearer but too far below.
        const bool near = h && rt::point_distance(x, y, h->x, h->y) < 180 && std::abs(h->y - y) < 100 &&
                          !combat::wall_on_line(x, y, h->x, h->y);
        if (unsupported || hit || near) enter(flying);
    } else if (unsupported) {
        enter(falling);
    }
}

// ---- the statue

void wyvern_appear1::on_create()
{
    // The base setup runs first so that the statue's own values are the ones that stand.
    monster_appear::on_create();
    visible = true;
    elite_type = elite::stone;
    spawn_speed = 30;
}

void wyvern_appear1::on_destroy()
{
    // A statue removed while this member is empty goes without the sound.
    if (monster) rt::play_sound_at(snd_wyvern_crumble, x, y, {120, 450, 1}, {.priority = 20});
}

void wyvern_appear1::on_draw()
{
    // The elite type picks the palette row, so a type of 0 is drawn in the sprite's own colours.
    if (show_highlight && elite_type > 0) rt::recolour(rt::PaletteRow{spr_elite_appear_palette, elite_type});
    draw_self();
}
