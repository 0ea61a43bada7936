// A canvas for particle tests: remembers every sprite and pixel drawn.
#pragma once
#include "runtime/particles/particles.hpp"

#include <map>
#include <vector>

struct RecordingCanvas : rt::ParticleCanvas {
    struct SpriteDraw {
        int sprite, frame;
        double x, y, scale, angle;
        rt::Ink ink;
        double alpha;
        bool operator==(const SpriteDraw&) const = default;
    };
    struct Pixel {
        int x, y;
        rt::Ink ink;
        bool operator==(const Pixel&) const = default;
    };
    std::vector<SpriteDraw> sprites;
    std::vector<Pixel> pixels;
    std::map<int, int> frames; // frame counts by sprite id; 1 when not listed

    void put_pixel(int x, int y, rt::Ink ink) override { pixels.push_back({x, y, ink}); }
    void draw_sprite(rt::Sprite sprite, int frame, double x, double y, double scale, double angle, rt::Ink ink,
                     double alpha) override
    {
        sprites.push_back({sprite.id(), frame, x, y, scale, angle, ink, alpha});
    }
    int sprite_frames(rt::Sprite sprite) override
    {
        auto it = frames.find(sprite.id());
        return it == frames.end() ? 1 : it->second;
    }
    void clear()
    {
        sprites.clear();
        pixels.clear();
    }
    /// Draws a system afresh and returns its sprite draws.
    const std::vector<SpriteDraw>& look(rt::PartSystem s)
    {
        clear();
        rt::particles_draw(s, *this);
        return sprites;
    }
};
