// The caged cowgirl: she breathes and fidgets until the hero comes level with her, then shoots the lock and
// the way on opens.
#include "combat/core_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/global_stats.hpp"
#include "heroes/cowgirl/cowgirl.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "text/got_it_windows.hpp"

namespace {
constexpr int cowgirl_index = 1;

bool on_screen(const rt::Instance& i, double margin)
{
    const rt::View& v = rt::view();
    return i.x > v.x + margin && i.x < v.right() - margin && i.y > v.y + margin && i.y < v.bottom() - margin;
}
} // namespace

void open_unlock_window(const rt::Instance& scene, int hero, Hold& hold)
{
    if (auto* w = rt::create_at_depth<text_char_unlock>(scene.x, scene.y, 8)) {
        hold.pass_to(w->hold, *w);
        w->char_number = hero;
        w->on_user(text_char_unlock::unlock_character);
    }
}

namespace {
/// A freed cowgirl leaves no trace: her slain-cultist layers hide.
void hide_cowgirl_layers()
{
    for (const char* name : {"Cow_Slain_Tiles", "Cow_Slain_Sprites"})
        if (rt::Layer l = rt::find_layer(name)) rt::set_layer_visible(l, false);
}
/// The unstable wall nearest to her bars the way on.
void open_cowgirl_wall(double x, double y)
{
    if (wall_unstable* w = rt::nearest<wall_unstable>(x, y)) w->destroy();
}
} // namespace

void cowgirl_unlock::on_create()
{
    image_speed = 0;
    if (g::global_stats[cowgirl_index] > 0) {
        hide_cowgirl_layers();
        destroy();
    }
}

void cowgirl_unlock::on_destroy() { open_cowgirl_wall(x, y); }

void cowgirl_unlock_demo::on_create()
{
    hide_cowgirl_layers();
    destroy();
}

void cowgirl_unlock_demo::on_destroy() { open_cowgirl_wall(x, y); }

void cowgirl_unlock::on_step()
{
    // She waits only while in sight. Once begun, her scene plays to its end wherever the view goes: it holds the hero
    // still, and a hero held still who turns about swings the camera away from her; waiting for her to come back
    // into sight would hold him for good.
    if (!unlock && !on_screen(*this, 16)) return;
    player* hero = the_hero();
    if (hero && hero->y <= y && !unlock) {
        hold.take(Hold::still, *this);
        unlock = true;
        view_r_temp = g::view_r;
        g::view_r = x + 240;
    }
    ++frame;
    switch (state) {
    case breathing:
        image = frame < 30 ? 25 : 26;
        if (frame == 60) {
            ++idle_cycle;
            frame = 0;
            if (idle_cycle >= idle_cycles || unlock) {
                idle_cycle = 0;
                image = 0;
                state = unlock ? shot : fidget;
            }
        }
        break;
    case fidget:
        image = rt::div(frame, idle_speed1);
        if (image >= 25 || (unlock && image >= 18)) {
            state = unlock ? shot : breathing;
            frame = 0;
        }
        break;
    case shot:
        image = 30 + rt::div(frame, idle_speed1);
        if (image >= 39 && shot_delay > 0) {
            image = 39;
            --frame; // held on the aiming frame
            if (--shot_delay == 0) {
                rt::play_sound_at(snd_ult_shot, x, y, {120, 400});
                rt::create<cowgirl_unlock_shot>(x - 11, y - 5, rt::layer_or_create("Players", 50));
                frame = 40 * idle_speed1;
            }
        } else if (image >= frame_count()) {
            image = frame_count() - 1;
            state = done;
            frame = 0;
            timers[window] = 200;
        }
        break;
    default: image = frame_count() - 1; break;
    }
}

void cowgirl_unlock::on_timer(int n)
{
    if (n == window) {
        g::view_r = view_r_temp;
        open_unlock_window(*this, cowgirl_index, hold);
        timers[leave] = 60;
    }
    if (n == leave) destroy();
}

void cowgirl_unlock_shot::on_create()
{
    sprite = spr_rifle_shot_h;
    xscale = -1; // she fires left, through the lock
    image_speed = 1;
}

MK_CLASS(cowgirl_unlock, rt::Instance)
MK_CLASS(cowgirl_unlock_shot, rt::Instance)
MK_CLASS(cowgirl_unlock_demo, rt::Instance)
