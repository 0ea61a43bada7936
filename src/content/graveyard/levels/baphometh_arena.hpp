// The Overseer's chapel, ordinary and enhanced: the script walks the hero in and calls up the summoning circle,
// opens the enhanced fight with a volley of strikes, and once the boss is gone gives the soul (the enhanced one,
// the first time) and opens the way on.
#pragma once
#include "content/graveyard/grave_world.hpp"
#include "world/level_events.hpp"

struct graveb_event1 : scene {
    enum Wave {
        walk_in = 0,
        stop_walking = 1,
        summon = 2,
        watch_boss = 3,
        reward = 4,
        volley = 5,
        watch_soul = 6,
        open_way = 7
    };
    static constexpr int soul_item = 3, elite_overseer_achievement = 31;

    bool player_move = false;
    int lightnings = 0;
    double lightning_x = 16;
    bool soul_spawn = false;
    rt::Layer lightning_layer;

    graveb_event1() { runs_while_paused = false; } // its clock stands still with the monsters

    void on_create() override;
    void on_step() override;
    void on_wave(int n) override;

private:
    void open_exit();
    static bool soul_owned();
};
