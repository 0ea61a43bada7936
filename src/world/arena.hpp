// Scripted ambushes, arenas and scenes of the levels. An event is an invisible trigger box whose timers are its
// waves. A child names its waves, declares what its first touch and its end do, and says what each wave does:
//
//     struct mansion1_court : level_event {
//         enum Wave { pedestals = 0, cultists = 1, imps = 2, statue = 3, ... };
//         mansion1_court()
//         {
//             opening = {.view_r = 208, .music = {msc_action_general7, 2, 150, 0.25}, .hold = true,
//                        .first_wave = pedestals};
//             ending = {.open_door = true, .music = {msc_explore_open1, 0.25, 60, 2}};
//         }
//         void on_wave(int n) override;
//     };
//
//     void mansion1_court::on_wave(int n)
//     {
//         switch (Wave(n)) {
//         case cultists:
//             for (int i = 0; i < 4; ++i)
//                 summon<cultist1_appear0>(ahead(-120 + 80 * i), floor(), 5 + 30 * i);
//             then(imps, 270);
//             break;
//         case imps:
//             if (!wait_until(fewer_on_screen<cultist1>(2))) return;
//             ...
//         case last:
//             if (!clear()) return;
//             end();
//         }
//     }
//
// An arena whose view is a stretch of the room rather than a width around its centre declares the bounds
// themselves: `opening = {.bound_l = 1072, .bound_r = 1456, .first_wave = shut_gate, .first_delay = 10};`.
// Its top and bottom go the same way (`.bound_top = 320`), and an ending may send the view to fixed bounds:
// `ending = {.view = ViewTo::bounds, .bounds = {.bot = world::whole, .l = 1888}}` takes the view down to the
// room's foot and its left bound to 1888, the right left as it is.
//
// The barriers an arena shuts and opens are declared too, and its ending opens in one go or in two halves:
//
//     opening = {.shut_l = BarrierAt::shutter(-192, -32, 64), .view_l = -192, .view_r = 192, .first_wave = spawn};
//     ending = {.view = ViewTo::restore, .glide = Glide::none, .open_r = BarrierAt::shutter(176, 32, 64),
//               .halves = {.wave = open_ahead, .delay = 60}};
//
// drops the shutter behind the hero as he comes in; `end()` lifts it and gives the left bound back, and a second
// later, as the wave `open_ahead`, lifts the shutter ahead, gives the right bound back and the event goes. Gates
// (`BarrierAt::gate(400)`), exit doors by name (`BarrierAt::door("toxic1_door4_1")`) and a `Barrier` the child raises
// itself and keeps in `barrier_l` or `barrier_r` (a fence) open the same way.
//
// Before each wave `x_dir` is worked out afresh (-1 while the hero is left of `x_mid`), so `ahead(dx)` mirrors
// a wave to the hero's side. An unmet wait re-arms the same wave 10 steps later. Timers stand still while the
// monsters are paused, like every timed trigger's, unless the event sets `runs_while_paused`.
#pragma once
#include "combat/spawning.hpp"
#include "runtime/asset.hpp"
#include "world/barrier.hpp"
#include "world/camera_zone.hpp"
#include "world/level_events.hpp"

struct exit_door;
struct player;

/// A change of music: the track playing stops with a fade and `track` starts `delay` steps later. None when it
/// names no track; a `fade_out` of `playing_on` starts the track without stopping the one playing first.
/// `MusicChange::stop(15, 2)` only stops the track playing, 15 steps later with a fade of 2 seconds; with a track
/// as well, that track starts `delay` steps after the change (`.track = t, .fade_out = 1, .delay = 150,
/// .stop_delay = 60`: the one playing fades out from 60 steps on, and t comes in at 150).
struct MusicChange {
    static constexpr double playing_on = -1;
    rt::Music track{};
    double fade_out = 0.25;
    int delay = 0;
    double fade_in = 1;
    int stop_delay = -1; // the stop comes this many steps later; at once when negative
    static constexpr MusicChange stop(int delay, double fade) { return {.fade_out = fade, .stop_delay = delay}; }
};

