// The dragon's fire: the flame bolts of its breath and the floor fire they light where they come to rest.
#include "combat/terrain_classes.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(bonedragon_fire, rt::Instance)
MK_CLASS(bonedragon_flamethrower_fire, rt::Instance)

namespace {
constexpr int embers = 4; // the last pictures of a fire or a bolt, which no longer hurt

int frames_of(const rt::Instance& i) { return std::max(1, i.frame_count()); }
} // namespace

// ---- Floor fire

bonedragon_fire::bonedragon_fire()
{
    sprite = spr_bonedragon_fire;
    image_speed = 0;
}

void bonedragon_fire::on_create()
{
    cycles = 4;
    xscale = rt::one_in(2) ? -1 : 1;
    frame = 0;
    frame_speed = 4;
    se = rt::particle_emitter_create(g::se_system1);
    fx::aim(se, fx::rectangle(x - 4, y - 3, x + 4, y - 2));
}

bool bonedragon_fire::burning() const { return image < frames_of(*this) - embers; }

void bonedragon_fire::on_step()
{
    if (g::monster_pause) return;
    if (burning()) bone_dragon::hurt_on_touch(*this);
    if (pt::bonedragon_fire_particle && rt::one_in(4)) rt::particle_emitter_burst(se, pt::bonedragon_fire_particle, 1);
    if (frame >= 16 && cycles > 0) {
        --cycles;
        frame = 0;
    }
    image = frame / frame_speed;
    ++frame;
    if (frame == 32) fx::aim(se, fx::rectangle(x - 4, y - 1, x + 4, y));
    if (frame >= frame_speed * frames_of(*this)) destroy();
}

void bonedragon_fire::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Flame bolt

bonedragon_flamethrower_fire::bonedragon_flamethrower_fire()
{
    sprite = spr_bonedragon_flamethrower_fire;
    image_speed = 0;
}

void bonedragon_flamethrower_fire::on_create()
{
    attack_speed = 3;
    attack_dir = 270;
    frame = 0;
    frame_speed = 3;
    x_speed = y_speed = 0;
    float_x = x, float_y = y;
    xscale = rt::one_in(2) ? -1 : 1;
    yscale = rt::one_in(2) ? -1 : 1;
    fire = {};
    fire_layer = {};
}

void bonedragon_flamethrower_fire::launch()
{
    x_speed = attack_speed * rt::dcos(attack_dir);
    y_speed = -attack_speed * rt::dsin(attack_dir);
}

void bonedragon_flamethrower_fire::on_user(int n)
{
    if (n == launch_op) launch();
}

void bonedragon_flamethrower_fire::on_step()
{
    if (g::monster_pause) return;
    ++frame;
    float_x += x_speed;
    float_y += y_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
    image = frame / frame_speed;
    if (image < frames_of(*this) - embers) bone_dragon::hurt_on_touch(*this);
    // A floor is a wall whose top is at or below the bolt: one met level with its top is still under it, or
    // a bolt arriving just there would sink through.
    if (const wall* floor = place<wall>(x, y); floor && floor->y >= y) {
        if (x_speed > 0.1 || y_speed > 0.1) {
            x_speed /= 2;
            y_speed /= 2;
        } else {
            x_speed = y_speed = 0;
            const rt::Box b = box();
            if (auto* under = rt::collision_rectangle<bonedragon_fire>(x - 1, b.top, x + 1, b.bottom - 1)) {
                under->cycles = 4;
                under->frame = 0;
            } else if (!fire) {
                const double fy = floor->box().top - 1;
                fire = fire_layer ? rt::create<bonedragon_fire>(x, fy, fire_layer)
                                  : rt::create_at_depth<bonedragon_fire>(x, fy, 90);
            }
        }
    }
    if (frame >= frame_speed * frames_of(*this)) destroy();
}
