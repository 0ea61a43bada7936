// What level events, arenas and monsters ask of the view, and the parent of timed level events.
#pragma once
#include "runtime/world.hpp"

/// Instances of a class (descendants included) whose origin lies in the rectangle, edges included.
int objects_in_area(rt::Class c, double x1, double y1, double x2, double y2);
/// Instances of a class whose origin lies in the view widened by 16 px on every side, edges included.
int objects_on_screen(rt::Class c);
/// Whether an origin lies strictly inside the view widened by dx sideways and dy up and down.
bool on_screen_check_other(const rt::Instance& i, double dx, double dy);

template <class T> int objects_in_area(double x1, double y1, double x2, double y2)
{
    return objects_in_area(rt::Class::of<T>(), x1, y1, x2, y2);
}
template <class T> int objects_on_screen() { return objects_on_screen(rt::Class::of<T>()); }

/// A level event whose timers stand still while monsters are paused. A child with a step of its own runs this one
/// first.
struct timed_trigger : rt::Instance {
    void on_step() override;
    bool on_screen_check(double dx, double dy) const { return on_screen_check_other(*this, dx, dy); }
};
