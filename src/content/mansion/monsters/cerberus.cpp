/*
 * Runs a hound that stays in place as a small state machine. Each act step fills the cooldown and
 * hands over to the current state: watching picks a shot once the hero is near and no wall is
 * between them, the shot launches one fireball and returns to watching, and take_damage can break
 * into either with down. Lying down ends when hp rises above down_line. The chosen height, target
 * level and chain count carry over from state to state.
 */
#include "content/mansion/monsters/cerberus.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(cerberus, monster)

namespace {
const rt::Sprite spr_cerberus_idle{"spr_cerberus_idle"}, spr_cerberus_idle_w{"spr_cerberus_idle_w"};
const rt::Sprite spr_cerberus_attack1{"spr_cerberus_attack1"}, spr_cerberus_attack1_w{"spr_cerberus_attack1_w"};
const rt::Sprite spr_cerberus_attack2{"spr_cerberus_attack2"}, spr_cerberus_attack2_w{"spr_cerberus_attack2_w"};
const rt::Sprite spr_cerberus_attack3{"spr_cerberus_attack3"}, spr_cerberus_attack3_w{"spr_cerberus_attack3_w"};
const rt::Sprite spr_cerberus_down{"spr_cerberus_down"};
} // namespace

cerberus::cerberus() { sprite = spr_cerberus_idle; }

void cerberus::on_create()
{
    monster::on_create();
    hp_max = hp = 48;
    corpse = rt::Class::of<cerberus_corpse>();
    pushable = false;
    ult_charge = 2;
    attack_range = 300;
    attack_cd_max = 300;
    // The cooldown counts up by one a step to 300, so a roll of 0 allows the first shot after 60
    // steps and a roll of 150 after 210.
    attack_cd = 240 - rt::irandom(150);
    attack_current = low_shot;
    attack_y = attack_speed_x = attack_speed_y = 0;
    state = watching;
    attack_speed = 5;
    attack_chain = 2, attack_chain_max = 3;
    heal_delay = 240;
    hp_down = 2;
    // Rows line up with the state numbers: 0 is watching, 4 is down and the shots follow. Rows 1
    // to 3 are empty because no state here uses them.
    sprite_array = {{spr_cerberus_idle, spr_cerberus_idle_w},
                    {},
                    {},
                    {},
                    {spr_cerberus_down, spr_cerberus_down},
                    {spr_cerberus_attack1, spr_cerberus_attack1_w},
                    {spr_cerberus_attack2, spr_cerberus_attack2_w},
                    {spr_cerberus_attack3, spr_cerberus_attack3_w}};
    attack_destination = foot_level();
    timers[make_plate] = 1;
    elite_create();
}

double cerberus::foot_level() const
{
    const rt::SpriteData* d = rt::sprite_data(sprite);
    return box().top + (d ? d->height : 0);
}

void cerberus::on_timer(int n)
{
    // Timer 0 is taken by the plate, so a base timer of that number would never reach
    // monster::on_timer.
    if (n != make_plate) {
        monster::on_timer(n);
        return;
    }
    if (auto* p = rt::create<cerberus_armor>(x, y, layer())) {
        p->parent_id = this;
        p->follow(*this);
        armor1 = p;
    }
}

void cerberus::act()
{
    attack_cd = std::min(attack_cd + 1, attack_cd_max);
    switch (state) {
    case watching: watch(); break;
    case low_shot:
    case middle_shot:
    case high_shot: shoot(); break;
    case down: lie_down(); break;
    default: break;
    }
}

void cerberus::watch()
{
    enemy_image_index_cycle(80);
    rt::Instance* h = combat::hero();
    if (!h || attack_cd < attack_cd_max) return;
    const double distance = rt::point_distance(x, y, h->x, h->y);
    if (distance >= attack_range || rt::collision_line<wall>(x, y, h->x, h->y)) return;
    // Far off it lobs high, near it lobs low, and it never throws the same height twice running.
    if (distance >= 150)
        attack_current = attack_current == high_shot ? middle_shot : high_shot;
    else
        attack_current = attack_current == low_shot ? middle_shot : low_shot;
    // A hero in the air has no floor to aim for, so the hound's own foot level stands in. The
    // level is fixed before the wind-up and does not follow him.
    attack_destination = combat::facts(*h).grounded > 0 ? h->box().bottom : foot_level();
    enter(attack_current);
}

