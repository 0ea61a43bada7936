// Drawing: clipping, transforms, frames, palettes, dither and surfaces.
#include "runtime/gfx/draw.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace rt;

// A 5 x 3 figure with a clear hole, origin (1, 2), two frames that differ.
Sprite figure()
{
    static Sprite s = [] {
        SpriteData d;
        d.name = "spr_test_figure";
        d.width = 5, d.height = 3, d.origin_x = 1, d.origin_y = 2, d.frame_count = 2;
        d.pixels = {1,  2,  3,  4,  5,  6,  clear, 7, 8, 9, 10, 11, 12, 13, 14, // frame 0
                    15, 14, 13, 12, 11, 10, 9,     8, 7, 6, 5,  4,  3,  2,  1}; // frame 1
        return add_sprite(d);
    }();
    return s;
}

/// What a pixel shows, worked out alone from the definition: the sprite pixel under the pixel's centre.
Ink expected_pixel(const SpriteData& d, int frame, double x, double y, double xs, double ys, double angle, int px,
                   int py, Ink background)
{
    double a = angle * std::numbers::pi / 180, sx = px + 0.5 - x, sy = py + 0.5 - y;
    double u = (sx * std::cos(a) - sy * std::sin(a)) / xs + d.origin_x;
    double v = (sx * std::sin(a) + sy * std::cos(a)) / ys + d.origin_y;
    if (u < 0 || v < 0 || u >= d.width || v >= d.height) return background;
    Ink ink = d.frame(frame)[static_cast<int>(v) * d.width + static_cast<int>(u)];
    return ink == clear ? background : ink;
}

// The same figure held from a point well outside it, as a swung weapon or a far shadow is.
Sprite offset_figure()
{
    static Sprite s = [] {
        SpriteData d = *sprite_data(figure());
        d.name = "spr_test_offset_figure";
        d.origin_x = -7, d.origin_y = 6;
        return add_sprite(d);
    }();
    return s;
}

struct Placement {
    const char* what;
    double x, y, xscale, yscale, angle;
};

TEST(Drawing, SpritesAtEveryEdgeMatchTheDefinitionAndStayInside)
{
    const int w = 13, h = 9;
    const double far = 1e12;
    // Each edge and corner, mirrored, scaled and rotated, plus places far outside.
    const Placement placements[] = {
        {"inside", 6, 5, 1, 1, 0},
        {"left edge", 0.3, 4, 1, 1, 0},
        {"right edge", 12.6, 4, 1, 1, 0},
        {"top edge", 6, 0.4, 1, 1, 0},
        {"bottom edge", 6, 9.7, 1, 1, 0},
        {"mirrored left", 1.2, 4, -1, 1, 0},
        {"mirrored right", 13.5, 4, -1, 1, 0},
        {"flipped top", 6, -0.8, 1, -1, 0},
        {"flipped bottom", 6, 8.1, 1, -1, 0},
        {"both corner", 0.2, 0.2, -1, -1, 0},
        {"rotated 90 corner", 12.3, 8.6, 1, 1, 90},
        {"rotated 180 left", 0.7, 3.2, 1, 1, 180},
        {"rotated 270 top", 6, 0.2, -1, 1, 270},
        {"rotated 33 left", 0.4, 3.3, 1, 1, 33},
        {"rotated -140 bottom right", 12.3, 8.8, -2.5, 1.5, -140},
        {"scaled corner", -3.3, -2.2, 3, 2.5, 0},
        {"scaled mirrored", 15.1, 10.2, -3, -2, 0},
        {"huge scale", 6, 4, 400, 300, 10},
        {"far left", -far, 4, 1, 1, 0},
        {"far right", far, 4, -1, 1, 45},
        {"far up", 6, -far, 2, 2, 0},
        {"far down", 6, far, 1, 1, 0},
    };
    Surface target = surface_create(w, h);
    begin_frame(ega::black);
    for (Sprite sprite : {figure(), offset_figure()})
        for (const Placement& p : placements) {
            const SpriteData& d = *sprite_data(sprite);
            for (int frame : {0, 1}) {
                surface_clear(target, ega::dark_grey);
                set_target(target);
                draw_sprite(sprite, frame, p.x, p.y, {.xscale = p.xscale, .yscale = p.yscale, .angle = p.angle});
                reset_target();
                const Image& image = *surface_image(target);
                for (int py = 0; py < h; ++py)
                    for (int px = 0; px < w; ++px)
                        ASSERT_EQ(image.at(px, py), expected_pixel(d, frame, p.x, p.y, p.xscale, p.yscale, p.angle, px,
                                                                   py, ega::dark_grey))
                            << d.name << " " << p.what << ", frame " << frame << ", pixel " << px << ", " << py;
            }
        }
    // Drawing into the surface left the picture alone.
    for (Ink ink : picture().pixels) ASSERT_EQ(ink, ega::black);
    surface_free(target);
}

