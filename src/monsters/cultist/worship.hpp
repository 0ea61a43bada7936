// What cultists worship: anything with worship points, and the worship zone at a dormant totem.
#pragma once
#include "runtime/instance.hpp"

/// Anything a cultist can worship at: each worshipping cultist adds a point per step.
struct worshipped {
    double worship = 0;
    virtual ~worshipped() = default;
};

/// The zone at a dormant totem where walking cultists may stop to worship; it hands its points to its totem.
struct cultist_worship_item : rt::Instance, worshipped {
    rt::Ref<> parent_totem;
    cultist_worship_item();
    void on_step() override;
    void on_draw() override {}
};
