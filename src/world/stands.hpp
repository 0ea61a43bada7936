// Stands that rooms still place with their prices. They have no part in the game: each goes during its own
// creation, because every coin of silver in the levels is already spoken for by the shops.
#pragma once
#include "runtime/instance.hpp"

struct bonus_buy : rt::Instance {
    double my_price = 0;
    void on_create() override { destroy(); }
};

struct buy_hp : bonus_buy {};
/// The paid quick-save point. Rooms still preset whether it would save the hero on touch; it is gone before the
/// preset could matter.
struct quicksave_extra : bonus_buy {
    bool auto_activate = false;
};