TEST(Drawing, APlainSpriteDrawsWhatTheFullLookDraws)
{
    // The particles' short way puts down exactly the pixels of the general one: at the edges, between pixels and
    // far away, in each frame (one that wraps too), in its own inks or one flat ink, at every kind of alpha.
    Surface plain = surface_create(13, 9), full = surface_create(13, 9);
    begin_frame(ega::black);
    const auto both = [&](double x, double y, int frame, Ink flat, double alpha) {
        surface_clear(plain, ega::dark_grey);
        set_target(plain);
        draw_sprite_plain(figure(), frame, x, y, flat, alpha);
        reset_target();
        surface_clear(full, ega::dark_grey);
        set_target(full);
        Look look{.alpha = alpha};
        if (flat != clear) look.flat = Paint(flat);
        draw_sprite(figure(), frame, x, y, look);
        reset_target();
    };
    for (double x : {-3.2, 0.3, 6.0, 6.5, 12.6, 14.9, 1e12})
        for (double y : {-1.7, 0.4, 4.5, 9.7})
            for (int frame : {0, 1, 3})
                for (Ink flat : {clear, ega::light_red})
                    for (double alpha : {1.0, 0.6, 0.2, 0.0}) {
                        both(x, y, frame, flat, alpha);
                        ASSERT_EQ(surface_image(plain)->pixels, surface_image(full)->pixels)
                            << x << ", " << y << ", frame " << frame << ", ink " << int(flat) << ", alpha " << alpha;
                    }
    surface_free(plain);
    surface_free(full);
}

TEST(Drawing, ManyPlainSpritesDrawWhatOneAtATimeDraws)
{
    // A trail's one call for all its places puts down the pixels of one call each, overlaps and edges included.
    const std::vector<float> xs{-3.2f, 0.3f, 6.0f, 6.5f, 6.7f, 12.6f, 14.9f, 1e12f, NAN, 2.0f};
    const std::vector<float> ys{-1.7f, 0.4f, 4.5f, 4.5f, 4.9f, 9.7f, 3.0f, 2.0f, 1.0f, 8.6f};
    Surface many = surface_create(13, 9), one = surface_create(13, 9);
    begin_frame(ega::black);
    for (double offset : {0.0, -2.5, 3.25})
        for (int frame : {0, 1, 3})
            for (Ink flat : {clear, ega::light_red})
                for (double alpha : {1.0, 0.6, 0.2, 0.0}) {
                    surface_clear(many, ega::dark_grey);
                    set_target(many);
                    draw_sprites_plain(figure(), frame, xs.data(), ys.data(), xs.size(), offset, -offset, flat, alpha);
                    surface_clear(one, ega::dark_grey);
                    set_target(one);
                    for (std::size_t i = 0; i < xs.size(); ++i)
                        draw_sprite_plain(figure(), frame, double(xs[i]) + offset, double(ys[i]) - offset, flat, alpha);
                    reset_target();
                    ASSERT_EQ(surface_image(many)->pixels, surface_image(one)->pixels)
                        << "offset " << offset << ", frame " << frame << ", ink " << int(flat) << ", alpha " << alpha;
                }
    surface_free(many);
    surface_free(one);
}

