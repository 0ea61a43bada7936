#include "combat/hero_poses.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "core/music.hpp"
#include "text/tables/mission_text.hpp"

MK_CLASS(frank_control, rt::Instance)
MK_CLASS(frank_hp_bar, boss_hp_bar)

namespace {
constexpr int prototype_name = 0, enhanced_name = 2;
constexpr int elite_generator_hp = 40;

bool elite_fight(const frankenstein* boss) { return boss && boss->elite_type > 0; }
} // namespace

void frank_hp_bar::on_create()
{
    const auto* boss = rt::first<frankenstein>();
    set_boss(boss ? boss->hp_max : 450, txt::boss_banner_name(1, elite_fight(boss) ? enhanced_name : prototype_name));
    boss_timer = 200;
}

void frank_hp_bar::on_step()
{
    follow_boss(rt::first<frankenstein>());
    boss_hp_bar::on_step();
}

void frank_control::on_create()
{
    rt::create<player_pause_marker>(x, y, layer());
    timers[music] = 30;
    timers[open_bar] = 90;
    start_delay = true;
}

void frank_control::on_room_start()
{
    const bool elite = elite_fight(rt::first<frankenstein>());
    generator_array.clear();
    generator_hp_max = 0;
    rt::each<frank_generator>([&](frank_generator& g) {
        if (elite) g.hp_max = elite_generator_hp;
        g.hp = g.hp_max;
        generator_hp_max += g.hp;
        generator_array.emplace_back(&g);
    });
    generators = static_cast<int>(generator_array.size());
    generator_hp = generator_hp_max;
}

void frank_control::on_timer(int n)
{
    auto* boss = rt::first<frankenstein>();
    switch (n) {
    case music: core::music_play(30, 0, elite_fight(boss) ? msc_action_boss5 : msc_action_boss1); break;
    case open_bar:
        combat::open_boss_bar(rt::Class::of<frank_hp_bar>());
        timers[release] = 30;
        start_delay = false;
        if (boss) boss->state_counter = boss->down_time;
        break;
    case release: rt::each<player_pause_marker>([](player_pause_marker& m) { m.destroy(); }); break;
    default: break;
    }
}

void frank_control::on_step()
{
    auto* boss = rt::first<frankenstein>();
    if (start_delay && boss) boss->state_counter = 2;

    generator_hp = 0;
    for (const auto& ref : generator_array) {
        frank_generator* g = ref.get();
        if (!g) continue;
        generator_hp += g->hp;
        if (!g->hit) continue;
        floor_timer += generator_timer_to_add;
        // Every blow on a dynamo sends current through the boss and shortens its time on the floor.
        if (boss && boss->state == frankenstein::lying && boss->state_counter < boss->down_time)
            boss->state_counter = std::min(boss->state_counter + 8, boss->down_time);
    }

    if (generator_hp <= 0) {
        boss_phase = 0;
        floor_timer = 0;
        if (boss) boss->phase = 3;
        rt::each<frank_electrified_floor>([](frank_electrified_floor& f) { f.destroy(); });
        return destroy();
    }
    if (generator_hp <= generator_hp_max / 2) {
        boss_phase = 1;
        if (boss) boss->phase = 2;
    }

    floor_timer += boss_phase;
    // Once the boss has fallen the floor stays quiet, whatever dynamos are left.
    if (rt::exists<frank_floor_lightning>() || (!boss && !start_delay)) floor_timer = 0;
    if (floor_timer >= floor_timer_max && !(boss && boss->state == frankenstein::beam)) {
        rt::each<frank_electrified_floor>([](frank_electrified_floor& f) { f.electrify(); });
        floor_timer = 0;
    }
}
