// The end of the dragon: the heart left hanging where the head was, the plate over it, the falling back, and the
// fade to the mission's victory.
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/globals.hpp"
#include "core/transition_fade.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

// Plays out the dragon's death through step counts and timers. The heart hangs, falls with growing
// speed, bounces and settles, and its first fall also sinks the arms and then throws the wings
// into their stab. Coming to rest sets the fade timer, which in turn starts the screen fade and
// sets the timer that changes the room. The plate copies the heart's height on each unpaused step,
// while the falling back runs on its own gravity and timer.
MK_CLASS(bonedragon_heart, rt::Instance)
MK_CLASS(bonedragon_armor, breakable_bone)
MK_CLASS(bonedragon_back_fall, rt::Instance)

namespace {
const rt::Sound snd_crumble_1_heart{"snd_crumble_1"};
constexpr int first_fall = 26;    // px of the first fall during which the arms sink, before the wings drop
constexpr int bounce_floor = 8;   // a landing with a speed count of this or less settles
constexpr int rest_to_fade = 300; // steps from the heart's rest to the fade
constexpr int fade_to_victory = 80;
} // namespace

bonedragon_heart::bonedragon_heart()
{
    sprite = spr_bonedragon_heart;
    image_speed = 0.25;
}

void bonedragon_heart::on_create()
{
    x_shift = 0;
    y_ground = y + 48;
    y_dir = 1;
    first_pass = true;
    idle_time = 150;
    state = hanging;
    state_counter = 0;
    // The plate has to exist before the heart, since it is looked up only here.
    armor = rt::first<bonedragon_armor>();
}

void bonedragon_heart::on_step()
{
    if (g::monster_pause) return;
    ++state_counter;
    if (state == hanging) {
        if (state_counter > idle_time) {
            // Once the first fall has cleared first_pass, a settled heart only restarts its count
            // here, so it can't fall again and reset the fade timer.
            if (first_pass) {
                state = falling;
                rt::play_sound(snd_crumble_1_heart);
            }
            state_counter = 0;
        }
    } else if (state == falling) {
        if (first_pass) rt::each<bonedragon_arm_stable>([](bonedragon_arm_stable& a) { a.y += 1; });
        if (first_pass && y > ystart + first_fall) {
            first_pass = false;
            const double H = rt::world().room_height();
            rt::each<bonedragon_wing>([&](bonedragon_wing& w) {
                w.state = bonedragon_wing::stab;
                w.target_y = H;
                w.y_mult2 = 0.9, w.y_mult3 = 1.5, w.y_mult4 = 1.2;
                w.y_speed = 12;
            });
        }
        // The increment above and this subtraction net to one less per step, so the climb slows.
        if (y_dir < 0) {
            if (state_counter > 0)
                state_counter -= 2;
            else
                state_counter = 0, y_dir = 1;
        }
        if (y < y_ground) {
            // The count sets the speed: no movement below 5, 1 px a step from 5 to 9, then 2 px.
            y += y_dir * std::floor(0.2 * state_counter);
        } else if (state_counter > bounce_floor) {
            // One pixel above the ground keeps the next step in the moving branch instead of
            // landing again. A count of 20 restarts at 10.
            y = y_ground - 1;
            y_dir = -y_dir;
            state_counter = static_cast<int>(rt::round(state_counter / 2.0));
        } else {
            y = y_ground;
            state_counter = 0;
            state = hanging;
            timers[fade] = rest_to_fade;
        }
    }
    if (rt::Instance* a = armor.get()) a->y = y;
}

void bonedragon_heart::on_timer(int n)
{
    if (n == fade) {
        if (auto* f = rt::create_at_depth<transition_fade>(x, y, 0)) {
            f->on_user(transition_fade::fade_out_op);
            f->fade_speed = 20;
        }
        // Set outside the check, so the victory room follows even when no fade was created.
        timers[leave] = fade_to_victory;
    } else if (n == leave) {
        rt::world().goto_room(rt::Room::find("room_victory"));
    }
}

bonedragon_armor::bonedragon_armor() { sprite = spr_bonedragon_armor; }

void bonedragon_armor::on_create()
{
    breakable_bone::on_create();
    // Set after the base's on_create so that nothing done there replaces the 20.
    hp = hp_max = 20;
}

bonedragon_back_fall::bonedragon_back_fall()
{
    sprite = spr_bonedragon_back_fall;
    image_speed = 0.25;
}

void bonedragon_back_fall::on_create()
{
    gravity = 0.2;
    gravity_direction = 270;
    timers[0] = 40;
}

void bonedragon_back_fall::on_step()
{
    if (image >= frame_count() - 1) image_speed = 0, image = frame_count() - 1;
}

void bonedragon_back_fall::on_timer(int) { destroy(); }
