// The thirteen elite kinds, by name: what a marker makes of the monster above it. Their numbers are the digits
// in the markers' sprite names and the rows of the elite palette, so they keep them.
#pragma once
#include "runtime/particles/particles.hpp"

namespace combat {
struct combat_types;
}
struct monster;

namespace elite {

enum kind : int {
    none = 0,
    fire = 1,
    armour = 2,
    lightning = 3,
    spike = 4,
    bomb = 5,
    phantom = 6,
    blood = 7,
    stone = 8,
    vampire_lord = 9,
    spike2 = 10,
    stink = 11,
    clone = 12,
    elementalist = 13,
};
inline constexpr int kinds = 14; // with none

/// What one kind is: its aura, the hit points it adds (`added` less `weakened` for each elite weakener), and
/// its own creation and step. Each kind's file registers one: `const elite::rule fire_rule{...};`.
struct rule {
    kind of = none;
    rt::PartType combat::combat_types::*aura = nullptr;
    double aura_amount = 0; // per step; -k for one with a chance of 1 in k
    double added = 0, weakened = 0;
    void (*create)(monster&) = nullptr;
    void (*step)(monster&) = nullptr;

    rule(kind k, rt::PartType combat::combat_types::*aura_type, double amount, double hp_added, double hp_weakened,
         void (*on_create)(monster&), void (*on_step)(monster&));
};

/// The rule of a kind, or null for none and for numbers outside the thirteen.
const rule* rule_of(int k);

} // namespace elite
