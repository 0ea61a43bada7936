// The cemetery, the Burial Grounds' first level: its levers, the floor that gives way, the wall that slides back
// and the black over the crypt below, and the scripted fights and traps along the way.
#pragma once
#include "world/arena.hpp"
#include "world/levers.hpp"
#include "world/props.hpp"

struct player;
struct bonus_chest_open;
struct buff_totem;
struct buff_totem_inactive;
struct necromancer;

struct exit_door;

namespace grave1 {
/// The view's west bound over the cemetery as the level opens, which the viper pen's fight closes to the pen.
inline constexpr double cemetery_left = 16;
/// The view opened west again over the plots: once the pen's fight is over and its lever has opened the low way
/// back, the hero can walk out of the pen.
void open_pen_view();
/// Where the totem arena mirrors a lone coffin-spitter to bring the next coffin opposite it.
inline constexpr double totem_mirror_x = 3056;
/// The level's door of that class, if the room has it.
exit_door* door(const char* name);
/// Opens or shuts the level's door of that class, if the room has it.
void open_door(const char* name, bool open = true);
} // namespace grave1

// ---- The level's pieces

/// The lever by the viper pen: the wall beside it rises 48 px, the pen's low way back west.
struct grave1_lever1 : lever_active {
    void on_destroy() override;
};
/// The lever of the crypt's gallery: the wall under it slides 64 px right and the crypt's door opens.
struct grave1_lever2 : lever_active {
    void on_destroy() override;
};
/// The lever far along the crypt: the wall at the gallery's end rises 64 px.
struct grave1_lever3 : lever_active {
    void on_destroy() override;
};
/// The lever of the bone stair: its gate opens and the nine steps below it slide out of the wall.
struct grave1_lever4 : lever_active {
    void on_destroy() override;
};

/// The rotten floor over the crypt: it crumbles when the drop trap takes it.
struct grave1_fake_floor : wall {
    void on_create() override { visible = true; }
    void on_draw() override;
    void on_destroy() override;
};

/// A zone that puts the sliding wall 288 px to its right back where it started, on every step of contact.
struct grave1_event_wall_reset1 : rt::Instance {
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void touch_hero(player& hero);
};

/// Black over a part of the level the hero has not found yet; an event lifts it.
struct cover_black_wall : rt::Instance {
    void on_draw() override;
    virtual int shade() const;
};
/// The same in dark grey, over the crypt below the rotten floor.
struct cover_dk_gray_wall : cover_black_wall {
    int shade() const override;
};

// ---- The events

/// The viper pen: once the hero is up on its ledges a wall shuts behind him and two waves of vipers come.
/// Once grave1_event1.
struct grave1_event1 : level_event {
    enum Wave { shut = 0, first_vipers = 1, second_vipers = 2 };
    static constexpr double past = 48; // how far in he must be before the wall shuts
    void on_touch(player& hero) override { then(shut, 5); }
    void on_wave(int n) override;
};

/// The chest trap: once its chest is taken the door behind shuts, eyemouths and coffins come until he has
/// fought them off, and three doors open. Once grave1_event2.
struct grave1_event2 : level_event {
    enum Wave { shut = 0, first_eyes = 1, eyes_and_coffins = 2, clear_out = 3, doors = 4 };
    int eyes = 0, eyes_max = 12, zombies = 0, zombies_max = 5;

    static void setup(rt::ClassSetup& c);
    bool ready() const override { return false; } // the chest springs it, not the hero
    void touch_chest(bonus_chest_open&) { then(shut, 5); }
    void on_wave(int n) override;
    /// The eye or coffin spot `p` moved across the hero when the zone would stand in a wall there.
    double clear_of_walls(double px, double py, double hero_x) const;

private:
    void next_eye(const player& hero);
    void next_coffin(const player& hero);
};

/// The crypt's first bend: the view opens west over a passage where a lone zombie waits. Once grave1_event4.
struct grave1_event4 : level_event {
    void on_trigger(player& hero) override;
};
/// The gallery below: the view widens and the wall ahead slides aside. Once grave1_event5.
struct grave1_event5 : level_event {
    void on_trigger(player& hero) override;
};
/// Two eyemouths that wait to be seen. Once grave1_event6.
struct grave1_event6 : level_event {
    void on_trigger(player& hero) override;
};
/// Two acid spitters climb out below. Once grave1_event8.
struct grave1_event8 : level_event {
    void on_trigger(player& hero) override;
};

