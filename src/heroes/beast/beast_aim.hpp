// The pounce's aim marker and the two small signs of the beast gauges over the hero's head.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <array>

struct beast_hero;
struct monster;

inline const rt::Sprite spr_beast_teeth{"spr_beast_teeth"};
inline const rt::Sprite spr_beast_hp_up{"spr_beast_hp_up"};
inline const rt::Sound snd_beast_hp_up{"snd_beast_hp_up"};

/// Where a pounce will land: the nearest monster in the held direction, outlined red, or the farthest free point.
struct beast_aim : rt::Instance {
    static constexpr double zone_line = 140, zone_line_width = 16, zone_size = 100;
    int attack_dir = 1;
    double destination_x = 0, destination_y = 0;
    double zone_l = 0, zone_r = 0, zone_top = 0, zone_bot = 0;
    rt::Ref<monster> target;
    bool draw_target = false;
    int frame_distance = 1;
    bool check_frame = false;
    /// The polymorph's shapes, whose outline needs a wider offset in its rooms.
    static constexpr std::array<const char*, 9> alt_frame_monster{"poly_vamp",     "poly_acid",  "poly_mutant",
                                                                  "poly_cultist3", "poly_fiend", "poly_lich",
                                                                  "poly_ram",      "poly_viper", "poly_imp"};

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    /// The aim for the hero's stance: the search box, the nearest monster, or the wall-probed point.
    void aim(const beast_hero& hero);

private:
    void probe_default_point(double sx, double sy);
};

/// The teeth gauge filled: a set of teeth over the hero's head.
struct beast_teeth : rt::Instance {
    beast_teeth() { sprite = spr_beast_teeth; }
    void on_create() override { image_speed = 0.2; }
    void on_draw() override;
    void on_animation_end() override { destroy(); }
};

/// Blood became a heart: a burst at the HUD's new heart and a heart rising over the hero.
struct beast_hp_up : rt::Instance {
    enum Timers { end = 0 };
    rt::Ref<beast_hero> beast;
    int frame = 0;
    beast_hp_up() { sprite = spr_beast_hp_up; }
    void on_create() override;
    void on_step() override;
    void on_timer(int) override { destroy(); }
    void on_draw() override;
};
