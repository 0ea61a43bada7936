/*
 * Switches a room between its normal state and its ghost world through timers on the torch. A
 * press, the end of the countdown or a deactivator flips `on` and arms a short delay, after which
 * light() or put_out() does the work. Both report to the one ghost_world record, which the first
 * lit torch creates and which counts the torches burning. Lighting also sets timer 0 on the
 * spawners, and that is what brings out their floors and monsters. The last torch to go out clears
 * these and gives the doors back, so each lighting must be matched by one putting out.
 */
#include "content/graveyard/ghost_torch.hpp"

#include "combat/hero_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "content/graveyard/grave_backdrops.hpp"
#include "core/globals.hpp"
#include "effects/screenflash.hpp"
#include "monsters/ghost/banshee.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/ghost/ghost.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "text/arrow_up_text.hpp"
#include "world/exit_door.hpp"

MK_CLASS(ghost_torch, rt::Instance)
MK_CLASS(ghost_world, rt::Instance)
MK_CLASS(ghost_torch_flame, rt::Instance)
MK_CLASS(ghost_torch_flame_start, rt::Instance)
MK_CLASS(ghost_torch_deactivator, rt::Instance)
MK_CLASS(ghost_platform_spawner, rt::Instance)
MK_CLASS(ghost_temp_platform_spawner, ghost_platform_spawner)
MK_CLASS(ghost_eyemouth_spawner, ghost_platform_spawner)
MK_CLASS(ghost_ghost_spawner, ghost_platform_spawner)
MK_CLASS(ghost_banshee_spawner, ghost_platform_spawner)
MK_CLASS(ghost_platform, platform)
MK_CLASS(ghost_temp_platform_trigger, skull_temp_platform_trigger)
MK_CLASS(ghost_temp_platform, skull_temp_platform)

namespace {
const rt::Sound snd_crumble_1{"snd_crumble_1"}, snd_crumble_2{"snd_crumble_2"}, snd_monster_heal{"snd_monster_heal"};
const rt::Sprite spr_ghost_world_palette{"spr_ghost_world_palette"};
constexpr const char* ghost_layers[] = {"Ghost_Background", "Ghost_Swirl", "Ghost_Ghosts"};
constexpr int warning_blinks = 8, blink_every = 30;
constexpr double tint_depth = 310; // just behind the walls: the sky and the backdrop turn ghostly

rt::Colour ghost_green() { return rt::palette_colours[rt::ega::green]; }

void show_ghost_layers(bool shown)
{
    for (const char* name : ghost_layers)
        if (rt::Layer l = rt::find_layer(name)) rt::set_layer_visible(l, shown);
}

// T needs a `summoned` member. The spawners below set it on what they create, and a monster
// without it is left alone.
template <class T> void remove_summoned()
{
    for (rt::Instance* i : rt::Class::of<T>().list())
        if (static_cast<T*>(i)->summoned) i->destroy();
}

/// Everything the ghost world added goes; the monsters that were placed in the room stay.
void clear_ghost_world()
{
    for (rt::Instance* p : rt::Class::of<ghost_platform>().list()) p->destroy();
    for (rt::Instance* t : rt::Class::of<ghost_temp_platform_trigger>().list()) {
        // Cleared before destroy(), because on_destroy puts a ghost_temp_platform in the trigger's
        // place while the flag is set.
        static_cast<ghost_temp_platform_trigger*>(t)->active = false;
        t->destroy();
    }
    for (rt::Instance* p : rt::Class::of<ghost_temp_platform>().list()) p->destroy();
    remove_summoned<eyemouth>();
    remove_summoned<eyemouth_spawn>();
    remove_summoned<ghost>();
    remove_summoned<ghost_appear>();
    remove_summoned<banshee>();
    remove_summoned<banshee_appear>();
    show_ghost_layers(false);
}
} // namespace

// ---- The torch

ghost_torch::ghost_torch() { sprite = spr_ghost_torch; }

void ghost_torch::setup(rt::ClassSetup& c) { c.collides<&ghost_torch::touch_hero>(); }

void ghost_torch::on_create()
{
    active = true;
    on = false;
    flash_depth = 875;
    on_timer_ = true;
    on_time = 2400;
    on_time_current = 0;
    turn_delay = 6;
    image = unlit;
    image_speed = 0;
}