TEST(Drawing, ShapesAtAndPastTheEdgesStayInside)
{
    const int w = 10, h = 6;
    static constexpr double far = 1e15;
    struct Case {
        const char* what;
        void (*draw)();
        bool (*covers)(int x, int y);
    };
    const Case cases[] = {
        {"wide diagonal from far to far", [] { draw_line(-far, -far, far, far, ega::white, 16); },
         [](int, int) { return true; }},
        {"thin line along the last column", [] { draw_line(9.5, -far, 9.5, far, ega::white); },
         [](int x, int) { return x == 9; }},
        {"thin line past both sides", [] { draw_line(-5, 3, 50, 3, ega::white); }, [](int, int y) { return y == 3; }},
        {"flat rectangle outline", [] { draw_rectangle(-far, 2, far, 2, ega::white, true); },
         [](int, int y) { return y == 2; }},
        {"circle outline around the surface", [] { draw_circle(0, 0, 40, ega::white, true); },
         [](int, int) { return false; }},
        {"disc on the corner", [] { draw_circle(10, 6, 2, ega::white); },
         [](int x, int y) { return std::hypot(x + 0.5 - 10, y + 0.5 - 6) <= 2; }},
        {"triangle over the top", [] { draw_triangle(-30, -30, 40, -30, 5, 2, ega::white); },
         [](int x, int y) { return y < 2 && std::abs(x + 0.5 - 5) <= (2 - (y + 0.5)) * 35 / 32; }},
        {"points just outside",
         [] {
             draw_point(10, 5, ega::white);
             draw_point(-0.01, 0, ega::white);
             draw_point(0, 6, ega::white);
         },
         [](int, int) { return false; }},
    };
    Surface target = surface_create(w, h);
    for (const Case& c : cases) {
        set_target(target);
        clear_target(ega::black);
        c.draw();
        reset_target();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(surface_image(target)->at(x, y), c.covers(x, y) ? ega::white : ega::black)
                    << c.what << ", pixel " << x << ", " << y;
    }
    surface_free(target);
}

TEST(Drawing, RectanglesCirclesAndLinesCoverTheirPixels)
{
    Surface target = surface_create(40, 40);
    set_target(target);
    auto count = [&](Ink ink) {
        int n = 0;
        for (Ink v : surface_image(target)->pixels) n += v == ink;
        return n;
    };
    clear_target(ega::black);
    draw_rectangle(12, 3, 3, 7, ega::white); // corners in either order, both included: 10 x 5
    EXPECT_EQ(count(ega::white), 50);
    clear_target(ega::black);
    draw_rectangle(3, 3, 12, 7, ega::white, true);
    EXPECT_EQ(count(ega::white), 2 * 10 + 2 * 3);
    clear_target(ega::black);
    draw_circle(20, 20, 10, ega::white);
    EXPECT_NEAR(count(ega::white), std::numbers::pi * 100, 12);
    // An outline is closed: flood from the centre never reaches the border.
    clear_target(ega::black);
    draw_circle(20, 20, 10, ega::white, true);
    EXPECT_EQ(surface_image(target)->at(20, 20), ega::black);
    EXPECT_LT(count(ega::white), 2 * std::numbers::pi * 10 * 1.6);
    clear_target(ega::black);
    draw_line(2, 2, 30, 9, ega::white); // one pixel per column of the longer axis, both ends included
    EXPECT_EQ(count(ega::white), 29);
    EXPECT_EQ(surface_image(target)->at(2, 2), ega::white);
    EXPECT_EQ(surface_image(target)->at(30, 9), ega::white);
    clear_target(ega::black);
    draw_line(5, 20, 35, 20, ega::white, 4); // a 30 x 4 band
    EXPECT_EQ(count(ega::white), 120);
    reset_target();
    surface_free(target);
}

TEST(Drawing, ImageIndicesWrapBothWays)
{
    const SpriteData& d = *sprite_data(figure());
    struct Case {
        double image;
        int frame;
    };
    for (Case c : {Case{0, 0}, {1, 1}, {2, 0}, {3.9, 1}, {-1, 1}, {-2, 0}, {-0.5, 1}, {-3, 1}, {-4, 0}, {1e9 + 1, 1}})
        EXPECT_EQ(d.frame_index(c.image), c.frame) << c.image;
    // Drawing image -1 shows the last frame.
    Surface target = surface_create(5, 3);
    set_target(target);
    draw_sprite(figure(), -1, 1, 2);
    reset_target();
    EXPECT_EQ(surface_image(target)->at(0, 0), 15);
    EXPECT_EQ(surface_image(target)->at(4, 2), 1);
    surface_free(target);
}

