/*
 * Runs the two finds a hero can pick up, a soul and a map scroll. The soul is driven by its
 * timers: gather repeats while sparkles fly in, show makes it visible and touchable, and burn then
 * re-arms itself until a touch cancels it. Touching either find sets its taken flag, which blocks
 * a second pick-up and turns the sprite white, and arms the collect timer. When that fires, the
 * item is marked in the level controller's container, the instance is destroyed and a label
 * announces the find.
 */
#include "world/collectibles.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/global_stats.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/player_types.hpp"
#include "effects/sparkle.hpp"
#include "text/got_it_windows.hpp"
#include "text/text_tables.hpp"
#include "world/find_labels.hpp"
#include "world/gold_pickups.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <numbers>

MK_CLASS(bonus_soul, rt::Instance)
MK_CLASS(bonus_scroll_map, rt::Instance)

namespace {

constexpr rt::Falloff near_pickup{120, 450, 1};
constexpr int soul_found_row = 44, scroll_found_row = 45; // rows of the message table
constexpr int scroll_explained = 112; // the entry of the save that says the scroll window has been shown
const rt::Look all_white{.flat = rt::Paint{rt::c_white}};

// Makes the emitter again if it no longer exists, so callers may aim without checking first.
void region(rt::PartEmitter& se, const fx::Region& where)
{
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::se_system2);
    fx::aim(se, where);
}

// The label is an instance of its own, so it outlasts the find that made it. The item text is
// looked up by message row, and the caller gets the label back to add to it.
bonus_item_up* find_label(int row, rt::Colour c1, rt::Colour c2, rt::Sprite icon)
{
    auto* label = static_cast<bonus_item_up*>(
        rt::Class::of<bonus_item_up>().create_at_depth(world::find_label_x(), world::find_label_y(), 60));
    label->item_text = txt::text(g::message_text, row);
    label->item_color1 = c1;
    label->item_color2 = c2;
    label->item_sprite = icon;
    label->item_x_shift = 2;
    label->item_y_shift = 0;
    return label;
}

} // namespace

void world::mark_collectible(int item_n)
{
    game_controller* c = core::level_controller();
    // Numbers start at 1, so item 3 is slot 2. The test for less than 1 comes before the cast, as
    // a negative number would turn into a huge size. The default numbers of both finds, 0 and -1,
    // therefore mark nothing.
    if (!c || item_n < 1 || static_cast<std::size_t>(item_n) > c->mission_items_container.size()) return;
    c->mission_items_container[static_cast<std::size_t>(item_n - 1)] = 1;
}

// ---- Soul

void bonus_soul::setup(rt::ClassSetup& c) { c.collides<&bonus_soul::touch_hero>(); }

void bonus_soul::on_create()
{
    sparkle_angle = rt::irandom(360);
    visible = false;
    se = rt::particle_emitter_create(g::se_system2);
    region(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4));
    // Starts the chain of timers; from here on each step arms the next one.
    timers[gather] = sparkle_delay + rt::irandom(sparkle_delay_random + 1);
}

void bonus_soul::send_sparkle()
{
    // Picks a start point 120 to 200 px away, with the soul's own position as the sparkle's goal.
    // The sine is subtracted because y grows downward: angle 90 at distance 150 starts at y - 150,
    // straight above.
    const double d = rt::random_range(120, 200);
    const double a = sparkle_angle * std::numbers::pi / 180;
    create_sparkle(x + d * std::cos(a), y - d * std::sin(a), x, y, sparkle_time, rt::make_colour(255, 85, 85));
    // Turns at least 60 degrees between sparkles, so that two in a row do not come from the same
    // side.
    sparkle_angle += 60 + rt::irandom(301);
    if (sparkle_angle > 359) sparkle_angle -= 360;
}

