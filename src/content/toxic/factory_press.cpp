/*
 * Drives a press head that drops, lands, rests and climbs back, over and over while it is active.
 * Each step goes to the falling or the rising half, chosen by `down`; the two share `frame` as a
 * wait counter and `move_speed` as a signed speed, and after moving the head both restretch the
 * wall column behind it. Contacts read the same state: the sign of the speed decides how a hero is
 * hurt, and a monster hit before the landing marks the head for a burst of blood.
 */
#include "combat/breakable.hpp"
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/toxic/factory_machines.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"
#include "world/pit_plane.hpp"
#include "world/terrain_blocks.hpp"

#include <cmath>

MK_CLASS(factory_press, rt::Instance)

namespace {
const rt::Sound snd_master_explosion{"snd_master_explosion"};
const rt::Sound snd_monster_hazard_kill{"snd_monster_hazard_kill"};
const rt::Sprite spr_meat_splat1{"spr_meat_splat1"};
// Between crushes the plane waits out of the room: left under the head, it would catch a hero walking beneath
// a raised press and hop him back to the spot he stood on, under it again, for ever.
constexpr double parked = -1000;

} // namespace

void factory_press::setup(rt::ClassSetup& c)
{
    c.collides<&factory_press::touch_breakable>();
    c.collides<&factory_press::touch_player>();
}

void factory_press::on_create()
{
    ystart = y;
    blood = rt::particle_emitter_create(g::blood_system1);
    blood_layer = rt::find_layer("Aftereffects");
    plane = rt::create<retract_plane>(parked, parked, layer(), [](retract_plane& p) {
        p.xscale = 1.75;
        p.yscale = 0.5;
        p.destroyer = true;
    });
    wall = world::lay<wall_unstable>(x, y, 2, 1, layer());
}

void factory_press::on_step()
{
    if (!active || g::monster_pause) return;
    if (!down)
        fall();
    else
        rise();
}

void factory_press::fall()
{
    if (frame < move_delay) {
        frame += 1;
        return;
    }
    move_speed = std::min(move_speed + move_speed_delta, move_speed_max);
    const rt::Box b = box();
    // Looks one step ahead, with the head's box shifted down by the new speed. The last argument
    // is the press's own column, which overlaps the head and must not count as ground. The leading
    // `::` picks the type, since the member `wall` hides it here.
    const bool blocked = rt::world().collision_rectangle(rt::Class::of<::wall>(), b.left, b.top + move_speed,
                                                         b.right - 1, b.bottom - 1 + move_speed, wall.get());
    if (blocked)
        strike();
    else
        y += move_speed;
    follow_column();
}

void factory_press::strike()
{
    down = true;
    frame = 0;
    move_speed = 0;
    // The head can stop short of the ground by less than one step, so it is rounded up to the next
    // 16 px row: from 125, 125 / 16 is 7.8, which gives 8 and y = 128. A y already on a row stays
    // put.
    y = std::ceil(y / 16) * 16;
    // Only sound and blood depend on the screen; the cycle state is already set above. A bloody
    // head that lands out of view keeps its mark for a later landing.
    if (!on_screen_check_other(*this, 32, 32)) return;
    rt::stop(snd_master_explosion);
    rt::play_sound_at(snd_master_explosion, x, y, {120, 450, 1}, {.priority = 30});
    if (!bloody) return;
    bloody = false;
    for (rt::PartType t : {pt::blood1, pt::blood2, pt::blood3, pt::blood4}) t->set_direction(60, 120);
    const fx::Region strip = fx::rectangle(x, y + 15, x + 16, y + 16);
    fx::burst(blood, strip, {{pt::blood1, 40}, {pt::blood2, 20}, {pt::blood3, 20}, {pt::blood4, 20}});
    // Read after the snap, so the bottom edge is the one that rests on the ground.
    const rt::Box b = box();
    if (rt::collision_rectangle<wall_stable>(b.left, b.bottom, b.right - 1, b.bottom) && blood_layer)
        gib_piece::random_stain(spr_meat_splat1, rt::random_range(x + 4, b.right - 4), b.bottom);
    if (image < frame_count() - 1) image += 1;
}

void factory_press::rise()
{
    if (frame < down_delay) {
        frame += 1;
        return;
    }
    // The speed starts at 0 after the landing and runs down to `-move_speed_max`, so the climb
    // gathers pace as the fall does.
    move_speed = std::max(move_speed - move_speed_delta, -move_speed_max);
    if (y > ystart) y += move_speed;
    if (y <= ystart) {
        frame = 0;
        move_speed = 0;
        down = false;
        // Undoes any overshoot, so the stroke's top does not drift from one cycle to the next.
        y = ystart;
    }
    follow_column();
}

// The column hangs from the top of the stroke down to the head, so nothing slips through the shaft.
void factory_press::follow_column()
{
    // One cell at the top plus one for each full 16 px of travel: 40 px down gives 1 + 2 = 3.
    if (wall_unstable* w = wall.get()) w->yscale = 1 + static_cast<int>((y - ystart) / 16);
}

void factory_press::touch_breakable(breakable& b)
{
    if (auto* m = dynamic_cast<monster*>(&b)) {
        if (!down && !bloody) bloody = true;
        m->corpse = {};
        m->deliver(100, breakable::plain);
        rt::stop(snd_monster_hazard_kill);
        rt::play_sound_at(snd_monster_hazard_kill, m->x, m->y, {120, 400, 1}, {.priority = 20});
        return;
    }
    b.deliver(100, breakable::plain);
}

void factory_press::touch_player(player& hero)
{
    const rt::Box b = box(), hb = hero.box();
    // A positive speed means falling, when even an evading hero is hit unless `mage_in_play()`
    // holds. At rest or rising, he is hurt only if his feet are above the head's lower edge, so
    // standing beneath it does no harm.
    if (move_speed > 0) {
        if (!hero.invul || (hero.evade && !toxic::mage_in_play())) press_damage(hero);
    } else if (!hero.invul && hb.bottom < b.bottom) {
        press_damage(hero);
    }
}

void factory_press::press_damage(player& hero)
{
    hero.evade = false;
    hero.invul = false;
    hero.wall_evade = false;
    // Tested before the hit lands. The plane stays on the hero for two steps, then the timer parks
    // it again.
    if (hero.hp > 0)
        if (retract_plane* p = plane.get()) {
            p->x = hero.x;
            p->y = hero.y;
            timers[park_plane] = 2;
        }
    combat::hurt_hero(hero);
}

void factory_press::on_timer(int n)
{
    if (n != park_plane) return;
    if (retract_plane* p = plane.get()) p->x = p->y = parked;
}

void factory_press::on_draw()
{
    // Shaft pieces are stacked upward from the head: with ystart 100 and y 148 they go at 132, 116
    // and 100. At the top of the stroke there are none.
    for (double sy = y - 16; sy >= ystart - 0.5; sy -= 16) rt::draw_sprite(spr_factory_press_shaft, 0, x, sy);
    rt::draw_sprite(sprite, image, x, y);
}

void factory_press::on_destroy()
{
    plane.destroy();
    wall.destroy();
}

void factory_press::on_clean_up() { rt::particle_emitter_destroy(blood); }
