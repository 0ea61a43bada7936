// The heavier gore: the skull, the ribs, bones and the ash of burnt bodies.
#include "combat/core_link.hpp"
#include "combat/gore.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <string>

MK_CLASS(meat_skull, gib_piece)
MK_CLASS(meat_ribs, gib_piece)
MK_CLASS(bone_gib, gib_piece)
MK_CLASS(bone_ash, gib_piece)

namespace {
const rt::Sprite spr_meat_skull{"spr_meat_skull"};
const rt::Sprite spr_meat_ribs{"spr_meat_ribs"};
const rt::Sprite spr_skull_splat1{"spr_skull_splat1"};
const rt::Sprite spr_ribs_splat1{"spr_ribs_splat1"};
const rt::Sprite spr_bone_gib1{"spr_bone_gib1"};
const rt::Sprite spr_bone_splat1{"spr_bone_splat1"};
const rt::Sprite spr_ash_gib1{"spr_ash_gib1"};
const rt::Sprite spr_ash_gib2{"spr_ash_gib2"};
const rt::Sprite spr_ash_splat1{"spr_ash_splat1"};

// The result is at least 1 even without sprite data, so frames(s) - 1 is never negative and wrap
// never gets an empty range.
int frames(rt::Sprite s)
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? std::max(1, d->frame_count) : 1;
}
} // namespace

// ---- Skull

meat_skull::meat_skull() { sprite = spr_meat_skull; }

void meat_skull::on_create()
{
    image_speed = 0;
    image = rt::irandom(frames(sprite) - 1);
}

// Puts the skull 4 above the surface, then ends it if both speeds are at most 1. Otherwise it
// bounces with less speed: 2.4 down and 2 sideways become 1.2 up and 1.5 sideways. On true the
// caller must return at once, because the skull is already destroyed.
bool meat_skull::land(double top)
{
    y = top - 4;
    if (v_move <= 1 && std::abs(h_move) <= 1) {
        stain(sprite, image, x, top, xscale);
        destroy();
        return true;
    }
    v_move *= -0.5;
    h_move *= 0.75;
    return false;
}

void meat_skull::on_step()
{
    if (g::monster_pause) return;
    trail(2, true);
    if (++frame >= 240) {
        destroy();
        return;
    }
    if (h_move != 0) xscale = h_move > 0 ? 1 : -1;
    if (v_move < 3.2) v_move += 0.2;
    // At a sideways speed of 4, roll gains 0.4 a step and the picture turns on every third step,
    // at 1.2; the excess is dropped.
    roll += std::abs(h_move) / 10;
    if (roll >= 1) {
        image = rt::wrap(static_cast<int>(image) + 1, frames(sprite));
        roll = 0;
    }
    if (place_meeting<wall_stable>(x + h_move, y))
        h_move *= -0.75;
    else
        x += h_move;
    // Walls are tested first and stop the skull in both directions; platforms matter only when no
    // wall is met and it is falling.
    if (rt::Instance* w = place<wall_stable>(x, y + v_move)) {
        const rt::Box b = w->box();
        if (v_move < 0) {
            y = b.bottom + 4;
            v_move *= -0.5;
            h_move *= 0.75;
        } else if (land(b.top)) {
            return;
        }
    } else if (v_move > 0) {
        // The chance is drawn anew in each step of contact, so a skull may sink into a platform
        // before landing, or fall through it.
        if (rt::Instance* p = place<platform_stable>(x, y + v_move); p && rt::irandom(9) < 4) {
            if (land(p->box().top)) return;
        }
    }
    y += v_move;
}

// ---- Ribs

meat_ribs::meat_ribs() { sprite = spr_meat_ribs; }

void meat_ribs::on_create()
{
    image_speed = 0;
    v_move = 0.2;
    xscale = rt::choose({-1.0, 1.0});
}

void meat_ribs::on_step()
{
    if (g::monster_pause) return;
    trail(2, true);
    if (++frame >= 240) {
        destroy();
        return;
    }
    // h_move only picks the facing here; x is not changed by it.
    if (h_move != 0) xscale = h_move > 0 ? 1 : -1;
    // From the starting 0.2 the fall reaches its limit of 3.0 after 28 steps.
    v_move = std::min(3.0, v_move + 0.1);
    // A new picture every 30 steps, held at the last one: frame 60 shows picture 2 if the sprite
    // has that many.
    image = std::min(frame / 30, frames(sprite) - 1);
    rt::Instance* ground = place<wall_stable>(x, y + v_move);
    if (!ground) {
        rt::Instance* p = place<platform_stable>(x, y + v_move);
        // The same draw as the skull's with a lower bound, so ribs drop through platforms more
        // often.
        if (p && rt::irandom(9) < 2) ground = p;
    }
    if (ground) {
        stain(spr_ribs_splat1, 0, x, ground->box().top, rt::choose({-1.0, 1.0}));
        destroy();
        return;
    }
    y += v_move;
}

// ---- Bone

bone_gib::bone_gib() { sprite = spr_bone_gib1; }

