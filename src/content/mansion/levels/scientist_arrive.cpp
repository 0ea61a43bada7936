/*
 * Plays a scripted walk: on_step moves the scientist left as his frames advance, until he reaches
 * the meeting point and overlaps the lab hand. The crush then freezes him and schedules the leave
 * wave, which clears up and changes room.
 */
#include "content/mansion/levels/scientist_arrive.hpp"

#include "content/mansion/levels/lab_accident.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

MK_CLASS(mansion_scientist_arrive, scene)

namespace {
constexpr int crush_frame = 15;
} // namespace

mansion_scientist_arrive::mansion_scientist_arrive()
{
    sprite = spr_mansion_scientist_arrive;
    image_speed = 0;
}

void mansion_scientist_arrive::on_create()
{
    step_count = 0;
    crushed = false;
    image = 0;
}

void mansion_scientist_arrive::stand_crushed()
{
    // This flag makes on_step return early, so the splat, the sound and the leave timer happen
    // once.
    crushed = true;
    x = mansion_lab_accident::meeting_x;
    image = crush_frame;
}

void mansion_scientist_arrive::on_step()
{
    scene::on_step();
    if (crushed) return;
    step_count += 1;
    if (step_count % frame_speed == 0) {
        // A step to the left is tied to a frame change, one pixel at most every frame_speed steps;
        // frames 0 to 15 together carry him 14 pixels.
        image = rt::wrap(static_cast<int>(image) + 1, frame_count());
        // He glides in lurches: still on frames 7 and 8 and after 15.
        if (const int f = static_cast<int>(image); f < 7 || (f >= 9 && f <= crush_frame)) x -= 1;
    }
    auto* victim = rt::first<mansion_lab_accident>();
    if (victim && x <= mansion_lab_accident::meeting_x && overlaps(*victim)) {
        stand_crushed();
        victim->splat();
        rt::play_sound_at(snd_viper_spit, x, y, mansion_lab_accident::sound_falloff, {.priority = 30});
        then(leave, 90);
    }
}

void mansion_scientist_arrive::on_wave(int n)
{
    if (n != leave) return;
    // Set before goto_room, so that it already holds when the room change is asked for.
    if (game_controller* c = core::level_controller()) c->no_transition = true;
    hold.end();
    rt::particle_emitters_destroy_all(g::blood_system1);
    rt::particle_emitters_destroy_all(g::se_system1);
    rt::particle_emitters_destroy_all(g::se_system2);
    rt::world().goto_room(rt::Room::find("room_scientist"));
}
