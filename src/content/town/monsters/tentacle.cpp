/*
 * Runs a tentacle through a loop of four states and adds the trigger that makes one and the
 * remains that bleed and go under. On each act one handler runs: hide watches for a hero in reach,
 * rise lifts the body to y_rise, lash hurts on contact, and sink lowers it until it hides again
 * or, if summoned, is destroyed. Rising and sinking move float_y and round it into y, so whatever
 * places the tentacle for a rise must set both. The pool is looked up again at each use, and
 * splashes are skipped when it is gone.
 */
#include "content/town/monsters/tentacle.hpp"

#include "content/town/floodwater.hpp"

#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/trigger_box.hpp"
#include "world/water.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(tentacle_bubbles, rt::Instance)
MK_CLASS(water_blood_splash1, rt::Instance)
MK_CLASS(tentacle, monster)
MK_CLASS(tentacle_appear, rt::Instance)
MK_CLASS(tentacle_dead, rt::Instance)

namespace {
const rt::Sprite spr_tentacle_bubbles{"spr_tentacle_bubbles"};
const rt::Sprite spr_water_blood_splash1{"spr_water_blood_splash1"};
const rt::Sprite spr_tentacle_dead{"spr_tentacle_dead"};
const rt::Sprite spr_corpse_palette{"spr_corpse_palette"};
const rt::Sound snd_water_steer1{"snd_water_steer1"};
const rt::Sound snd_digout_1{"snd_digout_1"};

} // namespace

tentacle_bubbles::tentacle_bubbles() { sprite = spr_tentacle_bubbles; }
water_blood_splash1::water_blood_splash1() { sprite = spr_water_blood_splash1; }

tentacle::tentacle() { sprite = spr_tentacle_attack; }

void tentacle::on_create()
{
    monster::on_create();
    hp_max = hp = 2;
    small = true;
    corpse = rt::Class::of<tentacle_dead>();
    summoned_palette = 6;
    y_rise = y;
    state = hidden;
    image_speed = 0;
    // The hero must overlap this span to draw the tentacle up, and a pool can only narrow it: a
    // view from 0 to 640 over water from 100 to 900 leaves 100 to 640.
    x_limit_l = g::view_l, x_limit_r = g::view_r;
    water = town::water_over(x, y);
    in_water = water.get() != nullptr;
    if (water1* w = water.get()) {
        const rt::Box wb = w->box();
        x_limit_l = std::max(x_limit_l, double(wb.left));
        x_limit_r = std::min(x_limit_r, double(wb.right));
    }
    sprite_array.clear(); // it picks its look itself, the same in every state
    elite_create();
}

double tentacle::top_offset() const { return y - box().top; }

// Called step after step, so it makes a splash only where none stands at (x, y_rise) yet;
// otherwise they would pile up.
void tentacle::small_splash()
{
    water1* w = water.get();
    if (!w || !w->player_splash1 || rt::world().collision_point(w->player_splash1, x, y_rise)) return;
    w->splash(w->player_splash1, x);
}

void tentacle::big_splash(bool silent)
{
    water1* w = water.get();
    if (!w || !w->player_splash2) return;
    if (rt::Instance* s = w->player_splash2.create_at_depth(x, y_rise, w->depth() - 5); s && s->is<water1_splash2>())
        static_cast<water1_splash2*>(s)->silent = silent;
}

void tentacle::act()
{
    sprite = hp <= hp_max / 2 ? sprite_w : sprite_f;
    switch (state) {
    case hidden: hide(); break;
    case rising: rise(); break;
    case lashing: lash(); break;
    case sinking: sink(); break;
    default: break;
    }
}

void tentacle::hide()
{
    y = std::max(ystart, rt::view().bottom() + 64); // out of sight
    if (state_counter < idle_cd) return;
    water1* w = in_water ? water.get() : nullptr;
    y_rise = w ? w->y : ystart - top_offset();
    rt::Instance* h = combat::hero();
    const bool in_reach = h && h->box().right > x_limit_l && h->box().left <= x_limit_r &&
                          h->box().bottom > y_rise - reach && h->box().top <= y_rise;
    // Another tentacle already at that spot also counts as a failed try. Failure costs 60 counts:
    // with idle_cd at 30 the counter drops to -30 and must climb back before the next look.
    if (!in_reach || rt::world().place(*this, rt::Class::of<tentacle>(), h->x, y_rise)) {
        state_counter -= 60;
        return;
    }
    x = h->x;
    // Either way the top of its box starts at y_rise: in water the origin goes top_offset() below
    // the surface, and on a floor y_rise was itself taken top_offset() above ystart.
    y = w ? w->y + top_offset() : ystart;
    enter(rising);
    idle_cd = 120 + rt::irandom(120);
    xscale = rt::choose({-1, 1});
    float_y = y;
}

