// The normal shot: the flash at the muzzle, the bullet it looses, and the burst where the bullet strikes.
#include "combat/aim.hpp"
#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/player_types.hpp"
#include "effects/sparkle.hpp"
#include "heroes/gunner/gunner.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>
#include <cstdlib>

using gunners::sign;

void aim_sprite(rt::Instance& shot, int code, rt::Sprite side, rt::Sprite diagonal)
{
    shot.sprite = aim::stance(code) == aim::side ? side : diagonal;
    shot.xscale = sign(code);
    shot.yscale = aim::stance(code) == aim::down ? -1 : 1;
}

void rifle_shot::on_create()
{
    // The shot may outlive the gunner who fired it, when another hero takes his place.
    player* who = the_hero();
    gunner* hero = who && who->is<gunner>() ? static_cast<gunner*>(who) : nullptr;
    shot_side = hero ? hero->attack_dir : 1;
    image_speed = 1; // the sprite's own rate is half a frame a step
    aim_sprite(*this, shot_side, spr_rifle_shot_h, spr_rifle_shot_v);
    bullet_damage = 1 + gunners::a(art::cheiroballistra);
    // rifle_attack takes the round out only after it has created the shot, so the first shot from
    // a full magazine still finds it full.
    if (hero && gunners::a(art::silver_bullet) && hero->rifle_bullets == hero->rifle_bullets_max) bullet_damage += 1;
    timers[loose] = 2;
}

void rifle_shot::on_timer(int n)
{
    if (n != loose) return;
    if (auto* b = rt::create<rifle_bullet>(x, y, layer())) {
        b->shot_side = shot_side;
        // The bullet's own on_create aimed it with the default shot_side, so the signs must be
        // worked out again once the real code is in.
        b->aim_from_side();
        b->damage = bullet_damage;
    }
}

void rifle_bullet::aim_from_side()
{
    current_x = old_x = x;
    current_y = old_y = y;
    sign_x = sign(shot_side);
    // Codes of a size under 5 give -1, which is upward on the screen. A side aim gets a value too,
    // but sign_y is used only for diagonal flight.
    sign_y = std::abs(shot_side) - 5 < 0 ? -1 : 1;
}

void rifle_bullet::on_create()
{
    aim_from_side();
    hit_object = rt::Class::of<shot_hit>();
    timers[expire] = 13;
    // Sooner than the 13 steps of life, so the extra point goes only to a bullet that has already
    // flown some way.
    if (gunners::a(art::sniper_scope)) timers[sniper_range] = 8;
}

void rifle_bullet::on_timer(int n)
{
    if (n == sniper_range) {
        damage += 1;
        sniper = true;
    }
    if (n == expire) destroy();
}

// The comparison is strict, so while the old tip is still at the start point no tail is drawn back
// behind the muzzle.
bool rifle_bullet::past_start() const
{
    if (!diagonal()) return (old_x - x) * sign_x > 0;
    return (old_x - x) * sign_x > 0 && (old_y - y) * sign_y > 0;
}

