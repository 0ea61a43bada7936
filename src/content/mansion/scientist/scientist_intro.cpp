// The scientist's arrival: the intro picture plays while the hero is held; near its end the health bar opens,
// the boss music starts and the lightning fields wake; after its last frame the scientist takes its place.
#include "combat/hero_poses.hpp"
#include "content/mansion/scientist/scientist.hpp"
#include "core/music.hpp"
#include "runtime/world.hpp"
#include "text/tables/mission_text.hpp"
#include "world/lightning_field.hpp"

MK_CLASS(scientist_intro, rt::Instance)
MK_CLASS(scientist_hp_bar, boss_hp_bar)

namespace {
const rt::Sprite spr_scientist_intro{"spr_scientist_intro"};
const rt::Music msc_action_boss2{"msc_action_boss2"};
constexpr int held_frame = 4, held_steps = 64, late_steps = 8;
constexpr double music_loop_start = 60;
} // namespace

scientist_intro::scientist_intro()
{
    sprite = spr_scientist_intro;
    image_speed = 0;
}

void scientist_intro::on_create()
{
    rt::create<player_pause_marker>(x, y);
    timers[make_boss] = 60;
    frame_speed = 15;
    frame = 0;
    image = 0;
}

void scientist_intro::on_timer(int n)
{
    if (n == make_boss) {
        if (auto* s = rt::create<scientist>(-1000, -1000, rt::layer_or_create("Monsters", 100))) {
            s->active = false;
            boss = s;
        }
        frame = 1;
        image = frame;
        timers[next_frame] = frame_speed;
        return;
    }
    if (n != next_frame) return;
    frame += 1;
    const int frames = frame_count();
    if (frame >= frames) {
        rt::each<player_pause_marker>([](player_pause_marker& m) { m.destroy(); });
        if (scientist* s = boss.get()) {
            s->x = s->float_x = x;
            s->y = s->float_y = y;
            s->xscale = -1;
        }
        destroy();
        return;
    }
    image = frame;
    int wait = frame_speed;
    if (frame == held_frame) {
        wait = held_steps;
        frame_speed = late_steps;
    }
    if (frame == frames - 5) {
        combat::open_boss_bar(rt::Class::of<scientist_hp_bar>());
        core::music_play_intro_loop(15, 0, msc_action_boss2, music_loop_start);
        rt::each<lightning_field>([](lightning_field& f) { f.timers[lightning_field::orient] = 10; });
    }
    timers[next_frame] = wait;
}

// ---- Health bar

void scientist_hp_bar::on_create()
{
    const scientist* s = mansion::the_scientist();
    set_boss(s ? s->hp_max : 100, txt::boss_banner_name(1, 1));
    boss_timer = 200;
}

void scientist_hp_bar::on_step()
{
    follow_boss(mansion::the_scientist());
    boss_hp_bar::on_step();
}