struct level_event : event_chain {
    /// The facings a script gives what it summons; one it names none for faces the hero.
    static constexpr int left = -1, right = 1;
    /// How the camera goes into bounds the event sets: at once, or gliding at half or all of its turn speed.
    enum class Glide { none, half, full };
    /// Where one of the arena's barriers stands, as the child declares it; the event finds the piece when it
    /// first acts on it. A gate, a shutter or an exit door is found by an offset from the trigger's origin (see
    /// `found`), an exit door also by its placed name.
    struct BarrierAt {
        enum class Kind { none, gate, door, shutter } kind = Kind::none;
        double dx = 0, dy = 0;
        const char* name = nullptr;
        double drop = 0, shut_speed = 0.5, open_speed = 0.5; // a shutter's
        static constexpr BarrierAt gate(double dx, double dy = 0) { return {.kind = Kind::gate, .dx = dx, .dy = dy}; }
        static constexpr BarrierAt door(const char* name) { return {.kind = Kind::door, .name = name}; }
        static constexpr BarrierAt door_at(double dx, double dy) { return {.kind = Kind::door, .dx = dx, .dy = dy}; }
        static constexpr BarrierAt shutter(double dx, double dy, double drop, double shut_speed = 0.5,
                                           double open_speed = 0.5)
        {
            return {.kind = Kind::shutter,
                    .dx = dx,
                    .dy = dy,
                    .drop = drop,
                    .shut_speed = shut_speed,
                    .open_speed = open_speed};
        }
    };
    /// What the first touch does, in this order.
    struct Opening {
        BarrierAt shut_l, shut_r;                            // these barriers are found and shut (kept in barrier_l/_r)
        double view_l = world::keep, view_r = world::keep;   // the view closes to these offsets from x_mid,
        double bound_l = world::keep, bound_r = world::keep; // or to these bounds of the room (one side each)
        double bound_top = world::keep, bound_bot = world::keep; // and its top and bottom to these
        Glide glide = Glide::half;                               // with this glide
        MusicChange music;                                       // then the music changes
        bool hold = false;                                       // the hero stands still until `release_hero`
        int first_wave = -1, first_delay = 4;                    // and the first wave is armed; none when -1
    };
    /// Where the view goes at the end.
    enum class ViewTo {
        keep,       // it stays
        restore,    // the bounds the opening saved come back
        door_view,  // the camera bounds of `view_door` (or of the exit door that overlaps the trigger)
        whole_room, // the room's width
        bounds,     // `bounds`: fixed bounds; `world::whole` is the room's far edge, `world::keep` leaves a side
    };
    /// An ending in two halves: `end()` opens the side `first_side` (its barrier and its bound of the view) and
    /// arms the child's wave `wave` in `delay` steps, which opens the other side and does the rest in place of
    /// the child's own `on_wave`.
    struct Halves {
        int wave = -1; // none: the arena opens in one go
        int delay = 0;
        int first_side = left;
        Glide glide = Glide::none; // the first half's glide into its side's bound
    };
    /// What `end()` does, in one go or in two halves; in each, in this order:
    struct Ending {
        ViewTo view = ViewTo::keep; // the view's bounds of the half's side (both in one go) go where this says
        const char* view_door = nullptr;
        world::ZoneBounds bounds;  // for ViewTo::bounds; its top and bottom go with the last half
        int view_only = 0;         // left or right: only that side's bound moves; 0 both
        Glide glide = Glide::half; // with this glide, in the last half (the first half's is `halves.glide`)
        BarrierAt open_l, open_r;  // these barriers open; none declared opens the one the opening shut
        bool open_door = false;    // the exit door that overlaps the trigger opens, in the last half
        MusicChange music;         // the music changes, in the last half;
        bool fade_first = false;   // or its track playing fades out with the first half, the new one starts after
        Halves halves;
        bool finish = true; // and the event goes
    };
    bool active = false;                       // latched by the first touch of the hero; never reset
    double x_mid = 0;                          // the arena's centre: the trigger's right edge unless a child moves it
    double view_l_temp = -1, view_r_temp = -1; // the bounds a lock saved, written back by `restore_view`
    double view_top_temp = -1, view_bot_temp = -1;
    rt::Layer monster_layer; // where markers and monsters appear
    int x_dir = 1;           // -1 while the hero is left of x_mid, worked out before each wave
    Opening opening;         // set by the child's constructor
    Ending ending;
    Barrier barrier_l, barrier_r; // the barriers on each side: the opening's, or set by the child

