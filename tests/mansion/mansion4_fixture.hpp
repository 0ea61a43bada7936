// The house's lower floors with the plain test hero: the real room, or a small room built for one event.
#pragma once
#include "content/mansion/levels/fenced_arena.hpp"
#include "content/mansion/levels/mansion4_cacodemon_arena.hpp"
#include "content/mansion/levels/mansion4_hidden_chest.hpp"
#include "content/mansion/levels/mansion4_lift_ambush.hpp"
#include "content/mansion/levels/mansion4_mutant_arena.hpp"
#include "content/mansion/levels/mansion4_shaft_arena.hpp"
#include "content/mansion/levels/mansion4_specimen.hpp"
#include "world/passage.hpp"
#include "world/world_fixture.hpp"

namespace mansion {

class LowerFloors : public fixture::Yard {
public:
    // The room's areas write the view bounds; the tests after these find them as they were.
    void SetUp() override
    {
        Yard::SetUp();
        saved = {g::view_top, g::view_bot, g::view_l, g::view_r};
    }
    void TearDown() override
    {
        g::view_top = saved.top, g::view_bot = saved.bot, g::view_l = saved.l, g::view_r = saved.r;
        Yard::TearDown();
    }
    /// The hero in play, the plain test hero or a real one.
    player& hero() { return *the_hero(); }
    void put(double x, double y)
    {
        hero().x = hero().real_x = x;
        hero().y = hero().real_y = y;
        hero().v_move = 0;
    }
    /// The real room, with the hero put down at a point and the view bounds of that area.
    void enter_at(double x, double y, world::Bounds area)
    {
        enter("room_mansion4", 20);
        put(x, y);
        g::view_top = area.top, g::view_bot = area.bot, g::view_l = area.l, g::view_r = area.r;
        camera().instant_camera = true;
        h.steps(2);
    }
    /// A trigger box of an event class, w x h with its top-left at x, y.
    template <class T> T& trigger(double x, double y, double w, double h)
    {
        auto* e = rt::create<T>(x, y, rt::layer_or_create("Triggers", 250));
        e->mask = rt::Sprite::find("spr_trigger_box");
        e->xscale = w / 16, e->yscale = h / 16;
        e->on_create();
        return *e;
    }
    /// Steps until the test holds, at most `limit` steps; true when it held.
    template <class F> bool steps_until(F&& holds, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (holds()) return true;
            h.steps(1);
        }
        return holds();
    }
    /// The hero does not die while a long fight is played out by the test.
    void keep_hero_alive() { hero().hp = hero().hp_max = 9; }

private:
    world::Bounds saved;
};

} // namespace mansion
