// The pilot plays the real game by its keys. Told a goal (a place to stand on, a pickup to touch, a thing to
// break, a door or a lift to use, an end to wait for), it plans its way there, walks and leaps it key by key,
// plans again wherever it lands, and fights whatever comes into reach on the way. It never moves the hero or
// hurts a monster by code; the one thing it may do is fill the hero's health back up.
// When it makes no headway toward a goal for too long it stops, with the room, the goal, the hero's place and a
// screenshot of the moment.
#pragma once
#include "navigator.hpp"
#include "terrain_map.hpp"

#include "drive/harness.hpp"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct player;
struct monster;
struct breakable;

namespace pilot {

struct Options {
    bool refill_health = true;
    bool fight = true;   // strike what comes into reach; without it the pilot lets monsters be
    int patience = 1200; // steps without getting nearer the goal before the pilot gives up
    // A gunner walks up to a foe on his floor lower than his shot's line (a small slime) for the butt, rather
    // than fire over it from where he stands.
    bool close_in_low = false;
    // A gunner aims low at a small foe pressed against his boots, under both his shot's line and his butt's band,
    // once it has stood a while unharmed (a rat that climbed onto his ledge).
    bool aim_low_underfoot = false;
    // With it, two foes at his boots that take turns as his target (a rat either side of him on a sill) count
    // their unharmed steps together: neither's own count would ever tell him to aim low.
    bool underfoot_in_turns = false;
    // A gunner whose rifle runs dry fills the whole magazine before he fires again, where a round at a time
    // would be undone between shots (a lich healing what he shoots).
    bool full_magazine = false;
    std::filesystem::path shots;                        // where screenshots go
    std::string tag = "pilot";                          // the first word of their names
    bool trace = std::getenv("PILOT_TRACE") != nullptr; // each plan and each stop on the way, to stderr
    // Each step's keys, room, hero's place and the generator's next draw, one line a step into the file PILOT_KEYS
    // names: two builds that play alike write the same file.
    const char* key_log = std::getenv("PILOT_KEYS");
    // A boss: fought even though he is drawn behind the room's things, never given up on because he shrugs
    // off blows, and struck up high wherever he floats.
    rt::Class foe;
    // What the route names to strike though it is no monster (a boss's head that alone takes harm, hung among
    // parts that take none): fought as the boss is, whenever this says it is open to harm.
    std::function<bool(const breakable&)> mark;
    // What runs along the floor at him and is cleared by a leap straight up (a boss's shock wave).
    std::vector<rt::Class> leap_over;
    // Where the pilot goes after what is not in reach, when it is set: nothing that stands outside it is hunted
    // (a chase from a loft down past a broken floor would leave the loft behind for good).
    std::optional<rt::Box> hunt_within;
    // Looks at the game after every step the pilot takes (a log of what the run goes through).
    std::function<void()> watch;
};

class Pilot {
public:
    explicit Pilot(drive::Harness& h, Options options = {});

    /// Stands (at rest) with his box meeting `area`.
    bool stand(const std::string& name, const rt::Box& area);
    /// Touches `area`, in flight if need be (a pickup).
    bool touch(const std::string& name, const rt::Box& area);
    /// Stands beside `target` facing it and attacks until `done` (the chest is open, the lever thrown).
    bool strike(const std::string& name, rt::Instance& target, const std::function<bool()>& done);
    /// Walks into a door or lift and holds Up until it takes him away.
    bool enter(const std::string& name, rt::Instance& passage);
    /// The steps of the cheapest way from where he stands to `area` (touched in flight if `in_flight`); below 0
    /// when there is none.
    int cost_to(const rt::Box& area, bool in_flight);
    /// Waits, fighting all the while and hunting down what hides, until `done`.
    bool wait_until(const std::string& name, const std::function<bool()>& done, int limit);

    /// One step of the game with the keys the pilot holds.
    void step(int n = 1);
    /// A screenshot into the shots folder: its path.
    std::filesystem::path shot(const std::string& name);
    void let_go();
    void hold_keys(Keys k) { keys(k); }
    /// A key down for one step, then `after` steps more.
    void tap(const char* key, int after = 1);
    /// The attack with Up held, from where he stands: a shot or spell aimed up; then `after` steps more.
    void attack_up(int after = 1);
    /// Where he would stand on his floor to aim up at `m`, on the side `dir` of it: his x.
    double aim_spot(const rt::Instance& m, int dir) const;

