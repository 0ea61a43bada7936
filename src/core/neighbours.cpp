/*
 * Looks classes up by name at each use, so a class that is absent yields null instead of an
 * instance, and holds the one shared operations table.
 */
#include "core/neighbours.hpp"

namespace core {

rt::Class NamedClass::get() const { return rt::Class::find(name_); }

rt::Instance* NamedClass::create_at_depth(double x, double y, double depth) const
{
    rt::Class c = get();
    return c ? c.create_at_depth(x, y, depth) : nullptr;
}

rt::Instance* NamedClass::create(double x, double y, rt::Layer layer) const
{
    rt::Class c = get();
    return c ? c.create(x, y, layer) : nullptr;
}

Neighbours& neighbours()
{
    static Neighbours table;
    return table;
}

} // namespace core
