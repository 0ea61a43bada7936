// The cowgirl's Retribution: the crosshair search and the two revolvers.
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "heroes/cowgirl/colt_shots.hpp"
#include "heroes/cowgirl/cowgirl.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <cstdlib>

namespace {
// The pose frame and facing of each sector; sector 11 is sector 1.
struct SectorPose {
    int frame, facing;
};
// Entry 0 only pads the table. Facing mirrors the frames: sectors 3 and 4 share frame 2, one
// turned right and the other left.
constexpr SectorPose sector_poses[] = {{0, 1},  {0, 1},  {1, 1},  {2, 1}, {2, -1}, {1, -1},
                                       {0, -1}, {3, -1}, {4, -1}, {4, 1}, {3, 1},  {0, 1}};

bool strictly_on_screen(const rt::Instance& i)
{
    const rt::View& v = rt::view();
    return i.x > v.x && i.x < v.right() && i.y > v.y && i.y < v.bottom();
}
} // namespace

void cowgirl::crosshair_search()
{
    // The search also stops during an attack, so the target and crosshair stay as they were when
    // the shot began.
    if (paused() || !ult_on || grounded == in_air || evade || attacking || !gunners::utility_held()) return;
    h_move = v_move = 0;
    sprite = skin().sprite_attack_ult;
    image = std::max(0, frames_of(sprite) - 1);
    breakable *best = nullptr, *fallback = nullptr;
    double best_d = 0, fallback_d = 0;
    // Two searches in one pass. An ordinary body wins over a summoned one at any distance: one 300
    // away beats a summoned target at 20. Summoned bodies not marked as targets are passed over,
    // as is anything with armor above 3.
    rt::each<breakable>([&](breakable& b) {
        if (!strictly_on_screen(b) || b.armor > 3) return;
        double d = rt::point_distance(b.x, b.y, x, y);
        if (b.summoned) {
            if (b.summoned_target && (!fallback || d < fallback_d)) fallback = &b, fallback_d = d;
        } else if (!best || d < best_d) {
            best = &b, best_d = d;
        }
    });
    if (!best) best = fallback;
    // Stored even when nothing was found: the empty target is what makes an old crosshair remove
    // itself in its next step.
    ult_target = best;
    if (!best) return;
    // One crosshair is kept and moved from target to target, so its pulse runs on without starting
    // over.
    cow_ult_aim* aim = rt::first<cow_ult_aim>();
    if (!aim) aim = rt::create<cow_ult_aim>(best->x, best->y, player_ui_layer);
    if (aim) aim->x = best->x, aim->y = best->y;
    xscale = best->x > x ? 1 : -1;
}

void cowgirl::sector_pose(int sector)
{
    const SectorPose& p = sector_poses[std::clamp(sector, 1, 11)];
    sprite = skin().sprite_attack_ult;
    image = p.frame;
    xscale = p.facing;
}

// Needs a crosshair in play, since its position is read without a test; retribution_attack calls
// this only after checking that one exists.
void cowgirl::aimed_shot()
{
    cow_ult_aim* aim = rt::first<cow_ult_aim>();
    sprite = skin().sprite_attack_ult;
    ult_stance_shot = true;
    action_timer = -ult_stance_shot_cd;
    rt::play_sound_on(player_emitter, snd_ult_shot, {.priority = 50});
    double dir = rt::point_direction(x, y, aim->x, aim->y);
    // Ten sectors of 36 degrees, with sector 1 centred on 0. Straight up, 90, gives 108 / 36 = 3;
    // 100 gives 3.3, rounded up to 4. From just above 342 the result is 11, the lower half of
    // sector 1.
    attack_dir = static_cast<int>(std::ceil((dir + 18) / 36));
    attack_dir = std::clamp(attack_dir, 1, 11);
    sector_pose(attack_dir);
    // Taken after sector_pose has set the sprite and facing, so the muzzle offsets below go with
    // the new pose.
    rt::Box b = box();
    double mx = x, my = y;
    switch (attack_dir) {
    case 2: mx = b.right + 8, my = y - 12; break;
    case 3: mx = b.right + 8, my = b.top; break;
    case 4: mx = b.left - 8, my = b.top; break;
    case 5: mx = b.left - 8, my = y - 12; break;
    case 6: mx = b.left - 6, my = y - 6; break;
    case 7: mx = b.left - 6, my = y + 6; break;
    case 8: mx = b.left, my = y + 12; break;
    case 9: mx = b.right, my = y + 12; break;
    case 10: mx = b.right + 6, my = y + 6; break;
    default: mx = b.right + 6, my = y - 6; break;
    }
    rt::create<colt_stance_shot>(mx, my, player_effects_layer);
    // The target may have gone since the lock, so the reference is tested. With 3.5 damage, a body
    // of at most 4 hit points has less than 4.5 and takes 4.5; one of 10 takes 3.5.
    if (breakable* target = ult_target.get())
        target->deliver(target->hp_max < ult_damage + 1 ? ult_damage + 1 : ult_damage, target->status);
    --colt_bullets;
}

