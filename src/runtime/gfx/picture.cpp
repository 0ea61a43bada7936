/*
 * Keeps the picture, the last picture and the surfaces in one global state, and decides whether a
 * drawing call is done now or kept. Calls into the picture queue up in its canvas; a read replays
 * them through `settle`, which points `paying` at the canvas so that the same calls now draw.
 * Surfaces are drawn into at once, and copied first if a kept call shares them. `end_frame` swaps
 * the contents of the two canvases, and unless `begin_frame` follows, the next use of the picture
 * copies the last one back.
 */
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/owed.hpp"
#include "runtime/gfx/raster.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace rt {

Image::Image(int width, int height, Ink fill)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill)
{
}

Ink Image::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return clear;
    return pixels[static_cast<std::size_t>(y) * width + x];
}

namespace raster {

void OwedDrawing::clear()
{
    for (const Call& c : calls_)
        if (c.destroy) c.destroy(c.at);
    calls_.clear();
    block_ = 0, used_ = 0;
}

// A call's `at` points into a block, so calls and blocks must change hands together; the blocks'
// heap memory does not move, and the pointers stay good.
void swap(OwedDrawing& a, OwedDrawing& b) noexcept
{
    std::swap(a.calls_, b.calls_);
    std::swap(a.blocks_, b.blocks_);
    std::swap(a.block_, b.block_);
    std::swap(a.used_, b.used_);
}

void* OwedDrawing::allocate(std::size_t size, std::size_t align)
{
    for (;; ++block_, used_ = 0) {
        if (block_ == blocks_.size()) {
            // Rounding up costs at most align - 1 bytes, so a new block fits the request and the
            // loop ends: 65530 bytes aligned to 16 get a block of 65546.
            const std::size_t bytes = std::max(block_size, size + align);
            blocks_.push_back({std::make_unique<std::byte[]>(bytes), bytes});
        }
        Block& b = blocks_[block_];
        const auto base = reinterpret_cast<std::uintptr_t>(b.bytes.get());
        // The address is rounded up, not the offset: with a base that is a multiple of 8, 5 bytes
        // used and align 8, the next value starts at 8.
        const std::size_t at = ((base + used_ + align - 1) & ~(std::uintptr_t(align) - 1)) - base;
        if (at + size <= b.size) {
            used_ = at + size;
            return b.bytes.get() + at;
        }
    }
}

} // namespace raster

namespace {

/// A picture: its pixels as far as they are drawn, and the drawing still owed to them.
struct Canvas {
    Image image{view_width, view_height, ega::black};
    raster::OwedDrawing owed;
};

struct State {
    Canvas picture, last;
    // Since end_frame the picture being drawn is the last one: the two were swapped, not copied.
    bool picture_is_last = false;
    // Surfaces are shared with the drawing owed to the picture, and copied before they change under it.
    std::unordered_map<std::uint32_t, std::shared_ptr<Image>> surfaces;
    std::uint32_t next_id = 1;
    std::vector<Surface> stack; // empty: the picture
    double view_x = 0, view_y = 0;
    bool gui = false;
    raster::Target paying; // while owed drawing is done: where it goes
};

State& state()
{
    static State s;
    return s;
}

const Image* find(Surface s)
{
    auto& all = state().surfaces;
    auto it = all.find(s.id);
    return it == all.end() ? nullptr : it->second.get();
}

/// A surface about to be drawn into: drawing the picture still owes keeps the pixels it saw.
Image* writable(Surface s)
{
    auto& all = state().surfaces;
    auto it = all.find(s.id);
    if (it == all.end()) return nullptr;
    // Another holder, such as a kept call, keeps the old image while the handle moves to the copy,
    // so an `Image` pointer taken earlier no longer follows the surface.
    if (it->second.use_count() > 1) it->second = std::make_shared<Image>(*it->second);
    return it->second.get();
}

/// Does the drawing a canvas owes.
void settle(Canvas& canvas)
{
    State& st = state();
    // A replayed call that reads the picture comes back here; it gets the pixels drawn so far
    // instead of restarting the list.
    if (canvas.owed.empty() || st.paying.image) return;
    canvas.owed.run([&](double dx, double dy) { st.paying = {&canvas.image, dx, dy}; });
    st.paying = {};
    canvas.owed.clear();
}

/// The picture drawn so far, owing nothing, and no longer the last one.
Canvas& current_picture()
{
    State& st = state();
    if (st.picture_is_last) {
        settle(st.last);
        // After the swap this canvas holds an older frame: what it still owes is dropped and its
        // pixels are overwritten.
        st.picture.owed.clear();
        st.picture.image.pixels = st.last.image.pixels;
        st.picture_is_last = false;
    }
    return st.picture;
}

} // namespace