    player* hero() const;
    std::string room() const;
    const std::string& failure() const { return failure_; }
    void note_failure(std::string why) { failure_ = std::move(why); }
    int steps_taken() const { return steps_; }
    int refills() const { return refills_; }
    int plans() const { return plans_; }
    /// Message windows answered.
    int windows() const { return windows_; }
    Options& options() { return options_; }

private:
    bool go(const Goal& goal, const std::function<bool()>& arrived, bool in_room = true,
            const std::function<void()>& at_goal = {});
    bool fail(const Goal& goal, const std::string& why);
    void keys(Keys k);
    void hold(const char* key, bool down);
    void send_keys();
    void log_keys() const;
    bool at_rest() const;
    void settle();
    /// Faces and strikes a monster within the hero's reach; false when none is.
    bool fight(double inside = 0);
    /// Alive, in the room and not given up on; a boss even when drawn behind things.
    bool worth_fighting(const breakable& m) const;
    /// The boss or a thing the route marks: never given up on, and struck up high from where the aim meets it.
    bool boss_like(const breakable& m) const;
    /// Each monster worth fighting, then each marked thing that is no monster.
    void each_target(const std::function<void(breakable&)>& f) const;
    /// The nearest monster within `reach` px, on the hero's level and in the open unless `level` is false.
    rt::Instance* threat(double reach, bool level = true) const;
    /// A monster above his level that his upward aim (a diagonal shot, spell or swing) meets within `reach` px
    /// on the side `dir` (0: either side), with no wall between.
    rt::Instance* overhead(double reach, int dir = 0) const;
    /// He stands in a door or a lift, where Up would use it.
    bool on_passage() const;
    double reach() const;
    /// A leap straight up over what comes along the floor at him; false when nothing does.
    bool dodge();
    /// At what floats high: a shot or spell aimed up, or a beast's pounce aimed up, or a step toward the place
    /// it goes from. False when that does not serve (a thing low, or out of reach from any floor).
    bool strike_up_at(const rt::Instance& m);
    /// How far above the hero's origin his shots fly from the floor; below 0 for the beasts, who strike.
    double shot_height() const;
    /// Whether the origin lies in the view widened by 16 px, as the arenas count what is on screen.
    static bool on_screen(const rt::Instance& m);
    /// The monster to go after when none is in reach.
    rt::Instance* quarry() const;
    void refresh_map();
    /// In the trace: where a leap left the way foretold for it, and what he met there.
    void trace_off_course(const Body& foretold) const;
    void attack_tap();
    /// One step of a gunner standing still for his rifle to fill.
    void reload_tap();
    /// A gunner's rifle that wants filling before he fires: empty, or not yet full again with `full_magazine`.
    bool rifle_dry() const;
    /// A jump at a monster floating over him, and one strike at it at the top.
    void jump_strike(rt::Instance& m);

    drive::Harness& h_;
    Options options_;
    TerrainMap map_;
    Navigator nav_;
    rt::Class nav_hero_;
    bool key_down_[10] = {}; // what the pilot holds
    bool key_sent_[10] = {}; // what the game has been told
    int steps_ = 0, refills_ = 0, plans_ = 0, attack_wait_ = 0, windows_ = 0;
    std::string failure_;
    rt::Id target_ = 0;
    double target_hp_ = 0;
    int target_since_ = 0, target_total_ = 0, charge_hold_ = 0;
    // Steps of striking foes at a gunner's boots, one or several in turn, with none of them hurt; and each one's
    // health as last struck.
    int low_since_ = 0;
    std::map<rt::Id, double> low_hp_;
    bool aim_up_ = false;          // the attack being held is aimed up
    mutable bool filling_ = false; // the rifle ran dry and is not yet full again
    int last_on_screen_ = 0;       // the step a monster to hunt was last on show
    int hurt_at_ = -1000000;       // the step of his last refill
    bool waiting_ = false;
    std::map<rt::Id, int> ignored_; // until that step
};

} // namespace pilot
