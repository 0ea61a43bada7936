#include "content/mansion/mansion1_ambush.hpp"

#include "monsters/crawler/spider1.hpp"
#include "monsters/viper/viper.hpp"
#include "world/chests.hpp"

MK_CLASS(mansion1_event1, level_event)
MK_CLASS(mansion1_event2, level_event)

void mansion1_event1::on_step()
{
    level_event::on_step();
    // The chest holds the ambush back while it lies open; two steps after it is gone the trap is set.
    if (!bait_gone && place_meeting<bonus_chest_open>(x, y)) timers[bait_taken] = 2;
}

void mansion1_event1::on_touch(player&)
{
    // It springs as the hero steps out of the hollow, not while he stands in it.
    timers[strike] = 2;
}

void mansion1_event1::on_wave(int n)
{
    switch (Wave(n)) {
    case bait_taken: bait_gone = true; break;
    case strike: {
        int i = 0;
        for (rt::Instance* v : rt::Class::of<viper_appear1>().list()) v->timers[0] = 1 + 30 * i++ + int(rnd(15));
        auto drop = [&](double sx) {
            if (auto* s = static_cast<spider1*>(place(rt::Class::of<spider1>(), sx, y - 128)))
                s->state_counter = int(rnd(s->idle_cd));
        };
        for (int k = 0; k < 3; ++k) drop(x - 88 - 28 * k - rnd(32));
        drop(x - 176 - rnd(32));
        if (auto* next = rt::first<mansion1_event2>()) next->armed = true;
        finish();
        break;
    }
    }
}

void mansion1_event2::on_trigger(player&)
{
    summon(rt::Class::of<viper_appear1>(), x - 104, y + 49, 1);
    summon(rt::Class::of<viper_appear1>(), x - 78, y + 49, 1);
    place(rt::Class::of<spider1>(), x - 32, y - 96);
    if (auto* nest = static_cast<spider1_appear0*>(place(rt::Class::of<spider1_appear0>(), x + 200, y)))
        nest->spawn_distance = 280;
    finish();
}