// A palette of three rows: row 1 turns red yellow and blue white; row 2 lists red with a clear replacement (red
// stays) and turns blue green. Green, unlisted, always stays.
Sprite test_palette()
{
    static Sprite s = [] {
        SpriteData d;
        d.name = "spr_test_palette";
        d.width = 3, d.height = 3, d.palette = true;
        d.pixels = {ega::red, ega::yellow, clear, ega::blue, ega::white, ega::green, clear, ega::cyan, ega::cyan};
        return add_sprite(d);
    }();
    return s;
}

TEST(Palettes, RowsRecolourListedColoursOnly)
{
    struct Case {
        int row;
        Ink red, blue, green, black;
    };
    const Case cases[] = {
        {0, ega::red, ega::blue, ega::green, ega::black}, // row 0 is the source column
        {1, ega::yellow, ega::white, ega::green, ega::black}, {2, ega::red, ega::green, ega::green, ega::black},
        {3, ega::red, ega::blue, ega::green, ega::black}, // past the palette: nothing changes
        {-1, ega::red, ega::blue, ega::green, ega::black},
    };
    Surface strip = surface_create(4, 1), drawn = surface_create(4, 1);
    for (const Case& c : cases) {
        const Ink expected[4] = {c.red, c.blue, c.green, c.black};
        set_target(strip);
        clear_target(ega::black);
        draw_point(0, 0, ega::red);
        draw_point(1, 0, ega::blue);
        draw_point(2, 0, ega::green);
        reset_target();
        // Drawing through the row...
        set_target(drawn);
        clear_target(clear);
        draw_surface(strip, 0, 0, {.palette = {test_palette(), c.row}});
        reset_target();
        // ...and recolouring what is drawn give the same.
        set_target(strip);
        recolour(PaletteRow{test_palette(), c.row});
        reset_target();
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(surface_image(drawn)->at(x, 0), expected[x]) << "drawn, row " << c.row << ", pixel " << x;
            EXPECT_EQ(surface_image(strip)->at(x, 0), expected[x]) << "recoloured, row " << c.row << ", pixel " << x;
        }
    }
    surface_free(strip);
    surface_free(drawn);
}

TEST(Palettes, RecolourStaysUnderItsMaskOrRectangle)
{
    Surface target = surface_create(16, 16), mask = surface_create(6, 6);
    // The mask: a filled square with a clear hole in the middle.
    set_target(mask);
    clear_target(ega::white);
    draw_rectangle(2, 2, 3, 3, clear);
    reset_target();
    const InkMap all_black = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    set_target(target);
    clear_target(ega::light_grey);
    recolour(all_black, mask, 5, 5);
    reset_target();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool under = x >= 5 && x < 11 && y >= 5 && y < 11 && !(x >= 7 && x <= 8 && y >= 7 && y <= 8);
            ASSERT_EQ(surface_image(target)->at(x, y), under ? ega::black : ega::light_grey) << x << ", " << y;
        }
    set_target(target);
    clear_target(ega::light_grey);
    recolour(all_black, 14, 3, -20, 1);
    reset_target();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(surface_image(target)->at(x, y), x <= 14 && y >= 1 && y <= 3 ? ega::black : ega::light_grey);
    surface_free(target);
    surface_free(mask);
}

