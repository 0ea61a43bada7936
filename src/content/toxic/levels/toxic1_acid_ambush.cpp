/*
 * Contact with acid keeps setting a countdown back to its full length; once contact ends it runs
 * out, and the sleepers are created along the box's bottom edge.
 */
#include "content/toxic/levels/toxic1_acid_ambush.hpp"

#include "combat/spawning.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "runtime/world.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(toxic1_acid_ambush, timed_trigger)

// The room stretches the 16-px box over the place it watches.
toxic1_acid_ambush::toxic1_acid_ambush() { sprite = world::spr_trigger_box; }

void toxic1_acid_ambush::setup(rt::ClassSetup& c) { c.collides<&toxic1_acid_ambush::touch_acid>(); }

void toxic1_acid_ambush::on_timer(int n)
{
    if (n != acid_gone) return;
    struct Sleeper {
        rt::Class kind;
        double dx;
    };
    const rt::Class s = rt::Class::of<slime_s_appear>(), m = rt::Class::of<slime_m_appear>();
    const rt::Layer monsters = rt::layer_or_create("Monsters", 100);
    const double bed = box().bottom;
    // Offsets count from the box's x, so a box at 1000 puts the first slime at 1040; standing_on
    // gives each kind its own y on the bed.
    for (const Sleeper& z :
         {Sleeper{s, 40}, Sleeper{m, 80}, Sleeper{m, 100}, Sleeper{m, 320}, Sleeper{s, 348}, Sleeper{s, 364}})
        z.kind.create(x + z.dx, standing_on(z.kind, bed), monsters);
    destroy();
}
