#include "content/mansion/levels/lab_accident.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "world/camera_zone.hpp"
#include "world/level_camera.hpp"

MK_CLASS(mansion_lab_accident, rt::Instance)
MK_CLASS(mansion_scientist_arrive, rt::Instance)
MK_CLASS(mansions_event1, level_event)
MK_CLASS(mansions_event2, rt::Instance)

namespace {
const rt::Music msc_bg_danger2{"msc_bg_danger2"};
const rt::Sprite spr_trigger_box{"spr_trigger_box"};
constexpr rt::Falloff scene_falloff{120, 400, 1};
constexpr int crush_frame = 15;
constexpr double arrive_y = 165;

using world::hero_x, world::hero_y, world::zone_x, world::zone_y, world::whole, world::camera_zone;
const world::ZoneTable laboratory_zones{
    // The hall's zone only moves the bound; the gallery's also slows the camera's glide.
    camera_zone("mansions_camera_change1", hero_x < zone_x, {.r = 384}, {.r = 736}, world::no_glide),
    camera_zone("mansions_camera_change2", hero_y > zone_y, {.top = 112, .bot = whole, .r = 736},
                {.top = 16, .bot = 232, .r = whole}),
};

/// Blood thrown from the feet between two directions: `big` of the first kind, `small` of each of the next
/// `kinds` - 1.
void blood_at(rt::PartEmitter& se, double x, double feet, double from, double to, int big, int small, int kinds)
{
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::blood_system1);
    rt::particle_emitter_region(se, x - 4, x + 4, feet - 8, feet, rt::RegionShape::rectangle,
                                rt::RegionDistribution::linear);
    const rt::PartType types[] = {pt::blood1, pt::blood2, pt::blood3, pt::blood4};
    for (int i = 0; i < kinds; ++i) {
        types[i]->set_direction(from, to);
        rt::particle_emitter_burst(se, types[i], i == 0 ? big : small);
    }
}

bool cleared_before()
{
    const auto m = static_cast<std::size_t>(g::current_mission);
    return m < g::mission_stats.size() && g::mission_stats[m].size() > 1 && g::mission_stats[m][1] > 0;
}
} // namespace

namespace mansion {
void show_layer(const char* name)
{
    if (rt::Layer l = rt::find_layer(name)) rt::set_layer_visible(l, true);
}
} // namespace mansion

// ---- The lab hand

mansion_lab_accident::mansion_lab_accident()
{
    sprite = spr_cultist_lab_idle;
    image_speed = 0;
}

void mansion_lab_accident::on_create()
{
    crawl_speed = 1;
    splattered = arrival_made = false;
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

void mansion_lab_accident::on_timer(int n)
{
    const rt::Box b = box();
    switch (n) {
    case turn:
        sprite = spr_cultist_lab_turn, image = 0, image_speed = 1;
        timers[face] = 15;
        break;
    case face:
        sprite = spr_cultist_lab_idle, image = 0, xscale = -1;
        timers[shake] = 60;
        break;
    case shake:
        sprite = spr_cultist_lab_attack1, image = 0;
        rt::play_sound_at(snd_gorgon_charge, x, y, scene_falloff, {.priority = 30});
        timers[reshake] = 5;
        break;
    case reshake:
        // Shaken once more: back to the start of the shaking.
        if (static_cast<int>(image) >= 13) {
            rt::play_sound_at(snd_gorgon_charge, x, y, scene_falloff, {.priority = 30});
            image = 5;
            timers[burst] = 5;
        } else {
            timers[reshake] = 1;
        }
        break;
    case burst:
        if (static_cast<int>(image) >= 13) {
            const double f = xscale < 0 ? -1 : 1;
            rt::particle_emitter_region(se, x + 6 * f, x + 12 * f, y - 4, y + 4, rt::RegionShape::rectangle,
                                        rt::RegionDistribution::linear);
            rt::particle_emitter_burst(se, pt::viper_se, 30);
            rt::play_sound_at(snd_body_explode, x, y, scene_falloff, {.priority = 30});
            timers[blow_up] = 2;
        } else {
            timers[burst] = 1;
        }
        break;
    case blow_up:
        sprite = spr_cultist_lab_blowup, image = 0, image_speed = 1;
        timers[crawl] = 1;
        break;
    case crawl: {
        const int last = frame_count() - 1;
        if (x < meeting_x) x = std::min(meeting_x, x + crawl_speed);
        if (!arrival_made && static_cast<int>(image) >= last - 3) {
            arrival_made = true;
            blood_at(se, x, b.bottom, 60, 120, 30, 15, 4);
            rt::play_sound_at(snd_viper_spit, x, y, scene_falloff, {.priority = 30});
            rt::create<mansion_scientist_arrive>(rt::world().room_width() + 48, arrive_y, layer());
            core::music_play(90, 4, msc_bg_danger2);
        }
        if (static_cast<int>(image) >= last) {
            image = last;
            image_speed = 0;
            crawl_speed /= 4;
        }
        if (!(x >= meeting_x && static_cast<int>(image) >= last)) timers[crawl] = 1;
        break;
    }
    default: break;
    }
}

void mansion_lab_accident::on_user(int n)
{
    if (n == splat_op) splat();
}

void mansion_lab_accident::splat()
{
    const double feet = box().bottom;
    blood_at(se, x, feet, 0, 45, 30, 15, 2);
    blood_at(se, x, feet, 135, 180, 30, 15, 4);
    mansion::show_layer("Spook_Tiles_1");
    rt::particle_emitter_destroy(se);
    splattered = true;
    destroy();
}

void mansion_lab_accident::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The scientist walking in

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
    crushed = true;
    x = mansion_lab_accident::meeting_x;
    image = crush_frame;
}

