/*
 * Runs the storm from the hero's opening gesture to the last cloud. retribution_start advances the
 * gesture by one step per call, fills the hero's thundercloud count and creates the driver partway
 * through. The driver alternates between choose_target and strike_target by timer, and each strike
 * that lands takes one from the count. The clouds keep their own timers and follow the view, so
 * they can fade after the driver is gone.
 */
#include "heroes/sorceress/sorc_thunderstorm.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/hero_effects.hpp"
#include "effects/lightning.hpp"
#include "heroes/sorceress/sorc_effects.hpp"
#include "heroes/sorceress/sorceress.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

namespace {
const rt::Sprite spr_sorc_ult{"spr_sorc_ult"}, spr_sorc_ult_cloud{"spr_sorc_ult_cloud"};
const rt::Colour light_magenta = rt::make_colour(255, 85, 255);
constexpr int rest_frame = 6;
// The start sequence: the call (4 frames), three lightnings to the sky, the rest of the animation.
enum Call { call_end = 24, lightning_end = 48, driver_at = 36, sequence_end = 90 };
sorceress* her() { return rt::first<sorceress>(); }
} // namespace

void sorceress::retribution_start()
{
    ult_charge = 0;
    if (action_timer < 0) action_timer = 0;
    sprite = spr_sorc_ult;
    // Frame 3 is held while the lightnings go up, and the last part counts on from 3, so the
    // animation does not jump.
    image = action_timer < call_end        ? rt::div(action_timer, ult_speed)
            : action_timer < lightning_end ? 3
                                           : 3 + rt::div(action_timer - lightning_end, ult_speed);
    // k counts calls from 1, whereas the frame above used the value before the increment.
    const int k = ++action_timer;
    jump_start = false;
    if (k == 1) {
        // Filled once, on the first call; strike_target counts it down.
        thundercloud = thundercloud_max;
        rt::create_at_depth<ult_pause>(rt::view().x, rt::view().y, 15);
        ult_sparks_begin(3);
    }
    ult_sparks();
    const double sky_x = rt::view().x + 192, sky_y = rt::view().y;
    // One pair of arcs at each of steps 24, 32 and 40, to the top of the view at its 192 mark,
    // then 60 to the left and 60 to the right.
    for (auto [at, shift] : {std::pair{24, 0}, std::pair{32, -60}, std::pair{40, 60}}) {
        if (k != at) continue;
        bolt arc{
            .from = {x, y - 16}, .to = {sky_x + shift, sky_y}, .cycles = 4, .duration = 2, .colour = light_magenta};
        create_lightning(arc);
        arc.colour = rt::c_white;
        create_lightning(arc);
    }
    if (k == driver_at) rt::create<sorc_ult_control>(x, y, player_effects_layer);
    if (k >= sequence_end) {
        action_timer = 0;
        ult_start = false;
        ult_on = true;
        rt::particle_emitter_destroy(ult_se);
        // Cleared with the emitter, so that the handle does not go on naming a destroyed one.
        ult_se = {};
    }
}

// ---- The driver

void sorc_ult_control::on_create()
{
    // This copy is used to weigh targets; the strike itself reads the hero's ult_damage.
    if (sorceress* h = her()) damage = h->ult_damage;
    cloud_layer = rt::layer_or_create("Player_Clouds", 55);
    timers[cloud_one] = 1;
    timers[cloud_two] = 11;
    timers[cloud_three] = 21;
}

void sorc_ult_control::on_timer(int n)
{
    auto make_cloud = [&](double cx, double cy) {
        // The driver moves to the corner of the view first, so the cloud offsets are view offsets
        // at that moment.
        x = rt::view().x, y = rt::view().y;
        sorc_cloud_sound();
        return rt::Ref<sorc_ult_cloud>(rt::create<sorc_ult_cloud>(x + cx, y + cy, cloud_layer));
    };
    switch (n) {
    case cloud_one: cloud1 = make_cloud(x1, y1); break;
    case cloud_two: cloud2 = make_cloud(x2, y2); break;
    case cloud_three:
        cloud3 = make_cloud(x3, y3);
        timers[search] = 60;
        break;
    case search: choose_target(); break;
    case strike: strike_target(); break;
    default: break;
    }
}

void sorc_ult_control::choose_target()
{
    if (g::player_pause) {
        timers[search] = 12;
        return;
    }
    sorceress* h = her();
    const double hx = h ? h->x : x, hy = h ? h->y : y;
    breakable *target = nullptr, *fallback = nullptr;
    rt::each<breakable>([&](breakable& b) {
        if (!mage_screen::on_screen(b.x, b.y) || b.armor > 1) return;
        if (b.summoned) {
            if (b.summoned_target && (!fallback || b.hp > fallback->hp)) fallback = &b;
            return;
        }
        // The first candidate is taken as it comes. A later one replaces it if it can outlast the
        // hit where the present choice cannot, or if it stands nearer the hero, whatever its hp.
        // With damage 2.5, hp 3 replaces hp 2 even from farther off.
        if (!target)
            target = &b;
        else if (target->hp < damage && b.hp >= damage)
            target = &b;
        else if (rt::point_distance(hx, hy, b.x, b.y) < rt::point_distance(hx, hy, target->x, target->y))
            target = &b;
    });
    // Summoned targets count when no enemy proper qualifies, and the one with the most hp was
    // kept.
    if (!target) target = fallback;
    if (!target) {
        timers[search] = 12;
        return;
    }
    ult_target = target;
    const int pick = rt::irandom(2);
    cloud_active = pick == 0 ? cloud1 : pick == 1 ? cloud2 : cloud3;
    // The flash comes 16 steps before the strike and shows which cloud it will come from.
    if (sorc_ult_cloud* c = cloud_active.get()) c->flash();
    timers[strike] = 16;
}

