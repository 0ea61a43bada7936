/*
 * Ties each elite kind to a marker class and to the sprite that class wears. The constructors pick
 * their sprite by kind, elite_kind_of reads the kind back from the sprite's name, and
 * elite_marker_class goes from a number to a class. Both tables are indexed by the kind's number,
 * so their order must follow the enum and the digits in the names.
 */
#include "combat/elite_markers.hpp"

#include "combat/elite_kinds.hpp"

#include <array>
#include <cctype>

namespace {
// Slot 0 stands for no kind and stays empty, which keeps each later sprite at the index equal to
// its digits.
const std::array<rt::Sprite, elite::kinds> marker_sprites{
    rt::Sprite{},
    rt::Sprite{"spr_trigger_elite1"},
    rt::Sprite{"spr_trigger_elite2"},
    rt::Sprite{"spr_trigger_elite3"},
    rt::Sprite{"spr_trigger_elite4"},
    rt::Sprite{"spr_trigger_elite5"},
    rt::Sprite{"spr_trigger_elite6"},
    rt::Sprite{"spr_trigger_elite7"},
    rt::Sprite{"spr_trigger_elite8"},
    rt::Sprite{"spr_trigger_elite9"},
    rt::Sprite{"spr_trigger_elite10"},
    rt::Sprite{"spr_trigger_elite11"},
    rt::Sprite{"spr_trigger_elite12"},
    rt::Sprite{"spr_trigger_elite13"},
};
} // namespace

MK_CLASS(trigger_elite, rt::Instance)
#define MK_ELITE_MARKER(name_, kind_)                                                                                  \
    name_::name_() { sprite = marker_sprites[kind_]; }                                                                 \
    MK_CLASS(name_, trigger_elite)
MK_ELITE_MARKER(trigger_elite_fire, elite::fire)
MK_ELITE_MARKER(trigger_elite_armor, elite::armour)
MK_ELITE_MARKER(trigger_elite_lightning, elite::lightning)
MK_ELITE_MARKER(trigger_elite_spike, elite::spike)
MK_ELITE_MARKER(trigger_elite_bomb, elite::bomb)
MK_ELITE_MARKER(trigger_elite_phantom, elite::phantom)
MK_ELITE_MARKER(trigger_elite_blood, elite::blood)
MK_ELITE_MARKER(trigger_elite_stone, elite::stone)
MK_ELITE_MARKER(trigger_elite_vamplord, elite::vampire_lord)
MK_ELITE_MARKER(trigger_elite_spike2, elite::spike2)
MK_ELITE_MARKER(trigger_elite_stink, elite::stink)
MK_ELITE_MARKER(trigger_elite_clone, elite::clone)
MK_ELITE_MARKER(trigger_elite_elementalist, elite::elementalist)

int elite_kind_of(const rt::Instance& marker)
{
    // An id below 0 means no sprite, so there is no name to read.
    if (marker.sprite.id() < 0) return 0;
    int kind = 0;
    // Digits gather from left to right: in spr_trigger_elite12 the 1 gives 1, then the 2 gives 1 *
    // 10 + 2 = 12. A digit elsewhere in the name would join the number.
    for (char c : marker.sprite.name())
        if (std::isdigit(static_cast<unsigned char>(c))) kind = kind * 10 + (c - '0');
    return kind;
}

rt::Class elite_marker_class(int kind)
{
    static const std::array<rt::Class, elite::kinds> classes{
        rt::Class{},
        rt::Class::of<trigger_elite_fire>(),
        rt::Class::of<trigger_elite_armor>(),
        rt::Class::of<trigger_elite_lightning>(),
        rt::Class::of<trigger_elite_spike>(),
        rt::Class::of<trigger_elite_bomb>(),
        rt::Class::of<trigger_elite_phantom>(),
        rt::Class::of<trigger_elite_blood>(),
        rt::Class::of<trigger_elite_stone>(),
        rt::Class::of<trigger_elite_vamplord>(),
        rt::Class::of<trigger_elite_spike2>(),
        rt::Class::of<trigger_elite_stink>(),
        rt::Class::of<trigger_elite_clone>(),
        rt::Class::of<trigger_elite_elementalist>(),
    };
    // 0, negative numbers and 14 or more get an empty class, so the index stays inside the table.
    return kind > elite::none && kind < elite::kinds ? classes[static_cast<std::size_t>(kind)] : rt::Class{};
}
