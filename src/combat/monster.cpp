/*
 * Runs what monsters have in common: waking, stepping, being hurt, dying and being grabbed.
 * Contact with an activator keeps a monster awake, and only an awake one counts its state, picks
 * its look and acts. A blow goes through take_damage, which lowers the health and starts the hit
 * flash; the body of a killed monster stays until end_hit_flash leaves a corpse or ash and
 * destroys it. Destruction then pays the score and frees the emitters.
 */
#include "combat/monster.hpp"

#include "combat/elite_markers.hpp"
#include "combat/gore.hpp"
#include "combat/grab_dummy.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/monster_activator.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "runtime/dormant_contacts.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(monster, breakable)

namespace {
constexpr rt::Falloff monster_falloff{120, 450, 1};
constexpr rt::Falloff restored_falloff{120, 240, 1}; // a quick-load brings the emitter back nearer
} // namespace

void monster::setup(rt::ClassSetup& c)
{
    c.collides<&monster::touch_activator>();
    // A monster out of play and out of sight does not sort itself among the breakables it overlaps: nothing
    // shows the order, the others still sort themselves by it, and it sorts again in the step that brings it
    // into view, before that step is drawn. A crowd waiting beyond the view costs nothing but its place.
    rt::skip_contacts_while(rt::Class::of<monster>(), rt::Class::of<breakable>(), [](const rt::Instance& i) {
        if (static_cast<const monster&>(i).active) return false;
        const rt::Box b = i.box();
        const rt::View& v = rt::view();
        // A box that merely touches the edge of the view counts as out of sight.
        return b.right <= v.x || b.left >= v.right() || b.bottom <= v.y || b.top >= v.bottom();
    });
}

void monster::on_create()
{
    breakable::on_create();
    float_ = false;
    active = false;
    moving = true;
    inactive_counter = 0;
    spawner = {};
    summoned_target = true;
    summoned_palette = 0;
    // hp_min is the lowest health reached so far. It starts out high, and take_damage brings it
    // down to hp_max at the first wound.
    hp_min = 1000;
    corpse = {};
    corpse_palette = 0;
    ult_charge = 4;
    float_x = x;
    float_y = y;
    state_counter = 0;
    x_speed = y_speed = 0;
    pushable = true;
    blood = rt::particle_emitter_create(g::blood_system1);
    monster_emitter = rt::create_emitter(monster_falloff);
    destination = y;
    if (auto* marker = place<trigger_elite>(x, y)) {
        elite_type = elite_kind_of(*marker);
        // The marker is used up, so it makes one monster an elite and not the next one placed
        // there.
        marker->destroy();
    }
}

void monster::on_step()
{
    enemy_inactive_retreat();
    // The retreat may have removed the monster, and nothing below may run on it then.
    if (!exists()) return;
    if (active && !g::monster_pause) {
        state_counter += 1;
        count();
        // A state outside the array keeps the present sprite, so a kind can set its own look for
        // such states.
        if (state >= 0 && static_cast<std::size_t>(state) < sprite_array.size()) {
            const auto& looks = sprite_array[static_cast<std::size_t>(state)];
            // The wounded look starts at half health, 10 of 20, if the state has one.
            const rt::Sprite look = hp <= hp_max / 2 && looks[wounded_look] ? looks[wounded_look] : looks[normal_look];
            if (look) sprite = look;
        }
        monster_emitter_set();
        act();
    }
    elite_step();
}

void monster::touch_activator(monster_activator&)
{
    if (!moving) return;
    active = true;
    // Each contact winds the timer up again, so the monster falls asleep 2 steps after the last
    // one.
    timers[fall_asleep] = 2;
}

void monster::on_timer(int n)
{
    switch (n) {
    case fall_asleep:
        active = false;
        inactive_counter = 0;
        break;
    case wake_up: moving = true; break;
    default: breakable::on_timer(n); break;
    }
}

void monster::on_user(int n)
{
    switch (n) {
    case become_grab_dummy_op: become_grab_dummy(); break;
    case restore_sound_emitter_op: restore_sound_emitter(); break;
    default: breakable::on_user(n); break;
    }
}

void monster::restore_sound_emitter()
{
    if (!rt::emitter_exists(monster_emitter)) monster_emitter = rt::create_emitter(restored_falloff);
}

void monster::monster_emitter_set()
{
    if (!rt::emitter_exists(monster_emitter)) monster_emitter = rt::create_emitter(monster_falloff);
    rt::set_emitter_position(monster_emitter, x, y);
}

void monster::take_damage()
{
    // A dying monster waits for its flash to end; another blow must not restart that timer.
    if (hp <= 0) return;
    rt::Instance* h = combat::hero();
    // With no hero the monster's own place stands in, which counts as level and pushes it left.
    const double hx = h ? h->x : x, hy = h ? h->y : y;
    damage = std::max(1.0, damage);

    // Knock-back away from the hero, and the spray range on the far side.
    double lo, hi;
    // Within 16 px of height the blow counts as level and gives no vertical push. The spray angles
    // are in degrees, with 0 to the right and 90 up.
    const bool level = std::abs(y - hy) < 16;
    if (x > hx) {
        enemy_push_x(4);
        if (level)
            lo = -30, hi = 60;
        else if (y < hy)
            lo = 0, hi = 90, enemy_push_y(-3);
        else
            lo = 270, hi = 359, enemy_push_y(3);
    } else {
        enemy_push_x(-4);
        if (level)
            lo = 120, hi = 210;
        else if (y < hy)
            lo = 90, hi = 180, enemy_push_y(-3);
        else
            lo = 180, hi = 270, enemy_push_y(3);
    }

    if (damage > armor) {
        hit = true;
        timers[hit_flash] = 4;
        if (hp_min > hp_max) hp_min = hp_max;
        // Armor rounds up, so a blow that gets through costs at least 1: damage 2.5 against armor
        // 2 takes 1, and without armor 2. The loss is capped at hp, which therefore ends at
        // exactly 0.
        const double lost = std::min(hp, armor > 0 ? std::ceil(damage - armor) : std::floor(damage));
        hp -= lost;
        const bool new_damage = hp <= hp_min;
        double count = small ? 14 : 20;
        if (hp <= 0) {
            count = small ? 40 : 50;
            timers[hit_flash] = status > 0 ? 6 : 1;
        }
        if (new_damage) {
            // Only health below the old low pays charge, so healed points do not pay twice. With
            // hp_min 10 and hp 14, a loss of 6 leaves 8 and pays 2.
            const double converted = std::min(hp_min - hp, lost);
            if (h && combat::hero_bridge.charge) combat::hero_bridge.charge(*h, *this, converted);
            hp_min = hp;
        }
        spray(count, new_damage, lo, hi);
    } else {
        spray(0, false, lo, hi);
        glance();
    }
}

