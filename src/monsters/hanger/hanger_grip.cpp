// The contact count of claws and tongues, and the splat the hangers leave.
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain_classes.hpp"
#include "monsters/hanger/hangers.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"

MK_CLASS(hanger_grip, rt::Instance)
MK_CLASS(wall_hanger_corpse, rt::Instance)
MK_CLASS(c_hanger_corpse, wall_hanger_corpse)

namespace {
const rt::Sprite spr_wall_hanger_splat{"spr_wall_hanger_splat"};
const rt::Sprite spr_c_hanger_splat{"spr_c_hanger_splat"};
} // namespace

bool hanger_grip::grip()
{
    limit += 1;
    timers[contact] = 2;
    if (limit < threshold) return false;
    limit = 0;
    return true;
}

wall_hanger_corpse::wall_hanger_corpse() { sprite = spr_wall_hanger_splat; }
c_hanger_corpse::c_hanger_corpse() { sprite = spr_c_hanger_splat; }

void wall_hanger_corpse::on_create()
{
    layer_id = rt::find_layer("Aftereffects");
    splat_sprite = sprite;
    visible = false;
    // Made on the hanger's feet line: lifted so that its own bottom edge lies there, over the surface.
    y -= box().bottom - y;
    timers[0] = 1;
}

void wall_hanger_corpse::on_timer(int n)
{
    if (n != 0) return;
    if (place_meeting<wall_stable>(x, y) && rt::irandom(4) > 1) gib_piece::stain(splat_sprite, 0, x, y, xscale);
    destroy();
}
