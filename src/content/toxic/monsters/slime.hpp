// The chemical works' acid slimes, in three sizes. The small and medium ones crawl, turn toward the hero and
// leap at him (the medium also slides along level ground); the large one floats toward his height and strikes
// with a burst of spikes when he is diagonally close. Killing a large slime throws four small ones, a medium
// two; two idle slimes of one size side by side merge into the next size up. They come out of the ground
// through rising markers, and a merge goes through a merge marker that plays it and hands over the new slime.
#pragma once
#include "combat/monster.hpp"
#include "combat/spawning.hpp"

inline const rt::Sprite spr_slime_s_idle{"spr_slime_s_idle"};
inline const rt::Sprite spr_slime_s_turn{"spr_slime_s_turn"};
inline const rt::Sprite spr_slime_s_jump{"spr_slime_s_jump"};
inline const rt::Sprite spr_slime_s_appear{"spr_slime_s_appear"};
inline const rt::Sprite spr_slime_m_idle{"spr_slime_m_idle"};
inline const rt::Sprite spr_slime_m_turn{"spr_slime_m_turn"};
inline const rt::Sprite spr_slime_m_jump{"spr_slime_m_jump"};
inline const rt::Sprite spr_slime_m_slide{"spr_slime_m_slide"};
inline const rt::Sprite spr_slime_m_appear{"spr_slime_m_appear"};
inline const rt::Sprite spr_slime_m_merge{"spr_slime_m_merge"};
inline const rt::Sprite spr_slime_l_idle{"spr_slime_l_idle"};
inline const rt::Sprite spr_slime_l_attack{"spr_slime_l_attack"};
inline const rt::Sprite spr_slime_l_appear{"spr_slime_l_appear"};
inline const rt::Sprite spr_slime_l_merge{"spr_slime_l_merge"};
inline const rt::Sound snd_slime_windup{"snd_zombie_punch"}; // the brawlers' grunt of effort
inline const rt::Sound snd_slime_digout{"snd_arisen_digout"};
inline const rt::Sound snd_slime_land{"snd_slime_land"};   // the wet slap of a landing and of the spikes
inline const rt::Sound snd_slime_slide{"snd_slime_slide"}; // the slurp as a medium one sets off sliding

/// What the three sizes share: the drips, the acid touch, the rise out of the ground and the split.
struct slime : monster {
    enum State {
        idle = 0,
        drifting = moving_state,
        turning = monster::turning,
        rising = 3,
        leaping = attacking,
        sliding = second_attack
    };
    enum Timers { turn_toxic = 0 };
    static constexpr int winding_up = 0, spiking = 5; // the large one's own states

    bool toxic = false;
    rt::PartEmitter acid_se1;
    bool merging = true;
    bool merging_parts = true;
    bool summoned_parts = false;
    bool drop_parts = false;
    bool merged_score = false;
    int arise_speed = 5, arise_frame = 6;
    double state_cd = 0, state_cd_max = 150;
    int turn_delay = 24;
    int jump_start_frame = 24, jump_length = 12, landing_steps = 12;
    int merge_cd = 0, merge_cd_max = 300;
    double y_speed_max = 3, y_speed_delta = 0.1;
    /// The appear animation of this size, which the rise plays on from `arise_frame`.
    rt::Sprite appear_look;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void on_clean_up() override;
    void count() override;
    void act() override;

    /// The hero inside its acid (each size its own shape around the origin).
    virtual bool touches(const rt::Instance&) const { return false; }
    virtual void behave() {}
    /// The drip chances: one in `puddle` of a puddle drop, one in `spray` of a spray drop, each step.
    virtual int puddle_chance() const { return 5; }
    virtual int spray_chance() const { return 10; }
    /// What it leaves when it dies: its split-off small slimes.
    virtual void split() {}
    /// Where the rise out of the ground ends.
    virtual int after_rise() const { return drifting; }

