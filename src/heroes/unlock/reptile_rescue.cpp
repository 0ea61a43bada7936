// The reptile's rescue in the lift arena: she drops from the top of the view onto the elite cacodemon, mauls it
// to death, leaps back and is won.
#include "combat/core_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/melee_confirm.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

// One state number leads her through a wait and drop, the mauling, the leap back and a stand, with
// frame as the counter in each. The first three end when a goal is met, not after a set time:
// arrival, no cacodemon left, landing. The hero is held and the monsters are paused from her
// creation; the pause ends at the landing, while the hold goes on to the unlock window that her
// timers open.
MK_CLASS(reptile_unlock3, rt::Instance)

namespace {
constexpr int reptile_index = 2;
const rt::Falloff near_by{120, 400};

monster* first_cacodemon()
{
    const rt::Class c = rt::Class::find("cacodemon");
    rt::Instance* i = c ? c.first() : nullptr;
    return i && i->is<monster>() ? static_cast<monster*>(i) : nullptr;
}
} // namespace

// ---- The rescue

void reptile_unlock3::on_create()
{
    // With no cacodemon she goes before taking the hold or the pause, so neither is left behind.
    monster* caco = first_cacodemon();
    if (!caco) return destroy();
    const double s = caco->x < x ? -1 : 1;
    xscale = s;
    dest_x = caco->x - 16 * s, dest_y = caco->y;
    // She aims 16 short of it on her own side and starts 80 further back, at most 96 from where
    // she was made. Made at x 500 with the cacodemon at 600, she starts at 504 and aims for 584.
    x = std::clamp(dest_x - 80 * s, x - 96, x + 96);
    y = g::view_top;
    sprite = spr_reptile_charge_dash;
    image_speed = 0;
    image = 2;
    hold.take(Hold::still, *this);
    g::monster_pause = true;
}

void reptile_unlock3::on_step()
{
    switch (state) {
    case poised:
        if (++frame == jump_delay) rt::play_sound(snd_beast_charge);
        if (frame >= jump_delay && unlock::head_for(*this, dest_x, dest_y, jump_speed)) {
            sprite = spr_reptile_charge_attack;
            image = 0;
            state = mauling;
            frame = 0;
            if (monster* caco = first_cacodemon()) {
                caco->pushable = false;
                // Setting the health here makes the mauling's length independent of what the fight
                // had left.
                caco->hp = 12;
            }
        }
        break;
    case mauling: maul(); break;
    case leaping_back: leap_back(); break;
    case standing: {
        const player* hero = the_hero();
        // Only steps with the hero behind her count, and his coming round in front does not clear
        // them.
        const bool facing_away = hero && ((xscale > 0 && hero->x < x) || (xscale < 0 && hero->x > x));
        if (facing_away && ++frame >= 30) {
            xscale = -xscale;
            frame = 0;
        }
        break;
    }
    }
}

void reptile_unlock3::maul()
{
    ++frame;
    image = rt::div(frame, pounce_speed);
    if (monster* caco = first_cacodemon(); caco && (frame == 1 || frame == 11)) {
        x += pounce_side;
        rt::each<monster>([](monster& m) {
            if (m.cls().name() == "cacodemon") m.deliver(1, breakable::plain);
        });
        if (auto* se = rt::create_at_depth<reptile_charge_se>(caco->x, caco->y, 30)) se->xscale = pounce_side;
        rt::play_sound(snd_beast_charge_attack, {.priority = 40});
        pounce_side = -pounce_side;
        if (caco->hp <= 0) rt::play_sound(snd_beast_attack_confirm, {.priority = 40});
    }
    if (image < frame_count()) return;
    image = 0;
    frame = 0;
    // Looked at only when a pass of the animation is over, so the last pass plays out; otherwise
    // the next one starts from frame 0.
    if (first_cacodemon()) return;
    state = leaping_back;
    sprite = spr_reptile_charge_release;
    rt::play_sound_at(snd_beast_charge, x, y, near_by);
}

void reptile_unlock3::leap_back()
{
    ++frame;
    image = std::min<double>(frame_count() - 1, rt::div(frame, release_frame_speed));
    x -= release_x_speed * xscale;
    y += release_y_speed;
    if (release_x_speed > 0) release_x_speed = std::max(0.0, release_x_speed - 0.5);
    if (release_y_speed < 4) release_y_speed += 0.25;
    // A top counts as ground only within one step's fall plus one, rounded up, above her feet: 5
    // pixels at fall speed 4. Any wall higher than that is a side she has run into.
    const double feet = box().bottom, reach = feet - std::ceil(1 + release_y_speed);
    bool down = false;
    if (wall* w = place<wall>(x, y)) {
        if (w->box().top >= reach) {
            y = w->box().top - 16;
            down = true;
        } else {
            x += std::ceil(release_x_speed) * xscale; // a wall in the way: pushed back out of it
            release_x_speed = 0;
        }
    } else if (platform* p = place<platform>(x, y); p && p->box().top >= reach) {
        y = p->box().top - 16;
        down = true;
    }
    // A fall past the room's floor still ends the scene.
    if (!down && y < rt::world().room_height() + 64) return;
    rt::play_sound_at(snd_jump_down, x, y, near_by);
    frame = 0;
    sprite = spr_reptile_stand;
    image_speed = 0.02;
    state = standing;
    timers[window] = 120;
    g::monster_pause = false;
}

void reptile_unlock3::on_timer(int n)
{
    if (n == window) {
        // The hold leaves her with this call, so her removal 60 ticks later need not wait for the
        // window to close.
        open_unlock_window(*this, reptile_index, hold);
        timers[leave] = 60;
    }
    if (n == leave) {
        visible = false;
        destroy();
    }
}
