// The sepulcher, the Burial Grounds' third level: the catacombs under the old hill cemetery. Timed levers send
// platforms over its pits and call them back, three spider nests open its sealed doors, three fire elites guard
// its hidden chests, two arenas hold its halls, and the great arena on the hilltop, among the coffins and the
// stone wyverns, opens the way on. The mission's first start point stands in its deep crypt.
#pragma once
#include "content/graveyard/levels/grave_platforms.hpp"
#include "world/arena.hpp"
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/levers.hpp"
#include "world/moving_pieces.hpp"

struct player;

// ---- The level's pieces

/// Start point 1 of the mission: the deep crypt, with the way its eighth lever would open already open.
struct grave_mid_starter1 : mid_starter {
    void on_timer(int n) override;
};

/// A zone that writes its bounds while the hero is on one side of its line and writes back what it found once he
/// has left it upward, two steps after his last touch. It writes back only bounds it has saved: a hero who only
/// ever brushed it from above leaves the view as it was.
struct grave3_saving_zone : camera_change {
    enum Timers { write_back = 0 };
    double view_l_temp = 0, view_r_temp = 0, view_top_temp = 0, view_bot_temp = 0;
    bool saved = false;

    static void setup(rt::ClassSetup& c);
    void touch(player& hero);
    void on_timer(int n) override;
    /// Whether the hero is on the side of the line that the zone writes for.
    virtual bool writes_for(const player& hero) const { return false; }
    /// Saves the bounds it will write back, then writes its own.
    virtual void save_and_write() {}
    virtual void restore() {}
};

/// The drop into the two-floor hall: below the line the view keeps to the hall, as deep as `height_limit`.
struct grave3_camera_change1 : grave3_saving_zone {
    double height_limit = 576;
    bool writes_for(const player& hero) const override;
    void save_and_write() override;
    void restore() override;
};
/// Over the hall's upper gallery the view stops short of its lower floor until the hall's fight is over.
struct grave3_camera_change6 : grave3_saving_zone {
    bool writes_for(const player& hero) const override;
    void save_and_write() override;
    void restore() override;
};
/// The shaft down to the western galleries.
struct grave3_camera_change7 : grave3_saving_zone {
    bool writes_for(const player& hero) const override;
    void save_and_write() override;
    void restore() override;
};

/// The plain levers: the wall set against each slides when it breaks.
struct grave3_lever1 : lever_active {
    void on_destroy() override;
};
struct grave3_lever2 : lever_active {
    void on_destroy() override;
};
struct grave3_lever8 : lever_active {
    void on_destroy() override;
};

/// The armed half of a timed pair: it stands with what it will send, and breaks into its spent half, which
/// brings it back after a while.
struct grave3_timed_lever : lever_active {
    rt::Ref<> wall_new, wall_old, wall1_new, wall1_old, wall2_new, wall2_old;
    void on_destroy() override;
    /// Sends what the lever moves; called before the spent half is made.
    virtual void send() {}
    /// The spent half, standing where the lever stood, with what it must hand back.
    virtual void hand_over(struct grave3_spent_lever& spent) {}
    virtual rt::Class spent_class() const;
};

/// The spent half of a timed pair: `rearm` brings back the armed lever and gives it the platforms it moved. Its
/// timer 0, which the armed half sets, rearms it.
struct grave3_spent_lever : lever_inactive {
    rt::Ref<> wall_old, wall1_old, wall2_old, wall;
    double wall_start_y = 0; // pair 4: where its wall sinks back to
    void on_timer(int n) override;
    void rearm() override;
};

/// An armed half whose slab, standing `slab_dx` from the lever and 48 px under it, rides `ride` px east at
/// `speed` and stays there until the next hit; its spent half comes back 300 steps later.
struct grave3_slab_lever : grave3_timed_lever {
    double slab_dx, ride, speed;
    grave3_slab_lever(double slab_dx, double ride, double speed) : slab_dx(slab_dx), ride(ride), speed(speed) {}
    void on_create() override;
    void send() override;
    void hand_over(grave3_spent_lever& spent) override;
};

/// The armed half `Armed` of a pair whose spent half is `Spent`.
template <class Armed, class Spent> struct grave3_lever_pair : Armed {
    using Armed::Armed;
    rt::Class spent_class() const override { return rt::Class::of<Spent>(); }
};

struct grave3_lever3_2 : grave3_spent_lever {};
struct grave3_lever3_1 : grave3_lever_pair<grave3_slab_lever, grave3_lever3_2> {
    grave3_lever3_1();
};
struct grave3_lever4_2 : grave3_spent_lever {
    void on_timer(int n) override;
};
struct grave3_lever4_1 : grave3_lever_pair<grave3_timed_lever, grave3_lever4_2> {
    rt::Ref<> wall; // the placed wall it lifts
    void send() override;
    void hand_over(grave3_spent_lever& spent) override;
};
struct grave3_lever5_2 : grave3_spent_lever {
    void on_timer(int n) override;
};
struct grave3_lever5_1 : grave3_lever_pair<grave3_timed_lever, grave3_lever5_2> {
    void on_create() override;
    void send() override;
    void hand_over(grave3_spent_lever& spent) override;
};
struct grave3_lever6_2 : grave3_spent_lever {};
struct grave3_lever6_1 : grave3_lever_pair<grave3_timed_lever, grave3_lever6_2> {
    void on_create() override;
    void send() override;
    void hand_over(grave3_spent_lever& spent) override;
};
struct grave3_lever7_2 : grave3_spent_lever {};
struct grave3_lever7_1 : grave3_lever_pair<grave3_slab_lever, grave3_lever7_2> {
    grave3_lever7_1();
};

// ---- The events
