// A monster's side of a teleport: it hands itself to an effect that carries it away, parked out of the level,
// and sets it down at `tp_x`, `tp_y`. The effects themselves are children of `monster_teleport`.
#include "combat/hazards.hpp"
#include "combat/monster.hpp"

monster_teleport* monster::teleport_through(rt::Class effect, double to_x, double to_y)
{
    tp_x = to_x;
    tp_y = to_y;
    rt::Instance* made = effect ? effect.create(x, y, layer_start) : nullptr;
    if (!made || !made->exists() || !made->is<monster_teleport>()) {
        // No effect to carry it: it stays where it is rather than waiting off the map for good.
        if (made && made->exists()) made->destroy();
        return nullptr;
    }
    auto* tp = static_cast<monster_teleport*>(made);
    tp->carried = this;
    tp->on_user(monster_teleport::attach_to_monster_op);
    x = float_x = -1000;
    y = float_y = -1000;
    return tp->exists() ? tp : nullptr;
}

monster_teleport* monster::teleport_effect() const
{
    monster_teleport* found = nullptr;
    rt::each<monster_teleport>([&](monster_teleport& tp) {
        if (!found && tp.carried.get() == this) found = &tp;
    });
    return found;
}

void monster_teleport::cancel_teleport()
{
    if (auto* m = static_cast<monster*>(carried.get()); m && m->is<monster>()) {
        m->summoned = true; // gone without a kill: no score
        m->destroy();
    }
    destroy();
}
