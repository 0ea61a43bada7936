// The laboratory doors of the scientist's arena: the control reads door codes, one digit every 120 steps, and
// asks the doors they name to open; a door lights up, opens, lets out three lab cultists and shuts again, or
// stays open for good when its opening was final.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <vector>

inline const rt::Sprite spr_scientist_lab_door{"spr_scientist_lab_door"};
inline const rt::Sprite spr_scientist_lab_light{"spr_scientist_lab_light"};

struct scientist_lab_light : rt::Instance {
    enum Timers { blink = 0 };
    bool on = false;
    int frame_speed = 5;

    scientist_lab_light();
    void on_create() override;
    void on_timer(int n) override;
};

struct scientist_lab_door : rt::Instance {
    enum Timers { opening = 0, release = 1, shutting = 2, open_request = 4 };
    static constexpr int cultists = 3;
    int cultists_left = cultists;
    int release_delay = 30, release_gap = 60, shut_delay = 120;
    int frame_delay = 8;
    bool closed = true;
    bool door_final = false;
    rt::Ref<scientist_lab_light> light;

    scientist_lab_door();
    void on_create() override;
    void on_timer(int n) override;

private:
    void release_cultist();
};

struct scientist_door_control : rt::Instance {
    static constexpr int digit_delay = 120;
    std::vector<rt::Ref<scientist_lab_door>> door_list; // left to right
    long long door_code = 0;
    bool door_final = false;

    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    int doors() const { return static_cast<int>(door_list.size()); }
};
