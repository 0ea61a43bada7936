// The boxes through which the hero's attacks hurt by touch. The hero code makes, scales and places them and
// may change any field after creation; each removes itself when its timer 0 runs out.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_charged_hitbox{"spr_charged_hitbox"};

/// Hits a target once per contact; the target's melee cool-down keeps a lingering box from hitting again.
struct melee_hitbox : rt::Instance {
    double damage = 1;
    int status = 0;
    rt::Class beast; // the beast hero whose swing made it
    melee_hitbox() { sprite = spr_charged_hitbox; }
    void on_create() override { timers[0] = 4; }
    void on_timer(int n) override
    {
        if (n == 0) destroy();
    }
    void on_draw() override {}
};

/// Hits a target once per hit flash.
struct charged_hitbox : rt::Instance {
    double damage = 2;
    int status = 0;
    charged_hitbox() { sprite = spr_charged_hitbox; }
    void on_create() override { timers[0] = 2; }
    void on_timer(int n) override
    {
        if (n == 0) destroy();
    }
    void on_draw() override {}
};

/// The burst of force left where a gunner or mage is hit: it hurts what stands around for one step.
struct shatter_hitbox : charged_hitbox {
    void on_create() override;
};

/// Hurts after a run of contact steps: flames and beams. Its children set damage, status and threshold.
struct channeling_attack : rt::Instance {
    double damage = 0;
    int status = 0;
    double threshold = 0;
};
