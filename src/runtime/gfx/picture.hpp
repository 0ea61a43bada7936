// The picture and the drawing surfaces. Everything is palette indices (rt::Ink); `clear` marks what nothing covers.
// Drawing goes into the current target: the picture, or the surface on top of the target stack. World drawing into
// the picture is moved by the view (the camera's top-left corner); GUI drawing and drawing into a surface are not.
#pragma once
#include "runtime/colour.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace rt {

constexpr int view_width = 384, view_height = 216;

/// A rectangle of inks, row after row.
struct Image {
    int width = 0, height = 0;
    std::vector<Ink> pixels;

    Image() = default;
    Image(int width, int height, Ink fill = clear);
    /// The ink at a pixel; `clear` outside the image.
    Ink at(int x, int y) const;
    Ink* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Ink* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

/// An off-screen drawing surface, by handle. Ids are never reused: once freed or lost, a handle stays dead and every
/// call on it does nothing, so its holder tests `surface_exists` and makes a new one.
struct Surface {
    std::uint32_t id = 0;
    friend bool operator==(Surface, Surface) = default;
};

/// A new surface, all clear. Sizes below 1 become 1.
Surface surface_create(int width, int height);
bool surface_exists(Surface s);
void surface_free(Surface s);
/// Every surface is lost at once (a restored snapshot holds handles to surfaces of another time).
void surface_free_all();
int surface_width(Surface s);
int surface_height(Surface s);
/// Nullptr when the surface is lost.
const Image* surface_image(Surface s);
void surface_clear(Surface s, Ink ink = clear);
/// Copies the picture drawn so far in this frame into the surface: picture pixel (x, y) lands on (0, 0).
void surface_copy_picture(Surface s, int x = 0, int y = 0);

/// Drawing goes into the surface until the matching `reset_target`. A lost surface is still pushed, and drawing then
/// goes nowhere; the result tells whether the surface exists.
bool set_target(Surface s);
void reset_target();
/// Fills the whole current target with one ink (`clear` empties a surface).
void clear_target(Ink ink = clear);

/// The camera's top-left corner in the room: world drawing into the picture is moved by it.
void set_view(double x, double y);
double view_x();
double view_y();
/// While on, drawing into the picture ignores the view (the GUI phase).
void set_gui_drawing(bool on);

/// Starts a frame: the target stack is emptied and the picture filled with the background.
void begin_frame(Ink background = ega::black);
/// Ends a frame: the picture becomes the last finished picture.
void end_frame();
/// The picture drawn so far in this frame.
const Image& picture();
/// The last finished picture, before any filter.
const Image& last_picture();

/// Writes an image as an indexed PNG in the picture's colours (clear is transparent).
void write_png(const std::filesystem::path& file, const Image& image);

} // namespace rt
