#include "effects/constant_sparkle_burst.hpp"

#include "effects/sparkle_burst.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(constant_sparkle_burst, rt::Instance)

void constant_sparkle_burst::on_create()
{
    delay = 5 + rt::irandom(30);
    timers[decide] = delay;
    show_dot = false;
}

// Short waits blink the dot; long ones end in a burst.
void constant_sparkle_burst::on_timer(int n)
{
    if (n != decide) return;
    delay = 3 + (rt::irandom(1) == 0 ? rt::irandom(40) : rt::irandom(150));
    if (near_view()) {
        if (delay < 30) {
            show_dot = !show_dot;
        } else {
            if (!show_dot) rt::create<sparkle_burst>(x, y, layer());
            show_dot = false;
        }
    }
    timers[decide] = delay;
}

// From 16 px left of the view to its right edge, and from its top to 32 px below it, edges excluded.
bool constant_sparkle_burst::near_view() const
{
    const rt::View& v = rt::view();
    return x > v.x - 16 && x < v.right() && y > v.y && y < v.bottom() + 32;
}

void constant_sparkle_burst::on_draw()
{
    if (show_dot) rt::draw_point(x, y, rt::ega::white);
}
