/*
 * Holds a chain of lightning in the hand, then runs it from enemy to enemy. The follow timer
 * tracks the hero until attack_dir is nonzero, and first_hop then searches a box ahead. Each
 * strike moves the instance onto the enemy it hit and arms the hop timer, so next_hop searches
 * outward from there. The pool in damage_total, the limit in targets and the list of enemies
 * already struck decide when the chain ends.
 */
#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/sorceress/sorc_bolt.hpp"
#include "heroes/sorceress/sorc_effects.hpp"
#include "heroes/sorceress/sorceress.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>

using combat::artifact;

namespace {
const rt::Sprite spr_sorc_attack_empowered{"spr_sorc_attack_empowered"}, spr_sorc_gui_charge{"spr_sorc_gui_charge"};
const rt::Colour light_magenta = rt::make_colour(255, 85, 255);
sorceress* her() { return rt::first<sorceress>(); }

/// The nearest candidate to (px, py) that `fits`: enemies proper first, summoned targets only as a fallback.
template <class Fits> breakable* nearest_enemy(double px, double py, Fits fits)
{
    breakable *best = nullptr, *fallback = nullptr;
    double best_d = 0, fallback_d = 0;
    rt::each<breakable>([&](breakable& b) {
        // Candidates must be on screen with armor of 3 or less. A summoned one that is not a
        // summoned_target is passed over altogether.
        if (!mage_screen::on_screen(b.x, b.y) || b.armor > 3 || !fits(b)) return;
        const double d = rt::point_distance(px, py, b.x, b.y);
        if (!b.summoned) {
            // The strict comparison keeps the first one met when two are equally far.
            if (!best || d < best_d) best = &b, best_d = d;
        } else if (b.summoned_target) {
            if (!fallback || d < fallback_d) fallback = &b, fallback_d = d;
        }
    });
    // A fallback loses to any fitting enemy proper, even when it stands closer.
    return best ? best : fallback;
}

void bolt_between(double x1, double y1, double x2, double y2)
{
    // Two arcs share the same ends, magenta first and then white; only the colour changes between
    // the calls.
    bolt arc{.from = {x1, y1}, .to = {x2, y2}, .cycles = 2, .duration = 6, .colour = light_magenta};
    create_lightning2(arc);
    arc.colour = rt::c_white;
    create_lightning(arc);
}
} // namespace

sorc_attack_empowered::sorc_attack_empowered() { sprite = spr_sorc_attack_empowered; }

void sorc_attack_empowered::setup(rt::ClassSetup& c) { c.collides<&sorc_attack_empowered::touch_shatter>(); }

void sorc_attack_empowered::on_create()
{
    image_speed = per_step(sprite, 0.5);
    visible = false;
    // Must come before the list is sized, since it sets targets.
    reckon();
    target.assign(static_cast<std::size_t>(std::max(targets, 1)), {});
    attack_se = rt::particle_emitter_create(g::se_system2);
    // Takes the place of the bolt that made it, so that the hero's release reaches the chain.
    if (sorceress* h = her()) h->lightning_bolt = this;
    timers[follow] = 1;
}

void sorc_attack_empowered::on_clean_up() { rt::particle_emitter_destroy(attack_se); }

void sorc_attack_empowered::reckon()
{
    sorceress* h = her();
    // Without a hero, level 4 is assumed. That gives 8 targets, a pool of 4 + 2 * 4 = 12 and a
    // first hop of 4; a skull count of one makes these 8, 16 and 5.
    const int level = h ? h->spell_level : 4;
    targets = 4 + level;
    damage_total = 4 + (2 + artifact(art::demon_skull)) * level;
    damage_current = level + artifact(art::demon_skull);
}

void sorc_attack_empowered::on_timer(int n)
{
    if (n == hop) {
        next_hop();
        return;
    }
    if (n != follow) return;
    sorceress* h = her();
    if (!h) {
        destroy();
        return;
    }
    x = h->x, y = h->y;
    // The spell level may change while the chain is held, so the figures are taken afresh. The
    // list below grows to match and is never shortened.
    reckon();
    if (static_cast<int>(target.size()) < targets) target.resize(static_cast<std::size_t>(targets));
    if (!h->attacking) attack_dir = h->attack_charge_dir;
    if (attack_dir == 0) {
        visible = true;
        timers[follow] = 1;
        fx::aim(attack_se, fx::ellipse(x - 3, y - 3, x + 3, y + 3));
        if (rt::irandom(2) == 0) rt::particle_emitter_burst(attack_se, pt::sorc_attack_particle, 1);
        rt::particle_emitter_burst(attack_se, pt::sorc_spark, 1);
        return;
    }
    // From here the instance is an unseen point that travels along the chain; the arcs and impacts
    // show where it is.
    visible = false;
    first_hop();
}

