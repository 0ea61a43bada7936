// The warlock's release: three jars broken in any order send their flames to him, and he rises.
#include "combat/core_link.hpp"
#include "combat/door_operations.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "text/got_it_windows.hpp"

#include "effects/particles/monster_types.hpp"

namespace {
// Each broken jar leaves a flame that flies to its given point and settles there. The warlock
// polls the flames every step and, once three have settled, removes them, takes the hold and
// rises. The end of that animation starts a timer chain: unlock window, wait for it to close, exit
// doors.
constexpr int warlock_index = 5;
rt::Sound snd_war_shwoomp1() { return rt::Sound::find("snd_war_shwoomp1"); }
} // namespace

void war_unlock_jar::on_create()
{
    breakable::on_create();
    hp = hp_max = 4;
    // The jar's own place is the default target; another one must be set after this call, or it is
    // overwritten.
    flame_dest_x = x;
    flame_dest_y = y;
    image_speed = 0;
}

void war_unlock_jar::on_step()
{
    if (g::monster_pause) return;
    // At half health or less the jar changes to its second pair of images: 0 and 1 at hp 3, 2 and
    // 3 at hp 2.
    double base = hp <= 2 ? 2 : 0;
    if (++frame > 80) frame = 0;
    image = base + (frame >= 41 ? 1 : 0);
}

void war_unlock_jar::on_destroy()
{
    if (auto* f = rt::create<war_unlock_flame>(x, y - 8, layer())) f->dest_x = flame_dest_x, f->dest_y = flame_dest_y;
    rt::particles_burst(g::se_system1, x, y - 8, pt::ice_piece, 12);
}

void war_unlock_flame::on_create()
{
    image_speed = 0;
    last_x = x, last_y = y;
    // The jar fills in the target only after creation, so the aim is taken one tick later; until
    // then on_step adds no speed.
    timers[turn] = 1;
}

void war_unlock_flame::on_timer(int n)
{
    if (n == turn) set_direction(rt::point_direction(x, y, dest_x, dest_y));
}

void war_unlock_flame::on_step()
{
    if (!idle) {
        if (timers[turn] <= 0) set_speed(std::min(speed() + speed_incr, speed_max));
        double t = rt::random(1);
        rt::particles_burst(g::se_system1, last_x + (x - last_x) * t, last_y + (y - last_y) * t, pt::war_fire1, 1);
        last_x = x, last_y = y;
        // The reach grows with the speed, so a flame moving 1.5 a step cannot skip past its point.
        if (timers[turn] <= 0 && rt::point_distance(x, y, dest_x, dest_y) < std::max(speed(), 0.1)) {
            set_speed(0);
            x = dest_x, y = dest_y;
            idle = true;
            image = 1;
        }
        return;
    }
    if (++counter >= idle_speed) {
        counter = 0;
        image = image == 1 ? 2 : 1;
    }
}

void war_unlock::on_step()
{
    if (rising) return;
    int flames = 0, idle = 0;
    rt::each<war_unlock_flame>([&](war_unlock_flame& f) {
        ++flames;
        if (f.idle) ++idle;
    });
    if (flames < 3 || idle < 3) return;
    // A short pause of 15 steps; rising then keeps this whole method from running again.
    if (++delay_frame < delay_frames) return;
    rt::each<war_unlock_flame>([](war_unlock_flame& f) { f.destroy(); });
    rising = true;
    image = 1;
    image_speed = 1;
    hold.take(Hold::still, *this);
    if (player* hero = the_hero()) xscale = hero->x < x ? -1 : 1;
    rt::play_sound_at(snd_war_shwoomp1(), x, y, {120, 400});
}

void war_unlock::on_animation_end()
{
    // The standing sprite's animation ends too; without this test each loop would set the window
    // timer anew.
    if (sprite != spr_war_unlock) return;
    sprite = spr_war_stand;
    image = 0;
    timers[window] = 90;
}

void war_unlock::on_timer(int n)
{
    if (n == window) {
        open_unlock_window(*this, warlock_index, hold);
        timers[check] = 60;
    }
    if (n == check) {
        visible = false;
        // He stays on unseen and looks again every 60 ticks, so the doors open only after the
        // window has closed.
        if (rt::exists<text_char_unlock>()) {
            timers[check] = 60;
            return;
        }
        if (rt::Class door = rt::Class::find("exit_door")) {
            for (rt::Instance* d : door.list()) d->on_user(combat::open_door_op);
        }
    }
}

MK_CLASS(war_unlock_jar, breakable)
MK_CLASS(war_unlock_flame, rt::Instance)
MK_CLASS(war_unlock, rt::Instance)
