// The column's mouths: each waits hidden, opens, spits two globs of acid at the hero's feet and closes. A blow on
// one takes exactly its damage off the body. Their globs leave their own goo where they come down.
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"

#include <algorithm>

// Takes a mouth through hidden, opening, spitting and closing, each state moving on by its own
// step count and the last one destroying it. The health that matters is the body's: a blow is
// passed on to it, and its hit flags are copied back, so the mouths light up along with it. The
// body is looked up afresh where needed and may be absent. The column's death cuts the cycle short
// through the burst timer. The globs carry their target height and goo layer with them, and lay
// their puddle when destroyed.
MK_CLASS(slime_xl_mouth, monster)
MK_CLASS(slime_xl_spit, acid_shot)

namespace {
constexpr int opened_at = 40, spit_step = 1;
constexpr double spit_ahead = 16;
} // namespace

slime_xl_mouth::slime_xl_mouth() { sprite = spr_slime_xl_mouth; }

void slime_xl_mouth::on_create()
{
    monster::on_create();
    visible = false;
    hp_max = hp = 100;
    hp_min = 100;
    my_speed = 5;
    attack_speed = 6;
    attack_frame = 5;
    attack_pause = 15;
    state = hidden;
    true_hit = false;
    small = true;
    summoned = true;
    in_background = true;
    pushable = false;
    const slime_xl* body = toxic::the_slime_xl();
    // Hidden for 90 steps in the first phase and 60 in the second; without a body it is 90.
    pause_time = 90 - 30 * (body ? body->phase : 0);
    // Globs from mouths higher than 108 px below the view's top fly faster, lower ones slower: 50
    // px above that line adds 0.5, so 2.5 becomes 3.0.
    shot_x_shift = 0.01 * (rt::view().y + 108 - y);
    acid_se1 = rt::particle_emitter_create(g::se_system1);
    image = 0;
}

void slime_xl_mouth::on_clean_up()
{
    rt::particle_emitter_destroy(acid_se1);
    monster::on_clean_up();
}

void slime_xl_mouth::take_damage()
{
    // No push, no blood and no charge: the blow goes straight through into the body.
    timers[hit_flash] = 4;
    hit = true;
    // The mouth's own health stops at 0 and does not destroy it here. The body's may go below 0,
    // which column_step allows for by testing for 0 or less.
    hp = std::max(0.0, hp - damage);
    if (slime_xl* body = toxic::the_slime_xl()) {
        body->hp -= damage;
        // Needed on the body as well, or act would copy its unset flag over this mouth's and end
        // the flash at once.
        body->hit = true;
        body->timers[breakable::hit_flash] = 4;
    }
}

void slime_xl_mouth::on_user(int n)
{
    if (n != become_stand_in_op) return monster::on_user(n);
    toxic::stand_in(*this);
    active = false;
}

void slime_xl_mouth::act()
{
    if (const slime_xl* body = toxic::the_slime_xl()) {
        hit = body->hit;
        true_hit = body->true_hit;
    }
    const double s = facing();
    switch (state) {
    case hidden:
        if (state_counter < pause_time) break;
        visible = true;
        enter(opening);
        break;
    case opening:
        // Frame 5 is reached at step 25 and held until opened_at.
        image = std::min(state_counter / my_speed, attack_frame);
        if (state_counter >= opened_at) enter(spitting);
        break;
    case spitting: {
        image = attack_frame + state_counter / attack_speed;
        if (state_counter == spit_step) {
            if (!rt::particle_emitter_exists(acid_se1)) acid_se1 = rt::particle_emitter_create(g::se_system1);
            // A shared particle type, so its spread is turned towards the facing side for this
            // burst and set back to the full circle right after.
            pt::bonehand_damage->set_direction(s > 0 ? 0 : 135, s > 0 ? 45 : 180);
            fx::burst(acid_se1, fx::line(x, y - 8, x, y - 4), pt::bonehand_damage, 50);
            pt::bonehand_damage->set_direction(0, 359);
            const rt::Instance* h = combat::hero();
            const double feet = h ? h->box().bottom : y;
            for (double speed : {2.5, 2.8}) {
                auto* spit = rt::create<slime_xl_spit>(x + spit_ahead * s, y, monster_effects_layer);
                if (!spit) continue;
                spit->h_move = (speed + shot_x_shift) * s;
                spit->v_move = -1.5;
                spit->destination = feet;
                spit->goo_layer = monster_effects_layer;
                spit->xscale = s;
            }
            // Mouths that spit together share one sound instead of stacking it.
            if (!rt::is_playing(snd_viper_spit)) rt::play_sound(snd_viper_spit, {.priority = 30});
        }
        // The picture has run past its last frame. Closing plays back from attack_frame, frames 5
        // down to 0, and removes the mouth at step 30.
        if (image >= frame_count()) {
            image = attack_frame;
            enter(closing);
        }
        break;
    }
    case closing: {
        const int shown = attack_frame - state_counter / my_speed;
        if (shown < 0) return destroy();
        image = shown;
        break;
    }
    default: break;
    }
}

void slime_xl_mouth::on_timer(int n)
{
    // Set by shut_parts when the body dies; the blood has to be thrown while the mouth still has
    // its place.
    if (n != burst) return monster::on_timer(n);
    toxic::burst_part(*this, 24, false);
    destroy();
}

void slime_xl_mouth::on_draw()
{
    if (visible)
        rt::draw_sprite(sprite, image, x, y,
                        {.xscale = xscale, .yscale = yscale, .palette = toxic::hurt_look(true_hit, hit, status)});
}

// ---- The glob

slime_xl_spit::slime_xl_spit() { sprite = spr_slime_xl_spit; }

void slime_xl_spit::on_create()
{
    acid_shot::on_create();
    sprite = spr_slime_xl_spit;
    image_speed = 1;
}

void slime_xl_spit::on_destroy()
{
    // Its one puddle: the goo on the floor it came down on (the spitter's own puddle is never laid).
    const rt::Box b = box();
    // Reaches 2 px below the box to find the floor it came down on. With no wall there, or no
    // layer given by the maker, no goo is laid.
    if (auto* w = rt::collision_line<wall>(x, y, x, b.bottom + 2); w && goo_layer) {
        if (auto* goo = rt::create<slime_xl_floor_goo>(x, w->box().top, goo_layer)) {
            // Replaces the 210 that the goo's on_create has just set, so it must follow the
            // creation.
            goo->life_time = 120;
            goo->frame = 60;
        }
    }
}

void slime_xl_spit::on_draw() { rt::draw_sprite(sprite, image, x, y, {.xscale = xscale}); }
