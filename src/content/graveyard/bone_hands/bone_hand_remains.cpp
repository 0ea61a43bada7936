// What the hands leave about the pit: the skulls they fling, which bounce along the floor trailing grave-damp,
// and the broken hand, which tips back and crumbles.
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

// Both objects count their own age in frame, stand still while monsters are paused, and hold a
// particle emitter from on_create until on_clean_up. A skull moves sideways first and then
// vertically, so its floor test uses the new x, and it shatters at the end of the step in which
// its bounces run out. The broken hand slides to a halt while its pictures play once, then
// destroys itself.
MK_CLASS(bonehand_skull, rt::Instance)
MK_CLASS(bonehand_corpse, rt::Instance)

namespace {
const rt::Sound snd_bonk_1{"snd_bonk_1"};
const rt::Sound snd_crumble_1{"snd_crumble_1"};
constexpr int skull_life = 400;
constexpr int corpse_debris_frames = 6; // the last pictures shed no more bones
} // namespace

// ---- the skull

bonehand_skull::bonehand_skull() { sprite = spr_bonehand_skull; }

void bonehand_skull::on_create()
{
    float_x = x;
    float_y = y;
    image_speed = 0;
    image = rt::irandom(std::max(0, frames_of(sprite) - 1));
    se = rt::particle_emitter_create(g::se_system1);
}

void bonehand_skull::on_step()
{
    if (g::monster_pause) return;
    // Skulls don't outlast the last hand; here and at the end of their life they vanish without
    // the shatter burst.
    if (!rt::exists<bonehand_stationary>()) {
        destroy();
        return;
    }
    fx::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::acid_coffin1, 2);
    if (++frame >= skull_life) {
        destroy();
        return;
    }
    if (h_move != 0) xscale = h_move > 0 ? 1 : -1;
    if (v_move < v_move_max) v_move += v_gravity;
    if (frame % 5 == 0) image += 1;
    // A wall ahead stops the skull 6 pixels short of its face and takes all remaining bounces, so
    // it breaks this same step, after the hero has been checked.
    if (wall* w = rt::collision_point<wall>(x + h_move, y)) {
        const rt::Box b = w->box();
        float_x = x = h_move > 0 ? b.left - 6 : b.right + 6;
        bounces = 0;
    } else {
        float_x += h_move;
        x = rt::round(float_x);
    }
    // This catches ceilings as well as floors, and each contact costs a bounce. The speed is
    // turned before the move: a skull falling at 5 goes up 4.5 in this step instead of entering
    // the wall.
    if (combat::wall_at(x, y + v_move)) {
        bounces -= 1;
        v_move *= -0.9;
        // Stopping the sound first keeps the knocks of several skulls from piling up.
        rt::stop(snd_bonk_1);
        rt::play_sound_at(snd_bonk_1, x, y, {120, 450, 1}, {.priority = 10, .pitch = rt::random_range(1, 1.5)});
    }
    float_y += v_move;
    y = rt::round(float_y);
    if (rt::Instance* h = combat::hero(); h && !combat::facts(*h).invul && overlaps(*h)) combat::hurt_hero(*h);
    if (bounces <= 0) shatter();
}

void bonehand_skull::shatter()
{
    fx::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::acid_se, 5);
    destroy();
}

void bonehand_skull::on_draw() { rt::draw_sprite(sprite, image, x, y, {.xscale = xscale}); }

void bonehand_skull::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- the broken hand

bonehand_corpse::bonehand_corpse() { sprite = spr_bonehand_corpse; }

void bonehand_corpse::on_create()
{
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
    rt::Instance* h = combat::hero();
    const bool right_of_hero = h && x > h->x;
    // The particle type is shared, so its direction is set right before the burst. The two ranges
    // mirror each other, and without a hero the 0 to 60 one is used.
    pt::bonehand_death->set_direction(right_of_hero ? 120 : 0, right_of_hero ? 180 : 60);
    fx::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::bonehand_death, 80);
    rt::play_sound_at(snd_crumble_1, x, y, {120, 450, 1}, {.priority = 20});
}

void bonehand_corpse::on_user(int n)
{
    if (n != damp_push_at_edge_op) return;
    // Close to the edge of the screen it would be pushed past, it barely moves: it stays in sight.
    const double view_l = rt::view().x, view_r = view_l + 384;
    // Since on_step keeps three quarters of the speed each step, the whole slide comes to about
    // four times push_speed: a push of 4 carries it 16 pixels, or 4 after this cut.
    if ((xscale > 0 && view_r - x < 32) || (xscale < 0 && x - view_l < 32)) push_speed /= 4;
}

void bonehand_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    x += push_speed * xscale;
    push_speed *= 0.75;
    // Each picture lasts frame_speed steps, and the destroy test below uses the same product.
    image = static_cast<int>(rt::div(frame, frame_speed));
    const int frames = frames_of(sprite);
    if (image < frames - corpse_debris_frames && rt::one_in(2)) {
        const rt::Box b = box();
        fx::burst(se, fx::rectangle(b.left - 2, b.top - 8, b.right + 2, b.top + 8), pt::bone_fall, 1);
    }
    // Low in the room it first hops up by 4, 3, 2 and 1, at most 10 in all; after step 30 it
    // settles by a quarter pixel a step.
    if (frame <= 4 && y > rt::world().room_height() - 64) y -= 5 - frame;
    if (frame > 30) y += 0.25;
    if (frame >= frames * frame_speed) destroy();
}

void bonehand_corpse::on_draw()
{
    // Drawn first, so the crumbling hand covers the handle where they overlap.
    rt::draw_sprite(spr_bonehand_handle, 0, x, y + 22, {.xscale = xscale});
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale});
}

void bonehand_corpse::on_clean_up() { rt::particle_emitter_destroy(se); }
