#include "content/mansion/mirror.hpp"

#include "combat/player_playable.hpp"

#include <algorithm>

MK_CLASS(mansion_mirror1, rt::Instance)

namespace {
const rt::Sprite spr_mansion_mirror{"spr_mansion_mirror"};
} // namespace

mansion_mirror1::mansion_mirror1() { sprite = spr_mansion_mirror; }

void mansion_mirror1::setup(rt::ClassSetup& c) { c.collides<&mansion_mirror1::touch_hero>(); }

void mansion_mirror1::on_create()
{
    image = 0;
    image_speed = 0;
}

void mansion_mirror1::touch_hero(player_playable& hero)
{
    // One picture for every 2 px; the division cuts toward zero, as the glass is read from its middle.
    const int n = centre_image - static_cast<int>((x - hero.x) / 2);
    image = std::clamp(n, 1, frame_count() - 1);
    timers[clear] = 2;
}

void mansion_mirror1::on_timer(int n)
{
    if (n == clear) image = 0;
}
