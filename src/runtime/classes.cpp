// The class registry: every class registers itself when its file is linked.
#include "runtime/instance.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <unordered_map>

namespace rt {
namespace {

// Both members point at the same ClassInfo objects, which the registry does not own: they must
// outlive it in place, since only their addresses are kept. A class's index is its position in
// `classes`, so that list may only grow at the end.
struct Registry {
    std::vector<const ClassInfo*> classes;
    std::unordered_map<std::string, ClassInfo*> by_name;
};

Registry& registry()
{
    // Registration runs during static initialisation, when the order between source files is not
    // fixed. A local static is built on the first call, so the registry exists whichever class
    // comes first.
    static Registry r;
    return r;
}

// Completes a class from its parent downwards. The recursion finishes the parent first, because
// depth, collisions and `indexed` are all derived from the parent's final values. The `finished`
// flag lets classes be visited in any order, each being worked out once.
void finish(ClassInfo& info)
{
    if (info.finished) return;
    info.finished = true;
    std::vector<ClassInfo::Collision> inherited;
    if (info.parent) {
        auto& parent = const_cast<ClassInfo&>(*info.parent);
        finish(parent);
        info.depth = parent.depth + 1;
        inherited = parent.collisions;
    }
    info.collisions.clear();
    if (info.setup) {
        ClassSetup s{info};
        info.setup(s);
    }
    if (info.parent) info.indexed = info.indexed || info.parent->indexed;
    // Own handlers replace inherited ones for the same partner class.
    for (const auto& c : info.collisions) {
        // With inherited partners A, B and own partners B, C the result is A, B, C, where B
        // carries the class's own handler and keeps its inherited place. The merged list already
        // holds every ancestor's handlers, so a child looks no further than its direct parent.
        auto same = std::find_if(inherited.begin(), inherited.end(),
                                 [&](const ClassInfo::Collision& x) { return x.with == c.with; });
        if (same != inherited.end())
            *same = c;
        else
            inherited.push_back(c);
    }
    info.collisions = std::move(inherited);
}

} // namespace

template <> const ClassInfo& class_info<Instance>()
{
    static ClassInfo info = [] {
        ClassInfo i;
        i.name = "all";
        return i;
    }();
    return info;
}

namespace {
[[maybe_unused]] const bool root_registered = (register_class(const_cast<ClassInfo&>(class_info<Instance>())), true);
}

void register_class(ClassInfo& info)
{
    Registry& r = registry();
    // An index of zero or more marks a class as registered, so a repeated call changes nothing.
    if (info.index >= 0) return;
    info.index = static_cast<int>(r.classes.size());
    r.classes.push_back(&info);
    // If two classes share a name, the later one answers to it here, while both stay in the list.
    r.by_name[info.name] = &info;
}

void finish_classes()
{
    for (const ClassInfo* c : registry().classes) finish(const_cast<ClassInfo&>(*c));
}

bool ClassInfo::is_a(const ClassInfo* ancestor) const
{
    if (!ancestor) return false;
    // The walk starts at the class itself, so a class counts as its own ancestor.
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == ancestor) return true;
    return false;
}

void ClassSetup::add(const ClassInfo* with, ClassInfo::Touch touch)
{
    for (auto& c : info.collisions)
        if (c.with == with) {
            c.touch = touch;
            return;
        }
    info.collisions.push_back({with, touch});
}

Class Class::find(std::string_view name)
{
    auto& by_name = registry().by_name;
    auto it = by_name.find(std::string(name));
    return it == by_name.end() ? Class() : Class(it->second);
}

const std::vector<const ClassInfo*>& Class::all() { return registry().classes; }

const std::string& Class::name() const
{
    static const std::string none = "<none>";
    return info_ ? info_->name : none;
}

Class Class::parent() const { return info_ ? Class(info_->parent) : Class(); }
bool Class::is_a(Class ancestor) const { return info_ && info_->is_a(ancestor.info_); }
Instance* Class::create(double x, double y, Layer layer, SetUp set_up) const
{
    return world().create(*this, x, y, layer, set_up);
}
Instance* Class::create_at_depth(double x, double y, double depth, SetUp set_up) const
{
    return world().create_at_depth(*this, x, y, depth, set_up);
}
int Class::count() const { return world().count(*this); }
Instance* Class::first() const { return world().first(*this); }
Instance* Class::nth(int n) const { return world().nth(*this, n); }
std::vector<Instance*> Class::list() const
{
    // The pointers are gathered before the caller sees any of them, so instances created later do
    // not appear in the list.
    std::vector<Instance*> out;
    world().each(*this, [&](Instance& i) { out.push_back(&i); });
    return out;
}

std::vector<GlobalSlot>& global_slots()
{
    static std::vector<GlobalSlot> slots;
    return slots;
}

} // namespace rt
