#include "monsters/bone/bone_appear.hpp"

#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/layer.hpp"
#include "runtime/particles/particles.hpp"

MK_CLASS(bone_appear, rt::Instance)

namespace {
const rt::Sprite spr_bone_appear{"spr_bone_appear"};
}

// A bare marker is a grave mound that heaves open; the kinds' own markers wear their own looks.
bone_appear::bone_appear() { sprite = spr_bone_appear; }

void bone_appear::on_create()
{
    bone_spawn = {};
    hp = -1;
    frame = 0;
    frame_speed = 5;
    particles_on = true;
    image_speed = 0;
}

void bone_appear::on_user(int n)
{
    if (n == spawn_op) spawn();
}

void bone_appear::spawn()
{
    if (bone_spawn) {
        if (rt::Instance* m = bone_spawn.create(x, y, rt::layer_or_create("Monsters", 100)); m && m->exists()) {
            m->xscale = xscale;
            if (hp > 0 && m->is<monster>()) static_cast<monster*>(m)->hp = hp;
        }
    }
    destroy();
}

void bone_appear::on_timer(int n)
{
    if (n != waking) return;
    if (!g::monster_pause) frame += 1;
    image = frame / frame_speed;
    if (image >= frame_count()) {
        spawn();
        return;
    }
    timers[waking] = 1;
    if (frame == frame_speed - 1 && particles_on) {
        // Bone chips thrown up and grey dust falling, once (and again in every paused tick held there).
        const rt::Box b = box();
        rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
        fx::burst(e, fx::rectangle(b.left, b.top, b.right, y).inverse_gaussian(),
                  {{pt::bonehand_burrow, 6}, {pt::gargoyle_break, 20}});
        rt::particle_emitter_destroy(e);
    }
}
