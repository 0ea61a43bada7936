// The crypt's first bend: the view opens west over a passage where a lone zombie waits.
// Once grave1_event4.
#pragma once
#include "world/arena.hpp"

struct grave1_crypt_bend : level_event {
    grave1_crypt_bend();
    void on_trigger(player& hero) override;
};
