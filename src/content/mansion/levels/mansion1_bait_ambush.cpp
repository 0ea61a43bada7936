#include "content/mansion/levels/mansion1_bait_ambush.hpp"

#include "content/mansion/levels/mansion1_second_nest.hpp"
#include "monsters/crawler/spider1.hpp"
#include "monsters/viper/viper.hpp"
#include "world/chests.hpp"

MK_CLASS(mansion1_bait_ambush, level_event)

void mansion1_bait_ambush::on_step()
{
    level_event::on_step();
    // The chest holds the ambush back while it lies open; two steps after it is gone the trap is set.
    if (!bait_gone && place_meeting<bonus_chest_open>(x, y)) timers[bait_taken] = 2;
}

void mansion1_bait_ambush::on_touch(player&)
{
    // It springs as the hero steps out of the hollow, not while he stands in it.
    timers[strike] = 2;
}

void mansion1_bait_ambush::on_wave(int n)
{
    switch (Wave(n)) {
    case bait_taken: bait_gone = true; break;
    case strike: {
        int i = 0;
        for (rt::Instance* v : rt::Class::of<viper_appear1>().list()) v->timers[0] = 1 + 30 * i++ + int(rnd(15));
        auto drop = [&](double sx) {
            if (auto* s = static_cast<spider1*>(place(rt::Class::of<spider1>(), sx, y - 128)))
                s->idle_already(int(rnd(s->idle_cd)));
        };
        for (int k = 0; k < 3; ++k) drop(x - 88 - 28 * k - rnd(32));
        drop(x - 176 - rnd(32));
        if (auto* next = rt::first<mansion1_second_nest>()) next->armed = true;
        finish();
        break;
    }
    }
}
