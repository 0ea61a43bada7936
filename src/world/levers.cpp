#include "world/levers.hpp"

#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "world/switches.hpp"

#include <cctype>

MK_CLASS(lever_active, breakable)
MK_CLASS(lever_inactive, rt::Instance)

namespace {
constexpr int creation_guard = 15, refused_guard = 15, wall_guard = 20;
}

void lever_active::on_create()
{
    breakable::on_create();
    summoned = true;
    in_background = true;
    invul = true;
    timers[guard_end] = creation_guard;
    blink_main = 90;
    blink_dif = 60;
    image_add = 1;
    timers[blink] = static_cast<int>(blink_main + blink_dif);
}

void lever_active::guard(int steps)
{
    invul = true;
    timers[guard_end] = steps;
}

// A lever against a wall could be struck through it: it stays shut while it touches one.
void lever_active::on_step()
{
    if (place_meeting<wall>(x, y)) guard(wall_guard);
}

void lever_active::on_timer(int n)
{
    breakable::on_timer(n);
    if (n == guard_end) invul = false;
    if (n == blink) {
        image += image_add;
        image_add = -image_add;
        timers[blink] = static_cast<int>(blink_main + image_add * blink_dif);
    }
}

// Any hit the hero lands in sight of the lever pulls it; one struck from behind a wall, or while it is shut, is
// refused, and rings off it, so that the player sees the hit land and knows it did not take.
void lever_active::take_damage()
{
    const player* hero = the_hero();
    if (!hero) return;
    if (invul) {
        glance();
        return;
    }
    const bool in_sight =
        !combat::wall_on_line(x, y, hero->x, hero->y) || !combat::wall_on_line(x, box().top, hero->x, hero->box().top);
    if (!in_sight) {
        glance();
        guard(refused_guard);
        return;
    }
    damage = 1;
    breakable::take_damage();
}

void lever_active::on_draw() { world::draw_switch(*this, hit); }

rt::Sprite spent_lever_sprite(rt::Sprite lever_sprite)
{
    std::string digits;
    for (char c : lever_sprite.name())
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return rt::Sprite::find("spr_lever_inactive" + digits);
}

void lever_active::on_destroy()
{
    auto* spent = rt::create<lever_inactive>(x, y, layer());
    spent->reverse = cls();
    spent->xscale = xscale;
    spent->yscale = yscale;
    spent->angle = angle;
    if (rt::Sprite s = spent_lever_sprite(sprite)) spent->sprite = s;
}

void lever_inactive::on_user(int n)
{
    if (n == rearm_op) rearm();
}

void lever_inactive::rearm()
{
    if (!reverse) return;
    rt::Instance* back = reverse.create(x, y, layer());
    if (back) {
        back->xscale = xscale;
        back->yscale = yscale;
        back->angle = angle;
    }
    lever = back;
    destroy();
}
