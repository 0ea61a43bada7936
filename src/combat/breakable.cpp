/*
 * Gives things with health their reaction to being hit. Contact with a hitbox sets damage and
 * status, take_damage lowers the health and starts a short flash, and the end of that flash
 * removes whatever has none left. Charged and channelled hits are refused while the flash lasts;
 * melee goes by its own cool-down instead.
 */
#include "combat/breakable.hpp"

#include "combat/hero_link.hpp"
#include "combat/hitboxes.hpp"
#include "combat/melee_confirm.hpp"
#include "effects/circle_wave.hpp"
#include "runtime/audio/audio.hpp"

#include <cmath>

MK_CLASS(breakable, rt::Instance)

void breakable::setup(rt::ClassSetup& c)
{
    c.collides<&breakable::touch_charged>();
    c.collides<&breakable::touch_channeling>();
    c.collides<&breakable::touch_melee>();
    c.collides<&breakable::touch_breakable>();
}

void breakable::on_create()
{
    hp = hp_max = 1;
    armor = damage = 0;
    status = plain;
    hit = melee_cd = false;
    channeling_hit = channeling_floor = 0;
    blasted = 0;
    ult_charge = 0;
    small = summoned = summoned_target = false;
    elite_type = 0;
    beast = {};
    in_background = false;
    // Remembered because touch_breakable changes the depth and back_to_layer must have a layer to
    // return to.
    layer_start = layer() ? layer() : rt::layer_or_create("Monsters", 100);
    if (!layer()) set_layer(layer_start);
    monster_effects_layer = rt::layer_or_create("Monster_Effects", 78);
    image_speed = 0;
}

void breakable::on_user(int n)
{
    if (n == take_damage_op) take_damage();
}

void breakable::take_damage()
{
    // A dying object takes no more hits, which would restart the flash and put off its removal.
    if (hp <= 0) return;
    damage = std::max(0.0, damage - armor);
    timers[hit_flash] = 4;
    hit = true;
    // Armour comes off first, then the fraction: 7.5 against armour 2 leaves 5.5 and costs 5
    // health. A fully absorbed hit still flashes.
    hp = std::max(0.0, hp - std::floor(damage));
}

void breakable::glance()
{
    constexpr int spacing = 8;
    const std::int64_t now = rt::world().step_index();
    if (now - glanced_at < spacing) return;
    glanced_at = now;
    const rt::Box b = box();
    const rt::Instance* h = combat::hero();
    // The ring appears on the hero's side, a third of the width from the centre, or on the right
    // when there is no hero.
    const double centre = (b.left + b.right) / 2.0, side = h && h->x < centre ? -1 : 1;
    create_circle_wave(centre + side * b.width() / 3.0, (b.top + b.bottom) / 2.0, 0, 3, 2, 9, depth() - 1);
    rt::play_sound(snd_hit_glance, {.priority = 20});
}

void breakable::end_hit_flash()
{
    hit = false;
    damage = 0;
    // Removal waits until here, so the last hit is still seen to flash.
    if (hp <= 0) destroy();
}

void breakable::on_timer(int n)
{
    switch (n) {
    case hit_flash: end_hit_flash(); break;
    case melee_release: melee_cd = false; break;
    case channeling_decay:
        // Once contact stops, the build-up drains by one a step down to its floor.
        if (channeling_hit > channeling_floor) {
            channeling_hit -= 1;
            timers[channeling_decay] = 1;
        }
        break;
    case back_to_layer:
        if (layer_start) set_layer(layer_start);
        break;
    case blast_cool: blasted = 0; break;
    default: break;
    }
}

void breakable::touch_charged(charged_hitbox& box)
{
    if (hit) return;
    deliver(box.damage, box.status);
}

void breakable::touch_channeling(channeling_attack& box)
{
    if (hit) return;
    channeling_hit += 1;
    // Renewed at each counted touch, so the drain starts only after the contact breaks.
    timers[channeling_decay] = 2;
    // The count must pass the threshold: from 0 with a threshold of 10, the eleventh touch does
    // the damage.
    if (channeling_hit > box.threshold) {
        channeling_hit = channeling_floor;
        deliver(box.damage, box.status);
    }
}

void breakable::touch_melee(melee_hitbox& box)
{
    if (!melee_cd) {
        melee_cd = true;
        status = box.status;
        damage = box.damage;
        beast = box.beast;
        // Confirmed before the damage is taken, while the health is still what it was before the
        // blow.
        if (beast) confirm_beast_hit(*this);
        on_user(take_damage_op);
    }
    // Every contact step holds the cool-down: a second swing needs 12 steps clear of any melee box.
    timers[melee_release] = 12;
}

void breakable::touch_breakable(breakable& other)
{
    const int mine = box().bottom, theirs = other.box().bottom;
    const bool lower = theirs > mine;
    const bool level_or_lower = theirs >= mine;
    // The one whose bottom is higher on screen goes behind: with bottoms at 100 and 104, the first
    // yields. Level ones in the foreground stay put, or each would step behind the other; a
    // background one yields to a foreground one even when level.
    if ((!in_background && !other.in_background && lower) ||
        (in_background && !other.in_background && level_or_lower)) {
        set_depth(other.depth() + 1);
        // Lasts one step unless the contact renews it, after which the starting layer is restored.
        timers[back_to_layer] = 1;
    }
}
