// The putrid coffin: a rotten coffin that rises out of the ground, stays shut for two seconds while it swells
// and blinks, bursts in a ring of acid, and then stands open as an acid turret, lobbing blobs at the hero's
// feet and burning a hero who lingers in front of it, until it is smashed.
#pragma once
#include "content/graveyard/monsters/zombie.hpp"
#include "monsters/viper/viper_shot.hpp"

inline const rt::Sprite spr_putrid_coffin{"spr_putrid_coffin"};
inline const rt::Sprite spr_putrid_coffin_appear{"spr_putrid_coffin_appear"};

/// Its spawn marker: the coffin rising, lid first, out of the earth.
struct putrid_coffin_appear : zombie_coffin2_appear {
    putrid_coffin_appear();
    void on_create() override;
    rt::Class stands_as() const override;
};

struct putrid_coffin : grave_coffin {
    bool exploded = false;
    int frame = 0, frame_explode = 120;
    double explode_radius = 10;
    bool blink = false;
    int blink_cd = 6;
    int limit = 0, threshold = 4;
    int attack_frame = 240;

    putrid_coffin();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void end_hit_flash() override;
    bool lit() const override { return blink || hit; }
    void burst();
    void turret();
};

/// Its acid blob: lobbed high, it comes down on the first floor at or below the hero's feet.
struct putrid_coffin_projectile : viper_shot {
    void on_create() override;
};
