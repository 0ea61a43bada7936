// The Prototype: the stitched giant of the generator room. Standing, it wears an electric armour that no blow
// pierces and that burns whoever touches it; only the shock of a destroyed generator throws it to the floor,
// where for a while it can be hurt. It walks at the hero, throws ball lightning and sweeps the floor with a beam;
// once the last generator is gone it is electrocuted twice and stays on its feet, firing six rays at a time.
#pragma once
#include "combat/monster.hpp"
#include "runtime/asset.hpp"

#include <algorithm>
#include <array>

inline const rt::Sprite spr_frank_walk{"spr_frank_walk"};
inline const rt::Sprite spr_frank_up{"spr_frank_up"};
inline const rt::Sprite spr_frank_hit{"spr_frank_hit"};
inline const rt::Sprite spr_frank_attack1{"spr_frank_attack1"};
inline const rt::Sprite spr_frank_attack2{"spr_frank_attack2"};
inline const rt::Sprite spr_frank_death{"spr_frank_death"};
/// The enhanced prototype's colours, worn by it and by its corpse.
inline const rt::Sprite spr_frank_elite_palette{"spr_frank_elite_palette"};
inline const rt::Sound snd_electricity_2{"snd_electricity_2"};
inline const rt::Sound snd_electricity_3{"snd_electricity_3"};
inline const rt::Sound snd_electricity_4{"snd_electricity_4"};

namespace mansion {
/// The two colours the armour's outline flickers between.
enum class Tint { a, b };
/// The outline of the armour: the picture three times around the figure, 1 px left, right and up.
void draw_armour_outline(rt::Sprite sprite, double image, double x, double y, double xscale, Tint tint);
/// The figure of `self` as the enhanced prototype wears it: through its own colours.
void draw_enhanced(const rt::Instance& self);
rt::Colour tint_colour(Tint t);
} // namespace mansion

struct frankenstein : monster {
    enum State {
        walk = moving_state,
        turn = turning,
        lying = 3,
        electrocuted = 4,
        ball_lightning = attacking,
        beam = second_attack,
        final_phase = first_own_state
    };
    enum Timers { shocked = 0, armour_back = 1 };
    enum Operations { take_generator_shock_op = monster::first_child_op };

    static constexpr double armor_max = 50;
    static constexpr int ball_cd_goal = 390, beam_cd_goal = 420;

    double hp_chunk = 100;
    double down_hp = 0;
    bool show_armor = false;
    int armor_frame = 0, armor_frames = 20;
    mansion::Tint armor_shader = mansion::Tint::a;
    int down_time = 250;
    int down_speed = 15;
    double attack1_cd_max = ball_cd_goal, attack1_cd = 120;
    double attack2_cd_max = beam_cd_goal, attack2_cd = 0;
    int phase = 1;
    bool ball_draw = false;
    double ball_radius = 0;
    rt::Ink ball_color = rt::ega::white;
    double ball_x = -28, ball_y = -32;
    double l_dir_right_min = 320, l_dir_right_max = 410;
    double l_dir_left_min = 220, l_dir_left_max = 130;
    double l_dir_step = 18;
    double lightning_dir = 0;
    double lightning_distance = 180;
    int lightning_start = 80, lightning_end = 150, lightning_step = 18;
    int turn_cd = 0, turn_cd_max = 90;
    bool ball2_draw = false;
    double ball2_radius = 0;
    rt::Ink ball2_color = rt::ega::white;
    double ball2_x = 28, ball2_y = 0;
    int player_damage = 0, player_damage_threshold = 6;
    static constexpr int lightning_death_random = 4, lightning_death_points = 6;
    static constexpr std::array<std::array<double, 6>, 4> lightning_death_array{{{5, 50, 125, 140, 205, 350},
                                                                                 {20, 150, 195, 220, 325, 340},
                                                                                 {40, 55, 130, 175, 190, 335},
                                                                                 {30, 160, 200, 215, 320, 345}}};
    int lightning_death_pointer = 0;
    rt::PartEmitter se;

    frankenstein();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
    void count() override;
    void act() override;

    /// A destroyed generator's shock: 100 hp and, 8 steps later, the electrocution.
    void take_generator_shock();
    /// Before the fight begins: it lies as it fell, the rising not begun.
    void hold_down() { state_counter = 2; }
    /// The fight begins: it gets up at once.
    void rise() { state_counter = down_time; }
    /// A blow on a dynamo runs current through it: on the floor, it is 8 steps nearer getting up.
    void jolt()
    {
        if (state == lying && state_counter < down_time) state_counter = std::min(state_counter + 8, down_time);
    }
    /// The hero is ahead of it by more than `near` and less than `far` px.
    bool hero_ahead(double near, double far) const;
    int balls_out() const;

private:
    void walking();
    void turning_round();
    void lying_and_rising();
    void electrocution();
    void throw_ball();
    void fire_beam();
    void final_volleys();
    void armour_crackle();
    /// Counts steps on a ray: at the threshold the hero is hit (he stays hit-proof a while after).
    bool ray_touches(double x1, double y1, double angle, double length, double shift) const;
    void stand_up();
};
