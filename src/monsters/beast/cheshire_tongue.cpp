// The cheshire's tongue and the body it leaves.
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "monsters/beast/cheshire.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(cheshire_tongue, rt::Instance)
MK_CLASS(cheshire_corpse, rt::Instance)

namespace {
const rt::Sprite spr_cheshire_tongue{"spr_cheshire_tongue"};
const rt::Sprite spr_cheshire_corpse{"spr_cheshire_corpse"};
constexpr int corpse_speed = 6; // steps per image of the death
} // namespace

cheshire_tongue::cheshire_tongue() { sprite = spr_cheshire_tongue; }

void cheshire_tongue::on_create()
{
    image_speed = 0;
    frame = 0;
    frame_speed = 5;
    tongue_cycles = 4;
    // The reach is measured to the right edge of the box; on_step() mirrors it by the sign of
    // xscale.
    tongue_length = box().right - x;
}

void cheshire_tongue::on_step()
{
    if (g::monster_pause) return;
    // The tongue cannot outlive its cat, and on_step() needs the cat for its position and to
    // report back.
    cheshire* p = parent.get();
    if (!p) {
        destroy();
        return;
    }
    x = p->x + 2 * p->facing();
    y = p->y + 5;
    frame += 1;
    image = frame / frame_speed;
    // The first lash ends at frame 25 and the frame goes back to 5, so each further lash takes 20
    // steps: 25, 45, 65, 85. After the fourth the frame runs on into the images that draw the
    // tongue back.
    if (frame == 5 * frame_speed) {
        tongue_cycles -= 1;
        if (tongue_cycles > 0)
            frame = frame_speed;
        else
            p->tongue_in = true;
    }
    const int images = frame_count();
    // Image 0 does no harm. Later ones test two lines from the mouth: with a reach of 40 facing
    // right, they end 40 px out and 10 px above the bottom of the box, and 30 px out at the bottom
    // itself.
    if (frame >= frame_speed && frame < frame_speed * images) {
        const double f = xscale < 0 ? -1 : 1, bottom = box().bottom;
        rt::Instance* h = combat::hero();
        if (h && (h->meets_line(x, y, x + f * tongue_length, bottom - 10) ||
                  h->meets_line(x, y, x + f * (tongue_length - 10), bottom)))
            combat::hurt_hero(*h);
    }
    if (frame >= frame_speed * images) destroy();
}

// ---- cheshire_corpse

cheshire_corpse::cheshire_corpse() { sprite = spr_cheshire_corpse; }

void cheshire_corpse::on_create()
{
    x = rt::round(x), y = rt::round(y);
    image_speed = 0;
    frame = 0;
    if (rt::irandom(4) > 2) {
        throw_pieces(3);
        destroy();
    }
}

void cheshire_corpse::throw_pieces(int how_many)
{
    const rt::SpriteData* d = rt::sprite_data(sprite);
    // Pieces start near the top of the picture, half its height above y, or 8 px above if the
    // sprite has no data.
    const double top = y - (d ? d->height / 2.0 : 8);
    auto piece = [&](double dx, double dy, double h, double v) {
        if (auto* m = rt::create<meat_gib>(x + dx, top + dy, layer())) m->h_move = h, m->v_move = v;
    };
    piece(-rt::irandom(4), -rt::irandom(4), -1 - rt::random(2), -1 - rt::random(2));
    piece(rt::irandom(4), -rt::irandom(4), 1 + rt::random(2), -2 - rt::random(2));
    // The first two pieces, one flung left and one right, come whatever the number; only the third
    // depends on it.
    if (how_many > 2) piece(-rt::irandom(4), rt::irandom(4), -2 + rt::random(4), -2 + rt::random(3));
}

void cheshire_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / corpse_speed;
    // The frame grows by one each running step, so this count is met just once.
    if (frame == 8) throw_pieces(2);
    if (frame >= corpse_speed * frame_count()) destroy();
}
