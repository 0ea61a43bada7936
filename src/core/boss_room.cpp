// The boss-room trigger: an invisible region at an arena's entrance that takes one quick-save as the hero
// enters, at the earliest one step after it was made.
#include "core/game_controller.hpp"
#include "core/neighbours.hpp"
#include "world/trigger_box.hpp"

struct boss_room : rt::Instance {
    enum Timers { arm = 0 };
    bool quick_save = false;

    // The plain 16-px trigger box, stretched over the region by its scale: without a mask it would meet nobody.
    boss_room() { sprite = world::spr_trigger_box; }
    void on_create() override
    {
        visible = false;
        timers[arm] = 1;
    }
    void on_timer(int n) override
    {
        if (n == arm) quick_save = true;
    }
    void on_step() override
    {
        if (!quick_save || !rt::world().place(*this, core::cls::player_playable, x, y)) return;
        quick_save = false;
        if (game_controller* c = core::level_controller()) c->on_user(game_controller::quick_save_op);
    }
    void on_draw() override {}
};

MK_CLASS(boss_room, rt::Instance)
