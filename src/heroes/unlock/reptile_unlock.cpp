// The reptile's rescue, told across the house's lower floors: the cage breaks and she stumbles out and leaps
// away into the dark; later she watches the hero's fight with the mutants from a ledge; last, she drops from
// the top of the view onto the elite cacodemon of the lift arena, mauls it to death and leaps back.
#include "combat/combat_particles.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/melee_confirm.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/global_stats.hpp"
#include "effects/particles/monster_types.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(reptile_unlock0, breakable)
MK_CLASS(reptile_unlock1, rt::Instance)
MK_CLASS(reptile_unlock2, rt::Instance)
MK_CLASS(reptile_unlock3, rt::Instance)

namespace {
constexpr int reptile_index = 2;
const rt::Falloff near_by{120, 400};
const rt::Sprite spr_reptile_charge{"spr_reptile_charge"};
const rt::Sprite spr_reptile_charge_dash{"spr_reptile_charge_dash"};
const rt::Sprite spr_reptile_charge_attack{"spr_reptile_charge_attack"};
const rt::Sprite spr_reptile_charge_release{"spr_reptile_charge_release"};
const rt::Sprite spr_reptile_stand{"spr_reptile_stand"};
const rt::Sound snd_jump_down{"snd_jump_down"};
const rt::Sound snd_monster_heal{"snd_monster_heal"};

/// Tells one of the house's arenas that she is about, when that arena is still waiting.
void tell_arena(const char* event)
{
    if (rt::Class c = rt::Class::find(event))
        if (rt::Instance* e = c.first()) e->on_user(show_reptile_op);
}

/// Moves toward a point; true once closer than the step, and then it stands on the point.
bool head_for(rt::Instance& self, double dest_x, double dest_y, double speed)
{
    const double d = rt::point_distance(self.x, self.y, dest_x, dest_y);
    if (d < speed) {
        self.x = dest_x, self.y = dest_y;
        return true;
    }
    self.x += (dest_x - self.x) / d * speed;
    self.y += (dest_y - self.y) / d * speed;
    return false;
}

monster* first_cacodemon()
{
    const rt::Class c = rt::Class::find("cacodemon");
    rt::Instance* i = c ? c.first() : nullptr;
    return i && i->is<monster>() ? static_cast<monster*>(i) : nullptr;
}
} // namespace

// ---- The cage

void reptile_unlock0::on_create()
{
    breakable::on_create();
    if (g::global_stats[reptile_index] > 0) return destroy();
    hp = hp_max = 1;
    timers[idle] = 120;
}

void reptile_unlock0::on_timer(int n)
{
    if (n == idle) {
        image = 0;
        image_speed = 1;
        return;
    }
    breakable::on_timer(n);
}

void reptile_unlock0::on_animation_end()
{
    image_speed = 0;
    image = 0;
    timers[idle] = 90;
}

void reptile_unlock0::end_hit_flash()
{
    rt::particles_burst(g::se_system1, x, y, pt::plastic_piece, 12);
    if (auto* r = rt::create<reptile_unlock1>(x, y, layer())) r->xscale = xscale;
    breakable::end_hit_flash();
}

// ---- Freed

void reptile_unlock1::on_create()
{
    image_speed = 0;
    rt::create<player_pause_marker>(x, y, layer());
    g::monster_pause = true;
}

void reptile_unlock1::on_destroy()
{
    rt::each<player_pause_marker>([](player_pause_marker& m) { m.destroy(); });
    g::monster_pause = false;
    tell_arena("mansion4_event3");
}

