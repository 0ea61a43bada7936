// The logo screen of the first room: the publisher's mark, then the developer's, each played once and held;
// then the main menu's music starts and the game goes on to the main menu. It cannot be skipped.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

inline const rt::Sprite spr_logo_publisher{"spr_logo_publisher"};
inline const rt::Sprite spr_logo_tarnwick{"spr_logo_tarnwick"};

struct menu_logo : rt::Instance {
    enum Timers { start_animation = 0, developer = 1, to_menu = 2 };
    enum Phase { publisher_phase, developer_phase };
    static constexpr int wait = 30, hold = 90;
    Phase phase = publisher_phase;

    menu_logo() { sprite = spr_logo_publisher; }
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};
