// A small arena for the combat tests: a floor of walls, a ledge, a test hero and a test monster that runs
// the monster skeleton on the cultist's art.
#pragma once
#include "combat/elite_markers.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/monster_activator.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "drive/harness.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

namespace arena {

inline rt::Sprite box_sprite(const char* name, int w, int h, int ox, int oy)
{
    rt::SpriteData s;
    s.name = name;
    s.width = w, s.height = h;
    s.origin_x = ox, s.origin_y = oy;
    s.box_right = w, s.box_bottom = h;
    return rt::add_sprite(s);
}

struct hero_record {
    int hits = 0;
    double charged = 0;
    bool invul = false;
    int grounded = 1;
};
inline hero_record hero_log;

/// Stands where it is put; a hit makes it invulnerable for 60 steps.
struct player : rt::Instance {
    player() { sprite = box_sprite("test_hero", 14, 30, 7, 14); }
    void touch_hazard(hazard&) { take_hit(); }
    void take_hit()
    {
        if (hero_log.invul) return;
        hero_log.hits += 1;
        hero_log.invul = true;
        timers[0] = 60;
    }
    void on_timer(int n) override
    {
        if (n == 0) hero_log.invul = false;
    }
    static void setup(rt::ClassSetup& c) { c.collides<&player::touch_hazard>(); }
};

/// A plain walker: walks, turns at walls and ledges, and swings when the hero is close ahead.
struct test_walker : monster {
    enum State { walking = 1, swinging = 5 };
    test_walker() { sprite = rt::Sprite::find("spr_cultist1_walk"); }
    void on_create() override;
    void act() override;
};

struct test_walker_appear0 : monster_appear {
    test_walker_appear0() { sprite = rt::Sprite::find("spr_monster_appear"); }
};

struct corpse_mark : rt::Instance {};

class Arena : public ::testing::Test {
protected:
    drive::Harness h;
    rt::Instance* hero = nullptr;
    void SetUp() override;
    /// A floor of walls whose top is y 240 from x0 to x1.
    void floor(int x0, int x1, int top = 240);
    test_walker* walker(double x, double y = 223, int kind = 0);
};

} // namespace arena
