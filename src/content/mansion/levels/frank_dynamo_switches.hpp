// The dynamo watchers of the generator approach: each sits on a dynamo and, once it is smashed, switches off
// the lightning fields and the blocks behind them that its switches stand on.
#pragma once
#include "runtime/world.hpp"

/// Sits on a dynamo; 5 steps after the dynamo is gone it arms every switch of its `event_trigger` class.
struct frank_event_gen_main : rt::Instance {
    enum Timers { gone = 0 };
    rt::Class event_trigger;
    frank_event_gen_main();
    void on_create() override { visible = false; }
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override {}
};

/// Stands on a lightning field and the block behind it; once armed it switches both off and goes.
struct frank_event_gen0 : rt::Instance {
    enum Operations { arm_switch_op = 0 };
    bool active = false;
    frank_event_gen0();
    void on_create() override { visible = false; }
    void on_user(int n) override;
    void on_step() override;
    void on_draw() override {}
    /// Its watcher's dynamo is gone: on the next step it switches its field and block off.
    void arm_switch() { active = true; }
};
struct frank_event_gen1 : frank_event_gen0 {};
struct frank_event_gen2 : frank_event_gen0 {};
struct frank_event_gen3 : frank_event_gen0 {};
