// The walks past the galleries of knights: a strip that never runs out, knights that breathe and one that
// turns its head, a glow, and the two wipes that open and close the scene.
#include "missions/outro.hpp"

#include "runtime/gfx/draw.hpp"

#include "runtime/world.hpp"

#include <algorithm>

namespace {
const rt::Sprite spr_outro_walk_bg1{"spr_outro_walk_bg1"}, spr_outro_walk_bg3{"spr_outro_walk_bg3"};
const rt::Sprite spr_outro_walk_knight{"spr_outro_walk_knight"}, spr_outro_walk_glow{"spr_outro_walk_glow"};
const rt::Sprite spr_outro_walk_transition{"spr_outro_walk_transition"};
} // namespace

void outro_walk_bg1::on_create()
{
    // The class test picks the picture, so the derived strip shares this routine and needs no
    // on_create of its own.
    sprite = is<outro_walk_bg3>() ? spr_outro_walk_bg3 : spr_outro_walk_bg1;
    timers[move_left] = 6;
}

void outro_walk_bg1::on_timer(int n)
{
    if (n != move_left) return;
    // One pixel per six-tick timer, then the moved() hook, which lets a derived strip shift
    // whatever must keep pace with it.
    x -= 1;
    moved();
    timers[move_left] = 6;
}

void outro_walk_bg1::on_draw()
{
    draw_self();
    const double right = box().right;
    // Once the strip's right edge comes inside the view, a second copy starts exactly there and
    // fills the gap.
    if (right < rt::view().right()) rt::draw_sprite(sprite, image, right, y);
}

void outro_walk_bg3::moved()
{
    // The same single pixel as the strip's own step, so the knights stay put against the wall
    // behind them.
    rt::each<outro_walk_knight>([](outro_walk_knight& k) { k.x -= 1; });
}

MK_CLASS(outro_walk_bg1, rt::Instance)
MK_CLASS(outro_walk_bg3, outro_walk_bg1)

void outro_walk_knight::on_create()
{
    sprite = spr_outro_walk_knight;
    image_speed = 0;
    timers[breathe] = 60;
}

void outro_walk_knight::on_timer(int n)
{
    const int last = missions::last_frame(*this);
    switch (n) {
    case look: told_to_look = true; break;
    case breathe:
        // The look timer only raises a flag; the turn waits for the next breath. Leaving breathe
        // unarmed here keeps breathing from changing the image while turn_step runs.
        if (told_to_look && !turning && !turned) {
            turning = true;
            timers[turn_step] = 10;
            break;
        }
        if (turned)
            image = image >= last ? last - 1 : last;
        else
            image = breath > 0 ? 1 : 0, breath = -breath;
        timers[breathe] = 60;
        break;
    case turn_step:
        // With last at 5, the turn climbs to image 4, waits ten more ticks, then breathing resumes
        // between 5 and 4.
        if (image < last - 1) {
            image += 1;
            timers[turn_step] = 10;
        } else {
            turning = false;
            turned = true;
            timers[breathe] = 60;
        }
        break;
    default: break;
    }
}

MK_CLASS(outro_walk_knight, rt::Instance)

void outro_walk_glow::on_create()
{
    sprite = spr_outro_walk_glow;
    image_speed = 0;
    timers[tick] = 10;
}

void outro_walk_glow::on_timer(int n)
{
    if (n != tick) return;
    image += direction;
    if (image >= top_frame) direction = -1;
    // At the bottom the glow rests for 50 ticks instead of 10. With top_frame at 8, a full cycle
    // takes 50 + 15 * 10 = 200 ticks.
    if (image <= 0 && direction < 0) {
        image = 0;
        direction = 1;
        timers[tick] = 50;
        return;
    }
    timers[tick] = 10;
}

MK_CLASS(outro_walk_glow, rt::Instance)

void outro_walk_transition::on_timer(int n)
{
    if (n == go) moving = true;
}

void outro_walk_transition::on_step()
{
    if (!moving) return;
    x -= 8;
    // The covering wipe has blacked out the view: on to the next scene.
    if (xscale < 0 && x < -40) missions::outro_next_room();
}

void outro_walk_transition::on_draw()
{
    // The edge strip lies just outside the black: left of x for the covering wipe, right of x for
    // the uncovering one. Both move left, so the same motion closes one and opens the other.
    rt::draw_sprite_stretched(spr_outro_walk_transition, 0, x - (xscale < 0 ? 8 : 0), 0, 8, 216);
    if (xscale > 0)
        rt::draw_rectangle(-1, 0, x - 1, 216, rt::c_black);
    else
        rt::draw_rectangle(x, 0, 400, 216, rt::c_black);
}

MK_CLASS(outro_walk_transition, rt::Instance)

MK_PRESET(outro_walk_transition, outro_walk1_uncover) { self.timers[outro_walk_transition::go] = 30; }
MK_PRESET(outro_walk_transition, outro_walk1_cover) { self.timers[outro_walk_transition::go] = 420; }
MK_PRESET(outro_walk_transition, outro_walk3_uncover) { self.timers[outro_walk_transition::go] = 30; }
MK_PRESET(outro_walk_transition, outro_walk3_cover) { self.timers[outro_walk_transition::go] = 500; }
// Breaths fall on multiples of 60, so a look at tick 280 starts the turn at tick 300.
MK_PRESET(outro_walk_knight, outro_walk3_knight) { self.timers[outro_walk_knight::look] = 280; }
MK_PRESET(outro_walk_glow, outro_walk3_glow) { self.top_frame = 8; }
