// The drowned town's yard: its rats of each kind woken from their markers, a fire vent that keeps raising fire
// walls, the bank of the flood where stepping up calls the serpent out of the water, and the subway car's doors.
#include "combat/hero_link.hpp"
#include "content/town/elite_firewall.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/serpent/serpent.hpp"
#include "rooms/room_town_yard.hpp"
#include "runtime/world.hpp"
#include "world/door_table.hpp"
#include "world/trigger_box.hpp"

/// Raises a fire wall on its floor line every few seconds while the hero is near.
struct town_yard_fire_vent : rt::Instance {
    static constexpr int every = 150;
    int clock = 0;
    town_yard_fire_vent() { visible = false; }
    void on_step() override
    {
        rt::Instance* h = combat::hero();
        if (!h || std::abs(h->x - x) > 200) return;
        if (clock++ % every == 0) rt::create<elite_firewall>(x, y, layer());
    }
};
MK_CLASS(town_yard_fire_vent, rt::Instance)

/// On the hero's first touch, the serpent rises at the middle of the pool below it.
struct town_yard_serpent_call : rt::Instance {
    double rise_x = 0, rise_y = 0, border_left = -1, border_right = -1;
    town_yard_serpent_call()
    {
        sprite = world::spr_trigger_box;
        visible = false;
    }
    void on_step() override
    {
        rt::Instance* h = combat::hero();
        if (!h || !overlaps(*h)) return;
        if (auto* s = rt::create<serpent_up>(rise_x, rise_y, rt::layer_or_create("Serpent", 150))) {
            s->border_left = border_left;
            s->border_right = border_right;
        }
        destroy();
    }
};
MK_CLASS(town_yard_serpent_call, rt::Instance)

namespace {
namespace area = rooms::room_town_yard;

// The platform's door leads into the car; the car's far door out onto the other platform.
const world::DoorTable doors{
    world::door_pair("town_yard_car1", {.open = true, .bounds = area::car}, {.open = true, .bounds = area::yard}),
    world::door_pair("town_yard_car2", {.bounds = area::far_platform}, {.open = true, .bounds = area::car}),
};

void wake_rat(rat_appear0& m, int kind, int delay)
{
    m.rat_type = kind;
    m.timers[monster_appear::wake] = delay;
}
} // namespace

MK_PRESET(rat_appear1, town_yard_rat0) { wake_rat(self, 0, 40); }
MK_PRESET(rat_appear1, town_yard_rat1) { wake_rat(self, 1, 70); }
MK_PRESET(rat_appear2, town_yard_rat2) { wake_rat(self, 2, 100); }
MK_PRESET(town_yard_serpent_call, town_yard_serpent)
{
    // The pool runs from x 1104 to 1744; its surface is at y 272.
    self.rise_x = 1424;
    self.rise_y = 272 + 40;
    self.border_left = 1104 + 40;
    self.border_right = 1744 - 40;
}
