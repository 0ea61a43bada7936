/*
 * Sets up the armoured cultist, which uses the shared walk without worship and has its own lunging
 * strike. traits() gives it a reach that begins a little ahead of the body, and attack() moves it
 * through that reach before placing the hitbox, then returns to walking.
 */
#include "monsters/cultist/cultist4.hpp"

#include "combat/hazards.hpp"
#include "runtime/world.hpp"

MK_CLASS(cultist4, cultist)
MK_CLASS(cultist4_appear0, monster_appear)
MK_CLASS(cultist4_corpse, human_corpse)

namespace {
const rt::Sprite spr_cultist4_walk{"spr_cultist4_walk"}, spr_cultist4_walk_w{"spr_cultist4_walk_w"};
const rt::Sprite spr_cultist4_attack{"spr_cultist4_attack"}, spr_cultist4_attack_w{"spr_cultist4_attack_w"};
const rt::Sprite spr_cultist4_climb_up{"spr_cultist4_climb_up"}, spr_cultist4_climb_up_w{"spr_cultist4_climb_up_w"};
const rt::Sprite spr_cultist4_climb_down{"spr_cultist4_climb_down"};
const rt::Sprite spr_cultist4_climb_down_w{"spr_cultist4_climb_down_w"};
const rt::Sprite spr_cultist4_corpse02{"spr_cultist4_corpse02"};
} // namespace

cultist4::cultist4() { sprite = spr_cultist4_walk; }
cultist4_corpse::cultist4_corpse() { sprite = spr_cultist4_corpse02; }

// The empty first pair in sprite_array keeps row 0 for worshipping, so the walk, turn, climb and
// attack rows still line up with their states.
void cultist4::on_create()
{
    cultist::on_create();
    hp_max = hp = 2;
    armor = 1;
    corpse = rt::Class::of<cultist4_corpse>();
    corpse_palette = 5;
    x_speed = 0.25;
    turning_rate = 10;
    // It has no worship look: it never worships.
    sprite_array = {{rt::Sprite{}, rt::Sprite{}},
                    {spr_cultist4_walk, spr_cultist4_walk_w},
                    {spr_cultist4_climb_down, spr_cultist4_climb_down_w},
                    {spr_cultist4_climb_up, spr_cultist4_climb_up_w},
                    {spr_cultist4_climb_down, spr_cultist4_climb_down_w},
                    {spr_cultist4_attack, spr_cultist4_attack_w}};
    elite_create();
}

const cultist_traits& cultist4::traits() const
{
    // Worship odds of 0 end look_for_totem() before it searches or rolls. A hero 8 px ahead or
    // nearer fails the attack check, and is left to touch_check(), which needs his box to cover
    // the cultist's own point.
    static const cultist_traits t{.walk_period = 96,
                                  .touch_count = 42,
                                  .worship_odds = 0,
                                  .band_above = 16,
                                  .band_below = 40,
                                  .ahead_min = 8,
                                  .ahead_max = 64,
                                  .attack_odds = 33};
    return t;
}

void cultist4::attack()
{
    constexpr int sound = 1, hold = 49, lunge = 58, push = 60, strike = 64, done = 72;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    enemy_image_index(0, 48, 0, 6);
    enemy_image_index(hold, lunge - hold, 7, 7);
    enemy_image_index(lunge, done - lunge, 8, 14);
    // Four steps, counts 60 to 63, ask for 4 px each: up to 16 px of lunge before the strike at
    // 64. A touch enters at 42, 22 steps before that strike.
    if (state_counter >= push && state_counter < strike) enemy_push_x(4 * facing());
    if (state_counter == strike) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 24, monster_effects_layer)) {
            b->xscale = 4 * facing();
            b->yscale = 2.5;
            b->timers[0] = 4;
        }
    }
    // The hitbox is already placed at 64, so the last eight steps only finish the animation.
    if (state_counter == done) enter(walking);
}
