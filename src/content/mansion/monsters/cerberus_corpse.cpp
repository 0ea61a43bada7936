// What a slain cerberus leaves: the body slumping, blood pumping from its three necks, then a stain on the floor.
#include "content/mansion/monsters/cerberus.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"

#include <algorithm>
#include <utility>

MK_CLASS(cerberus_corpse, rt::Instance)
MK_CLASS(cerberus_appear1, monster_appear)

namespace {
const rt::Sprite spr_cerberus_corpse{"spr_cerberus_corpse"};
const rt::Sprite spr_cerberus_appear1{"spr_cerberus_appear1"};
const rt::Sound snd_knight_destroyed{"snd_knight_destroyed"};
// At 6 steps a picture, the necks bleed until picture 6 comes up.
constexpr int bleeding = 36;
} // namespace

cerberus_corpse::cerberus_corpse() { sprite = spr_cerberus_corpse; }

void cerberus_corpse::on_create()
{
    frame_speed = 6, frame = 0;
    image_speed = 0;
    splat_sprite = spr_cerberus_corpse;
    layer_id = rt::find_layer("Aftereffects");
    emitter = rt::particle_emitter_create(g::blood_system1);
}

void cerberus_corpse::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void cerberus_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    if (frame <= bleeding) {
        const double f = xscale < 0 ? -1 : 1;
        const double base = f > 0 ? 60 : 90;
        for (int neck = 0; neck < 3; ++neck) {
            // With f = 1 the necks bleed from x + 6 to x + 10, x - 2 to x + 2 and x - 10 to x - 6.
            // With f = -1, l lies right of r, which the min and max below put in order.
            const double l = x + (6 - 8 * neck) * f, r = x + (10 - 8 * neck) * f;
            fx::aim(emitter, fx::rectangle(std::min(l, r), y - 20, std::max(l, r), y - 16));
            // Each neck further back aims 15 degrees further backward.
            const double turn = 15 * neck * f;
            const std::pair<rt::PartType, double> bursts[] = {
                {pt::blood1, 2}, {pt::blood2, 1}, {pt::blood3, 1}, {pt::blood4, 1}};
            for (const auto& [type, count] : bursts) {
                if (!type) continue;
                // Facing right, the three ranges are 60 to 90, 75 to 105 and 90 to 120 degrees;
                // facing left they come in reverse, mirrored about 90. The direction is set before
                // each burst because cerberus::bleed_upward sets its own on the same types.
                type->set_direction(base + turn, base + 30 + turn);
                rt::particle_emitter_burst(emitter, type, count);
            }
        }
    }
    // By now image has run one past the last picture, so the still names frame_count() - 1.
    // Without the layer no stain is left, but the corpse goes all the same.
    if (frame >= frame_speed * frame_count()) {
        if (layer_id)
            rt::add_still(layer_id, rt::Still{.sprite = splat_sprite,
                                              .image = static_cast<double>(frame_count() - 1),
                                              .x = x,
                                              .y = y,
                                              .xscale = xscale});
        destroy();
    }
}

// ---- the marker

cerberus_appear1::cerberus_appear1() { sprite = spr_cerberus_appear1; }

void cerberus_appear1::on_create()
{
    monster_appear::on_create();
    // Set after the base's on_create, so nothing it assigns can replace these values.
    spawn_speed = 180;
    appear_sound = snd_knight_destroyed;
    embers = rt::particle_emitter_create(g::se_system1);
}

void cerberus_appear1::on_step()
{
    // Embers stop during a pause, while the base step is called regardless. They come from a strip
    // 2 px high that reaches 8 px past the box on both sides.
    if (active && !g::monster_pause) {
        const rt::Box b = box();
        fx::burst(embers, fx::rectangle(b.left - 8, b.bottom - 2, b.right + 8, b.bottom), pt::cerberus_appear, 1);
    }
    monster_appear::on_step();
}

void cerberus_appear1::on_clean_up()
{
    rt::particle_emitter_destroy(embers);
    monster_appear::on_clean_up();
}
