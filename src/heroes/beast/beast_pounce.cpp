// The pounce: an invulnerable leap onto the aimed monster or point, the maul that holds a taken monster in a
// grab dummy, and the hop back off it.
#include "heroes/beast/beast_hero.hpp"

#include "combat/aim.hpp"
#include "combat/core_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

// Turns the aim into a pounce. The aim's target and point are copied before it is destroyed, since
// flight works from the copies alone. Attack flags and buffers are cleared so that no swing starts
// from the same key press, and action_timer starts at 0, which maul later reads as a hold in
// progress.
void beast_hero::beast_charged_release(rt::Sprite leap)
{
    beast_aim* aim = destination.get();
    if (!aim) return; // nothing aimed: the caller swings instead
    sprite = leap;
    const int stance = aim::stance(attack_dir);
    image = stance == aim::up ? 1 : stance == aim::down ? 2 : 0;
    xscale = rt::sign(attack_dir);
    g::player_pause = true;
    attacking = attack_release = false;
    release_buffer = attack_buffer = 0;
    charging_monster = false;
    action_timer = 0;
    charging = true;
    if (monster* m = aim->target.get()) charging_target = m;
    charging_x = aim->destination_x;
    charging_y = aim->destination_y;
    // Sideways distance alone; flight uses it to tell the rising part of the arc from the falling
    // one.
    charging_distance = std::abs(charging_x - x);
    rt::play_sound_on(player_emitter, snd_beast_charge);
    aim->destroy();
    destination = {};
}

// The leap runs while charged is false. The grab sets it, so the maul begins on the following
// step.
void beast_hero::pounce_block()
{
    if (!charged)
        flight();
    else
        maul();
}

// Steers the leap afresh each step. The hero is put in the air every time because the ground check
// ran earlier in the same step, and that state also keeps the walking pose away.
void beast_hero::flight()
{
    h_move = v_move = 0;
    grounded = in_air;
    air_jump = 0;
    monster* m = charging_target.get() && charging_target->is<monster>() ? static_cast<monster*>(charging_target.get())
                                                                         : nullptr;
    // A target is followed while it stays within 32 px of the aimed point on both axes; beyond
    // that the hero heads for the point itself.
    charging_monster = m && std::abs(m->x - charging_x) <= 32 && std::abs(m->y - charging_y) <= 32;
    const double gx = charging_monster ? m->x : charging_x, gy = charging_monster ? m->y : charging_y;
    const double dx = x - gx, dy = y - gy;
    // An eighth of the distance a step, but at least 3 px: 80 px away gives 10, 16 px away gives
    // 3.
    if (std::abs(dx) > 4) h_move = -rt::sign(dx) * std::max(std::abs(dx) / 8, 3.0);
    // The arc rises until the last quarter of the way, then sinks. On a leap of 160 px it starts
    // at 5 px a step upward and turns once 40 px are left; the height difference is then corrected
    // by an eighth.
    v_move = std::abs(charging_x - x) > charging_distance / 4 ? -std::abs(dx) / 32 : std::abs(dx) / 32;
    if (std::abs(dy) > 4) v_move -= dy / 8;

    if (std::abs(dx) <= 4 && std::abs(dy) <= 4) {
        if (charging_monster) {
            grab(*m);
            return;
        }
        // No followed monster at the goal: the first one touching the 16 px square round the point
        // is considered, and taken unless it is small, summoned or dead.
        monster* found = nullptr;
        rt::each<monster>([&](monster& o) {
            if (!found && o.meets_rectangle(charging_x - 8, charging_y - 8, charging_x + 7, charging_y + 7)) found = &o;
        });
        if (found && !found->small && !found->summoned && found->hp > 0) {
            charging_monster = true;
            charging_target = found;
            grab(*found);
            return;
        }
        // Nothing to take: the hero stops at the point, freed from the walls.
        charging = false;
        charging_target = {};
        timers[unpause] = 1;
        player_unstuck();
        h_move = -dx; // the last few pixels, with the ordinary wall collision of this step
        v_move = -dy;
        return;
    }
    sprite = looks().charge_dash;
    image = v_move < -3 ? 1 : v_move > 3 ? 2 : 0;
}

// Puts the hero on the monster and has a dummy take its place. The dummy's on_create writes itself
// into charging_target, so maul finds the dummy there and not the monster.
void beast_hero::grab(monster& m)
{
    x = real_x = m.x;
    y = real_y = m.y;
    h_move = v_move = 0;
    m.on_user(monster::become_grab_dummy_op);
    // The dummy made itself the charging target; one that its monster did not fill takes the monster on here.
    if (auto* d = m.dummy.get(); d && d->is<beast_target_dummy>()) {
        auto& dummy = static_cast<beast_target_dummy&>(*d);
        if (!dummy.target_id.get()) dummy.adopt(m);
    }
    charged = true;
}

// Two phases share action_timer: from 0 up the hero holds and mauls, below 0 it hops away. Setting
// it to -uncharge_time starts the hop.
void beast_hero::maul()
{
    h_move = v_move = 0;
    grounded = in_air;
    air_jump = 0;
    rt::Instance* dummy = charging_target.get();
    // The hold is cut short once hit_cd falls below 5. A held dummy is told to let its monster go;
    // with none left, -1 makes the code below count to 0 and end the pounce in this same step.
    if (hit_cd < 5 && action_timer >= 0) {
        if (dummy) {
            action_timer = -uncharge_time;
            player_unstuck();
            dummy->on_user(beast_target_dummy::release_target_op);
        } else {
            charged = charging = false;
            charging_target = {};
            action_timer = -1;
        }
    }
    if (action_timer >= 0) {
        sprite = looks().charge_attack;
        const int frames = std::max(1, frames_of(sprite));
        // Each frame of the maul lasts 3 steps.
        image = (action_timer % (3 * frames)) / 3;
        ++action_timer;
        auto* d = dummy && dummy->is<beast_target_dummy>() ? static_cast<beast_target_dummy*>(dummy) : nullptr;
        if (!d || d->hp <= 0) {
            action_timer = -uncharge_time;
            player_unstuck();
        } else {
            // In time with the dummy's shake.
            h_move = (static_cast<int>(d->hp) % 2 != 0 ? 0.5 : -0.5) * facing();
        }
        return;
    }
    hit_cd = std::min(hit_cd, hit_cd_max - 2);
    sprite = looks().charge_release;
    const int frames = std::max(1, frames_of(sprite));
    // The timer is negative here, so with 15 steps the truncated value climbs from -3 to 0 and has
    // to be wrapped into the frame range.
    image = rt::wrap(static_cast<int>(std::trunc(3.0 * action_timer / 15)), frames);
    ++action_timer;
    // Walls are tested here because a charging hero skips the ordinary collision. Over 15 free
    // steps the hop covers 45 px back and 15 px up.
    if (!wall_at(x - 3 * facing(), y)) h_move = -3 * facing();
    if (!wall_at(x, y - 1)) v_move = -1;
    if (action_timer >= 0) end_pounce();
}

void beast_hero::end_pounce()
{
    player_unstuck();
    charged = charging = false;
    charging_target = {};
    timers[unpause] = 1;
    pounce_over();
}
