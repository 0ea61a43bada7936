// The two fights on the move: each waits in its car until the car rides, then brings waves of maggots bursting
// out of the floor, hives, and more; the car rides on until the fight is won.
#pragma once
#include "world/arena.hpp"

#include <array>
#include <vector>

struct ram;
struct subway_train;

/// What the two fights share: the start as the car rides, the maggot waves and the hives, the car's stop.
struct street3_car_fight : level_event {
    static constexpr int maggots_first = 0; // each fight's first wave, its maggots
    int maggot_waves = 5;
    int maggots = 0;
    int maggots_max = 10;
    double maggot_x_range = 88;
    double maggot_x_min = 0, maggot_x_max = 0; // the running wave's range
    double maggot_y = 0;
    int hives = 4;
    std::vector<double> hive_x;

    /// The opening starts the fight's track and its first wave as the car rides; the ending brings the
    /// platforms' track back, and the car stops `car_stops` steps later.
    explicit street3_car_fight(rt::Music fight_track);
    void on_create() override;
    void on_step() override;
    bool ready() const override { return false; } // it starts with the ride, not with a touch
    /// The car riding under the box, if there is one.
    subway_train* riding_car() const;
    /// Where the hero stands, or the box while there is none.
    double hero_x() const;
    /// The fight is won: the music goes back to the platforms' and the car stops at the next one `delay` steps
    /// later, on the child's wave `car_stops`.
    void won(int car_stops, int delay);
    /// One step of a maggot wave; true once the wave is over. False with nothing done while a new wave would start
    /// with six or more maggots on screen.
    bool maggot_step(bool& held);
    /// The next hive; how many are left.
    int next_hive();
    /// The car at the box stops at the next platform, and the fight goes.
    void stop_car();
    /// A change of track as the car rides: the one playing fades out a second long from 60 steps on, and `track`
    /// comes in `delay` steps after the change.
    static MusicChange on_the_ride(rt::Music track, int delay);
};

/// The first: five waves of ten maggots, four hives, six cultists.
/// Once street3_event4.
struct street3_car_fight1 : street3_car_fight {
    enum Wave { maggot_wave = 0, hive = 1, cultist = 2, all_dead = 3, car_stops = 4 };
    int cultists = 6;
    std::array<rt::Class, 6> cultist_spawn{};

    street3_car_fight1();
    void on_create() override;
    void on_wave(int n) override;
};

/// The second: one wave of twelve maggots, six hives, two wyrms, then fire walls and a fire-elite ram.
/// Once street3_event5.
struct street3_car_fight2 : street3_car_fight {
    enum Wave {
        maggot_wave = 0,
        hive = 1,
        wyrm = 2,
        all_dead = 3,
        fire_wall = 4,
        elite_ram = 5,
        find_ram = 6,
        car_stops = 7
    };
    int wyrms = 2;
    int elite_fire_delay = 180;
    int elite_fire_before = 6;
    rt::Ref<ram> elite_monster;
    bool elite_fire_homing = false;
    rt::Layer effects_layer;

    street3_car_fight2();
    void on_create() override;
    void on_wave(int n) override;

private:
    void fire_wall_at(double at_x) const;
    /// The ram the fight waits for: the one at the box, else any ram of the room (it may have charged away).
    ram* the_ram() const;
};