void tentacle::rise()
{
    image = 0;
    water1* w = in_water ? water.get() : nullptr;
    if (w && state_counter == 1) {
        rt::play_sound_at(snd_water_steer1, x, y_rise, {120, 400, 1}, {.priority = 20});
        bubbles = rt::create_at_depth<tentacle_bubbles>(x, y_rise + 6, w->depth() - 6);
        if (rt::Instance* s = w->player_splash2.create_at_depth(x, y_rise, w->depth() - 5);
            s && s->is<water1_splash2>())
            static_cast<water1_splash2*>(s)->silent = true;
    }
    if (w && state_counter == rise_pause) big_splash(false);
    if (state_counter < rise_pause) return;
    float_y -= rise_speed;
    y = rt::round(float_y);
    const rt::Box b = box();
    if (b.bottom <= y_rise) {
        // The last stride may overshoot, so the excess is taken back: a bottom at 397 for a y_rise
        // of 400 moves y down 3. float_y follows, as sink goes on from it.
        y += y_rise - b.bottom;
        float_y = y;
        enter(lashing);
        if (rt::Instance* bb = bubbles.get()) bb->destroy();
        return;
    }
    // left is how much of the body is still under the line. With a rise_speed_max of 3.6 the last
    // half climbs at 1.8 a step and the last quarter at 0.9.
    const double left = b.bottom - y_rise, height = b.bottom - b.top;
    if (left < height / 4)
        rise_speed = 0.25 * rise_speed_max;
    else if (left < height / 2)
        rise_speed = 0.5 * rise_speed_max;
}

void tentacle::lash()
{
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_digout_1);
    if (in_water) small_splash();
    // Frame 0 belongs to rising and sinking, so lashing loops over 1 to n - 1, two counts each:
    // with 8 frames, count 12 shows frame 7 and count 14 frame 1 again. The minimum of 2 keeps the
    // divisor above zero.
    const int n = std::max(2, frame_count());
    image = 1 + (state_counter / 2) % (n - 1);
    if (rt::Instance* h = combat::hero()) {
        const rt::Box b = box(), hb = h->box();
        if (hb.right > x - 18 && hb.left < x + 18 && hb.bottom > b.top + 8 && hb.top < b.bottom - 24)
            combat::hurt_hero(*h);
    }
    if (state_counter >= attack_cd && static_cast<int>(image) == n - 1) {
        image = 0;
        enter(sinking);
    }
}

void tentacle::sink()
{
    water1* w = in_water ? water.get() : nullptr;
    const bool above = y < ystart || (w && box().top < w->y);
    if (above) {
        float_y += rise_speed;
        y = rt::round(float_y);
        if (state_counter == 4) rise_speed = 0.5 * rise_speed_max;
        if (state_counter == 10) rise_speed = rise_speed_max;
        if (w) small_splash();
        return;
    }
    state_counter = 0;
    if (w) big_splash(false);
    if (summoned) return destroy();
    state = hidden;
}

void tentacle::on_destroy()
{
    hp_max = 4; // the kill is worth four points
    if (rt::Instance* b = bubbles.get()) b->destroy();
    monster::on_destroy();
}

void tentacle::end_hit_flash()
{
    if (hp > 0 || status != plain || !corpse) return monster::end_hit_flash();
    // Its remains keep its colours: a serpent's tentacles bleed in the serpent's.
    const double side = xscale;
    const int colours = corpse_palette;
    rt::create<tentacle_dead>(x, box().bottom, layer_start, [&](tentacle_dead& d) {
        d.xscale *= side;
        d.corpse_palette = colours;
    });
    // Cleared before the base runs, so that the base has no class left from which to make a second
    // body.
    corpse = {};
    monster::end_hit_flash();
}

tentacle_appear::tentacle_appear()
{
    sprite = world::spr_trigger_box;
    visible = false;
}

void tentacle_appear::on_step()
{
    rt::Instance* h = combat::hero();
    if (!h || !overlaps(*h)) return;
    const rt::Box b = box();
    const rt::SpriteData* d = rt::sprite_data(mask ? mask : sprite);
    // The distance in the sprite from the top of its box to its origin. A box bottom at 200, an up
    // of 8 and a yscale of 2 put the tentacle at y 204; the 1e-6 guards against a zero scale.
    const double up = d ? d->origin_y - d->box_top : 0;
    rt::create<tentacle>(x, rt::round(b.bottom + up / std::max(1e-6, std::abs(yscale))), layer());
    destroy();
}

// ---- The dead tentacle

tentacle_dead::tentacle_dead() { sprite = spr_tentacle_dead; }

void tentacle_dead::on_create()
{
    image_speed = 0;
    down_y = box().bottom;
    water = town::water_over(x, y + 4);
    emitter = rt::particle_emitter_create(g::se_system1);
}

void tentacle_dead::on_step()
{
    if (g::monster_pause) return;
    water1* w = water.get();
    if (w && w->player_splash1 && !rt::world().collision_point(w->player_splash1, x, w->y))
        w->splash(w->player_splash1, x);
    image = frame;
    frame += 1;
    if (frame % 12 == 0) {
        // blood1 is a shared particle type that serpent_down turns too, so its direction is set
        // right before the burst. A d of 90 spreads from 78 to 102.
        const double d = 60 + rt::random(60);
        pt::blood1->set_direction(d - 12, d + 12);
        fx::burst(emitter, fx::rectangle(x, box().top + 14, x, box().top + 14), pt::blood1, 12);
    }
    if (frame <= frame_down) return;
    y += 1;
    // down_y is where its foot stood at the start, so it goes once its whole height is below that
    // line or its top is under water.
    if (box().top >= down_y || (w && box().top > w->y)) {
        if (w) rt::create_at_depth<water_blood_splash1>(x, w->y, w->depth() - 2);
        destroy();
    }
}

void tentacle_dead::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (corpse_palette > 0) look.palette = {spr_corpse_palette, corpse_palette};
    rt::draw_sprite(sprite, image, x, y, look);
}

void tentacle_dead::on_clean_up() { rt::particle_emitter_destroy(emitter); }