void rifle_bullet::on_step()
{
    const rt::View& v = rt::view();
    if (current_x < v.x - 64 || current_x > v.x + 384 + 64 || current_y < v.y - 48 || current_y > v.y + 216 + 48)
        destroy_ = true;
    // A bullet that has struck stays until its next step so that its last stretch can be drawn.
    // Leaving here keeps it from striking a second time.
    if (destroy_) {
        destroy();
        return;
    }
    old_x = current_x;
    old_y = current_y;
    bool diag = diagonal();
    // A sub-step moves 2 pixels on an axis: 14 * 2 = 28 in straight flight, or 10 * 2 = 20 on both
    // axes, about 28.3 along the diagonal. The speeds nearly match, and the short moves keep the
    // bullet from jumping over thin things.
    int sub_steps = diag ? 10 : 14;
    for (int i = 0; i < sub_steps; ++i) {
        // The tip comes first, then two points behind it. Flying right they are (x, y), (x - 8, y
        // + 8) and (x - 8, y - 8); flying up and right they are (x, y), (x - 8, y) and (x, y + 8).
        double px[3] = {current_x, current_x - 8 * sign_x, diag ? current_x : current_x - 8 * sign_x};
        double py[3] = {current_y, diag ? current_y : current_y + 8, diag ? current_y - 8 * sign_y : current_y - 8};
        rt::Instance* found = nullptr;
        double hit_x = current_x, hit_y = current_y;
        for (int k = 0; k < 3 && !found; ++k) {
            if ((found = rt::collision_point<breakable>(px[k], py[k]))) hit_x = px[k], hit_y = py[k];
        }
        // Walls are tested at the tip alone and after the breakables, so the bullet's sides may
        // graze a wall, and a breakable touched in the same sub-step is the one that is hit.
        if (!found) found = rt::collision_point<wall>(current_x, current_y);
        if (found) {
            if (rt::Instance* burst = hit_object.create(hit_x, hit_y, layer())) {
                // Setting this after creation is soon enough, as shot_hit reads its damage only
                // when its timer fires. The type is checked because hit_object can name another
                // class.
                if (burst->is<shot_hit>()) static_cast<shot_hit*>(burst)->damage = damage;
            }
            if (found->is<breakable>()) {
                auto* target = static_cast<breakable*>(found);
                double amount = ult_extra_shot && target->hp_max < damage + 1 ? damage + 1 : damage;
                target->deliver(amount, target->status);
            }
            destroy_ = true;
            break;
        }
        current_x += 2 * sign_x;
        if (diag) current_y += 2 * sign_y;
    }
}

void rifle_bullet::on_draw()
{
    bool diag = diagonal();
    rt::draw_line(old_x, old_y, current_x, current_y, colour2);
    if (diag)
        rt::draw_line(current_x - 2 * sign_x, current_y - 2 * sign_y, current_x, current_y, colour1);
    else
        rt::draw_line(current_x - 4 * sign_x, current_y, current_x, current_y, colour1);
    if (past_start()) {
        double bx = diag ? 18 : 24, by = diag ? 18 * sign_y : 0;
        rt::draw_line(old_x, old_y, old_x - bx * sign_x, old_y - by, colour3);
    }
    if (sniper) {
        double bx = diag ? 36 : 48, by = diag ? 36 * sign_y : 0;
        rt::draw_line(old_x, old_y + 1, old_x - bx * sign_x, old_y + 1 - by, colour5, 2);
        rt::draw_line(old_x, old_y, current_x, current_y, colour4, 2);
        if (diag)
            rt::draw_line(current_x - 2 * sign_x, current_y - 2 * sign_y, current_x, current_y, colour1, 2);
        else
            rt::draw_line(current_x - 4 * sign_x, current_y, current_x, current_y, colour1, 2);
    }
}

void shot_hit::on_create()
{
    timers[burst] = 1;
    se = rt::particle_emitter_create(g::se_system2);
    fx::aim(se, fx::ellipse(x - 3, y - 3, x + 3, y + 3));
}

void shot_hit::on_timer(int n)
{
    if (n != burst) return;
    // Damage of 3 gives floor(4.5) = 4 sparkles and no ring, since the ring below needs more than
    // 3. Damage of 4 gives 6 sparkles and the ring.
    if (damage > 2) {
        int count = static_cast<int>(std::floor(damage * 1.5));
        for (int i = 0; i < count; ++i) {
            double d1 = rt::irandom_range(20, 36) * rt::choose({-1, 1});
            double d2 = rt::irandom_range(20, 36) * rt::choose({-1, 1});
            create_sparkle(x, y, x + d1, y + d2, 6 + rt::irandom(4), rt::make_colour(255, 85, 85));
        }
    }
    if (damage > 3) create_circle_wave(x, y, 6, 4, 2, 12);
    rt::particle_emitter_burst(se, pt::cow_shot, 25 + 15 * damage);
    destroy();
}

void shot_hit::on_clean_up()
{
    rt::particle_emitter_destroy(se);
    se = {};
}

MK_CLASS(rifle_shot, rt::Instance)
MK_CLASS(rifle_bullet, rt::Instance)
MK_CLASS(shot_hit, rt::Instance)
