/*
 * Gives the hub's props their behaviour, each one independent of the others. Some read the hero
 * roster once when created, while the barbell and television compare the current hero on every
 * step and so follow a change made in the room. The shop owner and the horse are small state
 * machines driven by steps, animation ends and timers.
 */
#include "hub/hub_decor.hpp"

#include "core/global_stats.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/level_events.hpp"

MK_CLASS(hub_gate, rt::Instance)
MK_CLASS(hub_hearth, rt::Instance)
MK_CLASS(hub_trophy, rt::Instance)
MK_CLASS(hub_banner, rt::Instance)
MK_CLASS(hub_rack, rt::Instance)
MK_CLASS(hub_shop_bike, rt::Instance)
MK_CLASS(hub_shop_owner, rt::Instance)
MK_CLASS(hub_horse, rt::Instance)
MK_CLASS(hub_barbell, rt::Instance)
MK_CLASS(hub_closet, rt::Instance)
MK_CLASS(hub_tv, rt::Instance)
MK_CLASS(hub_parallax, parallax_restricted)
MK_CLASS(hub_sky, rt::Instance)

hub_shop_bike::hub_shop_bike()
{
    sprite = rt::Sprite("spr_hub_shop_bike");
    image_speed = 0;
}

hub_shop_owner::hub_shop_owner() { sprite = spr_hub_shop_owner; }

void hub_shop_owner::on_create()
{
    motion_set(180, 0);
    active = false;
}

void hub_shop_owner::on_step()
{
    // He stands still until the screen check passes, then walks left at 0.5 a step.
    if (!active) {
        if (on_screen_check_other(*this, 8, 8)) {
            motion_set(180, 0.5);
            active = true;
        }
        return;
    }
    if (going_in) return;
    rt::Instance* door = rt::Class::find("hub_door_trading").first();
    // Overlap alone would stop him at the door's near edge; the x test lets him walk on until he
    // reaches its origin.
    if (door && overlaps(*door) && x <= door->x) {
        set_speed(0);
        going_in = true;
        sprite = spr_hub_shop_owner_out;
        image = 0;
    }
}

void hub_shop_owner::on_animation_end()
{
    if (going_in && sprite == spr_hub_shop_owner_out) {
        destroy();
        return;
    }
    // Before he goes in, the walking animation simply starts over.
    image = 0;
}

hub_horse::hub_horse()
{
    sprite = spr_hub_horse;
    image_speed = 0;
}

void hub_horse::on_create()
{
    visible = hub::hero_unlocked(hub::cowgirl);
    image_speed = 0;
    timers[fidget] = 300 + rt::irandom(300);
}

void hub_horse::pick_fidget()
{
    const bool ear = rt::irandom(1) == 0;
    sprite = ear ? spr_hub_horse_ear : spr_hub_horse_leg;
    image = 0;
    image_speed = 0.2;
    // Counted after the sprite is changed, so the number belongs to the chosen fidget.
    const int images = frame_count();
    const int shorter = ear ? images - 1 : images - 5;
    // At 0.2 images a step, a 10-image ear fidget lasts 50 steps, or 45 when cut one image short.
    // The leg fidget may be cut by five images, so it needs more than five.
    timers[settle] = static_cast<int>(std::lround((rt::irandom(1) == 0 ? images : shorter) / 0.2));
}

void hub_horse::on_timer(int n)
{
    if (n == fidget) pick_fidget();
    if (n == settle) {
        // One time in four another fidget follows directly; otherwise the horse rests for at least
        // 180 steps.
        if (rt::irandom(3) == 0) {
            pick_fidget();
            return;
        }
        sprite = spr_hub_horse;
        image = 0;
        image_speed = 0;
        timers[fidget] = 180 + rt::irandom(180);
    }
}

hub_barbell::hub_barbell() { sprite = spr_hub_barbell; }

void hub_barbell::on_step() { visible = hub::current_hero() == hub::werewolf; }

hub_closet::hub_closet() { sprite = spr_hub_closet; }

void hub_closet::on_create()
{
    if (hub::hero_unlocked(hub::warlock)) destroy();
}

hub_tv::hub_tv()
{
    sprite = spr_hub_tv;
    image_speed = 0.2;
}

void hub_tv::on_step()
{
    if (hub::current_hero() == hub::sorceress) {
        sprite = spr_hub_tv_still;
        image_speed = 0;
    } else if (sprite != spr_hub_tv) {
        sprite = spr_hub_tv;
        image_speed = 0.2;
    }
}

hub_parallax::hub_parallax() { sprite = spr_hub_parallax; }

void hub_parallax::on_create()
{
    // Both values are set before the base on_create runs, so that it starts with them.
    restriction = 6;
    camera_step = 32;
    parallax_restricted::on_create();
}

hub_sky::hub_sky() { sprite = spr_hub_sky; }

double hub_sky::position(double view_x) const
{
    const rt::SpriteData* d = rt::sprite_data(sprite);
    const double extra = (d ? d->width : 384) - 384.0;
    const double span = rt::world().room_width() - 384.0;
    // The sky lags the view by a share of its extra width. With a 484-wide sprite, a 1384-wide
    // room and view_x 500, the shift is 100 * 500 / 1000 = 50, giving 450. At view_x 1000 it
    // stands at 900 and its right edge meets the room's. A room no wider than the view gives no
    // shift, which also avoids dividing by zero.
    return view_x - (span > 0 ? rt::round(extra * view_x / span) : 0);
}

void hub_sky::on_draw() { rt::draw_sprite(sprite, image, position(rt::view().x), y); }

void hub_banner::on_create()
{
    // Without a placement or a crest field the image is left as it was.
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* crest = p->field("crest")) image = crest->number;
}
