#include "combat/elite_markers.hpp"

#include <array>
#include <cctype>

namespace {
const std::array<rt::Sprite, 14> marker_sprites{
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
MK_ELITE_MARKER(trigger_elite_fire, 1)
MK_ELITE_MARKER(trigger_elite_armor, 2)
MK_ELITE_MARKER(trigger_elite_lightning, 3)
MK_ELITE_MARKER(trigger_elite_spike, 4)
MK_ELITE_MARKER(trigger_elite_bomb, 5)
MK_ELITE_MARKER(trigger_elite_phantom, 6)
MK_ELITE_MARKER(trigger_elite_blood, 7)
MK_ELITE_MARKER(trigger_elite_stone, 8)
MK_ELITE_MARKER(trigger_elite_vamplord, 9)
MK_ELITE_MARKER(trigger_elite_spike2, 10)
MK_ELITE_MARKER(trigger_elite_stink, 11)
MK_ELITE_MARKER(trigger_elite_clone, 12)
MK_ELITE_MARKER(trigger_elite_elementalist, 13)

int elite_kind_of(const rt::Instance& marker)
{
    if (marker.sprite.id() < 0) return 0;
    int kind = 0;
    for (char c : marker.sprite.name())
        if (std::isdigit(static_cast<unsigned char>(c))) kind = kind * 10 + (c - '0');
    return kind;
}

rt::Class elite_marker_class(int kind)
{
    static const std::array<rt::Class, 14> classes{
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
    return kind >= 1 && kind <= 13 ? classes[static_cast<std::size_t>(kind)] : rt::Class{};
}
