/*
 * Scripts the kitchen fight as a chain of waves, each case of on_wave booking the next with then
 * or itself with again. Several bookings can be pending at once, so imps and shelf fires run
 * alongside the main chain. Mages and specimens take turns twice, with mages and specimen
 * remembering which round it is, before the stove gives way to the blaze. The fires are driven
 * from here through sparkles and cease. Apart from the waves, on_step watches for one elite mage
 * to strengthen.
 */
#include "content/mansion/levels/mansion2_kitchen.hpp"

#include "combat/artifacts.hpp"
#include "combat/elite_markers.hpp"
#include "combat/player.hpp"
#include "content/mansion/levels/mansion2_fires.hpp"
#include "content/mansion/monsters/specimen.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/imp/imp.hpp"
#include "world/gates.hpp"
#include "world/level_camera.hpp"

MK_CLASS(mansion2_kitchen, level_event)

namespace {
const rt::Music msc_action_general4{"msc_action_general4"};
const rt::Music msc_explore_dungeon1{"msc_explore_dungeon1"};

template <class T> rt::Class kind_of() { return rt::Class::of<T>(); }
} // namespace

mansion2_fire_small* mansion2_kitchen::stove() const { return rt::first<mansion2_fire_small>(); }

void mansion2_kitchen::open_gate_at(double gx)
{
    if (auto* g = rt::collision_point<gate>(gx, y)) g->open();
}

void mansion2_kitchen::on_step()
{
    level_event::on_step();
    if (empower) return;
    // The first fire-blessed mage to reach the stove's hearth takes its heat.
    rt::each<cultist_mage>([&](cultist_mage& m) {
        // empower is tested again here because the loop goes on through the remaining mages after
        // one has been chosen; two arriving in the same step must not both gain.
        if (empower || m.elite_type <= 0 || !m.overlaps(*this)) return;
        empower = true;
        m.attack_cycles = m.attack_cycles_max = 5;
        m.attack_cd_max -= 100;
        const double more = combat::artifact(combat::elite_weakener) > 0 ? 8 : 12;
        // hp and hp_max rise together, so wounds stay: a mage at 20 of 30 goes to 32 of 42, or to
        // 28 of 38 with the elite_weakener artifact.
        m.hp += more;
        m.hp_max += more;
    });
}

