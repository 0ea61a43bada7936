/*
 * Shows a boss's health from the fight's opening to its end as a chain of three objects, each
 * creating the next and then destroying itself. The opening carries the setup until its last
 * frame, then makes the bar and hands the setup over through follow(). The bar reads the health
 * each step, turns it into pixel widths for drawing, and once its target is gone shrinks away and
 * leaves the banner behind with its start timer set.
 */
#include "combat/boss_bar.hpp"

#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(boss_hp_bar_appear, rt::Instance)
MK_CLASS(boss_hp_bar, rt::Instance)

namespace {
// Where both bar objects sit: 60 px left of the view's middle, 14 px above its bottom.
void pin_to_view(rt::Instance& i)
{
    const rt::View& v = rt::view();
    i.x = v.x + 132;
    i.y = v.bottom() - 14;
}

void rect(double x1, double y1, double x2, double y2, rt::Ink ink) { rt::draw_rectangle(x1, y1, x2, y2, ink); }
} // namespace

namespace combat {
boss_hp_bar_appear* open_boss_bar(const boss_bar_setup& setup)
{
    const rt::View& v = rt::view();
    auto* a = rt::create<boss_hp_bar_appear>(v.x + 132, v.bottom() - 14, rt::layer_or_create("Boss_UI", 30));
    if (a) a->bar = setup;
    return a;
}
} // namespace combat

// ---- The opening

boss_hp_bar_appear::boss_hp_bar_appear()
{
    sprite = spr_boss_hp_bar_appear;
    image_speed = 0;
}

void boss_hp_bar_appear::pin() { pin_to_view(*this); }

void boss_hp_bar_appear::on_step()
{
    // Pinned before the pause test, so the emblem stays with the view while its growth is frozen.
    pin();
    if (g::monster_pause) return;
    frame += 1;
    const int shown = frame / frame_rate;
    image = shown;
    // Only odd heights are taken, so the bar grows by one row above and one below its middle row.
    if (shown % 2 == 1) bar_height = shown;
    if (frame >= frame_rate * frame_count()) {
        // The setup's own class replaces the plain bar if given. Only a boss_hp_bar or a child of
        // it can take the setup, so another kind is created but follows nothing.
        const rt::Class kind = bar.bar_create ? bar.bar_create : rt::Class::of<boss_hp_bar>();
        if (rt::Instance* made = kind.create(x, y, layer()); made && made->is<boss_hp_bar>())
            static_cast<boss_hp_bar*>(made)->follow(bar);
        destroy();
    }
}

void boss_hp_bar_appear::on_draw()
{
    const rt::Box b = box();
    // The halving is in whole numbers: at height 3 it gives 1, which puts the bar 2 px below the
    // box's top, the offset boss_hp_bar draws with.
    const double bx = b.right - 2, by = b.top + 3 - bar_height / 2;
    rect(bx + 1, by + 1, bx + bar_length + 2, by + 2 + bar_height, rt::ega::light_grey);
    draw_self();
}

// ---- The bar

boss_hp_bar::boss_hp_bar()
{
    sprite = spr_boss_hp_bar;
    image_speed = 0;
}

void boss_hp_bar::pin() { pin_to_view(*this); }

void boss_hp_bar::follow(const boss_bar_setup& setup)
{
    boss = setup.boss;
    parts = setup.parts;
    boss_text = setup.name;
    boss_timer = setup.banner_wait;
    shift = setup.shift;
    lowest = setup.lowest;
    // The range is the total of maximum health less the shift: a boss of 500 with a shift of 100
    // gives a bar of 400, empty when he is down to 100.
    double full = -shift;
    if (const breakable* b = boss.get()) full += b->hp_max;
    for (const auto& part : parts)
        if (const breakable* p = part.get()) full += p->hp_max;
    // With nothing to follow the defaults stay, which keeps hp_max above zero for the divisions in
    // on_step.
    if (full > 0) hp_max = hp_previous = hp_now = full;
}

bool boss_hp_bar::following() const
{
    return boss.get() || std::any_of(parts.begin(), parts.end(), [](const auto& p) { return p.get(); });
}

