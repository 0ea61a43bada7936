/*
 * Counts steps itself to pick the image and destroys the instance when the images run out, so a
 * pause freezes both.
 */
#include "effects/explosion_smoke.hpp"

#include "core/globals.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(explosion_smoke, rt::Instance)

explosion_smoke::explosion_smoke()
{
    sprite = spr_explosion_smoke;
    image_speed = 0;
}

void explosion_smoke::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // With frame_speed 4, frames 1 to 3 show image 0 and frame 4 moves on to image 1.
    image = rt::div(frame, frame_speed);
    if (image >= frame_count()) destroy();
}
