// The bone skull: a flying skull on a spine tethered where it rose, with the dragon's own fire in its throat.
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/elite_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

// A flying monster drifts around the point where it was created and moves between three states.
// Drifting picks velocities and decides when to leave, the flame state winds up and breathes fire
// along one fixed direction, and the dash glides to a chosen spot and hands back to drifting. On
// each call, act turns the skull to the hero, raises the cooldowns, places the spine and then runs
// the step of the current state. Ten spine segments are linked from the skull to the tether, so
// the skull's destruction sets off a break-up that runs along them. The markers add their own
// look, sound and burst to the base marker.
MK_CLASS(bone_skull, monster)
MK_CLASS(bone_skull_spine1, rt::Instance)
MK_CLASS(bone_skull_appear0, monster_appear)
MK_CLASS(bone_skull_appear1, bone_skull_appear0)

inline const rt::Sprite spr_bone_skull_idle_f{"spr_bone_skull_idle_f"};
inline const rt::Sprite spr_bone_skull_idle_f_w{"spr_bone_skull_idle_f_w"};
inline const rt::Sprite spr_bone_skull_idle_34{"spr_bone_skull_idle_34"};
inline const rt::Sprite spr_bone_skull_idle_34_w{"spr_bone_skull_idle_34_w"};
inline const rt::Sprite spr_bone_skull_attack_f{"spr_bone_skull_attack_f"};
inline const rt::Sprite spr_bone_skull_attack_f_w{"spr_bone_skull_attack_f_w"};
inline const rt::Sprite spr_bone_skull_attack_34{"spr_bone_skull_attack_34"};
inline const rt::Sprite spr_bone_skull_attack_34_w{"spr_bone_skull_attack_34_w"};
inline const rt::Sprite spr_bone_skull_spine{"spr_bone_skull_spine"};
inline const rt::Sprite spr_bone_skull_appear{"spr_bone_skull_appear"};
inline const rt::Sound snd_teleport_1{"snd_teleport_1"};
inline const rt::Sound snd_pillar_up{"snd_pillar_up"};

namespace {
const rt::Sound snd_caco_charge_skull{"snd_caco_charge"};
const rt::Sound snd_fire_burn_skull{"snd_fire_burn"};
constexpr rt::Falloff skull_falloff{120, 400, 1};
// These are values of state_counter in the flame state: the facing locks at 30, the direction is
// fixed at 70, bolts leave from 71 to 104 and the state ends at 125. Keep this order, since the
// aim relies on a facing that no longer changes.
constexpr int flame_aim = 70, flame_end = 104, flame_done = 125, face_frozen = 30;
constexpr int wounded_hp = 6;
} // namespace

// ---- The spine

bone_skull_spine1::bone_skull_spine1()
{
    sprite = spr_bone_skull_spine;
    image_speed = 0;
}

// The skull starts this on spine[9] with 15 and each segment gives its neighbour 5, so the tenth
// goes 15 + 9 * 5 = 60 ticks after the skull.
void bone_skull_spine1::on_timer(int n)
{
    if (n != 0) return;
    // The spine breaks up segment by segment toward where it is tethered.
    if (bone_skull_spine1* c = child_object.get()) c->timers[0] = 5;
    destroy();
}

void bone_skull_spine1::on_destroy()
{
    const rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    // The image index thins the burst: image 2, used near the tether, gives 2, 10 and 4 pieces,
    // while image 0 gives 4, 12 and 6.
    const int i = static_cast<int>(image);
    fx::burst(e, fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4),
              {{pt::boneshard_big, 4.0 - i}, {pt::boneshard_small, 12.0 - i}, {pt::elite_stone_big, 6.0 - i}});
    rt::particle_emitter_destroy(e);
}

// ---- The skull

bone_skull::bone_skull()
{
    sprite = spr_bone_skull_idle_34;
    image_speed = 0;
}

