// Breakable props: bone piles and wooden heaps that stand in the way or hide things. A hit never does less than
// 1, a heap of overlapping pieces breaks together because each hit passes on to the pieces touching it, and a
// piece bursts into shards or splinters in proportion to its size.
#pragma once
#include "combat/breakable.hpp"
#include "combat/hazards.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_breakable_bone1{"spr_breakable_bone1"};
inline const rt::Sprite spr_breakable_bone1_hazard{"spr_breakable_bone1_hazard"};
inline const rt::Sprite spr_breakable_wood1{"spr_breakable_wood1"};
inline const rt::Sprite spr_wood_wall{"spr_wood_wall"};
inline const rt::Sprite spr_forest_wooden_cover1{"spr_forest_wooden_cover1"};
inline const rt::Sprite spr_lighten_palette_props{"spr_lighten_palette"};

/// Size factor of a prop: one for every 384 square px of its box, a part counting whole.
int prop_scale(const rt::Box& b);

struct breakable_bone : breakable {
    int bone_scale = 1;
    rt::PartEmitter se;

    breakable_bone() { sprite = spr_breakable_bone1; }
    void on_create() override;
    void take_damage() override;
    void end_hit_flash() override;
    void on_draw() override;
    void on_clean_up() override;
    void burst(double big, double small);
};

/// A bone pile with a hazard tile on its top (or under it, hung upside down).
struct breakable_bone1_hazard : breakable_bone {
    enum Timers { lay_hazard = 0 };
    rt::Ref<::hazard> hazard;
    breakable_bone1_hazard() { sprite = spr_breakable_bone1_hazard; }
    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override { hazard.destroy(); }
};

struct breakable_wood : breakable {
    int wood_scale = 1;
    rt::PartType my_particle;
    rt::PartEmitter se;

    breakable_wood() { sprite = spr_breakable_wood1; }
    void on_create() override;
    void take_damage() override;
    void end_hit_flash() override;
    void on_draw() override;
    void on_clean_up() override;
    void burst(double count);
};

/// A wooden wall section: blocks its own box until it is broken.
struct wood_wall : breakable_wood {
    rt::Ref<wall_unstable> wall;
    wood_wall() { sprite = spr_wood_wall; }
    void on_create() override;
    void on_destroy() override { wall.destroy(); }
};

/// Boards over a shut exit door; breaking them leaves the door open.
struct forest_wooden_cover1 : breakable_wood {
    forest_wooden_cover1() { sprite = spr_forest_wooden_cover1; }
    void on_destroy() override;
};
