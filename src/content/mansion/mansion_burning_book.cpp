// The burning book: idle pages turning over by themselves; a flare-up while the hero is above it; a loop of
// flames that hurt; and, once he is down level with it again, a slow burn-down back to its pages.
#include "combat/hero_link.hpp"
#include "content/mansion/mansion_bell.hpp"
#include "core/globals.hpp"

MK_CLASS(mansion_burning_book, rt::Instance)

namespace {
const rt::Sprite spr_mansion_burning_book{"spr_mansion_burning_book"};
constexpr int idle_pages = 4; // frames 0-3; the last four frames are the burning loop
} // namespace

mansion_burning_book::mansion_burning_book() { sprite = spr_mansion_burning_book; }

void mansion_burning_book::on_create()
{
    image = 0;
    image_speed = 0;
    counter = 0;
    active = false;
    idle_speed = 60;
    timers[idle_page] = idle_speed;
}

void mansion_burning_book::on_timer(int n)
{
    if (n != idle_page) return;
    if (!active) {
        image += 1;
        if (image >= idle_pages) image = 0;
    }
    timers[idle_page] = idle_speed;
}

void mansion_burning_book::on_step()
{
    if (g::monster_pause) return;
    rt::Instance* h = combat::hero();
    if (!h) return;
    const int n = frame_count();
    if (h->y < y - threshold) {
        active = true;
        timers[idle_page].cancel();
    }
    if (h->y > y && active) {
        active = false;
        counter = burn_speed * (n - 7) - 1;
    }
    if (active) {
        image = counter / burn_speed;
        counter += 1;
        if (counter >= burn_speed * n) counter = burn_speed * (n - 4);
        if (image >= n - 4 && overlaps(*h)) combat::hurt_hero(*h);
    } else if (image > idle_pages - 1) {
        image = counter / burn_speed;
        counter -= 1;
        if (image <= idle_pages - 1) timers[idle_page] = burn_speed;
    }
}
