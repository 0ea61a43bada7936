/*
 * Runs the wizard as four states stepped by act(). Standing and walking share stand_or_walk(),
 * which times the stay, looks for a turn and counts towards the next volley; turn() and cast()
 * lead back to them when done. state_cd is the length of the current stay, measured against
 * state_counter, so whatever enters standing or walking must also set it. cast() spends fireballs
 * and refills them from fireballs_max at its end.
 */
#include "monsters/cultist/cultist_wizard.hpp"

#include "combat/elite_effects.hpp"
#include "combat/hero_link.hpp"
#include "monsters/fiend/fiend_fireball.hpp"
#include "monsters/shots/icicle_projectile.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(cultist_wizard, monster)
MK_CLASS(cultist_wizard_appear0, monster_appear)
MK_CLASS(cultist_wizard_corpse, human_corpse)

namespace {
const rt::Sprite spr_cultist_wizard_stand{"spr_cultist_wizard_stand"};
const rt::Sprite spr_cultist_wizard_stand_w{"spr_cultist_wizard_stand_w"};
const rt::Sprite spr_cultist_wizard_walk{"spr_cultist_wizard_walk"},
    spr_cultist_wizard_walk_w{"spr_cultist_wizard_walk_w"};
const rt::Sprite spr_cultist_wizard_turn{"spr_cultist_wizard_turn"},
    spr_cultist_wizard_turn_w{"spr_cultist_wizard_turn_w"};
const rt::Sprite spr_cultist_wizard_cast{"spr_cultist_wizard_cast"},
    spr_cultist_wizard_cast_w{"spr_cultist_wizard_cast_w"};
const rt::Sprite spr_cultist_wizard_corpse02{"spr_cultist_wizard_corpse02"};
} // namespace

cultist_wizard::cultist_wizard() { sprite = spr_cultist_wizard_stand; }
cultist_wizard_corpse::cultist_wizard_corpse() { sprite = spr_cultist_wizard_corpse02; }

void cultist_wizard::on_create()
{
    monster::on_create();
    hp_max = hp = 6;
    corpse = rt::Class::of<cultist_wizard_corpse>();
    corpse_palette = 0;
    x_speed = 0.15;
    turning_rate = 12;
    state = standing;
    state_cd = 20 + rt::irandom(60);
    frame_speed = 40;
    chase_x = 240;
    attack_cd_max = 360, attack_cd = 180;
    attack_x_spread = 12, attack_y = 86;
    fireballs_max = fireballs = 8;
    fireball_cd_max = 28, fireball_cd = 0;
    fireball_projectile = rt::Class::of<icicle_projectile>();
    const std::array<rt::Sprite, 2> none{};
    sprite_array = {{spr_cultist_wizard_stand, spr_cultist_wizard_stand_w},
                    {spr_cultist_wizard_walk, spr_cultist_wizard_walk_w},
                    {spr_cultist_wizard_turn, spr_cultist_wizard_turn_w},
                    none,
                    none,
                    {spr_cultist_wizard_cast, spr_cultist_wizard_cast_w}};
    elite_create();
}

void cultist_wizard::elementalist_setup()
{
    // Only the maximum grows here; fireballs itself follows when cast() next refills it. The wait
    // between shots falls from 28 to 21 steps.
    fireballs_max += 2;
    projectile_array = {rt::Class::of<icicle_projectile>(), rt::Class::of<elite_shock>(),
                        rt::Class::of<elite_wizard_fireball>()};
    projectile_n = 0;
    fireball_cd_max = static_cast<int>(rt::round(fireball_cd_max * 0.75));
}

void cultist_wizard::elementalist_next()
{
    // The index runs 0, 1, 2 and back to 0, so the 3 must stay equal to the size of
    // projectile_array.
    projectile_n = (projectile_n + 1) % 3;
    fireball_projectile = projectile_array[static_cast<std::size_t>(projectile_n)];
    fireballs_max += 2;
}

void cultist_wizard::act()
{
    switch (state) {
    case standing: stand_or_walk(); break;
    case walking:
        frame_speed = 8;
        // The exact position lives in float_x. At 0.15 a step, adding to the rounded x would round
        // back to the same pixel each time, while float_x starting at 100 reaches 100.6 on the
        // fourth step and x becomes 101.
        float_x += x_speed * facing();
        x = rt::round(float_x);
        stand_or_walk();
        break;
    case turning: turn(); break;
    case casting: cast(); break;
    default: break;
    }
}

void cultist_wizard::stand_for(int steps)
{
    enter(standing);
    state_cd = steps;
    frame_speed = 40;
}

void cultist_wizard::stand_or_walk()
{
    image = state_counter / frame_speed;
    if (state_counter >= state_cd) {
        rt::Instance* h = combat::hero();
        // Near the hero a walk that runs out ends in a stand; farther off, another walk follows. A
        // stand that runs out leads to a walk at either distance.
        if (state == walking && h && std::abs(h->x - x) < chase_x) {
            stand_for(45 + rt::irandom(90));
        } else {
            enter(walking);
            state_cd = 45 + rt::irandom(90);
        }
        return;
    }
    enemy_turn_check(false);
    if (state == turning) return;
    attack_cd = std::min(attack_cd + 1, attack_cd_max);
    if (hit) attack_cd += 30; // being hit hastens the volley, past the limit if need be
    if (attack_cd >= attack_cd_max && on_screen_check_other(*this, 0, 0)) enter(casting);
}

void cultist_wizard::turn()
{
    image = 0;
    enemy_turn(walking);
    if (state != walking) return;
    state_cd = 45 + rt::irandom(90);
    frame_speed = 8;
    if (rt::one_in(2)) stand_for(45 + rt::irandom(90));
}

void cultist_wizard::cast()
{
    constexpr int per_image = 8, voice = 1, repeat_from = 64, first_casting_image = 8;
    const int n = frame_count(), c = state_counter;
    // Images climb one per 8 counts, then fall from 7 to 0. Shots need image 8 or above, so none
    // are made on the way down.
    image = c < n * per_image ? c / per_image : 7 - (c - n * per_image) / per_image;
    if (c == voice) rt::play_sound_on(monster_emitter, snd_cultist_wizard_cast);
    if (image >= first_casting_image) {
        fireball_cd += 1;
        if (fireball_cd >= fireball_cd_max) {
            rt::Instance* h = combat::hero();
            // Without a hero no shot is made, yet the count below still drops, so the volley ends
            // instead of looping on.
            if (h && fireball_projectile)
                fireball_projectile.create(h->x + rt::random_range(-attack_x_spread, attack_x_spread),
                                           h->y - (attack_y - 4), monster_effects_layer); // 82 px over him
            fireball_cd = 0;
            fireballs -= 1; // not tested before the shot: the last pass may take it below 0
        }
    }
    // Count 64 is where image 8 begins, so the images from 8 up repeat until the fireballs are
    // spent.
    if (c == n * per_image - 1 && fireballs > 0) state_counter = repeat_from;
    // The first count that shows image 0 is (n + 7) * 8, as 7 - 56 / 8 is 0.
    if (c >= (n + 7) * per_image && image == 0) {
        attack_cd = 0;
        fireballs = fireballs_max;
        stand_for(20 + rt::irandom(120));
    }
}
