// The sequencer: what the scientist does when one of his actions ends. Each phase is a list of entries; an entry
// starts one action through the action operations, which move `current_action` on by one, and some entries then
// jump elsewhere in the list. The sit-down is the only way from one phase to the next.
#include "combat/hero_link.hpp"
#include "content/mansion/levels/lab_doors.hpp"
#include "content/mansion/scientist/scientist.hpp"
#include "content/mansion/scientist/scientist_shots.hpp"
#include "content/mansion/scientist/scientist_sit.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

namespace mansion {

scientist* the_scientist() { return rt::first<scientist>(); }

// Both fields are written together, so a call that leaves out final_doors also clears an earlier
// true.
void write_door_code(long long code, bool final_doors)
{
    if (auto* c = rt::first<scientist_door_control>()) {
        c->door_code = code;
        c->door_final = final_doors;
    }
}

} // namespace mansion

namespace {
bool homing_exists() { return rt::exists<scientist_cluster_homing>(); }

// The entries the lists jump to. An entry past a list's last numbered one sits him down.
namespace phase2 {
// These must match the case numbers in next_in_phase2(). The sit entry has no case of its own and
// falls to the default.
constexpr int side_wait = 10, two_clusters = 12, sit = 15;
}
namespace phase3 {
// Tied in the same way to the cases of next_in_phase3(), with 17 falling to its default.
constexpr int cluster = 10, watch = 11, homing_check = 12, side_wait = 13, two_clusters = 14, rush_stomp = 15, sit = 17;
}
} // namespace

// ---- The action operations

void scientist::func_scientist_stomp()
{
    state = stomp;
    // The flight may have left him mirrored, and this pose is shown unmirrored.
    xscale = 1;
    current_action += 1;
}

void scientist::func_scientist_cluster(int type)
{
    state = cast;
    cluster_type = type;
    xscale = 1;
    current_action += 1;
}

void scientist::func_scientist_go_mid()
{
    state = fly;
    x_dest = x_mid, y_dest = y_fly;
    current_action += 1;
}

void scientist::func_scientist_go_side()
{
    // The half of the arena away from the hero, a little higher than usual.
    rt::Instance* h = combat::hero();
    state = fly;
    // With the view at 0 and the hero at 250 he goes to x_left, which is 64. With no hero he goes
    // right.
    x_dest = h && h->x > rt::view().x + 192 ? x_left : x_right;
    y_dest = y_fly - 24;
    current_action += 1;
}

void scientist::func_scientist_go_throne()
{
    state = fly;
    // Without a throne the goal stays that of his last flight.
    if (scientist_sit* t = throne()) x_dest = t->x, y_dest = t->y;
    current_action += 1;
}

void scientist::func_scientist_idle(int steps)
{
    state = hover;
    idle_time = steps;
    current_action += 1;
}

void scientist::func_scientist_sit()
{
    state = sit_down;
    xscale = 1;
    // The step has no lasting effect here, as sit_down_step() sets the list back to entry 1 of the
    // next phase.
    current_action += 1;
}

void scientist::func_scientist_move_to_player()
{
    rt::Instance* h = combat::hero();
    state = fly;
    x_dest = h ? h->x : x, y_dest = y_fly;
    current_action += 1;
}

// ---- The lists

void scientist::scientist_next_action()
{
    switch (phase) {
    case 1: next_in_phase1(); break;
    case 2: next_in_phase2(); break;
    case 3: next_in_phase3(); break;
    default: break; // phase 4: parked on the throne for good
    }
    state_counter = 0;
}

// Runs straight through once, whatever his health: stomp, fly to the middle, cast, hover for 60,
// fly to the throne, sit.
void scientist::next_in_phase1()
{
    switch (current_action) {
    case 1: func_scientist_stomp(); break;
    case 2: func_scientist_go_mid(); break;
    case 3: func_scientist_cluster(green_and_red); break;
    case 4: func_scientist_idle(60); break;
    case 5: func_scientist_go_throne(); break;
    default: func_scientist_sit(); break;
    }
}

