#include "monsters/bone/bone_appear.hpp"

#include "combat/breakable.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

MK_CLASS(bone_appear, rt::Instance)
MK_CLASS(gargoyle_inactive, bone_appear)

namespace {
const rt::Sprite spr_bone_appear{"spr_bone_appear"};
const rt::Sprite spr_gargoyle_inactive{"spr_gargoyle_inactive"};
} // namespace

bone_appear::bone_appear() { sprite = spr_bone_appear; }

void bone_appear::on_create()
{
    image_speed = 0;
    image = 0;
}

void bone_appear::on_user(int n)
{
    if (n == spawn_op) spawn();
}

void bone_appear::on_timer(int n)
{
    if (n == wake) dig_out();
}

void bone_appear::dig_out()
{
    if (!g::monster_pause) frame += 1;
    image = frame / frame_speed;
    if (image >= frame_count()) return spawn();
    timers[wake] = 1;
    if (frame == frame_speed - 1 && particles_on) burst();
}

void bone_appear::burst()
{
    // Bone chips thrown up and grey dust falling, spread toward the edges of the mound.
    const rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    rt::particle_emitter_region(e, b.left, b.right, b.top, y, rt::RegionShape::rectangle,
                                rt::RegionDistribution::inverse_gaussian);
    rt::particle_emitter_burst(e, pt::bonehand_burrow, 6);
    rt::particle_emitter_burst(e, pt::gargoyle_break, 20);
    rt::particle_emitter_destroy(e);
}

void bone_appear::spawn()
{
    if (bone_spawn) {
        rt::Instance* m = bone_spawn.create(x, y, rt::layer_or_create("Monsters", 100));
        if (m && m->exists()) {
            m->xscale = xscale;
            if (hp > 0 && m->is<breakable>()) static_cast<breakable*>(m)->hp = hp;
        }
    }
    destroy();
}

gargoyle_inactive::gargoyle_inactive() { sprite = spr_gargoyle_inactive; }

void gargoyle_inactive::on_create()
{
    bone_appear::on_create();
    bone_spawn = rt::Class::find("gargoyle");
}
