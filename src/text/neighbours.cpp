/*
 * Holds the single table of function pointers and wraps part of it, so that callers of the
 * wrappers need no null test: an empty entry gives false, 0 or an empty string, or does nothing.
 */
#include "text/neighbours.hpp"

namespace txt {

Neighbours& neighbours()
{
    // Built on the first call, so a file that fills its entries during static initialisation finds
    // a constructed table.
    static Neighbours n;
    return n;
}

namespace {
bool ask(bool (*f)()) { return f && f(); }
} // namespace

bool menu_confirm() { return ask(neighbours().menu_confirm); }
bool menu_back() { return ask(neighbours().menu_back); }
bool menu_up() { return ask(neighbours().menu_up); }
bool menu_down() { return ask(neighbours().menu_down); }
bool gamepad_control() { return ask(neighbours().gamepad_control); }

double stat(int entry) { return neighbours().stat ? neighbours().stat(entry) : 0; }

void set_stat(int entry, double value)
{
    if (neighbours().set_stat) neighbours().set_stat(entry, value);
}

void save()
{
    if (neighbours().save) neighbours().save();
}

void achievement(int id)
{
    if (neighbours().achievement) neighbours().achievement(id);
}

std::string lvl_get_name(rt::Room room) { return neighbours().lvl_get_name ? neighbours().lvl_get_name(room) : ""; }

} // namespace txt
