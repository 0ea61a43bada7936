// The renderer's budget: a level frame of five full tile layers and 60 figures, and recolouring 40 times a frame.
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/text.hpp"

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace rt;

// For a 384 x 216 view this is 26 columns and 15 rows, 416 x 240 px. A scroll of up to 15 px needs
// 399 x 231, so the grid still covers the view; with one spare row less it would be only 224 px
// high.
constexpr int tile = 16, columns = view_width / tile + 2, rows = view_height / tile + 2;

// What every benchmark here draws: two sprites, five grids of tile numbers stored row by row, and
// the figures with their places and looks.
struct Level {
    Sprite tiles, figure;
    std::vector<int> layers[5];
    struct Figure {
        double x, y, image;
        Look look;
    };
    std::vector<Figure> figures;
};

const Level& level()
{
    // Built once, on the first call, and then shared, so the sprites are added a single time. The
    // fixed seed gives every run the same level; adding or reordering random draws changes all
    // that follows them.
    static const Level made = [] {
        std::mt19937 random(7);
        Level l;
        // 64 tiles of noisy masonry; the lower the layer, the more of it is solid.
        SpriteData tiles;
        tiles.name = "spr_bench_tiles";
        tiles.width = tiles.height = tile;
        tiles.frame_count = 64;
        for (int i = 0; i < 64 * tile * tile; ++i) {
            int frame = i / (tile * tile);
            // Tile 0 has no holes, while tile 63 is a hole in about 63 of 64 pixels.
            bool hole = static_cast<int>(random() % 64) < frame;
            tiles.pixels.push_back(hole ? clear : static_cast<Ink>(random() % 16));
        }
        l.tiles = add_sprite(tiles);
        // Layer 0 takes tiles 0 to 15 and layer 4 takes 48 to 63, which just reaches the last of
        // the 64.
        for (int layer = 0; layer < 5; ++layer)
            for (int i = 0; i < columns * rows; ++i)
                l.layers[layer].push_back(static_cast<int>(random() % 16) + 12 * layer);
        // A 32 x 40 figure in 8 frames, solid in an ellipse.
        SpriteData figure;
        figure.name = "spr_bench_figure";
        figure.width = 32, figure.height = 40, figure.origin_x = 16, figure.origin_y = 40, figure.frame_count = 8;
        for (int f = 0; f < 8; ++f)
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 32; ++x) {
                    // The centre lies between pixels, at 15.5 and 19.5, so the ellipse is
                    // symmetrical in the 32 x 40 frame.
                    double dx = (x - 15.5) / 16, dy = (y - 19.5) / 20;
                    figure.pixels.push_back(dx * dx + dy * dy < 1 ? static_cast<Ink>((x + y + f) % 15 + 1) : clear);
                }
        l.figure = add_sprite(figure);
        // Most figures stand plain or mirrored; a few turn, fade, flash or wear a blend.
        for (int i = 0; i < 60; ++i) {
            // The places run to x 419 and y 259, past the view's edges, so some figures are cut
            // off or out of sight.
            Level::Figure f{
                static_cast<double>(random() % 420), static_cast<double>(random() % 260), double(i % 8), {}};
            // Odd figures are mirrored, including those that turn or flash below. Each of the four
            // special looks falls to 5 of the 60, leaving 40 without one.
            if (i % 2) f.look.xscale = -1;
            if (i % 12 == 1) f.look.angle = 30.0 * i;
            if (i % 12 == 2) f.look.alpha = 0.5;
            if (i % 12 == 3) f.look.flat = ega::white;
            if (i % 12 == 4) f.look.blend = make_colour(255, 80, 80);
            l.figures.push_back(f);
        }
        return l;
    }();
    return made;
}

void draw_level_frame(const Level& l, int step)
{
    begin_frame(ega::black);
    // The view moves one pixel a step across and one every third step down, repeating after 48
    // steps. It stays under one tile, as the grid's size requires.
    set_view(step % 16, (step / 3) % 16);
    for (int layer = 0; layer < 5; ++layer) draw_tiles(l.tiles, l.layers[layer], columns, 0, 0);
    for (const auto& f : l.figures) draw_sprite(l.figure, f.image, f.x, f.y, f.look);
    end_frame();
}

