// Elite markers: placed under a monster or its spawn marker, they make it elite of the kind whose number is
// the only digits in the marker's sprite name.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

struct trigger_elite : rt::Instance {
    void on_draw() override {} // a level designer's mark, never seen in play
};

struct trigger_elite_fire : trigger_elite {
    trigger_elite_fire();
};
struct trigger_elite_armor : trigger_elite {
    trigger_elite_armor();
};
struct trigger_elite_lightning : trigger_elite {
    trigger_elite_lightning();
};
struct trigger_elite_spike : trigger_elite {
    trigger_elite_spike();
};
struct trigger_elite_bomb : trigger_elite {
    trigger_elite_bomb();
};
struct trigger_elite_phantom : trigger_elite {
    trigger_elite_phantom();
};
struct trigger_elite_blood : trigger_elite {
    trigger_elite_blood();
};
struct trigger_elite_stone : trigger_elite {
    trigger_elite_stone();
};
struct trigger_elite_vamplord : trigger_elite {
    trigger_elite_vamplord();
};
struct trigger_elite_spike2 : trigger_elite {
    trigger_elite_spike2();
};
struct trigger_elite_stink : trigger_elite {
    trigger_elite_stink();
};
struct trigger_elite_clone : trigger_elite {
    trigger_elite_clone();
};
struct trigger_elite_elementalist : trigger_elite {
    trigger_elite_elementalist();
};

/// The kind a marker makes: the digits of its sprite's name read as a number, 0 when it has none.
int elite_kind_of(const rt::Instance& marker);
/// The marker class of a kind, 1 to 13.
rt::Class elite_marker_class(int kind);