void mansion2_kitchen::on_wave(int n)
{
    const player* hero = the_hero();
    // With no hero to measure from, the floor stands in for his height.
    const double hy = hero ? hero->y : floor();
    switch (Wave(n)) {
    case lock:
        // The gate stands at x - 32, so by now the hero is more than 96 px past it and it closes
        // behind him.
        if (!wait_until(hero && hero->x > x + 64)) return;
        lock_view(x_mid - 192, x_mid + 192);
        if (auto* g = rt::collision_point<gate>(x - 32, y)) g->close();
        change_music(msc_action_general4, 0.25, 30, 1);
        then(imps_down, 200);
        break;
    case imps_down:
        if (auto* s = stove()) s->sparkles = 1;
        summon<imp_appear0>(ahead(-64), above(4), 45);
        summon<imp_appear0>(ahead(128), floor(), 165);
        summon<imp_appear0>(ahead(-128), floor(), 180);
        then(mage_wave, 240);
        break;
    case mage_wave:
        if (!wait_until(fewer_on_screen<monster>(2))) return;
        // The first round comes in high and near the hero, the second on the floor and farther
        // out. Both rounds book specimen_wave.
        if (mages == 0) {
            if (auto* s = stove()) s->sparkles = 1;
            mages = 1;
            summon<cultist_mage_appear0>(ahead(64), above(4), 5);
            summon<cultist_mage_appear0>(ahead(-64), above(4), 35);
        } else {
            summon<cultist_mage_appear0>(ahead(100), floor(), 5);
            summon<cultist_mage_appear0>(ahead(-100), floor(), 35);
        }
        then(single_imp, 90);
        then(specimen_wave, 300);
        break;
    case specimen_wave:
        // The first round books mage_wave again; the second goes on to smoulder, which ends the
        // alternation.
        if (specimen == 0) {
            specimen = 1;
            summon<specimen_appear0>(ahead(48), above(2), 5);
            then(mage_wave, 400);
        } else {
            summon<specimen_appear0>(ahead(-64), floor(), 5);
            summon<specimen_appear0>(ahead(64), above(4), 35);
            then(single_imp, 300);
            then(smoulder, 400);
        }
        break;
    case single_imp:
        // Spread over 88 px either side of the middle. The height is bounded by fire_y: up to
        // above(4) at first, up to above(2) once the upper shelf row has burned.
        summon<imp_appear0>(x_mid + rnd(176) - 88, above(2 * rnd(fire_y)), 5, x_dir);
        // imps counts the extra ones: set to 1, it gives two imps 60 steps apart.
        if (imps > 0) {
            imps -= 1;
            again(60);
        }
        break;
    case smoulder:
        // The counter is a member because it has to keep its value from one call of this case to
        // the next.
        if (!count_until(none_on_screen<breakable>(), fire_start_counter, 60)) return;
        if (auto* s = stove()) s->sparkles = 2;
        then(blaze, 90);
        break;
    case blaze:
        // The blaze takes its position from the stove, so it is made before the stove is
        // destroyed. fire_big keeps hold of it for burn_out.
        if (auto* s = stove()) {
            if (auto* f = static_cast<mansion2_fire_big*>(
                    kind_of<mansion2_fire_big>().create_at_depth(s->x, s->y, depth() - 1)))
                fire_big = f;
            s->destroy();
        }
        summon(kind_of<cheshire_appear0>(), ahead(-96), hy - 48, 240);
        summon(kind_of<cheshire_appear0>(), ahead(96), hy - 48, 360);
        imps = 1;
        then(single_imp, 360);
        then(shelves_catch, 600);
        break;
    case shelves_catch:
        if (!clear()) return;
        then(shelf_row, 30);
        summon<cultist4_appear0>(ahead(-64), floor(), 300);
        summon<cultist4_appear0>(ahead(-64), above(2), 310);
        imps = 1;
        then(single_imp, 600);
        then(last_mage, 800);
        break;
    // Lights one row from the middle outwards, 24 steps between calls: x_mid, then 32, 64 and 96
    // px to both sides, seven fires in all. Then fire_x returns to 0 and fire_y drops, ready for
    // last_mage to book the lower row.
    case shelf_row: {
        const double fy = above(2 * fire_y);
        kind_of<mansion2_fire_platform>().create(x_mid - 32 * fire_x, fy, monster_layer);
        // At fire_x 0 both sides are the same spot, so the second fire is left out.
        if (fire_x > 0) kind_of<mansion2_fire_platform>().create(x_mid + 32 * fire_x, fy, monster_layer);
        if (++fire_x > 3) {
            fire_x = 0;
            fire_y -= 1;
        } else {
            again(24);
        }
        break;
    }
    case last_mage:
        if (!clear()) return;
        then(shelf_row, 30);
        summon<cultist_mage_appear0>(x_mid, floor(), 300);
        kind_of<trigger_elite_fire>().create(x_mid, standing_on(kind_of<cultist_mage_appear0>(), floor()),
                                             monster_layer);
        then(burn_out, 720);
        break;
    case burn_out:
        if (!count_until(none_on_screen<breakable>(), fire_end_counter, 90)) return;
        change_music(msc_explore_dungeon1, 1, 240, 3);
        // Ceasing doesn't remove the fires; each plays out its last images and destroys itself.
        if (auto* f = fire_big.get()) f->cease = true;
        rt::each<mansion2_fire_platform>([](mansion2_fire_platform& f) { f.cease = true; });
        then(unlock, 200);
        break;
    case unlock:
        // The gates stand beyond the trigger's two edges: the kitchen between them holds every spawn point.
        open_gate_at(x - 32);
        open_gate_at(box().right + 192);
        restore_view();
        if (level_camera* cam = rt::first<level_camera>()) cam->camera_speed_x = cam->camera_speed_x_max;
        finish();
        break;
    }
}
