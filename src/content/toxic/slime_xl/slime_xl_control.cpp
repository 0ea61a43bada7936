// The fight's opening: the marker raises the body, then the quick-save, the boss track and the bar follow, and the
// run timer goes on once the bar is up.
#include "combat/hero_link.hpp"
#include "content/toxic/slime_xl/slime_xl_fight.hpp"
#include "core/music.hpp"
#include "runtime/gfx/draw.hpp"

MK_CLASS(slime_xl_appear0, monster_appear)
MK_CLASS(slime_xl_control, boss_fight_base)

namespace {
constexpr int marker_start = 5, first_look = 90, body_to_bar = 90, body_to_music = 30, bar_to_release = 30;

const boss_fight_settings slime_xl_fight{.music = msc_action_boss4,
                                         .music_at = boss_fight_settings::on_cue,
                                         .music_delay = 90,
                                         .mission = 2,
                                         .banner = 0, // Meiosis
                                         .bar_at = boss_fight_settings::on_cue,
                                         .release = bar_to_release,
                                         .banner_wait = 240,
                                         .hold = Hold::timer_only};

const rt::Class boss_room_class() { return rt::Class::find("boss_room"); }
} // namespace

void slime_xl_appear0::on_create()
{
    monster_appear::on_create();
    spawn_speed = 250;
    spawner_set = false;
    appear_sound = {};
    figure = {};
}

void slime_xl_appear0::on_draw()
{
    if (visible) rt::draw_sprite(sprite, image, x, y, {.xscale = xscale});
}

const boss_fight_settings& slime_xl_control::settings() const { return slime_xl_fight; }

void slime_xl_control::on_create()
{
    boss_fight::on_create();
    rt::each<slime_xl_appear0>([](slime_xl_appear0& m) { m.timers[monster_appear::wake] = marker_start; });
    rt::play_sound(snd_master_tp, {.priority = 50});
    timers[wait_for_body] = first_look;
}

void slime_xl_control::on_timer(int n)
{
    switch (n) {
    case wait_for_body:
        if (rt::exists<slime_xl_appear0>()) {
            timers[wait_for_body] = 1;
            break;
        }
        timers[bar_up] = body_to_bar;
        timers[boss_track] = body_to_music;
        // The fight's quick-save, taken where the hero stands as the body comes out.
        if (rt::Instance* h = combat::hero())
            if (const rt::Class c = boss_room_class()) c.create(h->x, h->y, layer());
        break;
    case boss_track:
        core::music_stop(0, 0.5);
        start_music();
        break;
    case bar_up: begin(); break; // the hero's release follows `release` steps later
    default: boss_fight::on_timer(n); break;
    }
}
