/*
 * Gives the chain cultist its values, body and long lash. The shared walk decides when to strike
 * by the row from traits(), and attack() plays the blow from state_counter until it returns to
 * walking. The touch count in that row and the timeline in attack() belong together and have to be
 * changed together.
 */
#include "monsters/cultist/cultist2.hpp"

#include "combat/hazards.hpp"
#include "runtime/world.hpp"

MK_CLASS(cultist2, cultist)
MK_CLASS(cultist2_appear0, monster_appear)
MK_CLASS(cultist2_corpse, human_corpse)

namespace {
const rt::Sprite spr_cultist2_walk{"spr_cultist2_walk"}, spr_cultist2_walk_w{"spr_cultist2_walk_w"};
const rt::Sprite spr_cultist2_attack{"spr_cultist2_attack"}, spr_cultist2_attack_w{"spr_cultist2_attack_w"};
const rt::Sprite spr_cultist2_climb_up{"spr_cultist2_climb_up"}, spr_cultist2_climb_up_w{"spr_cultist2_climb_up_w"};
const rt::Sprite spr_cultist2_climb_down{"spr_cultist2_climb_down"};
const rt::Sprite spr_cultist2_climb_down_w{"spr_cultist2_climb_down_w"};
const rt::Sprite spr_cultist2_worship{"spr_cultist2_worship"}, spr_cultist2_worship_w{"spr_cultist2_worship_w"};
const rt::Sprite spr_cultist2_corpse02{"spr_cultist2_corpse02"};
} // namespace

cultist2::cultist2() { sprite = spr_cultist2_walk; }
cultist2_corpse::cultist2_corpse() { sprite = spr_cultist2_corpse02; }

void cultist2::on_create()
{
    cultist::on_create();
    hp_max = hp = 3;
    corpse = rt::Class::of<cultist2_corpse>();
    corpse_palette = 1;
    x_speed = 0.2;
    turning_rate = 8;
    // The rows follow the order of the states, from worshipping at 0 to the attack at 5, so none
    // can be dropped or moved. The third row is the turn, which borrows the climb down.
    sprite_array = {
        {spr_cultist2_worship, spr_cultist2_worship_w},       {spr_cultist2_walk, spr_cultist2_walk_w},
        {spr_cultist2_climb_down, spr_cultist2_climb_down_w}, {spr_cultist2_climb_up, spr_cultist2_climb_up_w},
        {spr_cultist2_climb_down, spr_cultist2_climb_down_w}, {spr_cultist2_attack, spr_cultist2_attack_w}};
    elite_create();
}

const cultist_traits& cultist2::traits() const
{
    // A touch enters the lash at count 44, leaving 16 steps to the push at 60 and 26 to the strike
    // at 70.
    static const cultist_traits t{.walk_period = 100,
                                  .touch_count = 44,
                                  .worship_odds = 26,
                                  .band_above = 16,
                                  .band_below = 16,
                                  .ahead_min = 0,
                                  .ahead_max = 80,
                                  .attack_odds = 61};
    return t;
}

// The push covers counts 60 to 69, ten steps in the facing direction, and ends as the hitbox
// appears at 70. Entering walking at 86 also starts the short stretch of walk() that makes no
// decisions.
void cultist2::attack()
{
    constexpr int sound = 1, lash = 60, strike = 70, done = 86;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_cultist_chain);
    enemy_image_index(0, lash, 0, 11);
    enemy_image_index(lash, strike - lash, 12, 13);
    enemy_image_index(strike, done - strike, 14, 16);
    if (state_counter >= lash && state_counter < strike) enemy_push_x(facing());
    if (state_counter == strike) {
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, monster_effects_layer))
            b->xscale = 5 * facing();
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
    }
    if (state_counter == done) enter(walking);
}
