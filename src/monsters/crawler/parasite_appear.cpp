// The patch of ground a parasite digs itself out of.
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "monsters/crawler/parasite.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(parasite_appear0, monster_appear)

namespace {
const rt::Sprite spr_parasite_appear{"spr_parasite_appear"};
const rt::Sound snd_arisen_digout{"snd_arisen_digout"};
} // namespace

parasite_appear0::parasite_appear0() { sprite = spr_parasite_appear; }

void parasite_appear0::on_create()
{
    monster_appear::on_create();
    elite_type = -1; // the plain marker look; an elite marker under it still sets the kind a step later
    arise_distance = 148;
    arise_speed = 12;
    auto_rise = true;
}

void parasite_appear0::on_timer(int n)
{
    if (n != wake) return monster_appear::on_timer(n);
    active = true;
    visible = true;
    rt::play_sound_at(snd_arisen_digout, x, y, {120, 400, 1}, {.priority = 10});
}

void parasite_appear0::on_step()
{
    rt::Instance* h = combat::hero();
    if (auto_rise && !active && h) {
        const rt::View& v = rt::view();
        if (x >= v.x && x < v.right() && y >= v.y && y < v.bottom() &&
            rt::point_distance(x, y, h->x, h->y) < arise_distance && !combat::wall_on_line(x, y, h->x, h->y))
            on_timer(wake);
    }
    if (!active || g::monster_pause) return;
    frame += 1;
    if (!h || !overlaps(*h)) frame += 1; // it digs twice as fast with nobody standing on it
    image = frame / arise_speed;
    if (image >= frame_count()) spawn();
}
