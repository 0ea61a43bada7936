// The host asleep in the gallery over the yard: seen, it chews on, shrieks itself awake and gets up as a real
// cultist host, and its waking opens the gallery's arena. While it wakes the run timer stands still and a hero
// who strays far ahead is pushed back to watch.
// Once toxic3_host_event.
#pragma once
#include "core/hold.hpp"
#include "runtime/instance.hpp"

struct toxic3_host_wakes : rt::Instance {
    enum Phase { chewing = 0, building_up = 1, screaming = 2, getting_up = 3 };
    int phase = chewing;
    bool active = false;
    int frame = 0;
    int phase_speed[4] = {4, 12, 4, 6}; // steps an image in each phase
    int chomps = 0, chomps_max = 4;
    int chomp_pause = 60; // steps the first scream image is held
    int screams = 0, screams_max = 11;
    Hold hold;

    toxic3_host_wakes();
    void on_create() override;
    void on_step() override;

private:
    void wake();
    void chew();
    void build_up();
    void scream();
    void get_up();
};