// Entries 1 to 8 run in order, then the list loops until his health is below 70 of 100. While
// homing clusters live he repeats 10 and 11 at the side; after that 12 and 13 alternate a cast
// with a hover of 90. Health is looked at only in entries 9, 11 and 13, so an action under way is
// finished first.
void scientist::next_in_phase2()
{
    const bool hurt = hp < 0.7 * hp_max;
    // Entries 9 and 11: off to the throne once hurt; else wait at the side while a homing cluster lives.
    auto decide = [&] {
        if (hurt) {
            func_scientist_go_throne();
            // Set after the operation, which has already moved the list on by one. The other way
            // round he would land one entry too far.
            current_action = phase2::sit;
        } else if (!homing_exists()) {
            func_scientist_go_mid();
            current_action = phase2::two_clusters;
        } else {
            func_scientist_go_side();
            current_action = phase2::side_wait;
        }
    };
    switch (current_action) {
    case 1:
        func_scientist_move_to_player();
        // The stomp at the end of phase 1 switched the copies off. The next stomp does so again,
        // so only this first approach leaves a trail.
        afterimage = true;
        break;
    case 2:
    case 4: func_scientist_stomp(); break;
    case 3: func_scientist_move_to_player(); break;
    case 5: func_scientist_go_mid(); break;
    case 6: func_scientist_cluster(green_and_red); break;
    case 7: func_scientist_go_side(); break;
    case 8:
        func_scientist_idle(390);
        mansion::write_door_code(91004);
        break;
    case 9:
        // The door code depends on whether a homing cluster lives at this moment; the wait in
        // entries 10 and 11 doesn't write it again.
        mansion::write_door_code(homing_exists() ? 992003 : 2003);
        decide();
        break;
    case 10: func_scientist_idle(390); break;
    case 11: decide(); break;
    case 12: func_scientist_cluster(two_clusters); break;
    case 13:
        if (hurt) {
            func_scientist_go_throne();
            current_action = phase2::sit;
        } else {
            func_scientist_idle(90);
            current_action = phase2::two_clusters;
        }
        break;
    default: func_scientist_sit(); break;
    }
}

// Three approaches with a stomp each open the phase, then casts and waits repeat until his health
// is at 1, the lowest that hits can bring it. That is tested in entries 7, 9, 11 and 12, each of
// which then sends him to the throne to sit down for the last time.
void scientist::next_in_phase3()
{
    const bool spent = hp <= 1;
    auto to_throne = [&] {
        func_scientist_go_throne();
        current_action = phase3::sit;
    };
    switch (current_action) {
    case 1:
        func_scientist_move_to_player();
        afterimage = true;
        break;
    case 3:
    case 5: func_scientist_move_to_player(); break;
    case 2:
    case 4:
    case 6:
    case 15: func_scientist_stomp(); break;
    case 7:
        if (spent)
            to_throne();
        else
            func_scientist_go_mid();
        break;
    case 8:
    case 10: func_scientist_cluster(green_and_red); break;
    case 9:
        if (spent)
            to_throne();
        else
            func_scientist_idle(180);
        break;
    // The wait is 400 steps while a green cluster or at least two green orbs exist, otherwise 160.
    case 11:
        if (spent)
            to_throne();
        else
            func_scientist_idle(rt::exists<scientist_cluster_green>() || rt::count<scientist_orb_green>() > 1 ? 400
                                                                                                              : 160);
        break;
    case 12: {
        if (spent) {
            to_throne();
            break;
        }
        // Two or more homing clusters keep him at the side, checking again after 300 steps. With
        // exactly one he casts again from the middle. With none he rushes the hero: entry 15
        // stomps, 16 returns to the middle, and 10 casts.
        const int homing = rt::count<scientist_cluster_homing>();
        if (homing > 1) {
            func_scientist_go_side();
            current_action = phase3::side_wait;
        } else if (homing == 1) {
            func_scientist_go_mid();
            current_action = phase3::two_clusters;
        } else {
            func_scientist_move_to_player();
            // Needed again because each stomp turns the copies off.
            afterimage = true;
            current_action = phase3::rush_stomp;
        }
        break;
    }
    case 13:
        func_scientist_idle(300);
        // Replaces the step to entry 14, so the homing clusters are counted again after the wait.
        current_action = phase3::homing_check;
        break;
    case 14:
        func_scientist_cluster(rt::choose({two_clusters, two_greens}));
        // Goes back to the wait in entry 11, whose length then depends on what this cast has left
        // in the arena.
        current_action = phase3::watch;
        break;
    case 16:
        func_scientist_go_mid();
        current_action = phase3::cluster;
        break;
    default: func_scientist_sit(); break;
    }
}
