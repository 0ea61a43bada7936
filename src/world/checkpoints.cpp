/*
 * Replaces an unlit checkpoint by a lit one, which has the game controller save, and keeps or
 * removes mid-mission start points. The unlit piece counts the steps on which its condition holds,
 * then creates its successor, bursts and destroys itself. The save is asked for as the lit piece
 * is created, so whatever creates one also saves.
 */
#include "world/checkpoints.hpp"

#include "combat/core_link.hpp"
#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/neighbours.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

MK_CLASS(checkpoint_inactive1, rt::Instance)
MK_CLASS(checkpoint_active, rt::Instance)
MK_CLASS(mid_starter, rt::Instance)

namespace {
constexpr int force_delay = 240;
constexpr int burst_count = 50;
constexpr double stream_chance = -10; // one glow mote in ten steps
constexpr int sound_priority = 10;
} // namespace

namespace world {

fx::Region checkpoint_base(const rt::Instance& i)
{
    // The box's right and bottom lie one past its last pixels.
    const rt::Box b = i.box();
    // A box from 100 to 132 with its bottom at 200 gives a strip from (102, 191) to (129, 197).
    return fx::rectangle(b.left + 2, b.bottom - 1 - 8, b.right - 1 - 2, b.bottom - 1 - 2);
}

void silence_checkpoint(rt::Instance& checkpoint)
{
    // Any other instance, a lit checkpoint among them, is left alone.
    if (auto* cp = dynamic_cast<checkpoint_inactive1*>(&checkpoint)) cp->play_sound = false;
}

} // namespace world

// ---- Unlit

void checkpoint_inactive1::on_create()
{
    image_speed = 0;
    timers[force] = force_delay;
}

void checkpoint_inactive1::on_timer(int n)
{
    if (n == force) forced_activate = true;
}

bool checkpoint_inactive1::lighting_condition() const
{
    // Once forced, neither the screen nor the hero matters, so the count in `on_step` runs on to
    // the end.
    if (forced_activate) return true;
    if (!on_screen_check_other(*this, -32, -32)) return false;
    const player_playable* hero = rt::nearest<player_playable>(x, y);
    return hero && rt::point_distance(x, y, hero->x, hero->y) <= active_distance;
}

void checkpoint_inactive1::on_step()
{
    if (!lighting_condition()) return;
    frame += 1;
    // `frame` is not reset when the hero leaves: five steps near, a retreat and three more light
    // it at 8. The equality makes `light()` run once.
    if (frame == frame_activate) light();
}

void checkpoint_inactive1::light()
{
    // A forced checkpoint can light out of view, and then does so silently.
    if (!on_screen_check_other(*this, 0, 0)) play_sound = false;
    if (play_sound) rt::play_sound(snd_save_point, {.priority = sound_priority});
    checkpoint_active* lit =
        layer() ? rt::create<checkpoint_active>(x, y, layer()) : rt::create_at_depth<checkpoint_active>(x, y, depth());
    if (lit) {
        if (static_cast<int>(image) % 2 == alternative_look) lit->sprite = spr_checkpoint_active_alt;
        // The glow's region comes from the box, which the other sprite may have changed.
        lit->refresh_glow();
    }
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system2);
    fx::burst(e, world::checkpoint_base(*this), pt::checkpoint_glow, burst_count);
    rt::particle_emitter_destroy(e);
    destroy();
}

// ---- Lit

void checkpoint_active::on_create()
{
    // The emitter stays with the background system: the level controller clears every emitter as the room ends.
    glow = rt::particle_emitter_create(g::bg_system1);
    refresh_glow();
    rt::particle_emitter_stream(glow, pt::checkpoint_glow, stream_chance);
    rt::each<game_controller>([](game_controller& c) { c.on_user(game_controller::checkpoint_save_op); });
}

void checkpoint_active::on_user(int n)
{
    if (n == refresh_glow_op) refresh_glow();
}

void checkpoint_active::refresh_glow() { fx::aim(glow, world::checkpoint_base(*this)); }

// ---- Mid-mission start points

void mid_starter::on_create()
{
    // The return matters: a start point that was not chosen must not go on to create a controller.
    if (!(g::mid_start && g::mid_start == cls())) {
        destroy();
        return;
    }
    if (!rt::exists<game_controller>()) {
        if (rt::Layer players = rt::world().find_layer("Players"))
            rt::create<game_controller>(x, y, players);
        else
            rt::create_at_depth<game_controller>(x, y, depth());
    }
    timers[place_hero] = 1;
}
