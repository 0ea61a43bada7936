/*
 * Sets up the basic cultist's values and plays its punch as a timeline over state_counter. The
 * shared walk enters the attack state, attack() then runs once a step, and its last step hands
 * control back to walking.
 */
#include "monsters/cultist/cultist1.hpp"

#include "combat/hazards.hpp"
#include "runtime/world.hpp"

MK_CLASS(cultist1, cultist)
MK_CLASS(cultist1_appear0, monster_appear)

namespace {
const rt::Sprite spr_cultist1_walk{"spr_cultist1_walk"}, spr_cultist1_walk_w{"spr_cultist1_walk_w"};
const rt::Sprite spr_cultist1_attack{"spr_cultist1_attack"}, spr_cultist1_attack_w{"spr_cultist1_attack_w"};
const rt::Sprite spr_cultist1_climb_up{"spr_cultist1_climb_up"}, spr_cultist1_climb_up_w{"spr_cultist1_climb_up_w"};
const rt::Sprite spr_cultist1_climb_down{"spr_cultist1_climb_down"};
const rt::Sprite spr_cultist1_climb_down_w{"spr_cultist1_climb_down_w"};
const rt::Sprite spr_cultist1_worship{"spr_cultist1_worship"}, spr_cultist1_worship_w{"spr_cultist1_worship_w"};
} // namespace

cultist1::cultist1() { sprite = spr_cultist1_walk; }

void cultist1::on_create()
{
    cultist::on_create();
    hp_max = hp = 2;
    corpse = rt::Class::of<cultist_corpse>();
    corpse_palette = 0;
    x_speed = 0.3;
    turning_rate = 8;
    // The turn shows the first image of the climb down.
    sprite_array = {
        {spr_cultist1_worship, spr_cultist1_worship_w},       {spr_cultist1_walk, spr_cultist1_walk_w},
        {spr_cultist1_climb_down, spr_cultist1_climb_down_w}, {spr_cultist1_climb_up, spr_cultist1_climb_up_w},
        {spr_cultist1_climb_down, spr_cultist1_climb_down_w}, {spr_cultist1_attack, spr_cultist1_attack_w}};
    // Stays after the assignments above, which would otherwise overwrite whatever it changes in
    // the same fields.
    elite_create();
}

const cultist_traits& cultist1::traits() const
{
    static const cultist_traits t{};
    return t;
}

// Winds up for 40 steps, pushes itself forward on counts 40 to 47, and strikes at 48. A touch
// starts the count at 24, past the sound at 1, which leaves 24 steps before the blow. The tests
// for equality need the count to rise by one a step.
void cultist1::attack()
{
    constexpr int sound = 1, lunge = 40, swing = 48, done = 64;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    enemy_image_index(0, lunge, 0, 6);
    enemy_image_index(lunge, swing - lunge, 7, 8);
    enemy_image_index(swing, done - swing, 9, 10);
    if (state_counter >= lunge && state_counter < swing) enemy_push_x(facing());
    if (state_counter == swing) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        // The box starts 4 px behind the centre, and the sign of xscale mirrors it with the
        // facing.
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, monster_effects_layer))
            b->xscale = 2.5 * facing();
    }
    if (state_counter == done) enter(walking);
}
