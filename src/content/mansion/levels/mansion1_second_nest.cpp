/*
 * Puts out the whole nest in one trigger and finishes: the vipers and the spider left of the
 * trigger's x, the nest 200 px to its right.
 */
#include "content/mansion/levels/mansion1_second_nest.hpp"

#include "monsters/crawler/spider1.hpp"
#include "monsters/viper/viper.hpp"

MK_CLASS(mansion1_second_nest, level_event)

void mansion1_second_nest::on_trigger(player&)
{
    summon<viper_appear1>(x - 104, floor(), 1);
    summon<viper_appear1>(x - 78, floor(), 1);
    place(rt::Class::of<spider1>(), x - 32, y - 96);
    if (auto* nest = static_cast<spider1_appear0*>(place(rt::Class::of<spider1_appear0>(), x + 200, y)))
        nest->spawn_distance = 280;
    finish();
}