    /// The rising animation, then `next`.
    void rise(int next);
    /// Sent back to its marker after being left far behind: that is no kill, so nothing splits and no bonus is paid.
    bool retreated() const { return !active && inactive_counter >= 600 && hp > 0; }
    /// A small slime thrown out of this one, mid-leap, toward `side`.
    struct slime_s* throw_small(double at_x, double at_y, double side, bool upward);
};

/// The small and medium slimes: idle, turning, leaping, and (medium) sliding; and their merges.
struct slime_hopper : slime {
    int landing_first = 1, landing_last = 0; // the landing frames of the jump animation
    int windup_last = 2, rising_image = 3, top_image = 4, falling_image = 5;
    double merge_reach = 8, partner_reach = 4; // the wall-free margin and how far left a partner is looked for
    int head_start_close = 6, head_start_near = 12;
    rt::PartType leap_trail;

    /// One size's values: its hit points, speeds, timings, the frames of its jump animation and its looks.
    struct size_row {
        double hp;
        double x_speed, y_speed_max;
        int jump_start_frame, landing_steps;
        int merge_cd_max;
        int arise_frame;
        struct {
            int windup_last, rising, top, falling, landing_first, landing_last;
        } images;
        double merge_reach, partner_reach;
        struct {
            int frame2_within, frame1_within; // how near the partner lies for a head start of two or one frames
        } head_starts;
        struct {
            rt::Sprite idle, turn, jump;
        } looks;
    };

    int after_rise() const override { return idle; }
    /// Takes a size's values, the trail its leap leaves and the marker it goes back to when left behind.
    void take(const size_row& r, rt::PartType trail, rt::Class marker);
    void behave() override;
    void stand();
    void turn_around();
    void leap();
    /// Starts an attack when the hero is ahead: a leap, or (medium) perhaps a slide.
    virtual void attack();
    virtual rt::Class partner_kind() const { return {}; }
    virtual rt::Class merge_kind() const { return {}; }
    bool try_merge();
};

struct slime_s : slime_hopper {
    slime_s();
    void on_create() override;
    bool touches(const rt::Instance& hero) const override;
    void attack() override;
    rt::Class partner_kind() const override;
    rt::Class merge_kind() const override;
};

struct slime_m : slime_hopper {
    int slide_speed = 6, slide_distance_check = 8;

    slime_m();
    void on_create() override;
    bool touches(const rt::Instance& hero) const override;
    int spray_chance() const override { return 9; }
    void attack() override;
    void behave() override;
    rt::Class partner_kind() const override;
    rt::Class merge_kind() const override;
    void split() override;
    bool level_run_ahead() const;
    void slide();
};

struct slime_l : slime {
    double turn_distance = 200;
    double y_speed_delta_current = -1;

    slime_l();
    void on_create() override;
    void count() override;
    bool touches(const rt::Instance& hero) const override;
    int puddle_chance() const override { return 4; }
    int spray_chance() const override { return 8; }
    void behave() override;
    void split() override;
    void drift();
    void spike();
    void become_thorned();
};

/// A patch of sludge that a slime rises out of, by itself when the hero comes near or on a level's cue.
struct slime_appear : monster_appear {
    double arise_distance = 100;
    int arise_speed = 10, arise_frame = 6;
    bool auto_rise = true;
    bool merging = true, merging_parts = true, summoned = false, summoned_parts = false, merged_score = false;

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override { draw_self(); }
    /// The slime this marker makes.
    virtual rt::Class made() const { return {}; }
    void hand_over();
};

struct slime_s_appear : slime_appear {
    slime_s_appear();
    void on_create() override;
    rt::Class made() const override;
};
struct slime_m_appear : slime_appear {
    slime_m_appear();
    void on_create() override;
    rt::Class made() const override;
};
/// Two small slimes flowing together into a medium one.
struct slime_m_merge : slime_m_appear {
    slime_m_merge();
    void on_create() override;
};
struct slime_l_appear : slime_appear {
    slime_l_appear();
    void on_create() override;
    void on_timer(int n) override;
    rt::Class made() const override;
};
/// Two medium slimes flowing together into a large one.
struct slime_l_merge : slime_l_appear {
    slime_l_merge();
};
