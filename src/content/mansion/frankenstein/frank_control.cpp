/*
 * Turns the state of the generators into the pace of the fight. At room start it gathers them and
 * adds up their health; each step it reads that health again to set the boss's phase, and fills a
 * timer that electrifies the floors when full. When no generator health is left, it removes the
 * floors and itself.
 */
#include "content/mansion/frankenstein/frank_arena.hpp"

MK_CLASS(frank_control, boss_fight_base)

namespace {
constexpr int elite_generator_hp = 40;

const boss_fight_settings frank_fight{.music = msc_action_boss1,
                                      .elite_music = msc_action_boss5,
                                      .music_at = 30,
                                      .mission = 1,
                                      .banner = 0,       // the Prototype
                                      .elite_banner = 2, // the enhanced prototype
                                      .bar_at = 90,
                                      .release = 30,
                                      .banner_wait = 200};
} // namespace

const boss_fight_settings& frank_control::settings() const { return frank_fight; }

void frank_control::on_room_start()
{
    const bool elite = enhanced();
    dynamos.gather();
    generators = dynamos.size();
    generator_hp_max = 0;
    dynamos.each([&](frank_generator& g) {
        if (elite) g.hp_max = elite_generator_hp;
        g.hp = g.hp_max;
        generator_hp_max += g.hp;
    });
    generator_hp = generator_hp_max;
}

void frank_control::on_step()
{
    boss_fight::on_step();
    frankenstein* b = boss();
    generator_hp = dynamos.health();
    dynamos.each([&](const frank_generator& g) {
        // hit stays set until end_hit_flash clears it, so one blow feeds the timer and jolts the
        // boss on each step run in between.
        if (!g.hit) return;
        floor_timer += generator_timer_to_add;
        if (b) b->jolt();
    });

    if (generator_hp <= 0) {
        boss_phase = 0;
        floor_timer = 0;
        if (b) b->phase = 3;
        rt::each<frank_electrified_floor>([](frank_electrified_floor& f) { f.destroy(); });
        return destroy();
    }
    // Two enhanced generators give 40 + 40 = 80, so the second phase begins at 40 left.
    if (generator_hp <= generator_hp_max / 2) {
        boss_phase = 1;
        if (b) b->phase = 2;
    }

    // In phase 0 only hits fill the timer; in phase 1 it also gains one a step.
    floor_timer += boss_phase;
    // Once the boss has fallen the floor stays quiet, whatever dynamos are left.
    if (rt::exists<frank_floor_lightning>() || (!b && started)) floor_timer = 0;
    // A full timer is kept during the beam, so the floors fire once the beam ends.
    if (floor_timer >= floor_timer_max && !(b && b->state == frankenstein::beam)) {
        rt::each<frank_electrified_floor>([](frank_electrified_floor& f) { f.electrify(); });
        floor_timer = 0;
    }
}