TEST(Drawing, AlphaIsAnOrderedDitherOfWholePixels)
{
    Surface target = surface_create(8, 8);
    SpriteData d;
    d.name = "spr_test_block";
    d.width = 8, d.height = 8;
    d.pixels.assign(64, ega::yellow);
    Sprite block = add_sprite(d);
    std::vector<Ink> previous(64, ega::blue);
    for (int level = 0; level <= 16; ++level) {
        for (int use_sprite = 0; use_sprite < 2; ++use_sprite) {
            set_target(target);
            clear_target(ega::blue);
            if (use_sprite)
                draw_sprite(block, 0, 0, 0, {.alpha = level / 16.0});
            else
                draw_rectangle(0, 0, 7, 7, ega::yellow, false, level / 16.0);
            reset_target();
            const auto& px = surface_image(target)->pixels;
            // Every 4 x 4 cell holds exactly `level` drawn pixels, each either colour whole.
            for (int cy = 0; cy < 8; cy += 4)
                for (int cx = 0; cx < 8; cx += 4) {
                    int drawn = 0;
                    for (int y = cy; y < cy + 4; ++y)
                        for (int x = cx; x < cx + 4; ++x) {
                            ASSERT_TRUE(px[y * 8 + x] == ega::yellow || px[y * 8 + x] == ega::blue);
                            drawn += px[y * 8 + x] == ega::yellow;
                        }
                    ASSERT_EQ(drawn, level) << "level " << level;
                }
            // A stronger alpha keeps every pixel of a weaker one, so fades never flicker.
            for (int i = 0; i < 64; ++i) {
                if (previous[i] == ega::yellow) {
                    ASSERT_EQ(px[i], ega::yellow) << "level " << level;
                }
            }
            if (use_sprite) previous = px;
        }
    }
    surface_free(target);
}

TEST(Drawing, LooksTintBlendAndErase)
{
    Surface target = surface_create(5, 3);
    set_target(target);
    clear_target(ega::black);
    draw_sprite(figure(), 0, 1, 2, {.flat = ega::white});
    reset_target();
    const Image& image = *surface_image(target);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(image.at(x, y), x == 1 && y == 1 ? ega::black : ega::white);
    // A flat clear cuts the figure's shape out of a surface.
    set_target(target);
    draw_sprite(figure(), 0, 1, 2, {.flat = clear});
    reset_target();
    EXPECT_EQ(image.at(0, 0), clear);
    EXPECT_EQ(image.at(1, 1), ega::black);
    // A blend multiplies: white through red is red, light grey through black is black.
    EXPECT_EQ(blend_map(c_white), identity_map());
    EXPECT_EQ(blend_map(palette_colours[ega::red])[ega::white], ega::red);
    EXPECT_EQ(blend_map(c_black)[ega::light_grey], ega::black);
    surface_free(target);
}

TEST(Surfaces, CopyThePictureMidFrameAndSurviveLoss)
{
    begin_frame(ega::blue);
    set_view(100, 50);
    draw_rectangle(100, 50, 109, 59, ega::red); // world drawing: the view's corner is the picture's
    EXPECT_EQ(picture().at(0, 0), ega::red);
    Surface copy = surface_create(view_width, view_height);
    surface_copy_picture(copy);
    draw_rectangle(100, 50, 109, 59, ega::green);
    EXPECT_EQ(surface_image(copy)->at(9, 9), ega::red);
    EXPECT_EQ(surface_image(copy)->at(10, 10), ega::blue);
    // A copy from inside the picture, with part of the surface beyond it.
    Surface part = surface_create(8, 8);
    surface_copy_picture(part, 380, 5);
    EXPECT_EQ(surface_image(part)->at(3, 0), ega::blue);
    EXPECT_EQ(surface_image(part)->at(4, 0), clear);
    // Surfaces and GUI drawing do not move with the view.
    set_target(part);
    draw_point(0, 0, ega::yellow);
    reset_target();
    EXPECT_EQ(surface_image(part)->at(0, 0), ega::yellow);
    set_gui_drawing(true);
    draw_point(383, 215, ega::yellow);
    set_gui_drawing(false);
    EXPECT_EQ(picture().at(383, 215), ega::yellow);
    // A lost surface: drawing into it goes nowhere, and its handle stays dead.
    surface_free_all();
    EXPECT_FALSE(surface_exists(copy));
    EXPECT_FALSE(set_target(copy));
    draw_rectangle(-1000, -1000, 1000, 1000, ega::white);
    reset_target();
    surface_copy_picture(copy);
    draw_surface(copy, 0, 0);
    EXPECT_EQ(picture().at(5, 5), ega::green);
    Surface fresh = surface_create(4, 4);
    EXPECT_NE(fresh, copy);
    EXPECT_NE(fresh, part);
    end_frame();
    EXPECT_EQ(last_picture().at(5, 5), ega::green);
    EXPECT_EQ(last_picture().at(383, 215), ega::yellow);
    begin_frame(ega::black);
    EXPECT_EQ(last_picture().at(5, 5), ega::green);
    set_view(0, 0);
    surface_free(fresh);
}

