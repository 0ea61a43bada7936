// Meiosis, the giant slime of the vats. It hops across the arena floor, clings to a side wall where it peeks with
// a weak eye and spits acid bombs from a maw, slides from wall to wall, climbs to the ceiling to rain slimes, and
// sinks into a column whose flanks grow eyes and mouths. Only its eyes and mouths, and the eye it shows on a wall,
// carry a hit into it for more than the blow itself; it can die only while it stands as a column. The second
// phase, after the first column that leaves it below half health, is faster.
//
// It is no monster: the activator never wakes it, hits never push it, and it is no kill until the moment it
// goes. Its own `active` flag alone runs it; a beast's grab of one of its eyes parks it behind a still picture.
#pragma once
#include "combat/breakable.hpp"
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

inline const rt::Sprite spr_slime_xl_idle{"spr_slime_xl_idle"};
inline const rt::Sprite spr_slime_xl_jump_start{"spr_slime_xl_jump_start"};
inline const rt::Sprite spr_slime_xl_jump_f{"spr_slime_xl_jump_f"};
inline const rt::Sprite spr_slime_xl_jump_34{"spr_slime_xl_jump_34"};
inline const rt::Sprite spr_slime_xl_land_side{"spr_slime_xl_land_side"};
inline const rt::Sprite spr_slime_xl_side_eye{"spr_slime_xl_side_eye"};
inline const rt::Sprite spr_slime_xl_side_mouth{"spr_slime_xl_side_mouth"};
inline const rt::Sprite spr_slime_xl_side_slide{"spr_slime_xl_side_slide"};
inline const rt::Sprite spr_slime_xl_jump_ceiling{"spr_slime_xl_jump_ceiling"};
inline const rt::Sprite spr_slime_xl_ceiling_down{"spr_slime_xl_ceiling_down"};
inline const rt::Sprite spr_slime_xl_slide_down{"spr_slime_xl_slide_down"};
inline const rt::Sprite spr_slime_xl_appear{"spr_slime_xl_appear"};
inline const rt::Sprite spr_slime_xl_death{"spr_slime_xl_death"};
inline const rt::Sprite spr_slime_xl_goo_floor{"spr_slime_xl_goo_floor"};

inline const rt::Sound snd_caco_attack{"snd_caco_attack"}; // the hiss of its take-off, the works' own
inline const rt::Sound snd_master_tp{"snd_master_tp"};     // the slurp of a change of place
inline const rt::Sound snd_master_explosion{"snd_master_explosion"};
inline const rt::Sound snd_master_spit{"snd_master_spit"};
inline const rt::Sound snd_viper_spit{"snd_viper_spit"};

struct slime_xl : breakable {
    enum State {
        idle = 0,
        take_off = 1,
        rise = 2,
        fall = 3,
        cling = 4,
        side_eye = 5,
        mouth = 6,
        slide_out = 7,
        slide = 8,
        slide_in = 9,
        leave_wall = 10,
        ceiling = 11,
        drop = 12,
        column = 13,
        sink = 14,
        re_form = 15,
        dying = 16,
    };
    enum Operations { become_stand_in_op = breakable::first_child_op };

    bool active = true;
    int frame = 0; // steps in the state: the state's clock
    int state = idle, phase = 0;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int jumps_max = 8, jumps = 8;
    double jump_speed_x = 3.5, jump_speed_y = 4;
    int jump_frame = 40, frame_jump_start = 5;
    bool jump_ceiling = false;
    double corner_x = 64;
    double x_speed = 0, y_speed = 0;
    int x_side = 1;
    double y_gravity = 0.1;
    double float_x = 0, float_y = 0;
    double floor_y = 0; // where it was made: the arena floor
    int idle_cd = 150;
    int eye_cycles_max = 4, eye_cycles = 4;
    int mouth_cycles_max = 2, mouth_cycles = 2;
    int first_mouth = 200;
    int side_switch_speed1 = 5, side_switch_speed2 = 2, side_switch_frame = 5;
    int switch_cycles = 0;
    int ceiling_slimes = 6, extra_slimes = 5;
    double column_x = 4, column_y = 60, column_y_shift = 44;
    int column_delay = 60;
    bool true_hit = false;
    int contact_cd = 0, contact_cd_max = 10;
    int column_patterns = 4, column_starting_pattern = 0;
    rt::Layer parts_layer, monster_layer;
    rt::PartEmitter acid_se1;

    static constexpr std::array<std::array<const char*, 2>, 2> bomb_pattern{{
        {"01001010000100", "10000100010100"},
        {"01001010010010", "01010010010100"},
    }};
    static constexpr std::array<std::array<const char*, 4>, 2> column_pattern{{
        {"120011", "011102", "012110", "110021"},
        {"112101", "011121", "121011", "101112"},
    }};

    slime_xl();
    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void end_hit_flash() override;

    /// A beast holds one of its eyes: a still picture stands in for it while it waits out of play.
    void become_stand_in();
    /// The hp below which a wall visit is cut short and the next series ends on the ceiling.
    double low_hp() const { return hp_max * (0.8 - 0.5 * phase); }
    double facing() const { return xscale < 0 ? -1 : 1; }
    /// Enters a state from its first step.
    void enter(int next)
    {
        state = next;
        frame = 0;
    }

private:
    void act();
    void aura();
    void touch();
    // The floor: idle, take-off, rise and fall (slime_xl_hops.cpp).
    void stand_idle();
    void take_off_step();
    void aim_hop();
    void rise_step();
    void fall_step();
    // The walls: cling, eye, mouth, slides and the leap off (slime_xl_walls.cpp).
    void cling_step();
    void eye_step();
    void mouth_step();
    void spit_bombs();
    void slide_out_step();
    void slide_step();
    void slide_in_step();
    void leave_wall_step();
    // The ceiling and the column (slime_xl_column.cpp).
    void ceiling_step();
    void drop_slime(rt::Class kind, double at_x, double side);
    void drop_step();
    void column_step();
    void raise_column();
    void shut_parts();
    void sink_step();
    void re_form_step();
    void dying_step();

    /// The frame count of an animation.
    int frames_of(rt::Sprite s) const;
    void show(rt::Sprite s, int frame_index);
    void floor_goo(double at_x, double at_y, int lived);
    rt::PartEmitter emitter();
    /// The body's emitter over a region, bursting a shared type re-aimed to a range first.
    void spray(double l, double t, double r, double b, rt::PartType type, double count, double lo, double hi);
};
