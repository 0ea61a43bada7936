// The pit under the broken grating by the settling tanks: a waste pipe over it drops cubes and drums onto four
// points in the order of a digit code while seven waves come in; when the last is cleared the wall to the tunnel
// slides up and the view widens west.
// Once toxic3_event4.
#pragma once
#include "world/arena.hpp"

struct toxic3_pipe_arena : level_event {
    enum Wave { drop = 0, hosts = 1, wyverns = 2, cacodemon = 3, vipers = 4, ram = 5, controller = 6, the_end = 7 };
    enum Item { cubes = 0, barrels = 1 };
    double pipe_point_x[4] = {};
    double pipe_point_y = 0;
    int pipe_point_wave = 0; // the code still to drop; its last digit is the next point (1 to 4)
    int pipe_point_current = 0;
    int pipe_point_delay = 40;
    rt::Class pipe_item[2]; // what the pipe drops: cubes, then drums
    int pipe_item_current = cubes;
    rt::Layer pipe_layer[2];
    int stage = 1; // the wave the controller runs next
    int caco_side = 1;

    toxic3_pipe_arena();
    void on_create() override;
    void on_wave(int n) override;

private:
    void drop_next();
    /// Sets a wave's code, item and spacing and arms its first drop.
    void pour(int code, Item item, int first_after, int spacing = 0);
    bool controller_step();
};
