/*
 * Fills in what sets the reptile apart from beast_hero: its poses, its attack numbers, its idle
 * animation and the objects it makes for swings and dashes. The choice of pose table hangs on
 * ult_on, so the whole look changes with that flag. The fuel and the reference to the breath
 * object are set up and cleared here, and the breathing code spends and fills them. The dash
 * effect runs by its own frame counter and takes its sideways place from the hero in play.
 */
#include "heroes/reptile/reptile.hpp"

#include "combat/core_link.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "heroes/reptile/reptile_flamethrower.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

using combat::artifact;

MK_CLASS(reptile, beast_hero)
MK_CLASS(reptile_swing, beast_swing)
MK_CLASS(reptile_dash_se, melee_hitbox)

namespace {
const rt::Sprite spr_reptile_idle0{"spr_reptile_idle0"};
const rt::Sprite spr_reptile_idle1{"spr_reptile_idle1"};
const rt::Sprite spr_reptile_idle2{"spr_reptile_idle2"};
const rt::Sprite spr_reptile_dash_se{"spr_reptile_dash_se"};

// Designated initialisers must keep the order in which beast_looks declares its fields. walk_up
// and walk_down stay at their defaults here, and only the Retribution table below fills them.
const beast_looks plain_looks{
    .stand = rt::Sprite{"spr_reptile_stand"},
    .stand_up = rt::Sprite{"spr_reptile_stand_up"},
    .stand_down = rt::Sprite{"spr_reptile_stand_down"},
    .jump = rt::Sprite{"spr_reptile_jump"},
    .jump_up = rt::Sprite{"spr_reptile_jump_up"},
    .jump_down = rt::Sprite{"spr_reptile_jump_down"},
    .walk = rt::Sprite{"spr_reptile_walk"},
    .dash = rt::Sprite{"spr_reptile_dash"},
    .attack = rt::Sprite{"spr_reptile_attack"},
    .jump_attack = rt::Sprite{"spr_reptile_jump_attack"},
    .charge = rt::Sprite{"spr_reptile_charge"},
    .charge_dash = rt::Sprite{"spr_reptile_charge_dash"},
    .charge_attack = rt::Sprite{"spr_reptile_charge_attack"},
    .charge_release = rt::Sprite{"spr_reptile_charge_release"},
};
// In Retribution it flies instead of walking, by its stance, and every swing is the burning dash pose.
const beast_looks ult_looks{
    .stand = rt::Sprite{"spr_reptile_stand_ult"},
    .stand_up = rt::Sprite{"spr_reptile_stand_up_ult"},
    .stand_down = rt::Sprite{"spr_reptile_stand_down_ult"},
    .jump = rt::Sprite{"spr_reptile_jump_ult"},
    .jump_up = rt::Sprite{"spr_reptile_jump_up_ult"},
    .jump_down = rt::Sprite{"spr_reptile_jump_down_ult"},
    .walk = rt::Sprite{"spr_reptile_fly_ult"},
    .dash = rt::Sprite{"spr_reptile_dash_ult"},
    .attack = rt::Sprite{"spr_reptile_dash_ult"},
    .jump_attack = rt::Sprite{"spr_reptile_dash_ult"},
    .charge = rt::Sprite{"spr_reptile_charge_ult"},
    .charge_dash = rt::Sprite{"spr_reptile_charge_dash_ult"},
    .charge_attack = rt::Sprite{"spr_reptile_charge_attack_ult"},
    .charge_release = rt::Sprite{"spr_reptile_charge_release_ult"},
    .walk_up = rt::Sprite{"spr_reptile_fly_up_ult"},
    .walk_down = rt::Sprite{"spr_reptile_fly_down_ult"},
};
} // namespace

reptile::reptile() { sprite = plain_looks.stand; }

void reptile::on_create()
{
    // The base comes first so that the reptile's own numbers replace the ones it sets.
    beast_hero::on_create();
    // Worked out once, at creation. With artifact() giving 1 for a held item, the cooldown is 28,
    // or 21 with quicksilver, 38 with tiger_claw and 31 with both.
    attack_cd = static_cast<int>(28 - 7 * artifact(art::quicksilver) + 10 * artifact(art::tiger_claw));
    charge_damage_speed = static_cast<int>(10 - 2 * artifact(combat::quick_maul));
    tooth_up = 6 + 4 * artifact(combat::quick_teeth);
    ult_fire = 0;
    // At 3 per step a full tank of 750 feeds 250 steps of steady breath; leaps and maul ticks draw
    // on the same fuel.
    ult_fire_max = 750;
    ult_fire_usage = 3;
    ult_flamethrower = {};
    ult_attack_cd = 3;
}

// Returns a reference to one of two constant tables, so callers see the change as soon as ult_on
// flips.
const beast_looks& reptile::looks() const { return ult_on ? ult_looks : plain_looks; }

void reptile::idle_pose(int c)
{
    // The first idle shows frames 0 to 23 for 8 steps each, the second breathes along with
    // stand_timer for 720 steps, and the third shows frames 0 to 3.
    if (c < 192) {
        sprite = spr_reptile_idle0;
        image = c / 8;
    } else if (c < 912) {
        sprite = spr_reptile_idle1;
        image = rt::div(stand_timer, idle_cycle_speed);
    } else {
        sprite = spr_reptile_idle2;
        image = (c - 912) / 8;
        // Tests for exactly 943, so it relies on c growing by one per call. The offset of 40 gives
        // 40 / 8 = 5 in the first branch.
        if (c == 943) idle_timer = idle_start + 40; // back to the sixth frame of the first idle
    }
}

void reptile::reset_kind()
{
    // Empties the tank and forgets the breath object without destroying it; drop_on_hit does
    // destroy it, but leaves the fuel alone.
    ult_fire = 0;
    ult_flamethrower = {};
}

void reptile::drop_on_hit()
{
    beast_hero::drop_on_hit();
    ult_flamethrower.destroy();
    ult_flamethrower = {};
}

void reptile::make_swing()
{
    if (auto* s = rt::create<reptile_swing>(x, y, player_effects_layer)) {
        // The swing takes the aim and the even flag as they stand at this moment.
        s->attack_dir = attack_charge_dir;
        s->attack_even = attack_even;
    }
}

void reptile::make_dash_se()
{
    if (auto* se = rt::create<reptile_dash_se>(x, y, player_effects_layer)) se->xscale = evade_side;
}

reptile_dash_se::reptile_dash_se() { sprite = spr_reptile_dash_se; }

void reptile_dash_se::on_create()
{
    // The animation is stepped by hand in on_step, so the automatic one must stand still.
    image_speed = 0;
    image = 0;
    frame = 0;
    damage = 1;
    status = 0;
    beast = rt::Class::of<reptile>();
}

void reptile_dash_se::on_step()
{
    // Each picture lasts two steps: with 4 frames, eight steps show 0, 0, 1, 1, 2, 2, 3, 3 and the
    // ninth destroys the object.
    image = frame / 2;
    ++frame;
    if (frame > 2 * frame_count()) destroy();
    // Only x follows, so the effect stays at the height where the dash began.
    if (beast_hero* hero = beast_in_play()) x = hero->x;
}

void reptile_dash_se::on_draw() { draw_self(); }
