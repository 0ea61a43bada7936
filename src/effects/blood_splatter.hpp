// Blood left where a flying drop hits a wall, floor or ceiling: a still sprite on the room's "Aftereffects"
// layer. Where the picture is already red the drop piles up, now and then, a little further out from the surface.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/layer.hpp"

inline const rt::Sprite spr_blood_splat_e1{"spr_blood_splat_e1"};

/// Run by the drop: (dx, dy) is the way it hit the surface, (contact_x, contact_y) the point of contact, `angle`
/// the decal's turn in degrees counter-clockwise. A layer that is gone gets nothing.
void blood_splatter_create(const rt::Instance& drop, double dx, double dy, double contact_x, double contact_y,
                           double angle, rt::Layer layer);
