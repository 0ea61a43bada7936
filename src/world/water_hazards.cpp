/*
 * Runs two pieces by per-step counters that stand still during g::monster_pause. The tentacle
 * climbs from its starting height, waves, then drops back and destroys itself. The barrel is only
 * a picture, and the floor the hero stands on is a separate invisible platform that it creates,
 * moves and destroys. Touching the barrel sets `down`, the resurface timer swaps that for `up`,
 * and the step handler turns either flag into sink or rise.
 */
#include "world/water_hazards.hpp"

#include "combat/core_link.hpp"
#include "combat/player.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/moving_pieces.hpp"
#include "world/terrain_blocks.hpp"

MK_CLASS(tentacle_hazard, hazard)
MK_CLASS(drowning_barrel, rt::Instance)

// ---- Tentacle

void tentacle_hazard::on_create()
{
    const rt::SpriteData* s = rt::sprite_data(sprite);
    const double h = s ? s->height : 64;
    // A 64 px picture placed at y 200 gives 200 - 22.4 = 177.6 before the random shift, which
    // raises the goal by up to 16 px or lowers it by up to 4.
    up_y = rt::round(y - 0.35 * h + rt::irandom_range(-16, 4));
    image_speed = 0;
    image = rt::irandom(std::max(0, frame_count() - 1));
}

void tentacle_hazard::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (!go_down) {
        if (frame % 4 == 0) image = static_cast<int>(image + 1) % std::max(1, frame_count());
        if (my_speed > 0) {
            y -= my_speed;
            if (y <= up_y) {
                // From 4 the speed drains by 0.5 a step, so the tentacle glides 14 px further
                // after the step that reaches up_y. Clearing frame makes up_frames count from the
                // standstill.
                my_speed = std::max(0.0, my_speed - my_speed_delta);
                if (my_speed == 0) frame = 0;
            }
        } else if (frame >= up_frames && static_cast<int>(image) == 0) {
            // Waiting for image 0 avoids a jump in the picture, since sinking holds that image.
            go_down = true;
            my_speed = 0;
        }
        return;
    }
    image = 0;
    my_speed = std::min(down_speed, my_speed + my_speed_delta);
    y += my_speed;
    if (y >= ystart) destroy();
}

void tentacle_hazard::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = {spr_summon_palette_world, 6}});
}

// ---- Sinking barrel

void drowning_barrel::setup(rt::ClassSetup& c) { c.collides<&drowning_barrel::touch_hero>(); }

void drowning_barrel::on_create()
{
    const rt::SpriteData* s = rt::sprite_data(sprite);
    platform = world::lay<platform_moving>(x, y, s ? s->width / 16 : 1, 1, layer());
    platform->visible = false;
    idle_speed = 60;
    frame = rt::choose({0, 60});
    down = up = false;
    move_speed = 12;
    image_speed = 0;
}

void drowning_barrel::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (!down && !up) {
        if (frame >= 2 * idle_speed) frame = 0;
        // Steps 0 to 59 show image 0 and steps 60 to 119 show image 1.
        image = rt::div(frame, idle_speed);
        return;
    }
    if (frame < move_speed) return;
    frame = 0;
    if (down)
        sink();
    else
        rise();
}

// One frame deeper; the last three frames are under water, and the floor goes with them.
void drowning_barrel::sink()
{
    const int last = frame_count() - 1;
    platform_moving* p = platform.get();
    if (image < last) {
        image += 1;
        if (!p) return;
        // With ten frames the floor leaves at image 7. Position, float copy and destination are
        // written together so that they agree after the jump.
        if (image >= last - 2) {
            p->x = p->float_x = p->dest_x = x;
            p->y = p->float_y = p->dest_y = -1000;
            world::reindex(*p);
        } else {
            wall_moving_set(p, p->x, p->y + 1, 0, 1, -1, 1);
        }
    } else {
        // Stepping back from the last image makes the barrel alternate between its last two until
        // it resurfaces.
        image -= 1;
    }
}

void drowning_barrel::rise()
{
    const int frames = frame_count();
    platform_moving* p = platform.get();
    if (image > 2) {
        image -= 1;
        if (!p) return;
        if (static_cast<int>(image) == frames - 4) {
            p->y = p->float_y = p->dest_y = y + frames - 5;
            p->x = p->float_x = p->dest_x = x;
            world::reindex(*p);
        } else if (image < frames - 4) {
            wall_moving_set(p, p->x, p->y - 1, 0, 1, -1, 1);
        }
        return;
    }
    image = 0;
    up = false;
    frame = rt::choose({0, 60});
}

void drowning_barrel::touch_hero(player& hero)
{
    if (hero.grounded <= 0) return;
    if (!down) {
        // Starting at 9 of 12 makes the first sinking move come after three steps. A barrel caught
        // while rising goes down from its present image.
        image = std::max(image, 2.0);
        frame = 9;
    }
    down = true;
    up = false;
    // Renewed by each touch, so rising waits 36 steps from the last one.
    timers[resurface] = 36;
}

void drowning_barrel::on_timer(int n)
{
    if (n != resurface) return;
    down = false;
    up = true;
}

// Without this an unseen floor would stay behind.
void drowning_barrel::on_destroy() { platform.destroy(); }
