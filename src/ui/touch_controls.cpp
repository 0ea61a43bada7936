#include "ui/touch_controls.hpp"

#include "runtime/world.hpp"

MK_CLASS(touch_controls, rt::Instance)

touch_controls::touch_controls()
{
    persistent = true;
    visible = false; // no touch screen on a desktop
}

void touch_controls::on_create()
{
    // The first room entered again places another; the one that has lived since the start stays.
    if (rt::count<touch_controls>() > 1) destroy();
}