void bone_skull::on_create()
{
    monster::on_create();
    active = true;
    float_ = true;
    small = summoned = false;
    hp_max = hp = 12;
    ult_charge = 2;
    // The true position lives in float_x and float_y, and x and y are rounded copies. A drift of
    // 0.2 px a step would be lost if it were added to the rounded values.
    float_x = x, float_y = y;
    attack_cd_max = 300;
    attack_cd = 150 + rt::irandom(75);
    chase_cd_max = chase_cd = 120;
    chase_distance_x = 120, chase_distance_y = 50;
    tp_cd_max = 300, tp_cd = 0;
    tp_x = tp_y = tp_x_speed = tp_y_speed = 0;
    tp_speed = 12;
    state = drift;
    state_counter = 0;
    my_speed = 0.2;
    attack_speed = 5;
    x_speed = y_speed = 0;
    spine_sin = 0, spine_sin_delta = 15;
    attack_se = rt::particle_emitter_create(g::se_system1);
    for (int i = 0; i < 10; ++i) {
        // spine[0] belongs to the tether and spine[9] to the skull. Each segment links to the one
        // made before it, so the loop must run upward from 0.
        auto* s = rt::create_at_depth<bone_skull_spine1>(x, y, depth() + 10 - i);
        if (!s) continue;
        s->image = i < 3 ? 2 : i < 6 ? 1 : 0;
        if (i > 0) s->child_object = spine[i - 1];
        spine[i] = s;
    }
}

bool bone_skull::sight_to_hero() const
{
    const rt::Instance* h = combat::hero();
    return h && !combat::wall_on_line(x, y, h->x, h->y);
}

void bone_skull::look()
{
    const rt::Instance* h = combat::hero();
    if (!h || (state == flame && state_counter >= face_frozen)) return;
    const double a = rt::point_direction(x, y, h->x, h->y);
    // Within 30 degrees of straight up (90) or straight down (270) the front view is used,
    // otherwise the 34 sprites.
    const bool front = (a > 60 && a < 120) || (a > 240 && a < 300);
    const bool wounded = hp <= wounded_hp;
    const bool attacking = state == flame;
    const rt::Sprite sets[2][2][2] = {
        {{spr_bone_skull_idle_34, spr_bone_skull_idle_34_w}, {spr_bone_skull_idle_f, spr_bone_skull_idle_f_w}},
        {{spr_bone_skull_attack_34, spr_bone_skull_attack_34_w}, {spr_bone_skull_attack_f, spr_bone_skull_attack_f_w}}};
    sprite = sets[attacking][front][wounded];
    xscale = x > h->x ? -1 : 1;
}

void bone_skull::move_spine()
{
    for (int i = 0; i < 10; ++i) {
        bone_skull_spine1* s = spine[i].get();
        if (!s) continue;
        // The share of the way from skull to tether is 1 for i = 0 and 2/11 for i = 9, so the
        // chain ends short of the skull's centre.
        const double f = (11.0 - i) / 11.0;
        s->x = rt::round(x + f * (xstart - x));
        // The sway is 2 px beside the skull and grows by half a pixel per segment to the cap of 6
        // near the tether.
        s->y = rt::round(y + f * (ystart - y)) +
               std::min(6.0, 2 + (9 - i) * 0.5) * rt::dsin(spine_sin + spine_sin_delta * i);
        // The phase advances once per living segment, so a full spine turns the wave by 2.5
        // degrees a call.
        spine_sin += 0.25;
        if (spine_sin >= 360) spine_sin -= 360;
        s->set_depth(depth() + 10 - i);
    }
}

void bone_skull::act()
{
    look();
    // The cooldowns count up to their maximum, and a hit adds a bonus that may pass it: an
    // attack_cd of 250 becomes 311. The readiness tests therefore use >= and not equality.
    if (attack_cd < attack_cd_max) attack_cd += 1;
    if (hit) attack_cd += 60;
    if (chase_cd < chase_cd_max) chase_cd += 1;
    if (hit) chase_cd += 30;
    if (tp_cd < tp_cd_max) tp_cd += 1;
    if (hit) tp_cd += 30;
    move_spine();
    switch (state) {
    case drift: drift_step(); break;
    case flame: flame_step(); break;
    case dash: dash_step(); break;
    default: state = drift; break;
    }
}

