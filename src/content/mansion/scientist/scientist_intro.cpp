// The scientist's arrival: the intro picture plays while the hero is held; near its end the health bar opens,
// the boss music starts and the lightning fields wake; after its last frame the scientist takes its place.
#include "content/mansion/scientist/scientist.hpp"
#include "runtime/world.hpp"
#include "world/lightning_field.hpp"

MK_CLASS(scientist_intro, boss_fight_base)

namespace {
const rt::Sprite spr_scientist_intro{"spr_scientist_intro"};
const rt::Music msc_action_boss2{"msc_action_boss2"};
// The picture's beats: he is made off the room as it begins, it lingers on its fifth frame, runs faster after
// it, and the fight opens five frames before its end.
constexpr int boss_made = 60, first_frames = 15, held_frame = 4, held_steps = 64, late_steps = 8;
constexpr int frames_left_at_opening = 5;

const boss_fight_settings scientist_fight{.music = msc_action_boss2,
                                          .music_at = boss_fight_settings::on_cue,
                                          .music_delay = 15,
                                          .loop_from = 60,
                                          .mission = 1,
                                          .banner = 1, // the Supervisor
                                          .elite_banner = 1,
                                          .bar_at = boss_fight_settings::on_cue,
                                          .release = boss_fight_settings::on_cue,
                                          .banner_wait = 200};
} // namespace

const boss_fight_settings& scientist_intro::settings() const { return scientist_fight; }

scientist_intro::scientist_intro()
{
    sprite = spr_scientist_intro;
    image_speed = 0;
}

void scientist_intro::on_create()
{
    boss_fight::on_create();
    timers[make_boss] = boss_made;
    frame_speed = first_frames;
    frame = 0;
    image = 0;
}

void scientist_intro::on_timer(int n)
{
    if (n == make_boss) {
        if (auto* s = rt::create<scientist>(-1000, -1000, rt::layer_or_create("Monsters", 100))) s->active = false;
        frame = 1;
        image = frame;
        timers[next_frame] = frame_speed;
        return;
    }
    if (n != next_frame) return boss_fight::on_timer(n);
    frame += 1;
    const int frames = frame_count();
    if (frame >= frames) {
        let_hero_go();
        if (scientist* s = boss()) {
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
    if (frame == frames - frames_left_at_opening) {
        // His health at the foot of the screen: it heals on the throne, and his end breaks it up.
        begin();
        start_music();
        rt::each<lightning_field>([](lightning_field& f) { f.timers[lightning_field::orient] = 10; });
    }
    timers[next_frame] = wait;
}
