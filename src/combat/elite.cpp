// What makes an elite: more hit points, an aura, a blinking sign, a palette and one of thirteen behaviours.
#include "combat/artifacts.hpp"
#include "combat/combat_particles.hpp"
#include "combat/effects.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

namespace {

namespace kind {
enum {
    fire = 1,
    armour,
    lightning,
    spike,
    bomb,
    phantom,
    blood,
    stone,
    vampire_lord,
    spike2,
    stink,
    clone,
    elementalist
};
}

struct kind_row {
    rt::PartType combat::combat_types::*aura;
    double amount; // -k: one in k
    double added, weakened;
};
// Aura and hit points added (A - B x the elite weakener) of each kind.
const kind_row rows[14] = {
    {nullptr, 0, 0, 0},
    {&combat::combat_types::elite_fire_particle, 1, 9, 5},
    {&combat::combat_types::elite_armor, 1, 7, 4},
    {&combat::combat_types::elite_shock_particle, -4, 9, 5},
    {&combat::combat_types::elite_spike1, -3, 9, 5},
    {&combat::combat_types::elite_bomb, 1, 9, 5},
    {&combat::combat_types::elite_phantom, -6, 4, 3},
    {&combat::combat_types::elite_blood, 1, 9, 5},
    {&combat::combat_types::elite_stone, -6, 17, 7},
    {&combat::combat_types::elite_blood, 1, 22, 8},
    {&combat::combat_types::elite_spike1, -3, 9, 5},
    {&combat::combat_types::elite_bomb, 1, 11, 6},
    {&combat::combat_types::elite_clone, -5, 24, 8},
    {&combat::combat_types::elite_shock_particle, -4, 19, 8},
};

elite_shield* shield_on(monster& target, double hp)
{
    auto* s = rt::create<elite_shield>(-1000, -1000, target.monster_effects_layer);
    s->target = &target;
    if (hp > 0) s->hp = s->hp_max = hp;
    return s;
}

void aura_region(monster& m)
{
    const rt::Box b = m.box();
    rt::particle_emitter_region(m.elite_se1, b.left + 2, b.right - 2, b.top + 4, b.top + 8, rt::RegionShape::rectangle,
                                rt::RegionDistribution::linear);
}

} // namespace

void monster::elite_create()
{
    if (elite_type <= 0 || elite_type > 13) return;
    elite_sign_i = 0;
    channeling_floor = -3;
    attack_cd_max = attack_cd_max / 2; // elites attack twice as often
    elite_se1 = rt::particle_emitter_create(g::se_system1);
    aura_region(*this);
    const kind_row& row = rows[elite_type];
    elite_particle = combat::types().*row.aura;
    elite_particle_amount = row.amount;
    hp_max += row.added - row.weakened * combat::artifact(combat::elite_weakener);
    hp = hp_max;
    switch (elite_type) {
    case kind::fire: fire_stack = 0, exploder = false; break;
    case kind::armour:
        shield_cd = 0, shield_cd_max = 60, shield_cd_max_max = 150, shield_n = -1, shield_number = 4;
        shield_array = {};
        shield_array[0] = shield_on(*this, 0);
        break;
    case kind::lightning: shock_cd = 0, shock_cd_max = 150, shock_distance = 72; break;
    case kind::spike2: attack_se_cd = 0, attack_se_cd_max = 120; [[fallthrough]];
    case kind::spike: {
        auto* c = rt::create<elite_spike_control>(x, y, monster_effects_layer);
        c->target = this;
        c->on_user(elite_spike_control::apply_sprite_set_op);
        spike_control = c;
        break;
    }
    case kind::bomb: bomb_timer = 0, bomb_timer_activate = 128, homing_bomb = false; break;
    case kind::phantom: {
        fantom_step = 0, fantom_reveal = 30;
        auto* c = rt::create<elite_fantom_control>(x, y, monster_effects_layer);
        c->target = this;
        break;
    }
    case kind::blood: {
        // A wide red cloud that drips about every 8 steps.
        auto* cloud = rt::create<ceiling_drop>(x - 64, y - 64, layer());
        cloud->xscale = 8, cloud->yscale = 4;
        cloud->frame_drop = cloud->frame_drop_current = 8;
        cloud->frame_drop_random = 3;
        cloud->particle_drop = pt::drop_dk_red;
        blood_cloud = cloud;
        break;
    }
    case kind::stone: frame_slow = 0, frame_slow_limit = 2; break;
    case kind::vampire_lord: heal_cd_max = 15, heal_cd = 15; break;
    case kind::clone: clones = 4, clone = {}, clone_cd_max = 300, clone_cd = 240; break;
    case kind::elementalist:
        projectile_n = 0;
        elementalist_setup();
        break;
    default: break;
    }
}

