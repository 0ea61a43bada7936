/*
 * Gives walls and platforms their sprites and hides them; derived kinds, ladders included, inherit
 * both through the base constructors, and each class is listed here with its parent.
 */
#include "combat/terrain_classes.hpp"

namespace {
const rt::Sprite spr_wall{"spr_wall"};
const rt::Sprite spr_platform{"spr_platform"};
} // namespace

wall::wall()
{
    sprite = spr_wall;
    visible = false;
}

platform::platform()
{
    sprite = spr_platform;
    visible = false;
}

MK_CLASS(wall, rt::Instance)
MK_CLASS(wall_stable, wall)
MK_CLASS(wall_unstable, wall)
MK_CLASS(wall_gate, wall_unstable)
MK_CLASS(platform, rt::Instance)
MK_CLASS(platform_stable, platform)
MK_CLASS(platform_unstable, platform)
MK_CLASS(ladder, platform)
MK_CLASS(monster_inactive, rt::Instance)
