// The great hall at the deep halls' east end, where the line runs on. The west gate shuts behind the hero and the
// view holds at it; vipers come up the tiers one by one, faster whenever none is left, and two hives follow;
// once the hall is clear of what stands of its own, a bomb-elite wyvern with four imps; then two wyrms and a
// second run of vipers, a cacodemon, and last three blood-elite rats with a short run of vipers. When the hall
// is clear the west gate opens, and a moment later the east one, the view widening east to the line beyond.
// Once street4_event4.
#pragma once
#include "world/arena.hpp"

struct street4_great_arena : level_event {
    enum Wave {
        vipers = 0,
        hives = 1,
        wyvern_and_imps = 2,
        before_wyrms = 3,
        wyrms = 4,
        cacodemon = 5,
        rats = 6,
        open_west = 7,
        open_east = 8,
    };
    /// The gates from the middle of the hall, and where the view's east side goes once it is won.
    static constexpr double gate_l = -192, gate_r = 176;
    int snakes = 12;
    int snake_delay = 180;

    street4_great_arena();
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void next_viper();
    /// Whether any monster that was not summoned has its origin inside the view.
    static bool own_monster_in_view();
    /// A marker with its kind standing on the tier under (dx, dy) from the box's middle and top.
    rt::Instance* on_tier(rt::Class marker, double dx, double dy, int delay, int facing = 0);
};