void monster::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (hp > 0) {
        status = plain;
        return;
    }
    if (hp_max > 20) status = plain; // big monsters always leave their corpse
    if (status == plain) {
        if (corpse) {
            const rt::Box b = box();
            // A human corpse may burst and remove itself while being created, hence the exists
            // test.
            if (rt::Instance* c = corpse.create(x, b.bottom, layer_start); c && c->exists()) {
                c->xscale *= xscale;
                if (c->is<human_corpse>()) static_cast<human_corpse*>(c)->corpse_palette = corpse_palette;
            }
        }
    } else {
        leave_ash();
    }
    rt::particle_emitter_destroy(blood);
    destroy();
}

void monster::on_destroy()
{
    // Paid whatever caused the destruction, since hp is not looked at here.
    combat::enemy_score_up(*this);
    if (elite_type > 0) {
        rt::play_sound_at(snd_monster_scream_2, x, y, {120, 400, 1}, {.priority = 40});
        elite_death_burst();
    }
    on_clean_up();
}

void monster::on_clean_up()
{
    if (rt::emitter_exists(monster_emitter)) rt::free_emitter(monster_emitter);
    // With the handle cleared, a second run does not free the emitter again.
    monster_emitter = {};
    rt::particle_emitter_destroy(blood);
    rt::particle_emitter_destroy(elite_se1);
}

void monster::on_room_end()
{
    // The handle keeps its old value, so later users must ask emitter_exists first, as
    // monster_emitter_set does.
    if (rt::emitter_exists(monster_emitter)) rt::free_emitter(monster_emitter);
}

rt::PaletteRow monster::enemy_hit_palette_swap() const
{
    // The order is the priority: the flash covers the elite colours, and those cover the summoned
    // ones.
    if (hit) return {spr_monster_hit_palette, status + 1};
    if (elite_type > 0) return {spr_elite_palette, elite_type};
    if (summoned) return {spr_summon_palette, summoned_palette};
    return {};
}

void monster::on_draw()
{
    rt::draw_sprite(
        sprite, image, x, y,
        {.xscale = xscale, .yscale = yscale, .angle = angle, .alpha = alpha, .palette = enemy_hit_palette_swap()});
    if (elite_type > 0) {
        const int i = elite_sign_i;
        // The sign changes image every 4 counts and, by whole-number division, sits 1 px lower
        // from count 31.
        rt::draw_sprite(spr_elite_sign, (i / 4) % 2, x, box().top - 12 + i / 31);
    }
}

// Unlike on_draw, this shows a hit as a red tint and leaves out the summoned colours.
void monster::enemy_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale, .angle = angle, .alpha = alpha};
    if (hit)
        look.blend = rt::palette_colours[rt::ega::light_red];
    else if (elite_type > 0)
        look.palette = {spr_elite_palette, elite_type};
    rt::draw_sprite(sprite, image, x, y, look);
    if (elite_type > 0) {
        const int i = elite_sign_i;
        rt::draw_sprite(spr_elite_sign, (i / 4) % 2, x, box().top - 12 + i / 31);
    }
}

void monster::become_grab_dummy()
{
    // Big and elite monsters get the dummy that hands the damage back; the others one that tears them apart.
    const bool boss = hp_max > 20 || elite_type > 0;
    static const rt::Class target_dummy = rt::Class::find("beast_target_dummy");
    static const rt::Class boss_dummy = rt::Class::find("beast_boss_dummy");
    if (rt::Class c = boss ? boss_dummy : target_dummy) {
        rt::Instance* d = c.create(x, y, layer_start);
        dummy = d;
        if (d && d->exists() && d->is<grab_dummy>()) {
            auto& held = *static_cast<grab_dummy*>(d);
            held.target_id = this;
            held.sprite = sprite;
            held.image = image;
            held.xscale = xscale;
            held.yscale = yscale;
            held.ult_charge = summoned ? 0 : ult_charge;
            held.no_blood = summoned;
            held.elite_type = elite_type;
            if (boss) {
                // A big monster lends at most 16 points, so 40 becomes 16 of 16.
                held.hp = std::min(hp, 16.0);
                held.hp_max = 16;
                held.hp_min = std::min(hp_min, 16.0);
            } else {
                // The others are doubled, so 3 of 5 becomes 6 of 10. hp_min is capped first
                // because it may still be at its high starting value.
                held.hp = 2 * hp;
                held.hp_max = 2 * hp_max;
                held.hp_min = 2 * std::min(hp_min, hp_max);
            }
        }
    }
    // The monster is parked far outside and put to sleep, not destroyed, because the dummy still
    // points to it through target_id.
    x = float_x = -1000;
    y = float_y = -1000;
    active = false;
}
