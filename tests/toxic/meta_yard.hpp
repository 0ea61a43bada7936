// The growth's rooms as the tests play them: the plain test hero, his hits counted and his health refilled,
// the fight's parts at hand.
#pragma once
#include "combat/artifacts.hpp"
#include "content/toxic/levels/meta_intro.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "effects/particles/builders.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"

namespace toxic {

class MetaYard : public fixture::BossYard {
public:
    MetaYard() : BossYard(2, MK_TOXIC_SHOTS) {}
    meta_control* control() const { return rt::first<meta_control>(); }
    meta_head* head() const { return rt::first<meta_head>(); }
    meta_face* face() const { return rt::first<meta_face>(); }
};

} // namespace toxic