void reptile_unlock1::on_step()
{
    ++frame;
    switch (state) {
    case stumbling:
        image = rt::div(frame, fall_speed);
        if (frame % 8 == 0 && !place_meeting<platform>(x, y + 1) && !place_meeting<wall>(x, y + 1)) y += 1;
        if (image >= frame_count()) {
            rt::play_sound_at(snd_jump_down, x, y, near_by);
            image = frame_count() - 1;
            frame = 0;
            state = breathing;
        }
        break;
    case breathing:
        if (frame == 1) rt::play_sound_at(snd_monster_heal, x, y, near_by);
        image = frame_count() - (frame < breathe_speed ? 2 : 1);
        if (frame == 2 * breathe_speed) {
            frame = 0;
            if (--breathe_cycles < 0) {
                state = staring;
                sprite = spr_reptile_charge;
                image = 0;
            }
        }
        break;
    case staring:
        image = frame < stare_speed ? 0 : 1;
        if (frame == 2 * stare_speed) {
            state = leaping;
            sprite = spr_reptile_charge_dash;
            image = 1;
            rt::play_sound_at(snd_beast_charge, x, y, near_by);
            frame = 0;
            // Down into the shut room: onto its ledge once the hero has been there, else into the dark.
            const rt::Class cover = rt::Class::find("mansion4_cover_black");
            if (!cover || !place(cover, dest_x, dest_y)) {
                dest_x = 608, dest_y = 960;
                second_jump = true;
            } else {
                set_depth(100);
            }
            xscale = dest_x < x ? -1 : 1;
        }
        break;
    case leaping: leap(); break;
    case landed:
        if (frame == 30) {
            state = running_off;
            sprite = spr_reptile_charge_dash;
            image = 0;
            xscale = -1;
            rt::play_sound_at(snd_beast_charge, x, y, near_by);
            frame = 0;
        }
        break;
    case running_off:
        x -= 6;
        if (box().right < rt::view().x) destroy();
        break;
    }
}

void reptile_unlock1::leap()
{
    if (rt::point_distance(x, y, dest_x, dest_y) < 32) jump_speed = std::max(0.25, jump_speed - 0.25);
    if (frame <= 11) y -= rt::div(12 - frame, 2);
    if (!head_for(*this, dest_x, dest_y, jump_speed)) return;
    if (!second_jump) return destroy(); // gone into the dark
    sprite = spr_reptile_charge;
    image = 0;
    rt::play_sound_at(snd_jump_down, x, y, near_by);
    frame = 0;
    state = landed;
}

// ---- Watching from the ledge

void reptile_unlock2::on_create()
{
    sprite = spr_reptile_charge_dash;
    image_speed = 0;
    image = 2;
    xscale = -1;
    x = 1588, y = 432;
}

void reptile_unlock2::on_step()
{
    switch (state) {
    case coming_down:
        if (head_for(*this, dest_x, dest_y, jump_speed)) {
            sprite = spr_reptile_charge;
            image = 2;
            rt::play_sound_at(snd_jump_down, x, y, near_by);
            state = watching;
        }
        break;
    case watching:
        if (!jump_up) break;
        image = frame < jump_frames ? 0 : 1;
        if (++frame == 2 * jump_frames) {
            frame = 0;
            state = leaving;
            sprite = spr_reptile_charge_dash;
            rt::play_sound_at(snd_beast_charge, x, y, near_by);
            dest_x = x - 80, dest_y = g::view_top - 32;
        }
        break;
    case leaving:
        // Up and away, out over the view's top; she waits for the hero further on.
        if (head_for(*this, dest_x, dest_y, jump_speed) || box().bottom < rt::view().y) {
            tell_arena("mansion4_event5");
            destroy();
        }
        break;
    }
}

// ---- The rescue

void reptile_unlock3::on_create()
{
    monster* caco = first_cacodemon();
    if (!caco) return destroy();
    const double s = caco->x < x ? -1 : 1;
    xscale = s;
    dest_x = caco->x - 16 * s, dest_y = caco->y;
    x = std::clamp(dest_x - 80 * s, x - 96, x + 96);
    y = g::view_top;
    sprite = spr_reptile_charge_dash;
    image_speed = 0;
    image = 2;
    rt::create<player_pause_marker>(x, y, rt::layer_or_create("Players", 100));
    g::monster_pause = true;
}

void reptile_unlock3::on_step()
{
    switch (state) {
    case poised:
        if (++frame == jump_delay) rt::play_sound(snd_beast_charge);
        if (frame >= jump_delay && head_for(*this, dest_x, dest_y, jump_speed)) {
            sprite = spr_reptile_charge_attack;
            image = 0;
            state = mauling;
            frame = 0;
            if (monster* caco = first_cacodemon()) {
                caco->pushable = false;
                caco->hp = 12;
            }
        }
        break;
    case mauling: maul(); break;
    case leaping_back: leap_back(); break;
    case standing: {
        const player* hero = the_hero();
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
        open_unlock_window(*this, reptile_index);
        timers[leave] = 60;
    }
    if (n == leave) {
        visible = false;
        destroy();
    }
}
