/*
 * Rides run as a chain of timers: boarding shuts the doors, hero_inside hides the hero, darken
 * starts the fade, and ride waits for the dark before it hands over to the partner cabin or
 * changes the room. In the sprites, image 0 is the open cabin and the last frame the shut one;
 * on_step moves between them by `turning`. `active` means open for boarding and `full` means the
 * hero is inside, and open() depends on both. The hold that freezes the hero travels from the
 * boarding pose to this cabin and on to the partner, whose let_out timer ends it.
 */
#include "world/player_elevator.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "combat/quicksave_text.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/transition_fade.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "text/arrow_up_text.hpp"
#include "world/level_camera.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

MK_CLASS(player_elevator, rt::Instance)

namespace {
constexpr int next_area_label = 71;
const rt::Falloff level_piece{120, 450};

// A deque, because class registration, partner links and tokens keep addresses into the rows, and
// adding at its end leaves those valid. As a local static it exists as soon as the first pair is
// declared, whatever the order of static initialization.
std::deque<world::ElevatorRow>& rows()
{
    static std::deque<world::ElevatorRow> all;
    return all;
}

// Steps the doors need to pass that many frames: 8 frames at speed 0.2 take 40 steps. The speed
// must not be 0.
int steps_for(double frames, double speed) { return static_cast<int>(std::round(frames / speed)); }
} // namespace

player_elevator::player_elevator()
{
    sprite = spr_elevator_down_empty;
    image_speed = 0;
}

void player_elevator::setup(rt::ClassSetup& c) { c.collides<&player_elevator::touch_hero>(); }

void player_elevator::on_create()
{
    world::fit_shape(*this);
    whole_room_bounds();
    read_placed();
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("active")) active = f->number != 0;
    // A table row comes last and so wins over the placed fields for `active`, bounds and
    // quick-save; music and sprites change only when the row names them.
    if (const world::ElevatorRow* row = world::elevator_row(cls())) {
        active = row->end.open;
        set_bounds(row->end.bounds);
        quick_save = row->end.quick_save;
        if (row->end.music) music_change = rt::Music(row->end.music);
        if (row->end.sprite_empty) sprite_empty = rt::Sprite::find(row->end.sprite_empty);
        if (row->end.sprite_full) sprite_full = rt::Sprite::find(row->end.sprite_full);
        dest_elevator = rt::Class(row->partner);
    }
    sprite = sprite_empty;
    image_speed = 0;
    image = active ? 0 : last_frame();
    timers[room_start_arrival] = 10;
}

// Never below 0, so a sprite without frames cannot give image -1.
int player_elevator::last_frame() const { return std::max(0, frame_count() - 1); }

player_elevator* player_elevator::partner() const
{
    rt::Instance* p = dest_elevator ? dest_elevator.first() : nullptr;
    return p && p->is<player_elevator>() ? static_cast<player_elevator*>(p) : nullptr;
}

void player_elevator::on_step()
{
    if (turning == 0) return;
    image = std::clamp(image + turning * image_speed_active, 0.0, double(last_frame()));
    if (image <= 0 || image >= last_frame()) turning = 0; // the doors rest at either end
}

void player_elevator::run_doors(int direction)
{
    turning = direction;
    rt::play_sound_at(snd_elevator_doors, x, y, level_piece);
}

void player_elevator::on_user(int n)
{
    if (n == open_op) open();
}

void player_elevator::on_clean_up()
{
    arrow.destroy();
    pose.destroy();
}

// Does nothing while the cabin is open for boarding or its doors are moving, so a caller that
// wants it opened must clear `active` first.
void player_elevator::open()
{
    if (active || animating()) return;
    if (full) {
        sprite = sprite_full;
        // Runs out when the image has come down to about 2: with 9 frames it falls from 8 for 6 /
        // 0.2 = 30 steps. The let_out case then waits for frame 1.
        timers[let_out] = steps_for(frame_count() - 3, image_speed_active);
        if (quick_save) {
            // Cleared before the call, so a later opening does not save again.
            quick_save = false;
            if (game_controller* c = core::level_controller()) c->on_user(game_controller::quick_save_op);
        }
    } else {
        sprite = sprite_empty;
    }
    // Set after the sprite is chosen, since the last frame depends on it.
    image = last_frame();
    run_doors(-1);
    timers[doors_open] = steps_for(last_frame(), image_speed_active);
}

void player_elevator::touch_hero(player& hero)
{
    if (!active) return;
    show_prompt();
    if (!full && hero.stance_up && hero.grounded > 0 && hero.action_timer == 0 && !g::player_pause &&
        !world::transfer_running())
        board(hero);
}

void player_elevator::show_prompt()
{
    // Each touch renews the 5 steps, so the arrow goes shortly after the hero steps away.
    timers[prompt_off] = 5;
    if (arrow) return;
    const rt::Box b = box();
    const double half = rt::round((b.right - b.left) / 2.0), py = b.top - 24;
    if (!dest_elevator && next_area) {
        auto* a = rt::create_at_depth<arrow_up_text>(x + half, py, 40);
        a->arrow_text = next_area_label;
        arrow = a;
    } else {
        arrow = rt::create_at_depth<arrow_up>(b.left + half, py, 40);
    }
}

