/*
 * Resolves the button class at run time; a created instance without a `MenuButtonLink` base is
 * still returned, with no `parent` set.
 */
#include "text/menu_links.hpp"

namespace txt {

rt::Instance* make_menu_button(const char* class_name, rt::Instance& owner, double x, double y, double depth)
{
    rt::Class c = rt::Class::find(class_name);
    if (!c) return nullptr;
    rt::Instance* b = c.create_at_depth(x, y, depth);
    if (auto* link = dynamic_cast<MenuButtonLink*>(b)) link->parent = rt::Ref<>(&owner);
    return b;
}

} // namespace txt
