#include "effects/screenshake.hpp"

#include "core/globals.hpp"
#include "effects/camera_edges.hpp"
#include "runtime/world.hpp"

#include <algorithm>

MK_CLASS(screenshake, rt::Instance)
MK_CLASS(screenshake_h, screenshake)
MK_CLASS(screenshake_v, screenshake)

fx::CameraEdges* fx::level_camera_edges()
{
    // The camera is looked for by what it offers, not by name; the last one found is asked first.
    static rt::Ref<> last;
    if (auto* edges = dynamic_cast<fx::CameraEdges*>(last.get()); edges && last->active()) return edges;
    fx::CameraEdges* found = nullptr;
    rt::world().each(rt::Class::of<rt::Instance>(), [&](rt::Instance& i) {
        if (found) return;
        if (auto* edges = dynamic_cast<fx::CameraEdges*>(&i)) {
            found = edges;
            last = &i;
        }
    });
    return found;
}

void screenshake::on_step()
{
    frame += 1;
    if (frame == 2) edge() = std::min(edge() + amount, far_bound());
    if (frame != 4) return;
    edge() = std::max(edge() - amount, near_bound());
    frame = 0;
    shakes -= 1;
    if (shakes <= 0)
        destroy();
    else if (amount > shakes)
        amount -= 1;
}

// Without a level camera (no caller makes a shake there) the view itself is jolted, kept inside the room.
double& screenshake::edge() const
{
    if (fx::CameraEdges* camera = fx::level_camera_edges())
        return vertical() ? camera->remembered_top() : camera->remembered_left();
    return vertical() ? rt::view().y : rt::view().x;
}

double screenshake::near_bound() const
{
    if (!fx::level_camera_edges()) return 0;
    return vertical() ? g::view_top : g::view_l;
}

// The push stops at the far bound itself, not the bound less the view's size: a shake at that bound shows a
// little of what lies past it.
double screenshake::far_bound() const
{
    if (fx::level_camera_edges()) return vertical() ? g::view_bot : g::view_r;
    return vertical() ? rt::world().room_height() - rt::view().height : rt::world().room_width() - rt::view().width;
}

namespace {
template <class Shake> void make_shake(int shakes, double amount)
{
    Shake& s = *rt::create_at_depth<Shake>(rt::view().x, rt::view().y, 20);
    s.shakes = shakes;
    s.amount = amount;
}
} // namespace

void create_screenshake_h(int shakes, double amount) { make_shake<screenshake_h>(shakes, amount); }
void create_screenshake_v(int shakes, double amount) { make_shake<screenshake_v>(shakes, amount); }