// The sign of attack_dir is the side she faces. Its size is both the frame of the attack sprite
// and the choice of muzzle.
void cowgirl::revolver_shot()
{
    attack_dir = attack_charge_dir;
    int s = gunners::sign(attack_dir);
    sprite = skin().colt.attack;
    image = std::abs(attack_dir);
    xscale = s;
    action_timer = -ult_normal_shot_cd;
    rt::play_sound_on(player_emitter, snd_ult_shot, {.priority = 50});
    switch (std::abs(attack_dir)) {
    case 4: h_move -= 2 * s, shot_x = x + 10 * s, shot_y = y - 14; break;
    case 7: h_move -= 2 * s, shot_x = x + 10 * s, shot_y = y + 4; break;
    // The kick pushes her against her facing, 4 here and 2 for the other two directions.
    default: h_move -= 4 * s, shot_x = x + 14 * s, shot_y = y - 4; break;
    }
    rt::create<colt_shot>(shot_x, shot_y, player_effects_layer);
    // Must stay after the flash is created, which reads the count to choose the gun.
    --colt_bullets;
}

// A release fires, a negative action_timer plays the recovery of that shot, and otherwise she
// holds the aim. Both kinds of shot share the timer, and ult_stance_shot tells which recovery is
// running.
void cowgirl::retribution_attack()
{
    h_move = v_move = 0;
    const CowgirlSkin& sk = skin();
    int stance_frame = std::max(0, frames_of(sk.sprite_attack_ult) - 1);
    // Ends Retribution once the last round is spent and passes on to retribution_end through
    // ult_end. The timer is zeroed because the closing animation counts up from it.
    auto out_of_rounds = [&] {
        if (colt_bullets > 0) return;
        ult_on = false;
        ult_end = true;
        attacking = false;
        action_timer = 0;
    };
    if (attack_release) {
        if (rt::exists<cow_ult_aim>()) {
            aimed_shot();
        } else if (!gunners::utility_held()) {
            revolver_shot();
        } else {
            // Utility is held but nothing is locked: the attack is dropped and no round is spent.
            sprite = sk.sprite_attack_ult, image = stance_frame;
            attacking = false;
            action_timer = 0;
        }
        return;
    }
    if (action_timer < 0) {
        if (ult_stance_shot) {
            sprite = sk.sprite_attack_ult;
            ++action_timer;
            // At 20 steps the firing pose lasts from -19 to -15, and from -14 she is back in the
            // stance. Whole-number division makes the limit 10 for a shot of 14 steps.
            if (action_timer <= -(ult_stance_shot_cd * 3 / 4)) {
                sector_pose(attack_dir);
            } else {
                image = stance_frame;
                out_of_rounds();
            }
            // Also true right after out_of_rounds has zeroed the timer, so the flag is cleared on
            // that path too.
            if (action_timer == 0) attacking = ult_stance_shot = false;
        } else {
            sprite = sk.colt.attack;
            xscale = gunners::sign(attack_dir);
            ++action_timer;
            image = std::abs(attack_dir);
            if (action_timer > -(ult_normal_shot_cd * 3 / 4)) {
                image += 1;
                out_of_rounds();
            }
            if (action_timer == 0) attacking = false;
        }
        return;
    }
    if (!gunners::utility_held()) {
        sprite = sk.colt.attack;
        // While the aim is held the pose follows attack_charge_dir, which revolver_shot copies
        // into attack_dir on release.
        image = std::abs(attack_charge_dir);
        xscale = gunners::sign(attack_charge_dir);
    } else {
        sprite = sk.sprite_attack_ult, image = stance_frame;
    }
}