void boss_hp_bar::follow_health()
{
    if (parts.empty()) {
        const breakable* b = boss.get();
        if (!b || !b->exists()) {
            destroyed = true;
            return;
        }
        // The lowest health is known only for a monster; any other breakable shows its present
        // health.
        const auto* m = lowest ? dynamic_cast<const monster*>(b) : nullptr;
        const double health = m ? m->hp_min : b->hp;
        if (health < b->hp_max) hp_now = std::max(0.0, health - shift);
        return;
    }
    double left = 0;
    bool any = false;
    for (const auto& part : parts)
        if (const breakable* p = part.get(); p && p->exists()) {
            any = true;
            left += std::max(0.0, p->hp);
        }
    if (!any) {
        destroyed = true;
        return;
    }
    if (left < hp_max) hp_now = left; // a part gone counts as none of its health
}

void boss_hp_bar::on_step()
{
    // Health is read even during a pause; the widths, the trail and the break-up wait until it
    // ends.
    follow_health();
    if (g::monster_pause) return;
    // With 150 left of 400, a 120 px bar fills 45 px.
    hp_bar = static_cast<int>(rt::round(bar_length * hp_now / hp_max));
    if (hp_lost_bar > 0) {
        hp_lost_bar_pause += 1;
        // The trail holds for 30 steps after the last loss, then shortens by 1 px every second
        // step.
        if (hp_lost_bar_pause > hp_lost_speed && (hp_lost_bar_pause - hp_lost_speed) % 2 == 1) hp_lost_bar -= 1;
    }
    if (hp_now < hp_previous) {
        // A new loss widens the trail and restarts its wait, so quick hits add up to one white
        // stretch.
        hp_lost_bar += static_cast<int>(rt::round(bar_length * (hp_previous - hp_now) / hp_max));
        hp_lost_bar_pause = 0;
        hp_previous = hp_now;
    }
    if (!destroyed) return;
    destroyed_frame += 1;
    if (destroyed_frame == 1) core::music_stop(0, 1);
    // The count starts 10 steps ahead, so the first picture gives way to the second on the second
    // step of the break-up.
    image = (destroyed_frame + 10) / destroyed_speed;
    // Rounding down takes at least 1 px a step, 120 to 116 to 112, so the length does reach 0.
    bar_length = static_cast<int>(std::floor(bar_length * 0.97));
    if (destroyed_frame + 10 >= destroyed_speed * frame_count()) {
        if (auto* t = rt::create<::boss_text>(x, y, layer())) {
            t->boss_text = boss_text;
            t->timers[::boss_text::start] = boss_timer;
        }
        destroy();
    }
}

void boss_hp_bar::on_draw()
{
    // The box is read after pinning, since it moves with the object. Pinning here rather than in
    // on_step keeps the bar on the view during a pause too.
    pin();
    const rt::Box b = box();
    const double bx = b.right - 2, by = b.top + 2;
    const int L = bar_length, H = bar_height;
    if (L > 0) {
        rect(bx, by, bx + L + 4, by + 4 + H, rt::ega::black);
        rect(bx + 1, by + 1, bx + L + 2, by + 2 + H, rt::ega::dark_grey);
        rect(bx + 2, by + 2, bx + L + 1, by + 1 + H, rt::ega::black);
        if (hp_bar > 0) {
            // A full hp_bar ends at the same column as the black trough above, bx + L + 1.
            rect(bx + 2, by + 2, bx + hp_bar + 1, by + 1 + H, rt::ega::light_red);
            rect(bx + 2, by + 1 + H, bx + hp_bar + 1, by + 1 + H, rt::ega::red);
            if (hp_lost_bar > 0)
                rect(bx + 2 + hp_bar, by + 2, bx + 2 + hp_bar + hp_lost_bar, by + 1 + H, rt::ega::white);
        }
    }
    // The emblem flashes like a hit monster for the first half of its first break-up frame.
    rt::Look look;
    if (destroyed_frame >= 1 && destroyed_frame <= destroyed_speed / 2) look.flat = rt::Paint(rt::ega::light_red);
    rt::draw_sprite(sprite, image, x, y, look);
}