// The picture is drawn only when it is read. Whenever that is, it must show what drawing each call at once would
// have: the calls in order, each under the view or GUI drawing it was made in, with the surfaces as they stood then.
TEST(Surfaces, ThePictureReadLateShowsEachCallAsItWasMade)
{
    Surface stamp = surface_create(12, 10), mask = surface_create(40, 30);
    set_target(mask);
    draw_circle(20, 15, 12, ega::white);
    reset_target();
    const std::vector<int> cells{0, 1, -1, 1, 1, 0, 0, -1};
    const std::vector<float> xs{5, 60, 61, 370, -2}, ys{150, 150, 151, 210, 3};
    InkMap dim = blend_map(make_colour(128, 128, 255));
    // One frame's calls, world drawing moved by the view (vx, vy); `gui` goes into the picture unmoved.
    auto frame = [&](double vx, double vy, const std::function<void()>& mid, const std::function<void(bool)>& gui) {
        draw_sprite(figure(), 0, 20 + vx, 30 + vy, {.xscale = 3, .yscale = 2, .angle = 30});
        draw_rectangle(10 + vx, 10 + vy, 60 + vx, 40 + vy, ega::green, false, 0.5);
        draw_circle(100 + vx, 80 + vy, 25, ega::light_red, true);
        draw_line(vx, 200 + vy, 380 + vx, 5 + vy, ega::white, 3);
        draw_triangle(200 + vx, 10 + vy, 260 + vx, 60 + vy, 190 + vx, 90 + vy, ega::magenta);
        draw_point(3 + vx, 3 + vy, ega::yellow);
        // The stamp is drawn, then changed: the picture keeps what it was when drawn.
        set_target(stamp);
        clear_target(ega::yellow);
        draw_rectangle(0, 0, 5, 5, ega::red);
        reset_target();
        draw_surface(stamp, 150 + vx, 20 + vy, {.xscale = 2, .yscale = 2});
        set_target(stamp);
        clear_target(ega::black);
        reset_target();
        mid();
        recolour(dim, 30 + vx, 30 + vy, 200 + vx, 120 + vy);
        draw_tiles(figure(), cells, 4, 200 + vx, 100 + vy);
        draw_sprites_plain(figure(), 1, xs.data(), ys.data(), xs.size(), vx, vy, clear, 1);
        draw_background(figure(), 1, 7 + vx, 9 + vy, true, false, {.alpha = 0.25});
        recolour(dim, mask, 250 + vx, 50 + vy);
        gui(true);
        draw_rectangle(300, 150, 340, 200, ega::cyan);
        gui(false);
        draw_sprite(figure(), 1, 330 + vx, 160 + vy);
    };

    // At once, into a surface the picture's size.
    Surface at_once = surface_create(view_width, view_height), at_once_mid = surface_create(view_width, view_height);
    set_target(at_once);
    clear_target(ega::blue);
    frame(
        0, 0,
        [&] {
            set_target(at_once_mid);
            draw_surface(at_once, 0, 0);
            reset_target();
        },
        [](bool) {});
    reset_target();

    // Into the picture under a view, read in the middle and after the frame, once the stamp has changed again.
    Surface late_mid = surface_create(view_width, view_height);
    set_view(-37, 512);
    begin_frame(ega::blue);
    frame(
        -37, 512, [&] { surface_copy_picture(late_mid); }, [](bool on) { set_gui_drawing(on); });
    end_frame();
    set_view(0, 0);
    set_target(stamp);
    clear_target(ega::white);
    reset_target();
    EXPECT_EQ(surface_image(late_mid)->pixels, surface_image(at_once_mid)->pixels) << "the picture copied mid-frame";
    EXPECT_EQ(last_picture().pixels, surface_image(at_once)->pixels) << "the finished picture";
    std::size_t drawn = 0;
    for (Ink ink : last_picture().pixels) drawn += ink != ega::blue;
    EXPECT_GT(drawn, 5000u); // the frame drew, and not just its background
    for (Surface s : {stamp, mask, at_once, at_once_mid, late_mid}) surface_free(s);
}

} // namespace
