// What a monster sets on an arcing shot it throws, whichever shot its kind fires: the speeds, the pull down and
// the feet line of its target. Shots that are thrown so carry these beside their own class.
#pragma once

struct thrown_shot {
    double h_move = 0;      // sideways speed, px per step
    double v_move = 0;      // up or down speed, up being negative
    double v_gravity = 0;   // added to v_move every step
    double destination = 0; // the target's feet line
    virtual ~thrown_shot() = default;
};
