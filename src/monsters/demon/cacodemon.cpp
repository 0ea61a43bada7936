/*
 * A floating monster that drifts after the hero and spits fireballs from a distance. act() moves
 * it with float_chase() until cooldown, range and a clear line allow a spit; spit() then drives
 * wind-up, shot and recovery from state_counter and returns to the chase. count() advances the
 * cooldowns and calls look(), which chooses the sprite from the state, the hero's bearing and the
 * health left.
 */
#include "monsters/demon/cacodemon.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(cacodemon, monster)
MK_CLASS(cacodemon_appear0, monster_appear)
MK_CLASS(cacodemon_appear1, monster_appear)

namespace {
const rt::Sprite spr_caco_float{"spr_caco_float"}, spr_caco_float_w{"spr_caco_float_w"};
const rt::Sprite spr_caco_float_side{"spr_caco_float_side"}, spr_caco_float_side_w{"spr_caco_float_side_w"};
const rt::Sprite spr_caco_attack{"spr_caco_attack"}, spr_caco_attack_w{"spr_caco_attack_w"};
const rt::Sprite spr_caco_attack_side{"spr_caco_attack_side"}, spr_caco_attack_side_w{"spr_caco_attack_side_w"};
const rt::Sprite spr_caco_appear{"spr_caco_appear"};
const rt::Sprite spr_elite_appear_palette{"spr_elite_appear_palette"};
} // namespace

cacodemon::cacodemon() { sprite = spr_caco_float_side; }

void cacodemon::on_create()
{
    monster::on_create();
    float_ = true;
    corpse = rt::Class::of<caco_corpse>();
    hp_max = hp = 8;
    hp_threshold = hp_max * 0.5;
    attack_cd_max = 360;
    // The start lies between 120 and 300, so the first spit is ready after 60 to 240 counts if no
    // hit hastens it.
    attack_cd = attack_cd_max - 60 - rt::irandom(180);
    chase_cd = chase_cd_max = 120;
    double_attack_random = 3;
    double_atttack = 1;
    state = chasing;
    my_speed = 0.2;
    attack_speed = 4;
    // look() adds 1 to the view at half health, so each _w sprite must directly follow its plain
    // one.
    views = {{{spr_caco_float, spr_caco_float_w, spr_caco_float_side, spr_caco_float_side_w},
              {spr_caco_attack, spr_caco_attack_w, spr_caco_attack_side, spr_caco_attack_side_w}}};
    elite_create();
}

float_chase_rules cacodemon::chase_rules() const
{
    return {.speed = my_speed,
            .period = chase_cd_max,
            .far_beyond = 80,
            .rise_line = 32,
            .rise_only_grounded = true,
            .repick_below = my_speed,
            .away_within = 40};
}

void cacodemon::count()
{
    float_chase_count(chase_cd, chase_cd_max);
    // A hit adds 61 instead of 1 and may carry the count past the limit, which the >= in act()
    // allows for.
    if (attack_cd < attack_cd_max) attack_cd += 1 + (hit ? 60 : 0);
    look();
}

void cacodemon::look()
{
    rt::Instance* h = combat::hero();
    const double dir = h ? rt::point_direction(x, y, h->x, h->y) : 0;
    // Within 30 degrees of straight above or below, the front view is used, and it is not
    // mirrored. With no hero dir is 0, which gives the other view, unmirrored.
    const bool from_front = (dir > 60 && dir < 120) || (dir > 240 && dir < 300);
    const int view = (from_front ? front : three_quarter) + (hp <= hp_max / 2 ? 1 : 0);
    sprite = views[state == spitting ? 1 : 0][static_cast<std::size_t>(view)];
    if (from_front)
        xscale = 1;
    else
        xscale = h && h->x < x ? -1 : 1;
}

void cacodemon::act()
{
    switch (state) {
    case chasing: {
        float_chase(chase_rules(), chase_cd);
        enemy_image_index_cycle(40);
        rt::Instance* h = combat::hero();
        if (h && attack_cd >= attack_cd_max && rt::point_distance(x, y, h->x, h->y) < 300 &&
            !combat::wall_on_line(x, y, h->x, h->y))
            enter(spitting);
        break;
    }
    case spitting: spit(); break;
    default: break;
    }
}

void cacodemon::spit()
{
    // With attack_speed 4 these are 64, 32 and 36 counts. The recovery image falls from 8 at count
    // 64 to 0; at count 96 the formula would give -1, hence the max.
    const int wind_up = 16 * attack_speed, recovery = 8 * attack_speed, replay = 9 * attack_speed;
    const int c = state_counter;
    if (c == 1) rt::play_sound_on(monster_emitter, snd_caco_charge);
    if (c < wind_up)
        image = std::floor(frame_count() * c / static_cast<double>(wind_up));
    else
        image = std::max(0.0, 8 - std::floor(9.0 * (c - wind_up) / recovery));
    if (c == wind_up) {
        rt::create<caco_fireball>(x, y + 2, monster_effects_layer);
        rt::play_sound_on(monster_emitter, snd_caco_shot);
    }
    // The roll is 0 to 3 against double_atttack, which starts at 1: a chance of 1 in 4, then 2 in
    // 4 after a miss. At 0 it cannot succeed and at 4 it cannot fail, so the value stays within 0
    // to 4. A success leaves 28 counts from 36 to the next ball at 64.
    if (c == wind_up + 1 && hp <= hp_threshold) {
        // Another spit: the end of the wind-up plays again. Each miss makes the next roll likelier.
        if (rt::irandom(double_attack_random) < double_atttack) {
            state_counter = replay;
            rt::play_sound_on(monster_emitter, snd_caco_charge);
            double_atttack -= 1;
        } else {
            double_atttack += 1;
        }
    }
    if (state_counter >= wind_up + recovery) {
        enter(chasing);
        // Starting from 0 to 60, the next spit is 300 to 360 counts away without hits.
        attack_cd = rt::irandom(60);
        chase_cd = chase_cd_max;
    }
}

// ---- the markers

cacodemon_appear0::cacodemon_appear0() { sprite = spr_caco_appear; }
cacodemon_appear1::cacodemon_appear1() { sprite = spr_caco_appear; }

void cacodemon_appear1::on_create()
{
    monster_appear::on_create();
    visible = true;
    if (elite_type == 0) elite_type = -1;
    spawn_speed = 30;
    appear_sound = snd_medium_impact_1;
}

void cacodemon_appear1::on_draw()
{
    // The palette row must be chosen before draw_self() to colour it.
    if (show_highlight && elite_type > 0) rt::recolour(rt::PaletteRow{spr_elite_appear_palette, elite_type});
    draw_self();
}
