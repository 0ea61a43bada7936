// The chemical works' yard: which of its pools is which, and its acid fall set going a second after the yard opens.
#include "content/toxic/toxic_acid.hpp"
#include "content/toxic/toxic_fall.hpp"
#include "runtime/world.hpp"

MK_PRESET(toxic_acid, toxic_yard_wading_pool) { self.draw_deep = false; }
MK_PRESET(toxic_acid, toxic_yard_deadly_pool) { self.deadly_hazard = true; }
MK_PRESET(toxic_acid, toxic_yard_destroyer_pool)
{
    self.destroyer = true;
    self.create_plane = true;
}
MK_PRESET(toxic_fall, toxic_yard_fall) { self.trigger(60); }