void bone_skull::drift_step()
{
    enemy_image_index_cycle(40);
    rt::Instance* h = combat::hero();
    if (!h) return;
    const double d = rt::point_distance(x, y, h->x, h->y);
    const double a = rt::point_direction(x, y, h->x, h->y);
    if (chase_cd >= chase_cd_max) {
        chase_cd = 0;
        // Far from the hero, or without a clear line, it heads straight for him, twice as fast
        // sideways as vertically.
        if (d > 92 || !sight_to_hero()) {
            x_speed = 2 * my_speed * rt::dcos(a);
            y_speed = -my_speed * rt::dsin(a);
        } else {
            // Near the hero it hovers 32 to 64 px over him.
            if (y < h->y - 64)
                y_speed = my_speed;
            else if (y > h->y - 32)
                y_speed = -my_speed;
            // A sideways speed that is already large enough is kept. Otherwise it backs away from
            // a hero closer than 40 px, or picks a side at random.
            if (std::abs(x_speed) < my_speed) {
                if (d < 40)
                    x_speed = my_speed * (x < h->x ? -1 : 1);
                else
                    x_speed = rt::one_in(2) ? my_speed : -my_speed;
            }
        }
    }
    // The speed sign is part of the test, so a skull that has turned but still touches the wall is
    // not turned again. The other axis keeps its speed or takes one at right angles to the hero's
    // direction.
    if ((combat::wall_at(box().right, y) && x_speed > 0) || (combat::wall_at(box().left - 1, y) && x_speed < 0)) {
        x_speed *= -0.5;
        y_speed = rt::choose({y_speed, -0.4 * rt::dsin(a + 90), -0.4 * rt::dsin(a - 90)});
    }
    if ((combat::wall_at(x, box().bottom) && y_speed > 0) ||
        ((combat::wall_at(x, box().top - 1) || y + 1 < 0) && y_speed < 0)) {
        y_speed *= -0.5;
        x_speed = rt::choose({x_speed, 0.4 * rt::dcos(a + 90), 0.4 * rt::dcos(a - 90)});
    }
    // The leash: a move that would take it out is refused, not cut short.
    if (std::abs(float_x + x_speed - xstart) <= chase_distance_x) float_x += x_speed;
    // The axes are tested apart, so a skull held at the sideways limit can still move up and down.
    if (std::abs(float_y + y_speed - ystart) <= chase_distance_y) float_y += y_speed;
    x = rt::round(float_x);
    y = rt::round(float_y);
    // A dash is tried before the flame, and when it starts, the flame test is skipped for this
    // step.
    if (tp_cd >= tp_cd_max && try_dash()) return;
    if (attack_cd >= attack_cd_max && d < 300 && sight_to_hero()) enter(flame);
}

bool bone_skull::try_dash()
{
    const rt::Instance* h = combat::hero();
    const double s = rt::sign(x - xstart);
    const double x1 = x - s * rt::irandom(90), x2 = xstart - s * rt::irandom_range(30, 60);
    // The farther of the two candidates wins. From 10 px right of the tether, rolls of 80 and 40
    // give spots 70 and 40 px left of it, and the first is taken. Exactly above or below the
    // tether s is 0, so the dash is vertical only.
    tp_x = std::abs(x1 - x) > std::abs(x2 - x) ? x1 : x2;
    tp_y = rt::one_in(2) ? y - rt::irandom_range(0, 37) : ystart - rt::irandom_range(13, 25);
    // Sight is checked from the landing spot, not from here, because arrival refills attack_cd.
    if (h && !place_meeting<wall>(tp_x, tp_y) && !combat::wall_on_line(tp_x, tp_y, h->x, h->y)) {
        tp_x_speed = (tp_x - x) / tp_speed;
        tp_y_speed = (tp_y - y) / tp_speed;
        enter(dash);
        return true;
    }
    tp_x = tp_y = 0;
    // A refused spot costs 30 ticks of cooldown, so the search is not repeated on every step.
    tp_cd -= 30;
    return false;
}