void ghost_torch::touch_hero(player& hero)
{
    if (!active) return;
    if (!arrow.get()) {
        const rt::SpriteData* d = rt::sprite_data(sprite);
        arrow = rt::create_at_depth<arrow_up>(x + rt::round((d ? d->width : 16) / 2.0), y - 32, 40);
    }
    // Re-armed at each touch, so the arrow lasts while the hero stays and goes 5 steps after the
    // last touch. During a switch the `active` test returns earlier, so the prompt runs out then
    // too.
    timers[prompt_off] = 5;
    if (!(hero.stance_up && hero.grounded > 0 && hero.action_timer == 0 && !hero.attacking && !g::player_pause)) return;
    if (on) {
        on = false;
        timers[putting_out] = turn_delay;
        // A countdown left running would later call go_out() on a dark torch, and ghost_world
        // would count one torch too many as put out.
        timers[countdown].cancel();
    } else {
        on = true;
        timers[lighting] = turn_delay;
        if (on_timer_) {
            on_time_current = on_time;
            timers[countdown] = 1;
        }
    }
    // No press is taken for 60 steps. That must stay longer than turn_delay, so that the pending
    // light() or put_out() has run before `on` can flip again.
    active = false;
    flame_start();
    timers[usable] = 60;
    image = switching;
    if (auto* s = rt::create<player_switch>(hero.x, hero.y, rt::layer_or_create("Players", 50))) s->timers[0] = 10;
}

void ghost_torch::flame_start() { rt::create_at_depth<ghost_torch_flame_start>(flame_x(), flame_y(), depth() - 5); }

void ghost_torch::on_timer(int n)
{
    switch (n) {
    case lighting: light(); break;
    case putting_out: put_out(); break;
    case prompt_off:
        if (rt::Instance* a = arrow.get()) a->destroy();
        arrow = {};
        break;
    case usable: active = true; break;
    case countdown: tick(); break;
    default: break;
    }
}

void ghost_torch::light()
{
    rt::play_sound(snd_crumble_1);
    flame = rt::create_at_depth<ghost_torch_flame>(flame_x(), flame_y(), depth() - 1);
    image = lit;
    create_screenflash_color(10, ghost_green(), flash_depth);
    for (rt::Class spawn : {rt::Class::of<ghost_platform_spawner>()})
        for (rt::Instance* s : spawn.list()) s->timers[0] = 2; // the platform spawner's family holds all five
    ghost_world::light_one();
    // The swirl needs visible layers to last: its ghosts destroy themselves on a hidden layer, and
    // its timers re-arm only while its own layer shows.
    show_ghost_layers(true);
    rt::each<grave_bg_swirl>([](grave_bg_swirl& s) { s.start_swirl(); });
}

void ghost_torch::tick()
{
    on_time_current -= 1;
    if (on_time_current > 0) {
        timers[countdown] = 1;
        // With 8 blinks 30 steps apart, the flashes come at 240, 210 and so on down to 30 steps
        // left. Zero never gets here, as it goes on to go_out() below.
        if (on_time_current <= warning_blinks * blink_every && on_time_current % blink_every == 0) {
            rt::play_sound(snd_monster_heal);
            create_screenflash_color(5, ghost_green(), flash_depth);
        }
        return;
    }
    go_out();
}

// Does what a second press does, but needs no hero at the torch. `on` drops at once, while the
// flame and the ghost world stay until put_out() runs turn_delay steps later.
void ghost_torch::go_out()
{
    on = false;
    timers[putting_out] = turn_delay;
    active = false;
    flame_start();
    timers[usable] = 60;
    image = switching;
}

void ghost_torch::put_out()
{
    rt::play_sound(snd_crumble_2);
    if (rt::Instance* f = flame.get()) f->destroy();
    flame = {};
    image = unlit;
    create_screenflash_color(10, ghost_green(), flash_depth);
    ghost_world::put_out_one();
}

// ---- The record of the room as it was

void ghost_world::on_create()
{
    doors.clear();
    torches_lit = 0;
    set_depth(tint_depth);
}

ghost_world* ghost_world::current() { return static_cast<ghost_world*>(rt::Class::of<ghost_world>().first()); }

void ghost_world::light_one()
{
    ghost_world* w = current();
    if (!w) {
        w = rt::create<ghost_world>(0, 0);
        if (!w) return;
        // Doors are recorded just once, when the record is made. Recording them again for a second
        // torch would store them as already hidden, and they would stay so at the end.
        for (rt::Instance* i : rt::Class::of<exit_door>().list()) {
            auto* d = static_cast<exit_door*>(i);
            w->doors.push_back({d, d->visible, d->active});
            d->visible = false;
            d->active = false;
        }
    }
    w->torches_lit += 1;
}

