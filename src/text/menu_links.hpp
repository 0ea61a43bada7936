// How menu buttons and their owners know each other. A button only draws: it shows its highlight while its
// owner's `button_name` is the button. Windows and screens are owners; the labelled buttons carry the link
// back to their owner in `parent`.
#pragma once
#include "runtime/instance.hpp"
#include "runtime/world.hpp"

namespace txt {

struct MenuOwner {
    rt::Ref<> button_name; // the selected button; none selects nothing
    virtual ~MenuOwner() = default;
};

struct MenuButtonLink {
    rt::Ref<> parent; // the screen or window that owns the button
    virtual ~MenuButtonLink() = default;
};

/// Makes a button of a class by name, in front of its owner, and links it. Null when the class is not built in.
rt::Instance* make_menu_button(const char* class_name, rt::Instance& owner, double x, double y, double depth);

} // namespace txt