void cerberus::take_shot_row()
{
    const Shot rows[] = {{attack1_y, attack1_speed_x, attack1_speed_y},
                         {attack2_y, attack2_speed_x, attack2_speed_y},
                         {attack3_y, attack3_speed_x, attack3_speed_y}};
    // The index works only while low, middle and high keep consecutive state values in the order
    // of the rows.
    const Shot& s = rows[state - low_shot];
    attack_y = s.y, attack_speed_x = s.speed_x, attack_speed_y = s.speed_y;
}

void cerberus::shoot()
{
    constexpr int release = 55;
    if (state_counter == 1) {
        take_shot_row();
        rt::play_sound_on(monster_emitter, snd_cerberus_charge);
    }
    image = state_counter / attack_speed;
    if (state_counter == release) {
        if (auto* b = rt::create<cerberus_fireball>(x + 16 * facing(), y + attack_y, monster_effects_layer)) {
            b->h_move = facing() * (attack_speed_x + rt::random_range(-0.25, 0.25) * attack_speed_x);
            b->v_move = attack_speed_y;
            b->destination = attack_destination;
            b->xscale = facing();
        }
        rt::play_sound_on(monster_emitter, snd_caco_attack_2);
    }
    if (state_counter >= frame_count() * attack_speed) {
        attack_y = attack_speed_x = attack_speed_y = 0;
        // A chain of n gives n + 1 shots, since the one fired at 0 ends it and draws the long
        // pause. At 18 of 48 hp the next chain is 3 + 3 = 6, so seven shots.
        if (attack_chain > 0) {
            attack_chain -= 1;
            attack_cd = attack_cd_max - rt::irandom(30);
        } else {
            attack_cd = rt::irandom(attack_cd_max / 2);
            attack_chain = attack_chain_max + static_cast<int>((hp_max - hp) / 10);
        }
        enter(watching);
    }
}

void cerberus::lie_down()
{
    // Pictures 0 and 1 play once, then 2 to 5 loop every 80 steps. Counter 50 gives 2 + 50 / 20 =
    // 4; at 3 hp that becomes 8, at 2 hp 12.
    int pose = state_counter < 20 ? state_counter / 10 : 2 + (state_counter % 80) / 20;
    if (hp <= 4) pose += 4;
    if (hp <= 2) pose += 4;
    image = pose;
    // The exact match makes one heal per wait. A quarter of 48 is 12, enough to clear the line of
    // 6 from any hp left.
    if (state_counter == heal_delay) {
        if (auto* m = rt::create<monster_heal>(x, y, monster_effects_layer)) {
            m->target = this;
            m->heal_amount = hp_max / 4;
        }
    }
    if (hp > down_line()) {
        enter(watching);
        attack_cd = attack_cd_max - rt::irandom_range(30, 60);
    }
}

void cerberus::take_damage()
{
    // The plate passes a blow on one point weaker, so 3 arrives as 2 and is 3 again here. A blow
    // landing straight on the body gains the point too.
    damage += 1;
    monster::take_damage();
    if (hp > down_line() || hp <= 0) return;
    enter(down);
    attack_y = attack_speed_x = attack_speed_y = 0;
    if (hp <= 4) bleed_upward();
}

void cerberus::bleed_upward()
{
    const double f = facing();
    double l = x + 6 * f, r = x + 10 * f, t = y - 2, b = y + 2;
    if (hp <= 2) l = x - 2, r = x + 2;
    fx::aim(blood, fx::rectangle(std::min(l, r), t, std::max(l, r), b));
    const std::pair<rt::PartType, double> bursts[] = {
        {pt::blood1, 40}, {pt::blood2, 20}, {pt::blood3, 20}, {pt::blood4, 20}};
    for (const auto& [type, count] : bursts) {
        if (!type) continue;
        type->set_direction(75, 105);
        rt::particle_emitter_burst(blood, type, count);
    }
}
