// The chapel of the heretic altar. As the hero comes in the cultists kneel at the altar and beams run from them into
// it while the camera draws slowly up to watch; once they are dead an armoured heretic rises from the altar, then
// two mutants more, fifteen rats from the holes in the walls with four pairs of vipers and four wyverns among
// them, and when the chapel is empty its gates open on the street beyond and the door up to the rooftops works.
#pragma once
#include "combat/breakable.hpp"
#include "core/hold.hpp"
#include "monsters/cultist/worship.hpp"
#include "world/arena.hpp"

inline const rt::Sprite spr_street1_heretic_spawn{"spr_street1_heretic_spawn"};

/// What the cultists of the chapel worship at: the altar's totem. It only keeps their points.
/// Once street1_worship_event.
struct street1_worship_totem : cultist_worship_item {};

/// The altar the heretic rises from: the hero's blows only flash it, it burns him to the touch, bobs a pixel with
/// its slow pulse and draws the worshippers' beams into itself; it goes two steps after its heretic has risen.
/// Once street1_heretic_spawn.
struct street1_heretic_altar : breakable {
    enum Timers { vanish = 0, beam = 1 };
    static constexpr int frame_speed = 29;
    int frame = 0;
    double shield_image = 0, shield_speed = 6;
    double y_start = 0;
    bool glow = false;

    street1_heretic_altar() { sprite = spr_street1_heretic_spawn; }
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(rt::Instance& hero);
    void touch_marker(rt::Instance& marker);
};

/// Once street1_event4.
struct street1_worship : level_event {
    enum Wave {
        kneel = 0,
        first_heretic = 1,
        mutants = 2,
        mutants_clear = 3,
        rats = 4,
        snakes = 5,
        rats_clear = 6,
        open_ahead = 7,
        open_behind = 8,
        open_door = 9,
        draw_up = 10,
        look_back = 11
    };
    double monster_y1 = 0, monster_y2 = 0, monster_y3 = 0; // the upper holes' sills, the mutants' steps, the floor
    int rats_left = 15, rat_hole = 0, snakes_left = 4, snake_y = 1, wyvern_side = 1, mutants_left = 2;
    bool observe = false;

    street1_worship();
    void on_create() override;
    void on_step() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;

private:
    void next_rat();
    void snake_pair();
};
