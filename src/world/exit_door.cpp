/*
 * Runs the doors a hero leaves through, from opening and closing to the hand-over to player_exit.
 * A door's settings come in layers: defaults, then placed values, then its table row, with the
 * partner's position added at room start. The active flag decides whether it can be used, while
 * turning only drives the picture. Touching an active door shows a prompt, and a hero in the right
 * state starts the transfer.
 */
#include "world/exit_door.hpp"

#include "combat/player.hpp"
#include "core/globals.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "text/arrow_up_text.hpp"
#include "world/door_pairs.hpp"
#include "world/door_table.hpp"
#include "world/player_exit.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(exit_door, rt::Instance)
MK_CLASS(door_exit1, exit_door)
MK_CLASS(lvl_start_wall, wall_unstable)

namespace {
constexpr int next_area_label = 71; // "Next Area"
const rt::Falloff level_piece{120, 450};

/// Where a door leads inside its room, for the locks that open a door and its partner together.
bool leads_to(const rt::Instance& door, double& x, double& y)
{
    if (!door.is<exit_door>()) return false;
    const auto& d = static_cast<const exit_door&>(door);
    if (d.dest_x < 0) return false; // the way on to another room
    x = d.dest_x, y = d.dest_y;
    return true;
}
// The comma expression installs leads_to while the program's globals are set up; the bool exists
// only to make that happen.
const bool tells_door_pairs = (world::door_destination = leads_to, true);
} // namespace

exit_door::exit_door()
{
    sprite = spr_exit_door;
    image_speed = 0;
}

void exit_door::setup(rt::ClassSetup& c) { c.collides<&exit_door::touch_hero>(); }

void exit_door::on_create()
{
    world::fit_shape(*this);
    image_speed = 0;
    image = 0;
    whole_room_bounds();
    read_placed();
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("active")) active = f->number != 0;
    const world::DoorRow* row = world::door_row(cls());
    if (row) row->apply(*this);
    // Must follow the placement and the row, since both can change active and the row can change
    // the sprite and so its last frame.
    if (active && !(row && row->end.drawn_shut)) image = last_frame();
}

void exit_door::on_room_start()
{
    // Waits for room start because the partner's box can be read only once the partner has been
    // placed.
    if (const world::DoorRow* row = world::door_row(cls())) row->aim(*this);
}

void exit_door::on_step()
{
    if (turning != 0) image = std::clamp(image + turning * image_speed_open, 0.0, double(last_frame()));
}

int exit_door::last_frame() const { return std::max(0, frame_count() - 1); }

void exit_door::on_timer(int n)
{
    if (n == opened) finish_opening();
    if (n == closed) finish_closing();
    if (n == prompt_off) arrow.destroy();
}

void exit_door::on_user(int n)
{
    if (n == open_op) open();
    if (n == close_op) close();
}

void exit_door::on_clean_up() { arrow.destroy(); }

void exit_door::open()
{
    if (active || animating()) return;
    turning = +1;
    rt::stop(door_voice);
    door_voice = rt::play_sound_at(snd_door_open, x, y, level_piece);
    // The timer is set to match the animation: a last frame of 10 at 0.5 frames a step takes 20
    // steps. The door becomes usable only when it fires, whereas close() bars it at once.
    timers[opened] = static_cast<int>(std::round(last_frame() / image_speed_open));
}

void exit_door::close()
{
    if (!active || animating()) return;
    active = false;
    turning = -1;
    rt::stop(door_voice);
    door_voice = rt::play_sound_at(snd_door_open, x, y, level_piece, {.pitch = 0.9});
    timers[closed] = static_cast<int>(std::round(last_frame() / image_speed_open));
}

// Sets the whole open state by itself, so it also works for a door whose timer was set directly,
// without open().
void exit_door::finish_opening()
{
    timers[opened].cancel();
    active = true;
    turning = 0;
    image = last_frame();
}

void exit_door::finish_closing()
{
    timers[closed].cancel();
    turning = 0;
    image = 0;
}

void exit_door::touch_hero(player& hero)
{
    world::arrival_quick_save(quick_save);
    if (!active) return;
    show_prompt();
    if (hero_may_leave(hero)) start_transfer(hero);
}

void exit_door::show_prompt()
{
    // Each contact starts the 5 steps again, so the prompt stays while the hero stands here and
    // goes shortly after he leaves.
    timers[prompt_off] = 5;
    if (arrow) return;
    const rt::Box b = box();
    const double px = b.left + rt::round((b.right - b.left) / 2.0), py = b.top - 12;
    if (leaves_room() && next_area) {
        auto* a = rt::create_at_depth<arrow_up_text>(px, py, 40);
        a->arrow_text = next_area_label;
        arrow = a;
    } else {
        arrow = rt::create_at_depth<arrow_up>(px, py, 40);
    }
}

bool exit_door::hero_may_leave(const player& hero) const
{
    return hero.stance_up && hero.grounded > 0 && hero.action_timer == 0 && !hero.attacking && !g::player_pause &&
           !world::transfer_running();
}

void exit_door::start_transfer(const player& hero)
{
    // A way out to a room the game does not know leads nowhere: the door keeps the hero.
    if (leaves_room() && !destination_room()) return;
    const rt::Box b = box();
    // Keeps the hero 8 px inside both edges. The inner max covers doors under 16 px wide, as
    // std::clamp needs its upper bound no lower than its lower one: a box from 100 to 110 gives
    // 108 for both.
    const double px = std::clamp(hero.x, b.left + 8.0, std::max(b.left + 8.0, b.right - 8.0));
    auto* t = rt::create<player_exit>(px, b.bottom - 16, world::players_layer());
    // Copies just the Passage part, so the transfer has its own record of where to go.
    static_cast<Passage&>(*t) = *this;
    const auto* arrival = leaves_room() ? nullptr : place<exit_door>(dest_x, dest_y);
    announce(*this, arrival && arrival->quick_save, true);
}

// The base runs first because it works out active and image itself; this door is then open
// whatever was placed.
void door_exit1::on_create()
{
    exit_door::on_create();
    active = true;
    image = last_frame();
}

void exit_door::on_draw() { world::draw_unstretched(*this); }
