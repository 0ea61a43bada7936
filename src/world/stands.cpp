/*
 * Registers the stand classes and gives two of them presets, each priced at 100.
 */
#include "world/stands.hpp"

#include "runtime/world.hpp"

MK_CLASS(bonus_buy, rt::Instance)
MK_CLASS(buy_hp, bonus_buy)
MK_CLASS(quicksave_extra, bonus_buy)

MK_PRESET(buy_hp, buy_hp_1) { self.my_price = 100; }
MK_PRESET(quicksave_extra, quicksave_extra_1)
{
    self.my_price = 100;
    self.auto_activate = true;
}
