#include "route.hpp"

#include "combat/breakable.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "runtime/world.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"

#include <fmt/format.h>

#include <cmath>

namespace route {
namespace {

bool missing(pilot::Pilot& p, const std::string& goal, const std::string& what)
{
    p.shot("missing_" + goal);
    p.note_failure(fmt::format("in {}: goal '{}': no {} in the room", p.room(), goal, what));
    return false;
}

template <class T, class Pick> T* find(Pick pick)
{
    T* found = nullptr;
    rt::each<T>([&](T& t) {
        if (!found && pick(t)) found = &t;
    });
    return found;
}

} // namespace

Goal door(const std::string& class_name)
{
    return {class_name, [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                rt::Instance* passage = c ? c.first() : nullptr;
                if (!passage) return missing(p, class_name, "door called " + class_name);
                return p.enter(class_name, *passage);
            }};
}

Goal silver(int spot)
{
    const std::string name = fmt::format("silver spot {}", spot);
    return {name, [name, spot](pilot::Pilot& p) {
                auto* coin = find<bonus_silver_4>([&](bonus_silver_4& s) { return s.spot_number == spot; });
                if (!coin) return missing(p, name, name);
                const rt::Ref<bonus_silver_4> handle(coin);
                return p.touch(name, coin->box()) &&
                       p.wait_until(
                           name, [&] { return !handle.get() || handle.get()->taken; }, 240);
            }};
}

Goal chest(int spot)
{
    const std::string name = fmt::format("chest {}", spot);
    return {
        name, [name, spot](pilot::Pilot& p) {
            auto* closed =
                find<bonus_chest_item_closed>([&](bonus_chest_item_closed& c) { return c.spot_number == spot; });
            if (closed) {
                const rt::Ref<bonus_chest_item_closed> handle(closed);
                if (!p.strike(name, *closed, [&] { return !handle.get(); })) return false;
                p.step(30);
            }
            auto* open = find<bonus_chest_item_open>([&](bonus_chest_item_open& c) { return c.spot_number == spot; });
            if (!open) return closed ? true : missing(p, name, name);
            const rt::Ref<bonus_chest_item_open> handle(open);
            return p.touch(name, open->box()) && p.wait_until(
                                                     name, [&] { return !handle.get() || handle.get()->taken; }, 240);
        }};
}

Goal strike(const std::string& class_name)
{
    return {class_name, [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                while (c && c.first()) {
                    rt::Instance* target = c.first();
                    const rt::Ref<> handle(target);
                    if (!p.strike(class_name, *target, [&] { return !handle.get(); })) return false;
                }
                return c ? true : missing(p, class_name, class_name);
            }};
}

Goal take(const std::string& class_name)
{
    return {class_name, [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                rt::Instance* thing = c ? c.first() : nullptr;
                if (!thing) return missing(p, class_name, class_name);
                const rt::Ref<> handle(thing);
                return p.touch(class_name, thing->box()) && p.wait_until(
                                                                class_name, [&] { return !handle.get(); }, 240);
            }};
}

Goal trigger(const std::string& class_name)
{
    return {class_name, [class_name](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                rt::Instance* t = c ? c.first() : nullptr;
                if (!t) return c ? true : missing(p, class_name, class_name);
                const rt::Ref<> handle(t);
                const rt::Box area = t->box();
                return p.touch(class_name, area);
            }};
}

Goal stand(const std::string& name, const rt::Box& area)
{
    return {name, [name, area](pilot::Pilot& p) { return p.stand(name, area); }};
}

Goal until(const std::string& name, std::function<bool()> done, int limit)
{
    return {name, [name, done = std::move(done), limit](pilot::Pilot& p) { return p.wait_until(name, done, limit); }};
}

Goal boss(const std::string& name, const std::string& class_name, std::function<bool()> done,
          std::vector<std::string> leap_over, int limit)
{
    return {name, [name, class_name, done = std::move(done), leap_over = std::move(leap_over), limit](pilot::Pilot& p) {
                const rt::Class c = rt::Class::find(class_name);
                if (!c) return missing(p, name, "class " + class_name);
                for (const std::string& l : leap_over) {
                    const rt::Class waves = rt::Class::find(l);
                    if (!waves) return missing(p, name, "class " + l);
                    p.options().leap_over.push_back(waves);
                }
                p.options().foe = c;
                const bool won = p.wait_until(name, done, limit);
                p.options().foe = {};
                p.options().leap_over.clear();
                return won;
            }};
}

Goal clear(const std::string& name, int limit)
{
    return {name, [name, limit](pilot::Pilot& p) {
                return p.wait_until(
                    name,
                    [] {
                        const player* hero = the_hero();
                        bool any = false;
                        rt::each<monster>([&](monster& m) {
                            any = any || (hero && m.hp > 0 && m.visible && (!m.in_background || m.small) &&
                                          std::abs(m.x - hero->x) < 384 && std::abs(m.y - hero->y) < 216);
                        });
                        return !any;
                    },
                    limit);
            }};
}

bool play(pilot::Pilot& p, const Route& route)
{
    for (const Goal& g : route)
        if (!g.reach(p)) return false;
    return true;
}

} // namespace route
