// The werewolf's hit-stop marker: one step shorter than the reptile's.
#pragma once
#include "combat/melee_confirm.hpp"

struct ww_melee_confirm : melee_confirm {
    void on_create() override;
};
