/*
 * Turns a hero's touch on a hub door into a room change. A door's on_create() fills in its label,
 * entry point and destination and decides whether it shows; on contact touch_hub() keeps the
 * prompt up and, once the hero may pass, calls the virtual leave(). That hands the journey to a
 * player_exit and writes g::level_type and g::hub_entry for the rooms that follow. The secret shop
 * replaces this last step with its own fade and timer. The shut Vault door is a separate instance
 * that swings open once, records that, and puts a real door in its place.
 */
#include "hub/hub_doors.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "core/global_stats.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "core/transition_fade.hpp"
#include "hub/hub_decor.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/numbers.hpp"
#include "text/arrow_up_text.hpp"
#include "world/player_exit.hpp"

#include <algorithm>

MK_CLASS(hub_door, exit_door)
MK_CLASS(hub_door_vault, hub_door)
MK_CLASS(hub_door_trading, hub_door)
MK_CLASS(hub_door_training, hub_door)
MK_CLASS(hub_door_range, hub_door)
MK_CLASS(hub_door_secret_shop, hub_door)
MK_CLASS(hub_door_temp, hub_door)
MK_CLASS(hub_door_vault_closed, rt::Instance)

namespace {
enum MenuRow : int { vault_label = 54, trading_label = 55, training_label = 56, range_label = 62, curator_label = 70 };
constexpr int vault_open_achievement = 7;
} // namespace

namespace hub {
rt::Room door_room(const char* name) { return rt::Room::find(name); }
} // namespace hub

// ---- The base

void hub_door::setup(rt::ClassSetup& c) { c.collides<&hub_door::touch_hub>(); }

// Leaves the door inactive, so a derived on_create() must call this first and reveal() later; the
// other way round the door would be shown but dead.
void hub_door::on_create()
{
    exit_door::on_create();
    active = false;
    dest_x = -1;
    next_area = false;
}

// An empty room is stored as world::no_room rather than asked for its index.
void hub_door::lead_to(rt::Room room) { dest_y = room ? room.index() : world::no_room; }

void hub_door::reveal()
{
    active = true;
    visible = true;
    image = last_frame();
}

void hub_door::keep_prompt()
{
    // A prompt that still stands is reused, so a hero waiting in the door gets one arrow and not a
    // new one on each touch.
    if (!arrow) {
        const rt::Box b = box();
        // Centred over the door and 9 px above it: a box 32 px wide puts the prompt at x + 16.
        auto* a = rt::create_at_depth<arrow_up_text>(x + rt::round((b.right - b.left) / 2.0), y - 9, 80);
        if (arrow_text_sprite)
            a->arrow_text_sprite = arrow_text_sprite;
        else if (arrow_text != 0)
            a->arrow_text = arrow_text;
        arrow = a;
    }
    // Each touch winds the timer back to 5, so it cannot run out while the hero stays in the
    // doorway.
    timers[prompt_off] = 5;
}

bool hub_door::hero_may_use(const player& hero) const
{
    // The transfer test stops a hero who still overlaps the door from starting a second exit while
    // the first is under way.
    return hero.stance_up && hero.grounded > 0 && hero.action_timer == 0 && !g::player_pause &&
           !world::transfer_running();
}

// The prompt is kept even when the hero cannot pass yet, for instance in mid-air; an inactive door
// gives neither prompt nor passage.
void hub_door::touch_hub(player& hero)
{
    if (!active) return;
    keep_prompt();
    if (hero_may_use(hero)) leave(hero);
}

void hub_door::leave(player& hero)
{
    if (!destination_room()) return; // a room not in the game yet: the door keeps the hero
    const rt::Box b = box();
    // Keeps the exit 8 px inside the door: with a box from 100 to 132, a hero at 95 gives 108 and
    // one at 130 gives 124. The inner max covers doors under 16 px wide, where the upper bound
    // would fall below the lower and std::clamp would be undefined.
    const double px = std::clamp(hero.x, b.left + 8.0, std::max(b.left + 8.0, b.right - 8.0));
    auto* t = rt::create<player_exit>(px, b.bottom - 16, hero.layer_start ? hero.layer_start : hero.layer());
    // Copies just the Passage part of the door onto the exit, so whatever the door set there
    // travels with it.
    static_cast<Passage&>(*t) = *this;
    // Written after the early return above, so a door without a room leaves both globals
    // untouched.
    g::level_type = level_type;
    g::hub_entry = hub_entry;
}

// ---- The kinds

hub_door_vault::hub_door_vault() { sprite = spr_hub_door_vault; }

void hub_door_vault::on_create()
{
    hub_door::on_create();
    arrow_text = vault_label;
    // The same number as hub::at_vault in hub_rooms.hpp, with which the side room sends the hero
    // back; change both together.
    hub_entry = 2;
    lead_to(hub::door_room(hub::vault_room));
    reveal();
}

hub_door_trading::hub_door_trading() { sprite = spr_hub_door_trading; }

void hub_door_trading::on_create()
{
    hub_door::on_create();
    arrow_text = trading_label;
    hub_entry = 3;
    lead_to(hub::door_room(hub::shop_room));
    reveal();
    core::GlobalStats& s = g::global_stats;
    // Runs before the tests below: with no rows left the flag drops to 0, the silver test fails
    // too, and the door revealed above is hidden again.
    if (s[core::shop_rows_left] == 0) s[core::trading_post_open] = 0;
    // A post that was open already needs nothing more, so the bike and the owner are created just
    // on the visit that opens it.
    if (s[core::trading_post_open] != 0) return;
    if (s[core::silver] > 0 && s[core::shop_rows_left] > 0) {
        s[core::trading_post_open] = 1;
        const rt::Box b = box();
        rt::create_at_depth<hub_shop_bike>(x + 64, b.bottom, depth() + 1);
        rt::create_at_depth<hub_shop_owner>(x + 60, b.bottom - 32, depth() - 10);
    } else {
        active = false;
        visible = false;
    }
}