void player_elevator::board(const player& hero)
{
    if (!dest_elevator && !world::next_room(rt::world().room())) return; // nowhere to ride to
    auto* p = rt::create<player_switch>(hero.x, hero.y, world::players_layer());
    p->timers[player_switch::done].cancel(); // the pose stays until the cabin takes it
    pose = p;
    active = false;
    full = true;
    sprite = sprite_full;
    image = 0;
    run_doors(+1);
    timers[hero_inside] = 5;
    player_elevator* other = partner();
    // The save is made by the partner as it opens with the hero inside, so the partner's flag
    // decides the label, not this cabin's.
    announce(*this, other && other->quick_save, false);
}

void player_elevator::on_timer(int n)
{
    player* hero = the_hero();
    switch (n) {
    case prompt_off: arrow.destroy(); break;
    case hero_inside:
        // The hero stays in view until the doors reach frame 2, about 10 steps at speed 0.2; the
        // first look comes after 5, then one each step.
        if (image < 2) {
            timers[hero_inside] = 1;
            break;
        }
        if (hero) hero->visible = false;
        // The hold is kept in the pose, so it has to be taken over before the pose is destroyed.
        if (player_switch* p = pose.get()) p->hold.pass_to(hold, *this);
        pose.destroy();
        timers[darken] = steps_for(8, image_speed_active);
        if (!dest_elevator) world::duck_music();
        break;
    case darken:
        g::monster_pause = true;
        fade = rt::create_at_depth<transition_fade>(0, 0, 0);
        fade->on_user(transition_fade::fade_out_op);
        timers[ride] = 4;
        break;
    case ride:
        if (!world::fade_dark(fade.get())) {
            timers[ride] = 1;
            break;
        }
        // Under the dark screen this cabin becomes empty and open again, ready for a ride back.
        full = false;
        image = 0;
        turning = 0;
        active = true;
        sprite = sprite_empty;
        if (player_elevator* other = partner()) {
            const rt::Box b = other->box();
            // A partner box with left 320 and bottom 240 puts the hero at 328, 224.
            dest_x = b.left + 8, dest_y = b.bottom - 16;
            if (auto* camera = rt::first<level_camera>()) camera->instant_camera = true;
            rt::each<transition_fade>([](transition_fade& f) { f.on_user(transition_fade::fade_in_op); });
            apply_bounds();
            if (hero) place_hero(*hero);
            hold.pass_to(other->hold, *other);
            // Both flags must be set before open(): it refuses an active cabin, and only a full
            // one starts the let_out timer that frees the hero.
            other->full = true;
            other->active = false;
            other->open();
        } else {
            world::release_hero(hero, hold);
            world::drop_room_emitters();
            rt::world().goto_room(world::next_room(rt::world().room()));
        }
        break;
    case let_out:
        // Checked each step until the opening doors show frame 1. image_speed_active must stay at
        // or below 1, or the image could jump over that frame and the hero would stay held.
        if (static_cast<int>(std::floor(image)) != 1) {
            timers[let_out] = 1;
            break;
        }
        full = false;
        world::release_hero(hero, hold);
        break;
    case doors_open:
        image = 0;
        turning = 0;
        // A cabin the hero arrived in at room start does not become active; it stands open for 60
        // steps and then shuts.
        if (starter)
            timers[starter_close] = 60;
        else
            active = true;
        break;
    case room_start_arrival: arrive_with_hero(); break;
    case starter_close:
        sprite = sprite_empty;
        image = 0;
        run_doors(+1);
        timers[starter_stop] = steps_for(last_frame(), image_speed_active);
        break;
    case starter_stop:
        image = last_frame();
        turning = 0;
        break;
    default: break;
    }
}

void player_elevator::arrive_with_hero()
{
    player* hero = the_hero();
    // Only a hero standing in the cabin while a fade exists counts as having arrived by lift;
    // otherwise the cabin stays as it was created.
    if (!hero || !overlaps(*hero) || !rt::exists<transition_fade>()) return;
    hero->visible = false;
    hero->x = hero->real_x = x + 8;
    hold.take(Hold::still, *this);
    full = true;
    open();
    starter = true;
}

namespace world {

// Climbs from the class to its parents, so a class derived from a pair's end finds that end's row.
// Null for a plain cabin, which then keeps its placed fields.
const ElevatorRow* elevator_row(rt::Class c)
{
    for (; c; c = c.parent())
        for (const ElevatorRow& row : rows())
            if (&row.info == c.info()) return &row;
    return nullptr;
}

// Builds two classes at run time that borrow the cabin's own make, clone and hooks and differ in
// name and row: "shaft" gives "shaft_1" and "shaft_2". The partners are linked last, once both
// rows exist.
ElevatorToken elevator_pair(const char* name, const ElevatorEnd& first, const ElevatorEnd& second)
{
    const rt::ClassInfo& parent = rt::ClassSetup::class_info_of<player_elevator>();
    auto add = [&](std::string n, const ElevatorEnd& end) -> ElevatorRow& {
        ElevatorRow& row = rows().emplace_back();
        row.info.name = std::move(n);
        row.info.parent = &parent;
        row.info.make = parent.make;
        row.info.clone = parent.clone;
        row.info.hooks = parent.hooks;
        row.end = end;
        rt::register_class(row.info);
        return row;
    };
    ElevatorRow& a = add(std::string(name) + "_1", first);
    ElevatorRow& b = add(std::string(name) + "_2", second);
    a.partner = &b.info;
    b.partner = &a.info;
    return {&a, &b};
}

} // namespace world

void player_elevator::on_draw() { world::draw_unstretched(*this); }
