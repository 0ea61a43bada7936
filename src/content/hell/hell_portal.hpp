// The hidden way into a small hell area that two levels keep walled off inside their rooms. A sealed orb takes six
// hits of anything and cracks twice on the way; broken, it opens into a portal that quick-saves on the first touch
// and sends the hero up into the hell area. There four levers light four fire bowls, and when the last one burns a
// stone head spits out the mission's map scroll, unless that scroll was banked on an earlier win.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/particles/particles.hpp"
#include "world/exit_door.hpp"
#include "world/levers.hpp"
#include "world/passage.hpp"

struct player;

inline const rt::Sprite spr_hell_portal_pearl{"spr_hell_portal_pearl"};
inline const rt::Sprite spr_hell_portal_pearl_bg{"spr_hell_portal_pearl_bg"};
inline const rt::Sprite spr_hell_portal_start{"spr_hell_portal_start"};
inline const rt::Sprite spr_hell_portal_door1{"spr_hell_portal_door1"};
inline const rt::Sprite spr_hell_portal_door2{"spr_hell_portal_door2"};
inline const rt::Sprite spr_hell_portal_lever{"spr_hell_portal_lever"};
inline const rt::Sprite spr_hell_portal_lever_activated{"spr_hell_portal_lever_activated"};
inline const rt::Sprite spr_hell_portal_fire{"spr_hell_portal_fire"};
inline const rt::Sprite spr_hell_portal_head{"spr_hell_portal_head"};
inline const rt::Sound snd_hell_portal_open{"snd_hell_portal_open"};
inline const rt::Sound snd_hell_head_opens{"snd_enemy_inhale_2"};

/// The sealed orb: a flicker between two pictures, two cracks on the way down, one hp a hit whatever the blow.
struct hell_portal_pearl : breakable {
    enum Timers { flicker = 0 };
    static constexpr int hits = 6;
    double image_add = 1;
    rt::PartEmitter se;

    hell_portal_pearl() { sprite = spr_hell_portal_pearl; }
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_clean_up() override;
    void on_draw() override;
    void take_damage() override;
    void end_hit_flash() override;
};

/// The orb opening into the portal: sparks on the way, the portal at the end of the picture.
struct hell_portal_start : rt::Instance {
    rt::PartEmitter se;

    hell_portal_start() { sprite = spr_hell_portal_start; }
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_clean_up() override;
};

/// The open portal: the first touch quick-saves, then Up on the ground sends the hero to the beacon. Five steps
/// away from it make the next visit save again.
struct hell_portal_door1 : rt::Instance, Passage {
    enum Timers { prompt_off = 2 };
    rt::Ref<> arrow;
    rt::PartEmitter se;
    int sparks = 0;

    hell_portal_door1() { sprite = spr_hell_portal_door1; }
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_clean_up() override;
    void touch_hero(player& hero);
    /// Whether the hero may go up now: on the ground, free to act, not held. An attack does not stop him.
    static bool hero_may_go(const player& hero);
};

/// The arrival point of the hell area. Its first touch lays the lava behind the area and makes the room's
/// figures count the hell area alone.
struct hell_portal_beacon : rt::Instance {
    double camera_view_top = 0, camera_view_bot = 0, camera_view_l = 0, camera_view_r = 0;
    std::string map_name = "Infernal Gate";
    double hell_score = 0, hell_kills = 0;

    hell_portal_beacon();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_draw() override {}
    void touch_hero(player& hero);
};

/// A lever of the hell area: the shootable lever's ways, and its fire lit when it breaks.
struct hell_portal_lever : lever_active {
    rt::Ref<> portal_fire;

    hell_portal_lever() { sprite = spr_hell_portal_lever; }
    void on_destroy() override;
};

/// What a pulled hell lever leaves: a picture only.
struct hell_portal_lever_activated : rt::Instance {
    hell_portal_lever_activated() { sprite = spr_hell_portal_lever_activated; }
};

/// A fire bowl, hidden until its lever lights it.
struct hell_portal_fire : rt::Instance {
    enum Timers { flicker = 0 };
    enum Operations { light_op = 0 };
    double image_add = 1;

    hell_portal_fire() { sprite = spr_hell_portal_fire; }
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void light();
    /// The bowl standing on a point of a hell area (its flame's root), as a room gives each lever its own.
    static hell_portal_fire* at(double x, double y);
};

/// The stone head: counts the bowls lit against those there were when it was made, and opens its mouth on the
/// map scroll when the last one burns.
struct hell_portal_head : rt::Instance {
    enum Timers { check_banked = 0 };
    enum Operations { add_lit_fire_op = 0 };
    enum Look { shut = 0, opened = 1, spent = 2 };
    bool active = true;
    int fire_number = 0, fire_activated = 0;
    int my_item = -1; // the collectible it drops; the room says which

    hell_portal_head() { sprite = spr_hell_portal_head; }
    void on_create() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void add_lit_fire();
};

/// The way out of the hell area: an open door on to the next room.
struct hell_portal_door2 : exit_door {
    hell_portal_door2() { sprite = spr_hell_portal_door2; }
    void on_create() override;
};
