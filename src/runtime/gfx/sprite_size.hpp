// What the baked sheets say of a sprite's size, for pieces that lay themselves out by their pictures.
#pragma once
#include "runtime/gfx/sprites.hpp"

#include <algorithm>

namespace rt {

/// A sprite's frame count, width and height; `none` for a name without data.
inline int sprite_frames(Sprite s, int none = 0)
{
    const SpriteData* d = sprite_data(s);
    return d ? d->frame_count : none;
}
inline int sprite_width(Sprite s, int none = 0)
{
    const SpriteData* d = sprite_data(s);
    return d ? d->width : none;
}
inline int sprite_height(Sprite s, int none = 0)
{
    const SpriteData* d = sprite_data(s);
    return d ? d->height : none;
}
/// The index of its last frame; 0 for a name without data.
inline int sprite_last_frame(Sprite s) { return std::max(0, sprite_frames(s) - 1); }

} // namespace rt