bool sorc_attack_empowered::struck(const breakable& b) const
{
    // Only the first target_i entries are filled. next_hop ends the chain once target_i reaches
    // targets, and the list is at least that long, so the range stays inside it. An enemy that is
    // gone reads as null and matches nothing.
    return std::any_of(target.begin(), target.begin() + target_i,
                       [&](const rt::Ref<breakable>& r) { return r.get() == &b; });
}

void sorc_attack_empowered::strike(breakable& b, bool spark_here)
{
    // The pool pays for what the enemy can absorb: with hp 1, no armor and a hop of 4, it loses 1,
    // and the rest remains for later hops.
    const double hop_damage = std::min(b.hp + b.armor, damage_current);
    damage_total -= hop_damage;
    bolt_between(x, y, b.x, b.y);
    rt::create<sorc_lightning_hit>(b.x, b.y, layer());
    for (int i = 0; i < 2; ++i) sorc_spark_at(b.x - 8, b.y - 8 + rt::irandom(16), depth() - 1);
    if (spark_here) rt::create<sorc_lightning_hit>(x, y, layer());
    timers[hop] = lightning_speed;
    // Moved after the arc is drawn, which still needs the old position as its start.
    x = b.x, y = b.y;
    if (target_i < static_cast<int>(target.size())) target[static_cast<std::size_t>(target_i)] = &b;
    ++target_i;
    // Last on purpose: the position, hp and record of the enemy are all taken before the damage
    // lands.
    b.deliver(hop_damage, breakable::shock);
}

void sorc_attack_empowered::first_hop()
{
    const double side = rt::sign(attack_dir);
    const int stance = aim::stance(attack_dir);
    x += 10 * side;
    if (stance == aim::up) y -= 8;
    if (stance == aim::down) y += 8;
    // The box starts at the shifted origin and reaches forward. From a hero at (100, 100) facing
    // right and level, x becomes 110 and the box spans 110 to 270 across and 36 to 164 down.
    // Diagonal stances put the same height wholly above or below the origin.
    zone_l = side > 0 ? x : x - zone_width;
    zone_r = side > 0 ? x + zone_width : x;
    zone_top = stance == aim::up ? y - 2 * zone_height : stance == aim::down ? y : y - zone_height;
    zone_bot = stance == aim::up ? y : stance == aim::down ? y + 2 * zone_height : y + zone_height;
    breakable* b = nearest_enemy(
        x, y, [&](const breakable& c) { return c.x >= zone_l && c.x <= zone_r && c.y >= zone_top && c.y <= zone_bot; });
    sorc_cloud_sound();
    if (b) {
        strike(*b, true);
        return;
    }
    // With nobody in the box the arc still goes off, 120 pixels along each axis of its direction,
    // and the spell is spent.
    const double ex = x + 120 * side, ey = y + (stance == aim::up ? -120 : stance == aim::down ? 120 : 0);
    bolt_between(x, y, ex, ey);
    rt::create<sorc_lightning_hit>(x, y, layer());
    destroy();
}

void sorc_attack_empowered::next_hop()
{
    // The median of 2, the pool and the last hop less one for every second enemy.
    const double a = 2, b = damage_total, c = damage_current - (target_i % 2);
    // At level 4, when every enemy absorbs the full hop, the hops are 4, 3, 3 and 2, which empties
    // the pool of 12. With a pool of 1 and a last term of 2 the median is 2, so the pool may drop
    // below zero; the end test therefore uses <=.
    damage_current = std::max(std::min(a, b), std::min(std::max(a, b), c));
    breakable* next = nearest_enemy(
        x, y, [&](const breakable& e) { return rt::point_distance(x, y, e.x, e.y) <= range && !struck(e); });
    if (next) {
        sorc_cloud_sound();
        strike(*next, false);
        // If neither limit is reached, the hop timer that strike armed brings the chain back here.
        if (target_i >= targets || damage_total <= 0) destroy();
        return;
    }
    // A chain that found no second enemy gives its first one 2 more damage, provided it still
    // exists.
    if (target_i == 1)
        if (breakable* lone = target[0].get()) lone->deliver(2, breakable::shock);
    destroy();
}

void sorc_attack_empowered::on_draw()
{
    if (!visible) return;
    sorceress* h = her();
    if (h) {
        if (h->empower == 0) {
            rt::draw_sprite(spr_sorc_gui_charge, image, h->x, h->y - 21);
            for (int s : {-6, 6}) rt::draw_sprite(spr_sorc_gui_charge, image, h->x + s, h->y - 20);
        } else {
            for (int s : {-3, 3}) rt::draw_sprite(spr_sorc_gui_charge, image, h->x + s, h->y - 21);
            for (int s : {-9, 9}) rt::draw_sprite(spr_sorc_gui_charge, image, h->x + s, h->y - 20);
        }
    }
    draw_self();
}

MK_CLASS(sorc_attack_empowered, rt::Instance)