    level_event();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) final;

    /// Whether the hero's touch counts yet: some triggers wait for something else first (a chest taken, an
    /// earlier event).
    virtual bool ready() const { return true; }
    /// The first step of contact with the hero, after the declared opening; after it `active` is set and this
    /// is not called again.
    virtual void on_trigger(player& hero) {}
    /// Every step of contact with the hero, before and after the trigger.
    virtual void on_touch(player& hero) {}
    /// Runs the declared opening now and latches `active`: for an event that something else than the hero's
    /// touch sets going (a car that starts to ride). The touch runs it itself.
    void open_now();

    // Where things go -------------------------------------------------------------------------------------
    /// The floor line of the arena: the trigger's bottom edge.
    double floor() const;
    /// The floor line of a ledge `tiles` 16-px tiles above the arena's floor.
    double above(double tiles) const { return floor() - 16 * tiles; }
    /// The floor line met going down from (x, y) within `reach` px: the top of the first wall or platform there,
    /// or y itself when there is none. For what stands on a tier or a ledge that the script gives only as a point.
    static double floor_under(double x, double y, double reach = 128);
    /// `x_mid` moved `dx` toward the side the hero is on (away from him when dx is negative and he is right).
    double ahead(double dx) const { return x_mid + dx * x_dir; }
    /// A whole random number from 0 to n.
    static double rnd(double n);
    /// The first T that overlaps the trigger's box moved by (dx, dy), or else whose origin lies in it (a marker
    /// drawn with no picture has no box of its own): what the room placed for the event.
    template <class T> T* found(double dx = 0, double dy = 0) const
    {
        if (T* t = rt::Instance::place<T>(x + dx, y + dy)) return t;
        const rt::Box b = box();
        T* first = nullptr;
        rt::each<T>([&](T& t) {
            if (!first && t.x >= b.left + dx && t.x < b.right + dx && t.y >= b.top + dy && t.y < b.bottom + dy)
                first = &t;
        });
        return first;
    }

    // What happens ----------------------------------------------------------------------------------------
    /// Makes a spawn marker (or any class) at a point; it starts to show `delay` steps later, facing the hero
    /// unless `facing` is given.
    rt::Instance* summon(rt::Class marker, double x, double y, int delay, int facing = 0);
    /// A spawn marker whose kind will stand with its feet on the floor line `line`.
    rt::Instance* summon_on(rt::Class marker, double x, double line, int delay, int facing = 0)
    {
        return summon(marker, x, standing_on(marker, line), delay, facing);
    }
    template <class Marker> rt::Instance* summon(double x, double line, int delay, int facing = 0)
    {
        return summon_on(rt::Class::of<Marker>(), x, line, delay, facing);
    }
    /// A monster made at once, facing the hero unless `facing` is given.
    rt::Instance* place(rt::Class kind, double x, double y, int facing = 0);
    /// A monster made at once with its feet on the floor line `line`.
    rt::Instance* stand(rt::Class kind, double x, double line, int facing = 0)
    {
        return place(kind, x, standing_on(kind, line), facing);
    }
    /// Saves the bounds and closes the view around the arena; `world::keep` leaves a side as it is.
    void lock_view(double l, double r, Glide how = Glide::half);
    void lock_view(const world::ZoneBounds& b, Glide how);
    /// Writes back the bounds that `lock_view` saved, with a glide.
    void restore_view();
    /// Writes back only the top and bottom that a lock saved, at once: a scene that drew the camera up or down
    /// by steps of its own puts it back.
    void restore_height();
    /// Lets the camera glide into new bounds at half its turn speed.
    static void glide();
    /// The same at its full turn speed: the slower, steadier ease.
    static void glide_full();
    static void glide(Glide how);
    /// The barrier declared at `at`, found now; an empty handle when nothing stands there.
    Barrier find(const BarrierAt& at) const;
    /// Stops the track at once with a fade and starts another `delay` steps later.
    static void change_music(rt::Music track, double fade_out, int delay, double fade_in);
    static void change_music(const MusicChange& m);
    /// Opens the exit door that overlaps the trigger, if one does.
    void open_door_here();
    /// The exit door that overlaps the trigger, if one does.
    exit_door* door_here() const;
    /// The declared ending.
    void end();
    /// The exit door placed under this name, if the room has one.
    static exit_door* door_named(const char* name);
    /// The event goes, and nothing of it is saved.
    void finish() { destroy(); }

private:
    void touch_hero(player& hero);
    /// One half of the ending: the side's barrier and bound of the view, and with the last half the rest.
    void end_half(int side, bool last);
    void view_side(int side, bool last);
};
