// A column of fire that bursts out of the floor for the fire elite's scenes: it rises frame by frame, stands
// as a tall hazard, shrinks toward the floor and dies away. It cannot be hit; only its hazard box hurts.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_elite_firewall_rise{"spr_elite_firewall_rise"};
inline const rt::Sprite spr_elite_mage_fire{"spr_elite_mage_fire"};

struct elite_firewall : rt::Instance {
    static constexpr int tall_until = 29, low_until = 54;
    bool starting = true;
    int frame = 0;
    int frame_speed_1 = 12, frame_speed_2 = 5;
    int frame_speed = 12;
    rt::Ref<> hazard;
    int cycle = 0, cycles = 2;
    rt::PartEmitter se1;

    elite_firewall() { sprite = spr_elite_firewall_rise; }
    void on_create() override;
    void on_step() override;
    void on_clean_up() override;

private:
    void rise();
    void burn();
    void sparks(int count);
};
