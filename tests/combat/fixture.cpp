/*
 * Builds the arena for the combat tests and runs its test monster. Arena::SetUp opens a bare room,
 * resets globals that outlive a single test and wires the hero bridge to hero_log, so hits and
 * charge land in a record the tests can read. The walker changes state through enter(), and act()
 * times each state by state_counter. The floor and the walkers are added afterwards by floor() and
 * walker().
 */
#include "fixture.hpp"

#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

using namespace arena;
MK_CLASS(player, rt::Instance)
MK_CLASS(test_walker, monster)
MK_CLASS(test_walker_appear0, monster_appear)
MK_CLASS(corpse_mark, rt::Instance)

namespace arena {

void test_walker::on_create()
{
    monster::on_create();
    hp_max = hp = 2;
    corpse = rt::Class::of<corpse_mark>();
    x_speed = 0.3;
    turning_rate = 8;
    attack_cd_max = 120;
    // Starting at half, the cooldown reaches 120 on the 60th call of act(), so no swing can come
    // sooner.
    attack_cd = 60;
    const rt::Sprite walk = rt::Sprite::find("spr_cultist1_walk"), walk_w = rt::Sprite::find("spr_cultist1_walk_w");
    const rt::Sprite swing = rt::Sprite::find("spr_cultist1_attack"),
                     swing_w = rt::Sprite::find("spr_cultist1_attack_w");
    sprite_array = {{walk, walk_w}, {walk, walk_w}, {walk, walk_w}, {walk, walk_w}, {walk, walk_w}, {swing, swing_w}};
    sprite = walk;
    enter(walking);
    elite_create();
}

void test_walker::act()
{
    if (attack_cd < attack_cd_max) attack_cd += 1;
    switch (state) {
    case walking: {
        // The fraction must be kept in float_x: adding 0.3 to a rounded x of 100 would round back
        // to 100 on every step.
        float_x += x_speed * facing();
        x = rt::round(float_x);
        enemy_image_index_cycle(80);
        if (state_counter < 10) break;
        rt::Instance* h = combat::hero();
        // Positive means the hero is on the side the walker faces: 30 px to the left while facing
        // left gives -30 * -1 = 30.
        const double ahead = h ? (h->x - x) * facing() : -1;
        if (h && attack_cd >= attack_cd_max && ahead > 0 && ahead < 48 && std::abs(h->y - y) < 16) {
            enter(swinging);
            break;
        }
        enemy_turn_check();
        break;
    }
    case turning: enemy_turn(walking); break;
    case swinging:
        enemy_image_index(0, 40, 0, 6);
        enemy_image_index(40, 24, 7, 10);
        // The hitbox comes inside the second animation span, which runs from 40 to 64, where the
        // state ends.
        if (state_counter == 48) {
            auto* b = spawn_ahead<monster_hitbox>(-4, -8);
            b->xscale = 2.5 * facing();
        }
        if (state_counter == 64) {
            enter(walking);
            attack_cd = 0;
        }
        break;
    default: break;
    }
}

void Arena::SetUp()
{
    hero_log = {};
    rt::RoomPlan plan;
    plan.name = "room_combat_arena";
    plan.width = 1024;
    plan.height = 288;
    rt::define_room(plan);
    h.room("room_combat_arena");
    h.steps(1);
    g::monster_pause = false;
    g::current_score = g::total_score = g::current_kills = g::monster_kill_count = 0;
    g::item_active.assign(core::artifact_count, 0);
    if (!rt::particle_system_exists(g::blood_system1)) g::blood_system1 = rt::particle_system_create(85);
    if (!rt::particle_system_exists(g::se_system1)) g::se_system1 = rt::particle_system_create(80);
    if (!rt::particle_system_exists(g::bg_system1)) g::bg_system1 = rt::particle_system_create(150);
    combat::hero_bridge = {};
    combat::hero_bridge.read = [](const rt::Instance&) {
        combat::hero_facts f;
        f.invul = hero_log.invul;
        f.grounded = hero_log.grounded;
        return f;
    };
    combat::hero_bridge.hurt = [](rt::Instance& i) { static_cast<player&>(i).take_hit(); };
    combat::hero_bridge.charge = [](rt::Instance&, rt::Instance&, double hp) { hero_log.charged += hp; };
    g::character = rt::Class::of<player>();
    rt::view().x = 0, rt::view().y = 72;
    rt::create<monster_activator>(0, 0);
}

void Arena::floor(int x0, int x1, int top)
{
    // floor(0, 40) puts walls at 0, 16 and 32.
    for (int x = x0; x < x1; x += 16) rt::create<wall>(x, top);
}

test_walker* Arena::walker(double x, double y, int kind)
{
    // The marker goes down first, so it already stands on the spot when the walker is created.
    if (kind > 0) elite_marker_class(kind).create(x, y);
    return rt::create<test_walker>(x, y, rt::layer_or_create("Monsters", 100));
}

} // namespace arena