void bone_gib::on_create()
{
    // If the lookup fails, the constructor's sprite stays. The start picture is drawn afterwards
    // because it depends on the chosen sprite's frame count.
    if (rt::Sprite s = rt::Sprite::find("spr_bone_gib" + std::to_string(rt::irandom_range(1, 3)))) sprite = s;
    image_speed = 0;
    image_start = rt::irandom(frames(sprite) - 1);
    image = image_start;
}

void bone_gib::on_step()
{
    if (g::monster_pause) return;
    if (++frame >= 120) {
        destroy();
        return;
    }
    // The picture moves on every ten steps from its random start: start 2 at frame 45 gives 6.
    image = image_start + frame / 10;
    // A rise of -2 slows by 0.4. The minimum of 0.1 carries the bone over the top of its arc,
    // where a share of its speed would shrink to almost nothing.
    if (v_move < 3) v_move += std::max(0.1, 0.2 * std::abs(v_move));
    if (place_meeting<wall_stable>(x + h_move, y)) {
        const double s = rt::sign(h_move);
        // Creeps up to the wall pixel by pixel, so that a fast bone does not turn back with a gap
        // before it. The count of 16 bounds the loop.
        for (int i = 0; i < 16 && !place_meeting<wall_stable>(x + s, y); ++i) x += s;
        h_move *= -0.75;
    } else {
        x += h_move;
    }
    rt::Instance* under = place<wall_stable>(x, y + v_move);
    if (!under && v_move > 0) under = place<platform_stable>(x, y + v_move);
    if (under) {
        const rt::Box s = under->box();
        if (v_move > 0) {
            y += s.top - box().bottom;
            stain(spr_bone_splat1, rt::irandom(frames(spr_bone_splat1) - 1), rt::clamp(x, s.left + 4, s.right - 4),
                  s.top, rt::choose({-1.0, 1.0}));
            destroy();
            return;
        }
        // Under a ceiling the bone is set flush and reversed, and the halved speed already moves
        // it down in this same step.
        y += s.bottom - box().top;
        v_move *= -0.5;
    }
    y += v_move;
}

// ---- Ash

bone_ash::bone_ash() { sprite = spr_ash_gib2; }

void bone_ash::on_create()
{
    image_speed = 0;
    image = rt::irandom(frames(sprite) - 1);
    xscale = rt::choose({-1.0, 1.0});
    yscale = rt::choose({-1.0, 1.0});
    state_particle = pt::ash_fire_trail;
    v_move_max = 1 + rt::random(1);
    // Crumbling comes 30 to 120 steps after creation, so a flake can fall apart while it still
    // smoulders.
    timers[crumble] = 30 + rt::irandom(90);
    emitter = rt::particle_emitter_create(g::blood_system1);
}

void bone_ash::drift()
{
    // The drift dies away the same way to either side: 2.5 % of it a step, nothing once it is tiny.
    h_move -= 0.025 * h_move;
    if (std::abs(h_move) <= 0.025) h_move = 0;
}

void bone_ash::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (frame <= 60) {
        if (state_particle && rt::one_in(5)) {
            fx::burst(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4), state_particle, 1);
        }
    } else {
        // After 60 steps the flake has burnt out: it gives off no more trail particles and changes
        // to the other ash sprite.
        sprite = spr_ash_gib1;
    }
    // The fall settles at the flake's own limit, between 1 and 2; a limit of 1.5 takes 30 steps
    // from rest.
    v_move = std::min(v_move_max, v_move + 0.05);
    drift();
    if (place_meeting<wall_stable>(x + h_move, y)) {
        const double s = rt::sign(h_move);
        for (int i = 0; i < 16 && !place_meeting<wall_stable>(x + s, y); ++i) x += s;
        // Unlike a bone, a flake does not bounce off a wall: it loses its drift and only falls.
        h_move = 0;
    } else {
        x += h_move;
    }
    if (rt::Instance* w = place<wall_stable>(x, y + v_move)) {
        const double s = rt::sign(v_move);
        // With no vertical speed s is 0 and y could not change, so the loop is skipped.
        for (int i = 0; i < 16 && s != 0 && !place_meeting<wall_stable>(x, y + s); ++i) y += s;
        if (v_move > 0) {
            random_stain(spr_ash_splat1, x, w->box().top);
            destroy();
            return;
        }
        v_move *= -0.5;
    } else if (v_move > 0) {
        if (rt::Instance* p = place<platform_stable>(x, y + v_move)) {
            random_stain(spr_ash_splat1, x, p->box().top);
            destroy();
            return;
        }
    }
    y += v_move;
}

void bone_ash::on_timer(int n)
{
    if (n != crumble) return;
    fx::burst(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4), {{pt::ash2, 8}, {pt::ash3, 10}});
    rt::particle_emitter_destroy(emitter);
    // The handle is emptied so that on_clean_up no longer names the emitter freed here.
    emitter = {};
    destroy();
}

void bone_ash::on_clean_up() { rt::particle_emitter_destroy(emitter); }