void bone_skull::flame_step()
{
    const int c = state_counter;
    if (c == 1) rt::play_sound_at(snd_caco_charge_skull, x, y, skull_falloff, {.priority = 50});
    const int fc = std::max(9, frame_count());
    // Images 0 to 6 cover the wind-up, ten counts each, and 7 holds during the fire. The rest play
    // out from 105: with 11 frames, count 112 gives 8 + 7 * 3 / 20 = 9. Treating fc as at least 9
    // keeps the cap from going negative.
    image = c < flame_aim ? c * 7 / flame_aim : c <= flame_end ? 7 : 8 + std::min(fc - 9, (c - 105) * (fc - 8) / 20);
    rt::Instance* h = combat::hero();
    if (c == flame_aim && h) {
        double a = rt::point_direction(x, y, h->x, h->y);
        // Facing right, the allowed arc crosses 0, so low angles are lifted by a full turn before
        // clamping: 40 becomes 400, passes, and returns to 40, while 280 is raised to 295.
        if (xscale > 0) {
            if (a < 75) a += 360;
            a = std::clamp(a, 295.0, 435.0);
            if (a > 360) a -= 360;
        } else {
            a = std::clamp(a, 105.0, 255.0);
        }
        attack_dir = a;
        attack_sound = rt::play_sound_at(snd_fire_burn_skull, x, y, skull_falloff, {.priority = 30});
    }
    if (c > flame_aim && c <= flame_end) {
        auto* bolt = rt::create<bonedragon_flamethrower_fire>(x + rt::irandom_range(-2, 2),
                                                              y + 12 + rt::irandom_range(-2, 2), monster_effects_layer);
        if (bolt) {
            // The direction has to be set before launch is called.
            bolt->attack_dir = attack_dir;
            bolt->launch();
        }
        if (pt::bonedragon_flame_attack) {
            pt::bonedragon_flame_attack->set_direction(attack_dir - 25, attack_dir + 25);
            fx::burst(attack_se, fx::rectangle(x - 2, y + 10, x + 2, y + 14), pt::bonedragon_flame_attack, 2);
        }
    }
    if (c >= flame_done) {
        rt::stop(attack_sound);
        enter(drift);
        // A wounded skull starts its cooldown at 75 or more, so its next breath tends to come
        // sooner. The full chase_cd makes the next drift step choose a new velocity.
        attack_cd = hp <= wounded_hp ? 75 + rt::irandom(150) : rt::irandom(75);
        chase_cd = chase_cd_max;
    }
}

void bone_skull::dash_step()
{
    if (state_counter == 1) rt::play_sound_at(snd_teleport_1, x, y, skull_falloff, {.priority = 10});
    float_x += tp_x_speed;
    float_y += tp_y_speed;
    // Each axis snaps to its goal within half a step, or at count 12 at the latest. The count is
    // needed where the speed is 0, since no distance is below half of that.
    if (std::abs(tp_x - float_x) < std::abs(tp_x_speed) / 2 || state_counter >= tp_speed) float_x = tp_x;
    if (std::abs(tp_y - float_y) < std::abs(tp_y_speed) / 2 || state_counter >= tp_speed) float_y = tp_y;
    x = rt::round(float_x);
    y = rt::round(float_y);
    if (float_x == tp_x && float_y == tp_y) {
        enter(drift);
        attack_cd = attack_cd_max; // it may breathe at once
        tp_cd = 0;
        tp_x = tp_y = tp_x_speed = tp_y_speed = 0;
    }
}

void bone_skull::end_hit_flash()
{
    // The death burst uses attack_se, so it must come while the skull still owns that emitter.
    if (hp <= 0)
        fx::burst(attack_se, fx::ellipse(x - 8, y - 8, x + 8, y + 8),
                  {{pt::bonedragon_death, 30}, {pt::bonedragon_death_burst, 60}});
    monster::end_hit_flash();
}

void bone_skull::on_destroy()
{
    monster::on_destroy();
    rt::stop(attack_sound);
    rt::particle_emitter_destroy(attack_se);
    if (bone_skull_spine1* s = spine[9].get()) s->timers[0] = 15;
}

void bone_skull::on_clean_up()
{
    rt::particle_emitter_destroy(attack_se);
    monster::on_clean_up();
}

// ---- Its markers

void bone_skull_appear0::on_create()
{
    // A sprite that is already set is kept.
    if (!sprite) sprite = spr_bone_skull_appear;
    monster_appear::on_create();
    elite_type = -1;
}

void bone_skull_appear0::on_timer(int n)
{
    monster_appear::on_timer(n);
    if (n != wake) return;
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    if (pt::bonedragon_death_burst)
        fx::burst(e, fx::ellipse(x - 3, y - 3, x + 3, y + 3), pt::bonedragon_death_burst, 30);
    rt::particle_emitter_destroy(e);
}

void bone_skull_appear1::on_create()
{
    // The parent's setup runs first so that these values have the last word.
    bone_skull_appear0::on_create();
    visible = true;
    spawn_speed = 36;
    appear_sound = snd_pillar_up;
}
