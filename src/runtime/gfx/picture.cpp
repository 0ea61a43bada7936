#include "runtime/gfx/picture.hpp"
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

namespace {

struct State {
    Image picture{view_width, view_height, ega::black};
    Image last{view_width, view_height, ega::black};
    std::unordered_map<std::uint32_t, std::unique_ptr<Image>> surfaces;
    std::uint32_t next_id = 1;
    std::vector<Surface> stack; // empty: the picture
    double view_x = 0, view_y = 0;
    bool gui = false;
};

State& state()
{
    static State s;
    return s;
}

Image* find(Surface s)
{
    auto& all = state().surfaces;
    auto it = all.find(s.id);
    return it == all.end() ? nullptr : it->second.get();
}

} // namespace

namespace raster {

Target target()
{
    State& st = state();
    if (!st.stack.empty()) return {find(st.stack.back()), 0, 0};
    if (st.gui) return {&st.picture, 0, 0};
    return {&st.picture, st.view_x, st.view_y};
}

} // namespace raster

Surface surface_create(int width, int height)
{
    State& st = state();
    Surface s{st.next_id++};
    st.surfaces.emplace(s.id, std::make_unique<Image>(std::max(width, 1), std::max(height, 1), clear));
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
    if (Image* image = find(s)) std::fill(image->pixels.begin(), image->pixels.end(), ink);
}

void surface_copy_picture(Surface s, int x, int y)
{
    Image* dst = find(s);
    if (!dst) return;
    const Image& src = state().picture;
    // The rows and columns of the picture that land inside the surface.
    int x0 = std::max(x, 0), x1 = std::min(src.width, x + dst->width);
    int y0 = std::max(y, 0), y1 = std::min(src.height, y + dst->height);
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
    std::fill(st.picture.pixels.begin(), st.picture.pixels.end(), background);
}

void end_frame()
{
    State& st = state();
    st.stack.clear();
    st.last.pixels = st.picture.pixels;
}

const Image& picture() { return state().picture; }
const Image& last_picture() { return state().last; }

} // namespace rt