hub_door_training::hub_door_training() { sprite = spr_hub_door_training; }

void hub_door_training::on_create()
{
    hub_door::on_create();
    arrow_text = training_label;
    level_type = 1;
    hub_entry = 1;
    reveal();
}

// The destination is looked up on leaving and not in on_create(), since another hero may be chosen
// while the door stands. The base then turns the hero back if there is no such room.
void hub_door_training::leave(player& hero)
{
    lead_to(hub::training_room(hub::current_hero()));
    hub_door::leave(hero);
}

hub_door_range::hub_door_range() { sprite = spr_hub_door_range; }

void hub_door_range::on_create()
{
    hub_door::on_create();
    arrow_text = range_label;
    level_type = 1;
    hub_entry = 5;
    lead_to(hub::door_room(hub::range_room));
    // The base left the door inactive, so a range that is not open needs only hiding.
    if (g::global_stats[core::shooting_range_open] != 0)
        reveal();
    else
        visible = false;
}

hub_door_secret_shop::hub_door_secret_shop()
{
    sprite = spr_hub_door_secret_shop;
    image_speed = 1;
}

void hub_door_secret_shop::on_create()
{
    hub_door::on_create();
    image_speed = 1;
    arrow_text = curator_label;
    hub_entry = 6;
    lead_to(hub::door_room(hub::secret_shop_room));
    const core::GlobalStats& s = g::global_stats;
    visible = false;
    // Souls alone open the rift; unsold rows count just after a first visit. With 0 souls and 3
    // rows it stays hidden until secret_shop_visited is above 0. The flags are set here because
    // reveal() would also jump the image to its last frame.
    if (s[core::souls] > 0 || (s[core::secret_rows_left] > 0 && s[hub::secret_shop_visited] > 0)) {
        active = true;
        visible = true;
    }
}

// Darkens the screen and creates a player_switch where the hero stands, then changes the room
// itself 12 steps later through secret_entry.
void hub_door_secret_shop::leave(player& hero)
{
    if (!destination_room()) return;
    if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) {
        fade->fade_speed = 6;
        fade->on_user(transition_fade::fade_out_op);
    }
    const rt::Box b = box();
    const double px = std::clamp(hero.x, b.left + 8.0, std::max(b.left + 8.0, b.right - 8.0));
    rt::create<player_switch>(px, b.bottom - 16, hero.layer_start ? hero.layer_start : hero.layer());
    timers[secret_entry] = 12;
    g::level_type = 0;
    g::hub_entry = 6;
    // Keeps touch_hub() from calling leave() again during the 12 steps of waiting, which would
    // start a second fade and rewind the timer.
    active = false;
}

void hub_door_secret_shop::on_timer(int n)
{
    if (n == secret_entry) {
        if (rt::Room r = destination_room()) rt::world().goto_room(r);
        return;
    }
    // Timers this class does not own must still reach the inherited handler.
    hub_door::on_timer(n);
}

hub_door_temp::hub_door_temp() { sprite = spr_hub_door_temp; }

void hub_door_temp::on_create()
{
    hub_door::on_create();
    lead_to(hub::door_room("room_pre_test"));
    reveal();
}

// ---- The Vault door before it opened

hub_door_vault_closed::hub_door_vault_closed()
{
    sprite = spr_hub_door_vault_closed;
    image_speed = 0;
}

void hub_door_vault_closed::on_create()
{
    world::fit_shape(*this);
    image_speed = 0;
    image = 0;
    // on_animation_end() stores 2 once the door has swung open, so on later visits the shut door
    // replaces itself at once.
    if (g::global_stats[core::vault_door] >= 2) {
        rt::create<hub_door_vault>(x, y, layer());
        destroy();
    }
}

void hub_door_vault_closed::on_draw() { world::draw_unstretched(*this); }

bool hub_door_vault_closed::hero_facing_close() const
{
    const auto* hero = g::character ? g::character.first() : nullptr;
    if (!hero) return false;
    const double facing = hero->xscale < 0 ? -1 : 1;
    // Heights are taken where a hero standing at the door has his origin, since the door's is its top corner.
    const double across = (x - hero->x) * facing, up_down = std::abs(box().bottom - 16 - hero->y);
    return across > 0 && across < 64 && up_down < 32;
}

void hub_door_vault_closed::on_timer(int n)
{
    // Looks again every 2 steps until the hero faces the door, then holds him still and waits 15
    // steps before the swing. Nothing in this class starts the watch.
    if (n == watch) {
        if (hero_facing_close()) {
            hold.take(Hold::still, *this);
            timers[swing] = 15;
        } else {
            timers[watch] = 2;
        }
    }
    if (n == swing) {
        image_speed = swing_speed;
        rt::play_sound(snd_door_open, {.priority = 20});
    }
}

void hub_door_vault_closed::on_animation_end()
{
    // An animation end reported while the door stands still must not open it.
    if (image_speed == 0) return;
    image_speed = 0;
    // Set before core::save(), so that the saved game already counts the door as open.
    g::global_stats[core::vault_door] = 2;
    core::steam_achievement_check(vault_open_achievement);
    core::save();
    rt::create<hub_door_vault>(x, y, layer());
    hold.end();
    destroy();
}
