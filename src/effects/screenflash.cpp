/*
 * Draws two kinds of timed full-view flash. Each create function places an instance at the
 * requested depth and writes its duration into the flash_end timer, whose expiry destroys it. The
 * lightening flash copies the picture into its own surface on every draw and puts it back through
 * a palette, while the coloured one just fills a rectangle.
 */
#include "effects/screenflash.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/world.hpp"

MK_CLASS(screenflash, rt::Instance)
MK_CLASS(screenflash_color, rt::Instance)

void screenflash::on_create() { highlight = rt::surface_create(rt::view_width, rt::view_height); }

void screenflash::on_timer(int n)
{
    if (n == flash_end) destroy();
}

void screenflash::on_draw()
{
    // A surface's contents can be lost while the game runs, so it is checked before each use; the
    // copy below refills it, and nothing has to be restored.
    if (!rt::surface_exists(highlight)) highlight = rt::surface_create(rt::view_width, rt::view_height);
    rt::surface_copy_picture(highlight);
    // Drawn at the view's corner, because the copy is the size of the view while drawing uses room
    // coordinates.
    rt::draw_surface(highlight, rt::view().x, rt::view().y, {.palette = {spr_lighten_palette, 1}});
}

// The surface belongs to this instance and is released with it.
void screenflash::on_clean_up() { rt::surface_free(highlight); }

// A default of 8 steps, which create_screenflash_color replaces with its own duration.
void screenflash_color::on_create() { timers[flash_end] = 8; }

void screenflash_color::on_timer(int n)
{
    if (n == flash_end) destroy();
}

void screenflash_color::on_draw()
{
    const rt::View& v = rt::view();
    rt::draw_rectangle(v.x - 16, v.y - 16, v.right() + 15, v.bottom() + 15, flash_color); // 416 x 248
}

void create_screenflash(int duration, double depth)
{
    // on_create sets no timer for this kind, so the duration has to be given here.
    auto* flash = rt::create_at_depth<screenflash>(rt::view().x, rt::view().y, depth);
    flash->timers[screenflash::flash_end] = duration;
}

void create_screenflash_color(int duration, rt::Colour colour, double depth)
{
    auto* flash = rt::create_at_depth<screenflash_color>(rt::view().x, rt::view().y, depth);
    flash->timers[screenflash_color::flash_end] = duration;
    flash->flash_color = colour;
}