void sorc_ult_control::strike_target()
{
    breakable* t = ult_target.get();
    sorceress* h = her();
    // The target may be gone by now. The search then starts over in 15 steps without spending a
    // strike, and the cloud is sent back to its resting frame.
    if (!t || t->x < 0 || t->y < 0 || g::player_pause || !h) {
        ult_target = {};
        timers[search] = 15;
        if (sorc_ult_cloud* c = cloud_active.get()) c->timers[sorc_ult_cloud::flicker_end] = 1;
        return;
    }
    h->thundercloud -= 1;
    sorc_ult_cloud* c = cloud_active.get();
    // If the cloud is gone, the arc starts from the top of the view.
    const double cx = c ? c->x : rt::view().x + 192, cy = c ? c->y : rt::view().y;
    bolt arc{.from = {cx - 4, cy}, .to = {t->x, t->y}, .cycles = 4, .duration = 3, .colour = light_magenta};
    create_lightning(arc);
    arc.from.x = cx + 4, arc.colour = rt::c_white;
    create_lightning(arc);
    sorc_cloud_sound();
    rt::create<sorc_lightning_hit>(t->x, t->y, layer());
    for (int i = 0; i < 2; ++i) sorc_spark_at(t->x - 8, t->y - 8 + rt::irandom(16), depth() - 1);
    ult_target = {};
    t->deliver(h->ult_damage, breakable::shock);
    // The last strike sends the clouds away one by one, the third after 60 steps, the second after
    // 120 and the first after 180.
    if (h->thundercloud <= 0) {
        cloud1->timers[sorc_ult_cloud::fade] = 180;
        cloud2->timers[sorc_ult_cloud::fade] = 120;
        cloud3->timers[sorc_ult_cloud::fade] = 60;
        h->ult_on = false;
        destroy();
        return;
    }
    timers[search] = 60;
}

// ---- A cloud

sorc_ult_cloud::sorc_ult_cloud() { sprite = spr_sorc_ult_cloud; }

void sorc_ult_cloud::on_create()
{
    image_speed = per_step(sprite, 0.25);
    timers[formed] = 23;
    timers[wiggle] = 30 + rt::irandom(180);
    // Kept relative to the view, so that on_step can hold the cloud in place while the view moves.
    x_pos = x - rt::view().x;
    y_pos = y - rt::view().y;
    layer_start = layer();
}

void sorc_ult_cloud::on_timer(int n)
{
    switch (n) {
    case formed:
    case flicker_end:
        image = rest_frame;
        image_speed = 0;
        // Armed from formed alone, so this flicker happens once, 10 to 70 steps after the cloud
        // has formed.
        if (n == formed) timers[flicker] = 10 + rt::irandom(60);
        break;
    case flicker:
        image_speed = per_step(sprite, 0.5);
        timers[flicker_end] = 8;
        break;
    case wiggle:
        wiggle_x = rt::irandom(2) - 1;
        wiggle_y = rt::irandom(2) - 1;
        timers[wiggle] = 30 + rt::irandom(540);
        break;
    case fade:
        // A negative speed plays the forming animation backwards, for the same 23 steps it took to
        // form.
        image_speed = -per_step(sprite, 0.25);
        timers[gone] = 23;
        break;
    case gone: destroy(); break;
    default: break;
    }
}

void sorc_ult_cloud::on_step()
{
    if (g::player_pause) return;
    auto settle = [](double& pos, double goal, double far) {
        const double d = pos - goal;
        // Closes about half the gap per step and snaps when under 4 pixels: a gap of 10 becomes 5,
        // then 3, then 0. A gap beyond far is jumped at once instead of being crossed in view.
        if (std::abs(d) < 4 || std::abs(d) > far)
            pos = goal;
        else
            pos -= std::floor(d / 2);
    };
    settle(x, rt::view().x + x_pos + wiggle_x, 384);
    settle(y, rt::view().y + y_pos + wiggle_y, 216);
    // While an ult_pause exists the cloud is drawn just in front of it; afterwards it returns to
    // its own layer.
    if (ult_pause* p = rt::first<ult_pause>())
        set_depth(p->depth() - 2);
    else if (layer() != layer_start)
        set_layer(layer_start);
}

void sorc_ult_cloud::on_user(int n)
{
    if (n == flash_op) flash();
}

void sorc_ult_cloud::flash()
{
    image_speed = per_step(sprite, 1.0 / 3);
    for (int i = 0; i < 2; ++i) sorc_spark_at(x - 50 + rt::irandom(100), y - 20 + rt::irandom(40), depth() - 1);
}

void sorc_ult_cloud::on_animation_end()
{
    // Left alone once the fade is counting or running, since going back to the resting frame would
    // stop the backward play.
    if (timers[fade].running() || timers[gone].running()) return;
    image = rest_frame;
    image_speed = 0;
}

MK_CLASS(sorc_ult_control, rt::Instance)
MK_CLASS(sorc_ult_cloud, rt::Instance)