void monster::elite_step()
{
    if (elite_type <= 0 || g::monster_pause) return;
    elite_sign_i = (elite_sign_i + 1) % 60;
    aura_region(*this);
    if (elite_particle_amount >= 1)
        rt::particle_emitter_burst(elite_se1, elite_particle, elite_particle_amount);
    else if (elite_particle_amount < 0 && rt::one_in(-elite_particle_amount))
        rt::particle_emitter_burst(elite_se1, elite_particle, 1);

    rt::Instance* h = combat::hero();
    const combat::combat_types& t = combat::types();
    switch (elite_type) {
    case kind::fire: {
        if (h && h->meets_rectangle(x - 4, y - 4, x + 4, y + 4)) {
            if (++fire_stack > 4) {
                combat::hurt_hero(*h);
                fire_stack = 0;
            }
        } else {
            fire_stack = 0;
        }
        const rt::Box b = box();
        if (!rt::collision_point<elite_fire>(x, b.bottom)) rt::create<elite_fire>(x, b.bottom, monster_effects_layer);
        if (exploder && charge_starting()) {
            auto* boom = rt::create<monster_hitbox>(x, y, monster_effects_layer);
            boom->sprite = spr_empty_hitbox_center_round;
            boom->xscale = boom->yscale = 7;
            boom->timers[0] = 6;
            t.red_explode_trail->set_direction(facing() > 0 ? 110 : 320, facing() > 0 ? 220 : 430, 0, 15);
            rt::particles_burst(g::se_system1, x, y, t.red_explode_trail, 30);
            t.red_explode_trail->set_direction(0, 359);
            combat::circle_wave(x, y, 32, 4, 14, rt::ega::light_red);
            combat::circle_wave(x, y, 8, 4, 20, rt::ega::yellow);
        }
        break;
    }
    case kind::armour: {
        shield_cd += 1;
        if (x <= 0 || shield_cd < shield_cd_max) break;
        if (!shield_array[0]) {
            shield_array[0] = shield_on(*this, cls().name() == "heretic" ? 4 : 0);
            shield_cd = 0, shield_n = -1;
            if (shield_cd_max < shield_cd_max_max) shield_cd_max += 15;
            break;
        }
        shield_n = -1;
        for (int i = 1; i < shield_number && shield_n < 0; ++i)
            if (!shield_array[static_cast<std::size_t>(i)]) shield_n = i;
        if (shield_n < 0) break; // every slot in use: wait, ready
        monster* ally = nullptr;
        rt::each<monster>([&](monster& o) {
            if (!ally && &o != this && o.armor < 100 && !o.small && !o.summoned &&
                rt::point_distance(x, y, o.x, o.y) <= 200 && !combat::stable_wall_on_line(x, y, o.x, o.y))
                ally = &o;
        });
        if (ally) {
            shield_array[static_cast<std::size_t>(shield_n)] = shield_on(*ally, cls().name() == "heretic" ? 2 : 0);
            shield_cd = 0, shield_n = -1;
            if (shield_cd_max < 150) shield_cd_max += 15;
        } else {
            shield_cd = shield_cd_max / 2;
        }
        break;
    }
    case kind::lightning: {
        if (++shock_cd < shock_cd_max || !h) break;
        shock_cd = 0;
        const combat::hero_facts f = combat::facts(*h);
        const double height = std::max(24.0, h->y - shock_distance + (f.v_move < 0 ? shock_distance / 4 : 0));
        auto* s = rt::create<elite_shock>(h->x, height, monster_effects_layer);
        s->activate_speed = shock_speed;
        const rt::Box hb = h->box();
        s->target_y = hb.bottom + 160;
        if (f.grounded > 0) {
            s->target_y = hb.bottom;
        } else {
            for (int i = 1; i <= 9; ++i) {
                if (rt::Instance* w = rt::collision_point<wall>(h->x, hb.bottom + 16 * i)) {
                    s->target_y = w->box().top - 1;
                    break;
                }
            }
        }
        break;
    }
    case kind::spike: {
        const rt::Box b = box();
        if (rt::one_in(4))
            rt::particles_burst(g::se_system1, rt::random_range(b.left + 2, b.right - 2),
                                rt::random_range(b.top + 2, b.bottom - 2), t.elite_spike_particle, 1);
        break;
    }
    case kind::bomb: {
        bomb_timer += 1;
        // Held in a beast's maul (parked, its grab dummy standing in): bombs twice as often, at the hero.
        if (x < 0 && dummy) bomb_timer += 1, homing_bomb = true;
        if (bomb_timer < bomb_timer_activate || !h) break;
        double sx, sy;
        if (homing_bomb) {
            sx = h->x + rt::choose({-40.0, 40.0});
            sy = h->y - rt::irandom_range(20, 32);
        } else {
            sx = 16 * rt::div(x + rt::choose({-1.0, 1.0}) * rt::irandom_range(64, 128), 16);
            sy = 16 * rt::div(y + rt::choose({-1.0, 1.0}) * rt::irandom_range(32, 64), 16);
        }
        if (!combat::wall_on_line(x, y, sx, sy) && std::abs(sx - h->x) >= 24) {
            rt::create<elite_acid_bomb>(sx, sy, monster_effects_layer);
            bomb_timer = 0;
            homing_bomb = !homing_bomb;
        } else {
            bomb_timer -= 2;
        }
        break;
    }
    case kind::phantom:
        if (++fantom_step >= fantom_reveal) {
            fantom_step = 0;
            auto* a = rt::create<elite_fantom>(x, y, layer());
            a->sprite = sprite, a->image = image, a->xscale = xscale, a->yscale = yscale;
        }
        break;
    case kind::blood:
        if (rt::Instance* c = blood_cloud.get()) c->x = x - 64, c->y = y - 64;
        break;
    case kind::stone:
        if (++frame_slow >= frame_slow_limit) {
            active = false, moving = false, frame_slow = 0;
            timers[wake_up] = 1;
        }
        break;
    case kind::vampire_lord: {
        if (heal_cd < heal_cd_max) heal_cd += 1;
        if (state != moving_state || hp >= hp_max || heal_cd < heal_cd_max) break;
        monster* prey = nullptr;
        rt::each<monster>([&](monster& o) {
            if (!prey && &o != this && overlaps(o) && !o.summoned && !o.hit && o.armor < 1) prey = &o;
        });
        if (!prey) break;
        prey->deliver(1, prey->status);
        heal_cd = 0;
        auto* heal = rt::create<monster_heal>(x, y, monster_effects_layer);
        heal->target = this;
        break;
    }
    case kind::spike2: {
        if (attack_se_cd > 0) attack_se_cd -= 1;
        if (!rt::exists<monster_hitbox>()) break;
        if (attack_se_cd == 0) {
            attack_se_cd = attack_se_cd_max;
            rt::each<monster_hitbox>(
                [](monster_hitbox& b) { combat::circle_wave(b.x, b.y, 8, 2, 15, rt::ega::light_green); });
        }
        if (rt::exists<combat_wave>()) {
            const bool grow = std::abs(rt::first<monster_hitbox>()->xscale) < 3; // facing left is negative
            rt::each<monster_hitbox>([&](monster_hitbox& b) {
                if (grow) b.xscale += 0.25 * rt::sign(b.xscale), b.yscale += 0.25;
            });
        } else {
            rt::each<monster_hitbox>([](monster_hitbox& b) { b.xscale = rt::sign(b.xscale), b.yscale = 1; });
        }
        break;
    }
    case kind::stink: {
        static const rt::Class stink_class = rt::Class::find("poop_stink");
        if ((state == moving_state || state == attacking) && (x != xprevious || y != yprevious) && stink_class &&
            !rt::world().collision_point(stink_class, x, y))
            stink_class.create(2 * std::floor(xprevious / 2), 2 * std::floor(yprevious / 2), monster_effects_layer);
        break;
    }
    case kind::clone: {
        if (clone_cd < clone_cd_max) {
            clone_cd += 1;
            break;
        }
        if (!clone_spawn || !h) break;
        const rt::Class plat = rt::Class::of<platform>();
        for (int slot = 0; slot < clones; ++slot) {
            if (clone[static_cast<std::size_t>(slot)]) continue;
            clone_cd = 0;
            const std::vector<rt::Instance*> all = plat ? plat.list() : std::vector<rt::Instance*>{};
            if (all.empty()) continue;
            const rt::View& v = rt::view();
            auto in_view = [&](double px, double py) {
                return px >= v.x && px < v.right() && py >= v.y && py < v.bottom();
            };
            const std::size_t start = static_cast<std::size_t>(rt::irandom(static_cast<double>(all.size()) - 1));
            double sx = 0, sy = 0;
            bool found = false;
            for (std::size_t k = 0; k < all.size() && !found; ++k) {
                const rt::Instance& p = *all[(start + k) % all.size()];
                const rt::Box pb = p.box();
                if (in_view(pb.left, p.y))
                    sx = pb.left + 16, sy = p.y, found = true;
                else if (in_view(pb.right, p.y))
                    sx = pb.right - 16, sy = p.y, found = true;
            }
            if (!found) continue;
            rt::Instance* c = clone_spawn.create(sx, sy, rt::layer_or_create("Monsters", 100));
            if (!c) continue;
            c->xscale = sx > h->x ? -1 : 1;
            c->timers[0] = 5;
            c->y -= c->box().bottom - sy;
            clone[static_cast<std::size_t>(slot)] = c;
        }
        break;
    }
    case kind::elementalist:
        if (state == attacking && state_counter == 1) elementalist_next();
        break;
    default: break;
    }
}
