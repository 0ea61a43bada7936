/*
 * Registers two platform_moving classes that differ only in their picture; neither adds movement
 * of its own.
 */
#include "content/graveyard/levels/grave_platforms.hpp"

MK_CLASS(grave_platform_movable1, platform_moving)
MK_CLASS(grave_platform_movable2, platform_moving)

namespace {
const rt::Sprite spr_grave_platform_movable1{"spr_grave_platform_movable1"};
const rt::Sprite spr_grave_platform_movable2{"spr_grave_platform_movable2"};
} // namespace

// The sprite is also the mask, so redrawing it can change the platform's collision shape.
grave_platform_movable1::grave_platform_movable1() { sprite = mask = spr_grave_platform_movable1; }
grave_platform_movable2::grave_platform_movable2() { sprite = mask = spr_grave_platform_movable2; }