bool ghost_world::put_out_one()
{
    ghost_world* w = current();
    if (!w) return true;
    // With two torches lit the count is 2: the first to go out leaves 1 and changes nothing in the
    // room, the second reaches 0 and ends the ghost world.
    w->torches_lit -= 1;
    if (w->torches_lit > 0) return false;
    // The last torch is out: the ghost world goes and every door is as it was before the first was lit.
    clear_ghost_world();
    for (const door_state& s : w->doors)
        if (auto* d = static_cast<exit_door*>(s.door.get())) {
            d->visible = s.visible;
            d->active = s.active;
        }
    w->destroy();
    return true;
}

void ghost_world::on_draw()
{
    // A room that has its own ghost backdrop shows it; any other takes on the ghost world's colours behind its walls.
    if (rt::find_layer("Ghost_Background")) return;
    rt::recolour(rt::PaletteRow{spr_ghost_world_palette, 1});
}

// ---- The deactivator

void ghost_torch_deactivator::on_step()
{
    rt::Instance* h = combat::hero();
    // A flame exists only once light() has run, so a zone does nothing while no torch has got that
    // far.
    if (!h || !overlaps(*h) || !rt::Class::of<ghost_torch_flame>().exists()) return;
    for (rt::Instance* i : rt::Class::of<ghost_torch>().list()) {
        auto* t = static_cast<ghost_torch*>(i);
        if (!t->on) continue;
        // Set afresh each step the hero is inside, which holds tick() off until he leaves. It then
        // takes the zero below to -1 and calls go_out(), even for a torch that has no time limit.
        // Dark torches are skipped above, or they would be put out twice.
        t->timers[ghost_torch::countdown] = 4;
        t->on_time_current = 0;
    }
}

// ---- The spawn points

void ghost_platform_spawner::on_timer(int n)
{
    if (n != 0) return;
    // The floor takes the spawner's stretch, which also scales the insets of its drawn lines.
    if (rt::Instance* p = rt::create<ghost_platform>(x, y, layer())) p->xscale = xscale;
}

void ghost_temp_platform_spawner::on_timer(int n)
{
    if (n == 0) rt::create<ghost_temp_platform_trigger>(x, y, layer());
}

void ghost_eyemouth_spawner::on_timer(int n)
{
    if (n != 0) return;
    if (auto* s = rt::create<eyemouth_spawn>(x, y, layer())) {
        // Marks the monster for remove_summoned() when the ghost world ends.
        s->summoned = true;
        s->spawn_range = 80;
    }
}

void ghost_ghost_spawner::on_timer(int n)
{
    if (n != 0) return;
    if (auto* s = rt::create<ghost_appear>(x, y, layer())) {
        s->summoned = true;
        s->spawn_distance = 80;
    }
}

void ghost_banshee_spawner::on_timer(int n)
{
    if (n != 0) return;
    if (auto* s = rt::create<banshee_appear>(x, y, layer())) {
        s->summoned = true;
        s->spawn_distance = 90;
    }
}

// ---- The ghost floors

void ghost_platform::on_draw()
{
    const rt::Box b = box();
    const rt::Paint white = rt::ega::white;
    rt::draw_line(b.left, y, b.right - 1, y, white);
    for (int i = 0; i < 2; ++i) {
        // The inset narrows the line and the wiggle moves each end by up to 4 px. At xscale 1 the
        // first of the two lines starts with cursors 0 and 1, so it runs from b.left + 5 - 4 to
        // b.right - 1 - 5 + 3. On a narrow floor the ends can cross, and the line is then left
        // out.
        const double left = b.left + xscale * inset[i] + wiggle[cursors[i][0]];
        const double right = b.right - 1 - xscale * inset[i] - wiggle[cursors[i][1]];
        if (left < right) rt::draw_line(left, y + i + 1, right, y + i + 1, white);
    }
    drawn += 1;
    // The waver is timed by draws, not steps. The cursors must stay within 0 to 8, the indices of
    // `wiggle`; after 8 an end jumps from +4 back to -4.
    if (drawn % 12 == 0)
        for (auto& line : cursors)
            for (int& c : line) c = (c + 1) % 9;
}

void ghost_temp_platform_trigger::on_create()
{
    skull_temp_platform_trigger::on_create();
    active = true;
    timers[next_glint].cancel();
    image_speed = 1; // it shimmers all the time instead of glinting now and then
}

void ghost_temp_platform_trigger::on_timer(int n)
{
    // Kept from the base as well, so a glint timer set again later still has no effect.
    if (n == next_glint) return;
    skull_temp_platform_trigger::on_timer(n);
}

void ghost_temp_platform_trigger::on_destroy()
{
    if (active) rt::create<ghost_temp_platform>(x, y, layer());
}

void ghost_temp_platform::on_create()
{
    skull_temp_platform::on_create();
    // Set after the base's on_create, so that this kind's own trigger class is the one that
    // stands.
    my_trigger = rt::Class::of<ghost_temp_platform_trigger>();
}
