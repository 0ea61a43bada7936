/*
 * Gives the switches one shared hit flash and one shared layer for their terrain.
 */
#include "world/switches.hpp"

#include "runtime/gfx/draw.hpp"

namespace world {

void draw_switch(const rt::Instance& self, bool flash)
{
    if (!flash) {
        self.draw_self();
        return;
    }
    // Scale, angle and alpha are handed on so that a mirrored or turned switch keeps its shape
    // while white.
    rt::draw_sprite(self.sprite, self.image, self.x, self.y,
                    {.xscale = self.xscale,
                     .yscale = self.yscale,
                     .angle = self.angle,
                     .alpha = self.alpha,
                     .flat = rt::Paint(rt::ega::white)});
}

rt::Layer walls_layer() { return rt::layer_or_create("Walls", 300); }

} // namespace world
