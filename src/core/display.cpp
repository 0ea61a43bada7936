#include "core/display.hpp"

#include <algorithm>
#include <cmath>

namespace core {
namespace {
Display stand_in;
Display* current = &stand_in;
} // namespace

Display& display() { return *current; }
void set_display(Display* d) { current = d ? d : &stand_in; }

int zoom_for_display(DisplaySize size)
{
    const int z = std::min(size.width / 384, size.height / 216);
    // Above 5 the zoom goes in fives: 1920 by 1080 gives z 5 and zoom 4, z 10 gives 5, z 11 gives
    // 10.
    const int zoom = z <= 5 ? z - 1 : 5 * static_cast<int>(std::ceil(z / 5.0 - 1));
    return std::max(1, zoom);
}

int largest_zoom(DisplaySize size)
{
    if (size.width <= 0 || size.height <= 0) return 0;
    return std::max(1, std::min(size.width / 384, size.height / 216));
}

void enter_fullscreen()
{
    Display& d = display();
    d.set_fullscreen(true);
    const DisplaySize s = d.display_size();
    d.set_interface_scale(s.width / 384, s.height / 216);
}

} // namespace core
