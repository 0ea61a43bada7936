// The Overseer: a horned caster that floats over the chapel floor. It drifts to and fro, casts chains of steered
// missiles from alternate hands, calls a lightning storm each time its health first falls below its full,
// two-thirds and one-third marks, drops a great charging orb after every chain of seven, and steps across the
// screen through a rift. Brought to its last few hit points, it rifts over the hero with a bomb in its claws
// whose blast ends it. The enhanced one carries a ring of spikes and strikes harder.
#pragma once
#include "combat/hazards.hpp"
#include "combat/monster.hpp"
#include "content/graveyard/grave_sounds.hpp"
#include "runtime/asset.hpp"

inline const rt::Sprite spr_baph_idle{"spr_baph_idle"};
inline const rt::Sprite spr_baph_idle_w{"spr_baph_idle_w"};
inline const rt::Sprite spr_baph_attack1_1{"spr_baph_attack1_1"};
inline const rt::Sprite spr_baph_attack1_1_w{"spr_baph_attack1_1_w"};
inline const rt::Sprite spr_baph_attack1_2{"spr_baph_attack1_2"};
inline const rt::Sprite spr_baph_attack1_2_w{"spr_baph_attack1_2_w"};
inline const rt::Sprite spr_baph_attack2{"spr_baph_attack2"};
inline const rt::Sprite spr_baph_attack2_w{"spr_baph_attack2_w"};
inline const rt::Sprite spr_baph_attack3{"spr_baph_attack3"};
inline const rt::Sprite spr_baph_attack3_w{"spr_baph_attack3_w"};
inline const rt::Sprite spr_baph_attack_death{"spr_baph_attack_death"};
inline const rt::Sprite spr_baph_tp{"spr_baph_tp"};
inline const rt::Sound snd_laugh_1{"snd_laugh_1"};

struct elite_spike_control_baph;

struct baphometh : monster {
    enum State {
        drift = 0,
        finale = 4,
        left_hand = attacking,
        right_hand = second_attack,
        storm = first_own_state,
        big_missile = first_own_state + 1,
        teleport = first_own_state + 2
    };

    static constexpr int chain_full = 7;
    static constexpr double full_speed_cd = 80;

    double dif_mult = 0;
    double hp_threshold = 10;
    double attack_speed = 3;
    bool attack_side = true;
    int attack_chain = 0, attack_chain_max = chain_full;
    double attack2_cd = 200;
    double accel_cd = full_speed_cd, accel_cd_max = full_speed_cd;
    double x_dir = 1;
    double y_speed_max = 2, y_start = 0;
    bool tp_mid = true;
    int lightnings = 3, lightnings_max = 3;
    rt::Layer lightning_layer;
    rt::Ref<elite_spike_control_baph> spike_ring;

    baphometh();
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void take_damage() override;
    void count() override;
    void act() override;

    /// Parked off the map while a rift carries it.
    bool parked() const { return x < 0; }
    bool in_finale() const { return hp > hp_max; }
    /// A storm is owed: its health has fallen past the next of its marks.
    bool storm_due() const { return lightnings > 0 && double(lightnings) / lightnings_max > hp / hp_max; }
    /// Steps of a state's animation one way: (frames of its look - 1) x attack_speed.
    int cast_length() const;
    /// The bomb's blast: the boss ends with it.
    void blown_up();

private:
    void drifting();
    void side_missile();
    void storming();
    void dropping_orb();
    void rifting();
    void carrying_bomb();
    /// Plays its look forward over [0, d), holds it `hold` steps and plays it back.
    void cast_look(int hold, bool flicker);
};

/// The rift that carries it: ten frames of three steps each way, never mirrored.
struct baph_tp : monster_teleport {
    baph_tp() { sprite = spr_baph_tp; }
    void on_create() override;
};

/// The finale's re-aim: just before the rift opens again it moves the arrival over the hero.
struct baph_tp_homing : rt::Instance {
    rt::Ref<baph_tp> tp_id;
    int frame = 0, frame_delay = 120;
    void on_step() override;
    void on_draw() override {}
};
