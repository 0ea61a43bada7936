/*
 * Holds the mages' common life cycle: starting numbers, respawn reset, room changes, timers,
 * drawing and a few helpers. on_create works out costs and limits from the artifacts, and
 * respawn_reset_mage later refills the running values from those limits, so on_create must have
 * run first. on_room_start replaces the familiar and, if Retribution is running outside the hub,
 * sets a timer that leads through on_timer to retribution_driver. What a hero adds comes through
 * `kind`, `poses` and virtual calls; an effect or familiar class left unset in `kind` is skipped.
 */
#include "heroes/mage/mage.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_link.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

using combat::artifact;

void mage_poses::find(const std::string& p, const std::string& charge_move_name)
{
    auto s = [&](const char* n) { return rt::Sprite::find(p + n); };
    stand = s("stand"), stand_up = s("stand_up"), stand_down = s("stand_down"), float_ = s("float");
    jump = s("jump"), tp = s("tp"), tp_se1 = s("tp_se1"), shield = s("shield"), move = s("move");
    melee = s("melee"), melee_up = s("melee_up"), melee_down = s("melee_down");
    charge = s("charge"), charge_move = rt::Sprite::find(p + charge_move_name), charge_up = s("charge_up");
    charge_down = s("charge_down");
    attack1 = s("attack1"), attack2 = s("attack2"), attack_up1 = s("attack_up1"), attack_up2 = s("attack_up2");
    attack_down1 = s("attack_down1"), attack_down2 = s("attack_down2");
}

void mage::on_create()
{
    player_playable::on_create();
    mana_max = mana = 1000 + 200 * artifact(art::amethyst_bracelet) + 200 * artifact(art::amethyst_ring);
    mana_regen_max = mana_regen = 6 + 3 * artifact(art::sapphire_amulet);
    levitate = false;
    spell_manacost = 200 + 55 * artifact(art::mystic_tome);
    spell_charge_manacost = 90 + 40 * artifact(art::mystic_tome);
    spell_level = 0;
    spell_cd = 12 - 5 * artifact(art::mercury);
    evade_manacost = 280 + 50 * artifact(art::jade_figurine);
    evade_shorten = 0;
    wall_evade = false;
    air_evade = air_evade_max = 1;
    attack_pattern = true;
    attack_melee_target = {};
    attack_melee_damage = 3 + artifact(art::ruby_prism);
    sheild_recharge_time = 120 - 40 * artifact(art::dark_pearl);
    // Four fifths of the recharge time, so it must be set after it: 120 gives 96, and the 80 that
    // a dark_pearl value of 1 leaves gives 64.
    sheild_recharge_block = 4 * sheild_recharge_time / 5;
    shield_timer = 0;
    hp = hp_check = 1 + artifact(art::radiant_pearl);
    melee_speed2 = 5 - 2 * artifact(art::quicksilver);
    hit_shader = tint::shader_white;
}

void mage::on_user(int n)
{
    if (n == combat::respawn_reset_op) respawn_reset_mage();
}

// The shared reset comes first and the hero's own last, so reset_own can override anything set
// here. hp returns to hp_check, the layer count that on_create worked out.
void mage::respawn_reset_mage()
{
    respawn_reset();
    mana = mana_max;
    mana_regen = mana_regen_max;
    levitate = wall_evade = false;
    air_evade = 1;
    attack_pattern = true;
    shield_timer = 0;
    hp = hp_check;
    spell_level = 0;
    reset_own();
}

void mage::on_room_start()
{
    player_playable::on_room_start();
    pet_layer = rt::layer_or_create("Player_Pet", 52);
    if (kind.familiar) {
        // A hero made during a room's load meets that room's start too: one familiar is enough.
        rt::world().each(kind.familiar, [](rt::Instance& f) { f.destroy(); });
        if (rt::Instance* f = kind.familiar.create(x - 12 * facing(), y - 8, pet_layer)) f->set_depth(depth() + 2);
    }
    rt::Room r = rt::world().room();
    // Retribution resumes 60 steps into the new room; on_timer checks ult_on again because it may
    // have ended in the meantime. An empty room handle counts as not being the hub.
    if (ult_on && !(r && r.name() == "room_hub")) timers[retribution_again] = 60;
}

void mage::on_destroy()
{
    player_playable::on_destroy();
    if (kind.familiar) rt::world().each(kind.familiar, [](rt::Instance& f) { f.destroy(); });
}

void mage::on_timer(int n)
{
    if (n == retribution_again) {
        if (ult_on) retribution_driver();
        return;
    }
    player_playable::on_timer(n);
}

void mage::on_draw()
{
    if (hp < 0) return;
    if (levitate) {
        // Drawn before the hero so that it lies beneath, as a flat tinted copy 1 px lower plus
        // half of walking_timer: a timer of 5 gives 3 px.
        rt::Look look{.xscale = xscale, .yscale = yscale, .flat = rt::Paint(kind.levitate_tint)};
        rt::draw_sprite(sprite, image, x, y + 1 + rt::div(walking_timer, 2), look);
    }
    draw_player();
}

rt::Instance* mage::make_effect(rt::Class c, double px, double py, double side)
{
    if (!c) return nullptr;
    rt::Instance* e = c.create(px, py, player_effects_layer);
    if (e) e->xscale = side;
    return e;
}

void mage::jump_puff() { make_effect(kind.jump_se, x, y + 16, facing()); }

// For a sprite with a rate of 30, 0.5 frames a step needs a speed of 0.5 * 60 / 30 = 1. Without
// sprite data or a positive rate `frames` comes back unchanged, which avoids a division by zero.
double per_step(rt::Sprite s, double frames)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d && d->rate > 0 ? frames * 60 / d->rate : frames;
}

namespace mage_screen {
// The same rules as the level's own view checks, which live further down the include order.
bool on_screen(double px, double py, double margin)
{
    const rt::View& v = rt::view();
    return v.x - margin < px && px < v.right() + margin && v.y - margin < py && py < v.bottom() + margin;
}

bool objects_on_screen(double margin)
{
    const rt::View& v = rt::view();
    bool any = false;
    rt::each<breakable>([&](breakable& b) {
        any = any ||
              (b.x >= v.x - margin && b.x <= v.right() + margin && b.y >= v.y - margin && b.y <= v.bottom() + margin);
    });
    return any;
}
} // namespace mage_screen

MK_CLASS(mage, player_playable)
