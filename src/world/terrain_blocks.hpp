// Temporary terrain laid by level pieces: blocks, floors and rungs sized in whole 16-px tiles.
#pragma once
#include "runtime/world.hpp"

namespace world {

/// Files a piece of terrain at its present place and size in the terrain index at once, so that queries made in
/// the same step already meet all of it.
inline void reindex(rt::Instance& terrain)
{
    rt::world().deactivate(terrain);
    rt::world().activate(terrain);
}

/// Lays terrain of class T with its origin at (x, y), `xscale` by `yscale` tiles (negative scales mirror it).
template <class T> T* lay(double x, double y, double xscale, double yscale, rt::Layer layer = {})
{
    T* t = rt::create<T>(x, y, layer);
    t->xscale = xscale;
    t->yscale = yscale;
    reindex(*t);
    return t;
}

} // namespace world