void mansion_scientist_arrive::on_step()
{
    if (crushed) return;
    step_count += 1;
    if (step_count % frame_speed == 0) {
        image = rt::wrap(static_cast<int>(image) + 1, frame_count());
        // He glides in lurches: still on frames 7 and 8 and after 15.
        if (const int f = static_cast<int>(image); f < 7 || (f >= 9 && f <= crush_frame)) x -= 1;
    }
    auto* victim = rt::first<mansion_lab_accident>();
    if (victim && x <= mansion_lab_accident::meeting_x && overlaps(*victim)) {
        stand_crushed();
        victim->splat();
        rt::play_sound_at(snd_viper_spit, x, y, scene_falloff, {.priority = 30});
        timers[leave] = 90;
    }
}

void mansion_scientist_arrive::on_timer(int n)
{
    if (n != leave) return;
    if (game_controller* c = core::level_controller()) c->no_transition = true;
    rt::each<player_pause_marker>([](player_pause_marker& m) { m.destroy(); });
    rt::particle_emitters_destroy_all(g::blood_system1);
    rt::particle_emitters_destroy_all(g::se_system1);
    rt::particle_emitters_destroy_all(g::se_system2);
    rt::world().goto_room(rt::Room::find("room_scientist"));
}

// ---- The walk-in

void mansions_event1::on_create()
{
    level_event::on_create();
    active = false;
    skip = cleared_before();
}

void mansions_event1::on_trigger(player&)
{
    hold_hero();
    if (!skip) {
        actor = rt::first<mansion_lab_accident>();
        return;
    }
    rt::each<mansion_lab_accident>([](mansion_lab_accident& a) { a.destroy(); });
    if (auto* s = rt::create<mansion_scientist_arrive>(mansion_lab_accident::meeting_x, arrive_y, monster_layer)) {
        s->stand_crushed();
        actor = s;
    }
    mansion::show_layer("Spook_Tiles_1");
}

void mansions_event1::on_touch(player& hero)
{
    const double edge = box().right;
    if (hero.x < edge) {
        hero.h_move = 2;
        return;
    }
    hero.x = hero.real_x = edge;
    g::view_l = edge - 80;
    glide();
    if (rt::Instance* a = actor.get()) a->timers[0] = 90;
    finish();
}

// ---- The room-start shift

mansions_event2::mansions_event2() { sprite = spr_trigger_box; }

void mansions_event2::on_create()
{
    visible = false;
    timers[shift] = 5;
}

void mansions_event2::on_timer(int n)
{
    if (n != shift) return;
    static const rt::Class fleeing = rt::Class::find("mansion_lab_run");
    if (player* h = the_hero(); h && overlaps(*h)) return;
    if (fleeing)
        if (rt::Instance* r = rt::world().nearest(fleeing, x, y)) r->x += 120;
    destroy();
}