void bonus_soul::on_timer(int n)
{
    const rt::Box b = box();
    switch (n) {
    case gather:
        // Eight single sparkles come first, at shrinking random gaps: the spread starts at 20 and
        // loses 2 with each sparkle, ending at 4. When the count reaches 0 there is a pause of 30
        // steps, and the next firing takes the other branch with nine sparkles at once.
        if (sparkles > 0) {
            send_sparkle();
            rt::particle_emitter_burst(se, pt::soul_burn, 1);
            --sparkles;
            sparkle_delay_random -= 2;
            timers[gather] = sparkles == 0 ? 30 : sparkle_delay + rt::irandom(sparkle_delay_random + 1);
        } else {
            for (int i = 0; i < 9; ++i) send_sparkle();
            rt::particle_emitter_burst(se, pt::soul_burn, 1);
            timers[show] = sparkle_time - 4; // it shows itself just before the volley lands
        }
        break;
    case show:
        // Until active is set, touch_hero ignores the hero, so the hidden soul cannot be taken.
        active = visible = true;
        create_circle_wave(x, y, 1, 8, 2, 20);
        rt::particle_emitter_burst(se, pt::soul_burst1, 40);
        rt::particle_emitter_burst(se, pt::soul_burst2, 60);
        rt::play_sound_at(snd_soul_appear, x, y, near_pickup, {.priority = 30});
        region(se, fx::rectangle(b.left + 4, b.top + 6, b.right - 4, y));
        timers[burn] = 1 + rt::irandom(3);
        break;
    case burn:
        // One emitter serves two areas, so it is aimed again before each burst: first a small
        // square at the centre, then the body of the soul.
        region(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4));
        rt::particle_emitter_burst(se, pt::soul_burst2, 1);
        region(se, fx::rectangle(b.left + 2, b.top + 6, b.right - 2, y));
        rt::particle_emitter_burst(se, pt::soul_burn, 1);
        timers[burn] = 1 + rt::irandom(3);
        break;
    case collect:
        // Marking waits until this timer, not the touch, so a soul counts only once its white
        // flash is over.
        world::mark_collectible(item_n);
        destroy();
        find_label(soul_found_row, rt::make_colour(170, 0, 170), rt::c_white, spr_bonus_soul);
        break;
    default: break;
    }
}

void bonus_soul::on_draw() { rt::draw_sprite(sprite, image, x, y, taken ? all_white : rt::Look{}); }

void bonus_soul::touch_hero(player_playable&)
{
    if (!active || taken) return;
    taken = true;
    rt::play_sound_at(snd_soul_take, x, y, near_pickup, {.priority = 30});
    region(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4));
    rt::particle_emitter_burst(se, pt::soul_burst2, 50);
    // Without this the burn timer would keep re-arming itself and throw flames during the 8 steps
    // before collect.
    timers[burn].cancel();
    timers[collect] = 8;
}

// ---- Map scroll

void bonus_scroll_map::setup(rt::ClassSetup& c) { c.collides<&bonus_scroll_map::touch_hero>(); }

void bonus_scroll_map::on_timer(int n)
{
    if (n != collect) return;
    world::mark_collectible(item_n);
    destroy();
    bonus_item_up* label =
        find_label(scroll_found_row, rt::make_colour(170, 0, 0), rt::make_colour(255, 255, 85), spr_bonus_scroll_map);
    // The entry is only read here, not set. The label gets the class of the window, not an
    // instance, and takes the hold itself because the scroll is already destroyed.
    if (g::global_stats[scroll_explained] == 0) {
        // The first scroll ever found is explained once its label has risen; the run's clock waits for it.
        label->my_text_message = rt::Class::of<text_scroll>();
        label->hold.take(Hold::still, *label);
    }
}

void bonus_scroll_map::on_draw() { rt::draw_sprite(sprite, image, x, y, taken ? all_white : rt::Look{}); }

void bonus_scroll_map::touch_hero(player_playable&)
{
    if (taken) return;
    taken = true;
    const rt::Box b = box();
    // The emitter lives only for this burst, so the scroll needs no clean-up of its own as the
    // soul does.
    rt::PartEmitter se = rt::particle_emitter_create(g::se_system2);
    fx::burst(se, fx::rectangle(x - 2, b.top + 2, x + 2, b.bottom - 2), pt::bonus_score_taken, 12);
    rt::particle_emitter_destroy(se);
    rt::play_sound_at(snd_coin_pickup, x, y, near_pickup, {.priority = 30});
    timers[collect] = 8;
}
