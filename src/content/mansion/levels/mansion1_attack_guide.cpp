/*
 * Shows the attack button's prompt while the hero touches the trigger, and ends the lesson once
 * the boards have left its box. Both parts rest on five-step timers that are set again for as long
 * as their condition holds, so `hide` and `cover_gone` fire only after the touching or the boards
 * have stopped. The stat written at the end makes later instances destroy themselves on creation.
 */
#include "content/mansion/levels/mansion1_attack_guide.hpp"

#include "combat/player.hpp"
#include "core/global_stats.hpp"
#include "core/prompts.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(mansion1_wooden_cover1, wood_wall)
MK_CLASS(mansion1_event_attack_guide, rt::Instance)

namespace {
constexpr int attack_slot = 5;
constexpr int rest_steps = 25; // it rests twice as long at its place as 1 px lower
} // namespace

mansion1_event_attack_guide::mansion1_event_attack_guide() { sprite = world::spr_trigger_box; }

void mansion1_event_attack_guide::setup(rt::ClassSetup& c) { c.collides<&mansion1_event_attack_guide::touch_hero>(); }

void mansion1_event_attack_guide::on_create()
{
    if (g::global_stats[core::attack_help_shown] > 0) {
        destroy();
        return;
    }
    const rt::Box b = box();
    draw_x = (b.left + b.right) / 2;
    draw_y = y - 8;
    draw_y_blink = 0;
    draw_y_shift = 0;
    visible = false;
}

void mansion1_event_attack_guide::touch_hero(player&)
{
    visible = true;
    timers[hide] = 5;
    // The limit is 50 touches at shift 0 and 25 at shift 1.
    if (++draw_y_blink >= rest_steps * (2 - draw_y_shift)) {
        draw_y_shift = 1 - draw_y_shift;
        draw_y_blink = 0;
    }
}

void mansion1_event_attack_guide::on_step()
{
    const rt::Box b = box();
    if (rt::collision_rectangle<mansion1_wooden_cover1>(b.left, b.top, b.right - 1, b.bottom - 1))
        timers[cover_gone] = 5;
}

void mansion1_event_attack_guide::on_timer(int n)
{
    switch (n) {
    case hide:
        visible = false;
        // Only the count restarts; the shift stays, so the prompt comes back at the height it had.
        draw_y_blink = 0;
        break;
    case cover_gone:
        g::global_stats[core::attack_help_shown] = 1;
        destroy();
        break;
    default: break;
    }
}

void mansion1_event_attack_guide::on_draw() { core::control_button_draw(attack_slot, draw_x, draw_y + draw_y_shift); }