void BM_level_frame(benchmark::State& state)
{
    const Level& l = level();
    int step = 0;
    for (auto _ : state) {
        draw_level_frame(l, step++);
        benchmark::DoNotOptimize(last_picture().pixels.data());
    }
}
BENCHMARK(BM_level_frame)->Unit(benchmark::kMicrosecond);

// Unlike the level frame, this leaves out end_frame() and reads the picture being drawn, so the
// tiles are timed without the frame's finish.
void BM_five_tile_layers(benchmark::State& state)
{
    const Level& l = level();
    for (auto _ : state) {
        begin_frame(ega::black);
        // An offset that is no multiple of 16 makes tiles straddle the view's edges.
        set_view(5, 3);
        for (int layer = 0; layer < 5; ++layer) draw_tiles(l.tiles, l.layers[layer], columns, 0, 0);
        benchmark::DoNotOptimize(picture().pixels.data());
    }
}
BENCHMARK(BM_five_tile_layers)->Unit(benchmark::kMicrosecond);

void BM_sixty_figures(benchmark::State& state)
{
    const Level& l = level();
    for (auto _ : state) {
        begin_frame(ega::black);
        set_view(0, 0);
        for (const auto& f : l.figures) draw_sprite(l.figure, f.image, f.x, f.y, f.look);
        benchmark::DoNotOptimize(picture().pixels.data());
    }
}
BENCHMARK(BM_sixty_figures)->Unit(benchmark::kMicrosecond);

// Forty whole-picture recolourings, as a frame full of flashes and fades would ask.
void BM_recolour_40_whole(benchmark::State& state)
{
    // Gives the recolouring a real picture to work on, drawn outside the timed loop.
    draw_level_frame(level(), 0);
    InkMap darker = identity_map();
    // Inks 8 to 15 become 0 to 7 and the lower ones stay. Ink 12 turns to 4 in the first pass and
    // remains 4 in the others.
    for (int i = 8; i < 16; ++i) darker[i] = static_cast<Ink>(i - 8);
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) recolour(darker);
        benchmark::DoNotOptimize(picture().pixels.data());
    }
}
BENCHMARK(BM_recolour_40_whole)->Unit(benchmark::kMicrosecond);

// Forty recolourings under a view-sized mask with a hole, as darkness and searchlights draw.
void BM_recolour_40_masked(benchmark::State& state)
{
    draw_level_frame(level(), 0);
    Surface mask = surface_create(view_width, view_height);
    // Drawing goes to the mask until reset_target(); the black fill with a clear circle leaves the
    // middle of the picture out of the recolouring.
    set_target(mask);
    clear_target(ega::black);
    draw_circle(192, 108, 60, clear);
    reset_target();
    InkMap darker = identity_map();
    for (int i = 8; i < 16; ++i) darker[i] = static_cast<Ink>(i - 8);
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) recolour(darker, mask);
        benchmark::DoNotOptimize(picture().pixels.data());
    }
    surface_free(mask);
}
BENCHMARK(BM_recolour_40_masked)->Unit(benchmark::kMicrosecond);

// The darkness overlay as the game draws it: copy the picture, cut a hole, draw the copy through a row.
void BM_darkness_overlay(benchmark::State& state)
{
    draw_level_frame(level(), 0);
    InkMap darker = identity_map();
    for (int i = 8; i < 16; ++i) darker[i] = static_cast<Ink>(i - 8);
    for (auto _ : state) {
        // Made and freed in every iteration, so the surface's own cost is part of the time.
        Surface copy = surface_create(view_width, view_height);
        surface_copy_picture(copy);
        set_target(copy);
        draw_circle(192, 108, 50, clear);
        reset_target();
        recolour(darker, copy);
        // The same surface serves again, now black with a wider hole. Together the passes leave
        // the picture as it was within 50 px of the centre, darkened from 50 to 130, and black
        // beyond.
        set_target(copy);
        clear_target(ega::black);
        draw_circle(192, 108, 130, clear);
        reset_target();
        // Placed at the view's corner so that the surface covers exactly what is seen.
        draw_surface(copy, view_x(), view_y());
        surface_free(copy);
        benchmark::DoNotOptimize(picture().pixels.data());
    }
}
BENCHMARK(BM_darkness_overlay)->Unit(benchmark::kMicrosecond);

} // namespace