namespace raster {

Target where()
{
    State& st = state();
    if (st.paying.image) return st.paying;
    // `find` rather than `writable`: asking for size and offset must not copy a shared surface.
    if (!st.stack.empty()) return {const_cast<Image*>(find(st.stack.back())), 0, 0};
    if (st.gui) return {&st.picture.image, 0, 0};
    return {&st.picture.image, st.view_x, st.view_y};
}

Target target()
{
    State& st = state();
    if (st.paying.image) return st.paying;
    if (!st.stack.empty()) return {writable(st.stack.back()), 0, 0};
    Canvas& picture = current_picture();
    settle(picture);
    return where();
}

bool deferring()
{
    const State& st = state();
    // False during a replay, or a kept call such as the one in `clear_target` would queue itself
    // again.
    return !st.paying.image && st.stack.empty();
}

bool paying() { return state().paying.image != nullptr; }

OwedDrawing& owed() { return current_picture().owed; }

std::shared_ptr<const Image> shared_surface(Surface s)
{
    auto& all = state().surfaces;
    auto it = all.find(s.id);
    return it == all.end() ? nullptr : it->second;
}

} // namespace raster

Surface surface_create(int width, int height)
{
    State& st = state();
    Surface s{st.next_id++};
    st.surfaces.emplace(s.id, std::make_shared<Image>(std::max(width, 1), std::max(height, 1), clear));
    return s;
}

bool surface_exists(Surface s) { return find(s) != nullptr; }
void surface_free(Surface s) { state().surfaces.erase(s.id); }
void surface_free_all() { state().surfaces.clear(); }

int surface_width(Surface s)
{
    const Image* image = find(s);
    return image ? image->width : 0;
}

int surface_height(Surface s)
{
    const Image* image = find(s);
    return image ? image->height : 0;
}

const Image* surface_image(Surface s) { return find(s); }

void surface_clear(Surface s, Ink ink)
{
    if (Image* image = writable(s)) std::fill(image->pixels.begin(), image->pixels.end(), ink);
}

void surface_copy_picture(Surface s, int x, int y)
{
    Image* dst = writable(s);
    if (!dst) return;
    const Image& src = picture();
    // The rows and columns of the picture that land inside the surface.
    int x0 = std::max(x, 0), x1 = std::min(src.width, x + dst->width);
    int y0 = std::max(y, 0), y1 = std::min(src.height, y + dst->height);
    // With x = -10 and a surface 50 wide, x0 is 0 and x1 is 40: picture column 0 lands on surface
    // column 10, and surface columns 0 to 9 keep their ink.
    for (int sy = y0; sy < y1; ++sy)
        if (x0 < x1) std::memcpy(dst->row(sy - y) + (x0 - x), src.row(sy) + x0, static_cast<std::size_t>(x1 - x0));
}

bool set_target(Surface s)
{
    state().stack.push_back(s);
    return surface_exists(s);
}

void reset_target()
{
    auto& stack = state().stack;
    if (!stack.empty()) stack.pop_back();
}

void clear_target(Ink ink)
{
    if (raster::deferring()) {
        // Nothing drawn before shows through: what it owes is dropped.
        raster::owed().clear();
        // On replay `deferring()` is false, so the same function goes on to the fill below.
        return raster::defer([=] { clear_target(ink); });
    }
    if (Image* image = raster::target().image) std::fill(image->pixels.begin(), image->pixels.end(), ink);
}

void set_view(double x, double y)
{
    state().view_x = x;
    state().view_y = y;
}

double view_x() { return state().view_x; }
double view_y() { return state().view_y; }
void set_gui_drawing(bool on) { state().gui = on; }

void begin_frame(Ink background)
{
    State& st = state();
    st.stack.clear();
    // Must precede `clear_target`, which would otherwise copy the whole last picture only to paint
    // over it.
    st.picture_is_last = false;
    clear_target(background);
}

void end_frame()
{
    State& st = state();
    st.stack.clear();
    // A second call with no use of the picture in between would swap the older frame back in.
    if (st.picture_is_last) return;
    std::swap(st.picture.image, st.last.image);
    swap(st.picture.owed, st.last.owed);
    st.picture_is_last = true;
}

const Image& picture()
{
    Canvas& picture = current_picture();
    settle(picture);
    return picture.image;
}

const Image& last_picture()
{
    State& st = state();
    settle(st.last);
    return st.last.image;
}

} // namespace rt