/// The ritual: two cultists come to worship at the totem, and the music falls silent. Once grave1_event7.
struct grave1_event7 : level_event {
    void on_trigger(player& hero) override;
};

/// The totem's guard: once the awakened totem is gone a blood necromancer rises here, faster and tougher than
/// the common kind. A dormant totem counts too, so that one broken before it woke still brings him.
/// Once grave1_event10.
struct grave1_event10 : level_event {
    enum Wave { guard = 0 };
    static void setup(rt::ClassSetup& c);
    bool ready() const override { return false; }
    void touch_totem(buff_totem&) { then(guard, 10); }
    void touch_dormant_totem(buff_totem_inactive&) { then(guard, 10); }
    void touch_necromancer(necromancer& n);
    void on_wave(int n) override;
};

/// The totem arena: once the hero has passed the totem, three waves of cultists, imps, eyemouths and coffins,
/// and a wall slides aside at the end. Once grave1_event9.
struct grave1_event9 : level_event {
    enum Wave { start = 0, cultists = 1, imps = 2, coffin = 3, eyes = 4, guard_gone = 5, cleared = 6, open_up = 7 };
    int waves = 4;
    bool wave_even = false;
    bool started = false; // the opening has run
    int row = 0;          // the floor row of the next random spawn

    void on_create() override;
    void on_touch(player& hero) override;
    void on_wave(int n) override;
    /// Breakables whose origin lies in the arena's rows.
    static int in_rows();
    /// The floor line of a row: 0 the upper ledge, 1 the lower one, 2 the arena's floor.
    double row_line(int r) const;
    double row_x(int r) const;
    void next_row();
    /// The x of the next coffin: opposite a lone spitter or coffin on screen, else by the hero.
    double coffin_x(const player& hero) const;
};

/// The drop trap: the rotten floor under the hero gives way into the crypt, and the grey over it lifts.
/// Once grave1_event11.
struct grave1_event11 : level_event {
    enum Wave { done = 0 };
    void on_touch(player& hero) override;
    void on_wave(int n) override;
};

/// The hidden chest: once every skull ward of the level is broken the camera goes to show a chest waking, with
/// the monsters frozen meanwhile. The scene pauses the monsters itself, so its timers run on through that pause.
/// Once grave1_event12_chest.
struct grave1_event12_chest : level_event {
    enum Wave {
        watch = 0,
        faded_out = 1,
        fade_shown = 2,
        fade_again = 3,
        faded_back = 4,
        back = 5,
        pan_shown = 10,
        pan_back = 11
    };
    bool watching = true; // the wards are still being counted
    double view_top_temp = 0, view_bot_temp = 0, view_l_temp_ = 0, view_r_temp_ = 0;
    rt::Ref<> fade;

    grave1_event12_chest() { runs_while_paused = true; }
    void on_step() override;
    void on_wave(int n) override;

private:
    bool fade_dark() const;
    void wake_chest();
    void camera_follows(bool follow);
};

/// The coffin room: the placed coffins rise at the hero's first step inside, and the doors out open once every
/// standing coffin is smashed. Once grave1_event13.
struct grave1_event13 : level_event {
    enum Wave { coffins = 0, doors = 1 };
    grave1_event13() { opening = {.first_wave = coffins, .first_delay = 90}; }
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// The first arena: gates shut on both sides, birds flee, and the dead rise in two cycles of arisen, zombie and
/// acid coffins; a necromancer follows with six waves more, and when the screen is clear the way opens.
/// Once grave1_event3.
struct grave1_event3 : level_event {
    enum Wave {
        risers = 0,
        coffins = 1,
        three_coffins = 2,
        first_cycle_end = 3,
        acid = 4,
        necromancer = 5,
        necro_waves = 6,
        finale = 7
    };
    bool wait = true;          // a clear screen is checked twice, 60 steps apart
    bool cycle_repeat = false; // the second cycle is running
    int waves = 6;             // after the necromancer
    double necro_x = 0;
    rt::Layer wildlife_layer;

    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void rise(double px, int delay);
    void birds(int count, double px, double py, int spread);
    bool hero_left_half() const;
    static bool any_monster_in(double l, double t, double r, double b);
};
