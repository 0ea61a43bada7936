// The Death Grips' mausoleum: the bone heap by its doorway broken and the lever under it shot, over the bridge
// into the arena, the hands fought whenever one is up until none is left, and out past the far gate; the way that
// takes everything breaks open the hillside's chest of silver.
#include "playthrough/mission.hpp"

#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "content/graveyard/bone_hands/bone_hands_room.hpp"
#include "runtime/world.hpp"
#include "world/props.hpp"

namespace mission::routes {

using namespace route;

namespace {
/// The heap of bones over the hidden lever: a bone pile that is no hand.
Goal bone_heap()
{
    return {"the bone heap", [](pilot::Pilot& p) {
                for (int tries = 0; tries < 8; ++tries) {
                    breakable_bone* heap = nullptr;
                    rt::each<breakable_bone>([&](breakable_bone& b) {
                        if (!heap && !b.is<bonehand_stationary>()) heap = &b;
                    });
                    if (!heap) return true;
                    const rt::Ref<breakable_bone> handle(heap);
                    if (!p.strike("the bone heap", *heap, [&] { return !handle.get(); })) return false;
                }
                return false;
            }};
}

/// The hand to strike: one up out of the floor, an open palm before a fist.
bonehand_stationary* risen_hand()
{
    bonehand_stationary* best = nullptr;
    for (bonehand_stationary* h : grave::bone_hands()) {
        if (!h->active || !h->visible || h->y > h->ystart - 24) continue;
        if (!best || (h->open && !best->open)) best = h;
    }
    return best;
}

/// The fight: each hand struck while it is up, until `over` (by default, until the last is broken).
Goal death_grips(std::function<bool()> over = [] { return !rt::exists<bonehand_stationary>(); })
{
    return {"Death Grips", [over](pilot::Pilot& p) {
                for (int round = 0; round < 4000; ++round) {
                    if (over()) return true;
                    bonehand_stationary* hand = risen_hand();
                    if (!hand) {
                        if (!p.wait_until(
                                "a hand rising", [&] { return over() || risen_hand(); }, 900))
                            return false;
                        continue;
                    }
                    const rt::Ref<bonehand_stationary> handle(hand);
                    p.strike("a hand", *hand,
                             [&] { return !handle.get() || !handle->active || handle->y > handle->ystart - 24; });
                }
                return over();
            }};
}
} // namespace

Goal death_grips_hurt()
{
    return {"one of the Death Grips broken", [](pilot::Pilot& p) {
                if (!until(
                         "the fight begins", [] { return rt::exists<bonehand_control>(); }, 1800)
                         .reach(p))
                    return false;
                const int hands = rt::world().count(rt::Class::of<bonehand_stationary>());
                return death_grips([hands] { return rt::world().count(rt::Class::of<bonehand_stationary>()) < hands; })
                    .reach(p);
            }};
}

Route bone_hands(bool everything)
{
    Route r;
    r.push_back(bone_heap());
    r.push_back(strike("graveh_lever1"));
    r.push_back(trigger("graveh_event1"));
    r.push_back(until(
        "the fight begins", [] { return rt::exists<bonehand_control>(); }, 1800));
    r.push_back(death_grips());
    r.push_back(until(
        "the far gate", [] { return !rt::exists<graveh_event1>(); }, 1800));
    r.push_back(stand("the hillside", rt::Box{1904, 200, 2000, 240}));
    if (everything) r.push_back(silver(15)); // the chest on the hillside
    return r;
}

} // namespace mission::routes
