// An acid fall: a cracked pipe in the ceiling that, once set off, bursts, drips faster and faster and then pours
// a full green stream for a while before it thins out again. Only the full stream hurts.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_toxic_fall{"spr_toxic_fall"};
inline const rt::Sound snd_crumble_1{"snd_crumble_1"};
inline const rt::Sound snd_crumble_2{"snd_crumble_2"};

struct toxic_fall : rt::Instance {
    enum Timers { burst_timer = 0, drip = 1 };
    /// The stream's frames: it falls over 0-6, runs full over 7 and 8 (looped), and thins out to the last.
    static constexpr int first_full = 7, loop_end = 9, last_harmful = 12;
    rt::PartEmitter acid_se1;
    bool burst = false;
    bool flow = false;
    int flow_delay = 0, flow_delay_max = 48;
    int flow_cycle = 0, flow_cycles = 15;
    int burst_number = 20;
    double frame = 0;

    toxic_fall();
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_clean_up() override;

    /// Sets it off in `delay` steps.
    void trigger(int delay = 1) { timers[burst_timer] = delay < 1 ? 1 : delay; }
    bool harmful() const { return flow && frame >= first_full && frame < last_harmful + 1; }

private:
    void start_burst();
    void drip_tick();
};
