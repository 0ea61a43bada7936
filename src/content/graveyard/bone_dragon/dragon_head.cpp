// The head: its aim, the fire sweeps and bites it is ordered, its withdrawals and returns, and its death.
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/player.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/explosion_smoke.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/screenshake.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

// Drives the dragon's head as a state machine. Each step does one of three things: an inactive
// head withdraws, one made active again fades in until pattern_frame is 0, and after that the
// method for its state runs. The control steers it by setting attack_command, bites and active;
// idle turns the first two into a sweep or a bite, which lead back to idle. Health running out
// leads through die to the throes and then to collapse, which hands the fight's hold to the heart.
// The jaw is an instance of its own that the head moves and that reads the head's aim and colours.
MK_CLASS(bonedragon_head, breakable_bone)
MK_CLASS(bonedragon_jaw, rt::Instance)

inline const rt::Sprite spr_damage_palette_head{"spr_damage_palette"};
inline const rt::Sprite spr_lighten_palette_head{"spr_lighten_palette"};

namespace {
constexpr int aim_frames = 17;     // one picture per 5 degrees from 230 to 310
constexpr int hidden_above = 1000; // how far above the room the withdrawn head waits
constexpr double hero_clear = 0.3; // the throes walk the hero out of this share of the arena on each side
const rt::Sound snd_fire_burn_head{"snd_fire_burn"};
const rt::Sound snd_enemy_sweep_head{"snd_enemy_sweep"};
const rt::Sound snd_big_impact2_head{"snd_big_impact2"};

// Lands on the target once it is within a step, so callers can test for equality: by 5 toward 315,
// 270 gives 275 and 312 gives 315.
int toward(int value, int target, int step)
{
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}
} // namespace

namespace bone_dragon {
bonedragon_head* head() { return rt::first<bonedragon_head>(); }
bonedragon_ribs* ribs() { return rt::first<bonedragon_ribs>(); }
// False without a hero, and a hero exactly in the middle counts as left.
bool hero_right()
{
    const rt::Instance* h = combat::hero();
    return h && h->x > rt::world().room_width() / 2.0;
}
// Row 3 at 60, row 2 from 59 down to 40, row 1 down to 20 and row 0 below that. Callers use it
// only while pattern_frame is above 0, as a fully present head takes no fade palette.
rt::PaletteRow fade_row(int pattern_frame)
{
    return {spr_bonedragon_pattern, static_cast<int>(std::floor(3.0 * pattern_frame / 60))};
}
void hurt_on_touch(const rt::Instance& self)
{
    if (rt::Instance* h = combat::hero(); h && self.overlaps(*h)) combat::hurt_hero(*h);
}
double approach(double value, double target, double step)
{
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}
} // namespace bone_dragon

// ---- The jaw

bonedragon_jaw::bonedragon_jaw()
{
    sprite = spr_bonedragon_jaw;
    image_speed = 0;
}

// The palette is chosen in the same order as in the head's own on_draw, so that the two flash and
// fade together; a change to one needs the other.
void bonedragon_jaw::on_draw()
{
    const bonedragon_head* h = head.get();
    if (!h) return;
    rt::Look look;
    if (h->pattern_frame > 0)
        look.palette = bone_dragon::fade_row(h->pattern_frame);
    else if (h->death_highlight)
        look.palette = {spr_damage_palette_head, 1};
    else if (h->hit)
        look.palette = {spr_lighten_palette_head, 1};
    rt::draw_sprite(sprite, h->frame(), x, y, look);
}

// ---- The head

bonedragon_head::bonedragon_head()
{
    sprite = spr_bonedragon_head;
    image_speed = 0;
}

// The base goes first, because the health, bone_scale and flags below overwrite or scale what it
// sets. The head starts inactive and fully faded, with the roar as its waiting state: the roar's
// count cannot begin until the eyes set active and the fade is over.
void bonedragon_head::on_create()
{
    breakable_bone::on_create();
    hp_max = hp = 200;
    bone_scale /= 2;
    summoned = false;
    in_background = false;
    ult_charge = 2;
    elite_type = 0;
    channeling_floor = -5;
    state = roar;
    state_counter = 0;
    active = false;
    pattern_frames = pattern_frame = 60;
    attack_dir = 270;
    jaw_y = jaw_y_start = 6;
    jaw = rt::create<bonedragon_jaw>(x, y + jaw_y, rt::layer_or_create("Boss_Jaw", 119));
    if (jaw) jaw->head = this;
    attack_se = rt::particle_emitter_create(g::se_system1);
    rt::layer_or_create("Boss_Eyes", 110);
    rt::layer_or_create("Boss_Flamethrower", 70);
    rt::layer_or_create("Boss_Fire", 75);
    image = frame();
}

// A whole-number division, clamped to the pictures there are: 270 gives 8, and a sweep's 315 would
// give 17 and is held at 16.
int bonedragon_head::frame() const { return std::clamp((attack_dir - 230) / 5, 0, aim_frames - 1); }

// The limit is a height above ystart, tested before the move, so repeated calls stop there.
void bonedragon_head::rise_by(int px, int limit)
{
    if (ystart - y < limit) y -= px;
}

// The direction is stored in the particle type itself, which other bursts may share, so it is set
// anew before each burst.
void bonedragon_head::flame_particles(rt::PartType type, double lo, double hi)
{
    if (!type) return;
    type->set_direction(lo, hi);
    fx::burst(attack_se, fx::rectangle(x - 2, y + 18, x + 2, y + 22), type, 2);
}

void bonedragon_head::on_step()
{
    if (g::monster_pause) return;
    if (!active) {
        withdraw();
    } else if (pattern_frame > 0) {
        // The fade in takes 60 steps and wakes the ribs half way. state_counter stands still
        // meanwhile, so no attack time is lost to it.
        if (--pattern_frame == 30)
            if (bonedragon_ribs* r = bone_dragon::ribs()) r->active = true;
    } else {
        // Counted before the dispatch: the first step of a state that began at 0 sees 1.
        ++state_counter;
        switch (state) {
        case idle: aim_idle(true); break;
        case flame_charge: charge(); break;
        case flame_sweep: sweep(); break;
        case bite_windup: bite_windup_step(); break;
        case bite_lunge: bite_lunge_step(); break;
        case roar: roar_step(); break;
        case throes: throes_step(); break;
        default: break;
        }
        if (!exists()) return; // the collapse
        image = frame();
        // x is rebuilt here on each active step, so a move to the side must go into x_shift; a
        // change to x itself would be lost.
        x = xstart + x_shift + (frame() - rest_frame);
    }
    // Comes after all movement, or the jaw would trail the head by a step.
    if (bonedragon_jaw* j = jaw.get()) {
        j->x = x;
        j->y = y + jaw_y;
    }
}

// Turns by 5 degrees at most once every idle_speed steps, and leaves a difference under 5 alone:
// at 270 a hero at 274 causes no turn. The bite windup calls it with take_orders false to go on
// aiming without starting a sweep. Both uses share state_counter, so a look at the hero also
// restarts the windup's count.
void bonedragon_head::aim_idle(bool take_orders)
{
    if (rt::Instance* h = combat::hero()) {
        const int target = std::clamp(static_cast<int>(rt::round(rt::point_direction(x, y, h->x, h->y))), 230, 314);
        if (state_counter >= idle_speed) {
            if (std::abs(target - attack_dir) >= 5) attack_dir = toward(attack_dir, target, 5);
            state_counter = 0;
        }
    }
    // Bites go before sweeps. A waiting attack_command stays stored and is read when idle comes
    // round with no bites left.
    if (bites > 0) {
        state = bite_windup;
        return;
    }
    if (take_orders && !attack_command.empty()) read_command();
}

// "41300285240255" gives speed 4, one more sweep, and a first sweep from 300 to 285. The "240255"
// left in attack_command is taken by sweep when the first one ends.
void bonedragon_head::read_command()
{
    if (attack_command.size() < 8) {
        attack_command.clear(); // a broken order is dropped rather than read past its end
        return;
    }
    attack_speed = attack_command[0] - '0';
    attack_chain = attack_command[1] - '0';
    attack_start = std::stoi(attack_command.substr(2, 3));
    attack_end = std::stoi(attack_command.substr(5, 3));
    attack_command.erase(0, 8);
    state = flame_charge; // the charge counts on from the aim's counter
}

// The jaw opens a pixel every third step while the aim turns to attack_start. From count 24 on the
// head rises and shows the flame to come.
void bonedragon_head::charge()
{
    if (jaw_y < 12 && state_counter % 3 == 0) ++jaw_y;
    if (state_counter >= 24) {
        flame_particles(pt::bonedragon_flame_prepare, attack_dir - 40, attack_dir + 40);
        if (state_counter == 24) rt::play_sound_at(snd_enemy_inhale_1, x, y, {120, 450, 1});
        rise_by(1, 16);
    }
    if (attack_dir != attack_start) {
        // The wait grows with the width of the sweep: from 315 to 260 is 55 degrees, so the fire
        // starts at turning_speed * (24 + 11) counts at the earliest, and not before the aim has
        // arrived.
        if (state_counter % 3 == 0) attack_dir = toward(attack_dir, attack_start, 5);
    } else if (state_counter >= turning_speed * (24 + std::abs(attack_end - attack_start) / 5)) {
        state = flame_sweep;
        state_counter = 0;
    }
}

// Drops the head, then lets out a bolt a step while the aim moves 5 degrees every 2 * attack_speed
// steps, so a higher speed digit means a slower sweep. At the last angle the head climbs a pixel a
// step, and the state ends only when it is back at ystart.
void bonedragon_head::sweep()
{
    if (attack_dir == attack_end) {
        if (y > ystart) {
            y -= 1;
            if (jaw_y > 6) --jaw_y;
        } else {
            attack_finished = false;
            // The length is checked along with the count, so an order that promises more sweeps
            // than it holds ends here instead of failing in stoi.
            if (attack_chain > 0 && attack_command.size() >= 6) {
                --attack_chain;
                attack_start = std::stoi(attack_command.substr(0, 3));
                attack_end = std::stoi(attack_command.substr(3, 3));
                attack_command.erase(0, 6);
                state = flame_charge;
            } else {
                attack_chain = 0;
                state = idle;
            }
            return;
        }
    } else {
        // Halves the gap to 10 below rest. Rounding up closes the last pixel: from 16 above, the
        // moves are 13, 7, 3, 2 and 1.
        if (y - ystart < 10) y += std::ceil((ystart + 10 - y) / 2);
    }
    if (attack_finished) return;
    if (!rt::is_playing(snd_fire_burn_head)) rt::play_sound_at(snd_fire_burn_head, x, y, {120, 450, 1}, {.pitch = 0.5});
    const rt::Layer fire_layer = rt::layer_or_create("Boss_Fire", 75);
    auto* bolt = rt::create<bonedragon_flamethrower_fire>(x + rt::irandom_range(-2, 2), y + rt::irandom_range(18, 22),
                                                          rt::layer_or_create("Boss_Flamethrower", 70));
    if (bolt) {
        // Spreads the bolts between two aims, half a degree a step. At speed 4, sweeping down from
        // 315, they go from 314.5 to 311 in eight steps, and the next aim of 310 starts at 309.5.
        bolt->attack_dir = attack_dir + 0.5 * state_counter * rt::sign(attack_end - attack_start);
        bolt->fire_layer = fire_layer;
        // Must follow the change of attack_dir, because launch works out the bolt's speeds from
        // it.
        bolt->launch();
    }
    flame_particles(pt::bonedragon_flame_attack, attack_dir - 25, attack_dir + 25);
    if (state_counter >= 2 * attack_speed) {
        if (attack_dir == attack_end) {
            attack_finished = true;
            rt::stop(snd_fire_burn_head);
        }
        attack_dir = toward(attack_dir, attack_end, 5);
        state_counter = 0;
    }
}

void bonedragon_head::bite_windup_step()
{
    const double W = rt::world().room_width(), H = rt::world().room_height();
    if (state_counter % 2 == 1) rise_by(1, 12);
    if (jaw_y < 16) {
        if (!rt::is_playing(snd_enemy_inhale_2)) rt::play_sound_at(snd_enemy_inhale_2, x, y, {120, 450, 1});
        if (state_counter >= 5) ++jaw_y;
    } else if (rt::Instance* h = combat::hero()) {
        const double d = rt::point_direction(x, y, h->x, h->y);
        // The aim stops at 230 and 314, so the head stays wound up while the hero is too far to
        // the side: at 340 he is still 26 degrees off an aim of 314. Without a hero it waits as
        // well.
        if (std::abs(attack_dir - d) <= 15) {
            if (d >= 250 && d <= 290) {
                bite_x = h->x;
                // y grows downwards, so max keeps the bite from aiming higher than 65 above the
                // room's bottom, even at a jumping hero.
                bite_y = std::max(H - 65, h->y - 8);
            } else {
                bite_y = H - 45;
                // A hero off to the side is not followed all the way: the bite stays in the middle
                // quarter of the room, 120 to 200 if that is 320 wide.
                bite_x = std::clamp(h->x, W * 3 / 8, W * 5 / 8);
            }
            state = bite_lunge;
            state_counter = 0;
            return;
        }
    }
    aim_idle(false);
}

// Closes 15 percent of the remaining distance a step until bite_speed, stopping within 16 across
// and 40 down of the target, then eases back. The move across goes through x_shift, as on_step
// rebuilds x.
void bonedragon_head::bite_lunge_step()
{
    if (state_counter < bite_speed) {
        if (jaw_y > 6) {
            if (--jaw_y == 6) {
                if (pt::bonedragon_bite_sparkle)
                    fx::burst(se, fx::rectangle(x - 10 + frame(), y + 24, x - 8 + frame(), y + 28),
                              pt::bonedragon_bite_sparkle, 20);
                if (!rt::is_playing(snd_enemy_sweep_head)) rt::play_sound_at(snd_enemy_sweep_head, x, y, {120, 450, 1});
            }
            bone_dragon::hurt_on_touch(*this); // the bite hurts only while the jaw snaps shut
        }
        if (std::abs(bite_x - x) > 16) x_shift += rt::round(0.15 * std::abs(bite_x - x)) * rt::sign(bite_x - x);
        if (bite_y - y > 40) y += rt::round(0.15 * (bite_y - y));
        return;
    }
    // Both must be met exactly before the bite is over. Rounding down brings x_shift to 0 (3, 2,
    // 1, 0), and rounding up moves y by at least a pixel; whole-pixel moves in the windup and
    // lunge let it land on ystart.
    if (x_shift != 0 || y != ystart) {
        x_shift = rt::sign(x_shift) * std::floor(0.9 * std::abs(x_shift));
        // Back up to the rest height, and down to it as well: a head that bit from above it would hang there.
        if (y > ystart)
            y -= std::ceil(0.1 * (y - ystart));
        else
            y += std::ceil(0.1 * (ystart - y));
        return;
    }
    // Counted only after the return. If bites are left, idle sends the head straight into the next
    // windup.
    --bites;
    state_counter = 0;
    state = idle;
}

// Plays by its count: still until 45, up 15 pixels by 75, then the scream with a drop to 18 below
// rest and a shake every eighth step until 160. The jaw then closes, and the idle state that
// follows is what the control's fight_start timer waits for.
void bonedragon_head::roar_step()
{
    const int t = state_counter;
    if (t <= 45) return;
    if (t <= 75) {
        if (t % 2 == 1) y -= 1;
        return;
    }
    if (t <= 160) {
        if (t == 76) rt::play_sound(snd_monster_scream_loud_1);
        if (y - ystart < 18) {
            y += std::ceil((ystart + 18 - y) / 2);
            ++jaw_y;
        } else if (t % 8 == 0) {
            y += start_wiggle;
            jaw_y += start_wiggle;
            start_wiggle = -start_wiggle;
            create_screenshake_v(2, 2);
            if (!rt::particle_emitter_exists(attack_se)) attack_se = rt::particle_emitter_create(g::se_system1);
            flame_particles(pt::bonedragon_flame_attack, 250, 290);
        }
        return;
    }
    if (y > ystart) y -= 1;
    if (jaw_y > 6)
        --jaw_y;
    else {
        state_counter = 0;
        state = idle;
    }
}

void bonedragon_head::throes_step()
{
    const double W = rt::world().room_width();
    if (player* p = the_hero()) {
        if (p->x > (1 - hero_clear) * W) {
            p->xscale = -1;
            p->h_move = -0.5 * p->move_speed_limit;
        } else if (p->x < hero_clear * W) {
            p->xscale = 1;
            p->h_move = 0.5 * p->move_speed_limit;
        }
    }
    if (state_counter % 2 == 1) rise_by(1, 12);
    if (jaw_y < 16) {
        // Set from the count rather than added up: 7 at 5, 16 at 50. The flash covers counts 90 to
        // 94 and the collapse comes at 100.
        if (state_counter >= 5) jaw_y = 6 + state_counter / 5;
    } else {
        death_highlight = state_counter >= 90 && state_counter < 95;
        if (state_counter >= 100) {
            collapse();
            return;
        }
    }
    if (attack_dir != 270) {
        attack_dir = toward(attack_dir, 270, 5);
        --state_counter; // the count starts once it faces straight down
    }
}

// Runs on every inactive step, hidden or not. Fading out and walking home go on side by side:
// pattern_frame climbs to 60 while picture, x and height approach their rest values, and the eyes
// are called only when all three match and none exist yet.
void bonedragon_head::withdraw()
{
    // The height it walks back by is its own even while it waits hidden above the room, so that a head that
    // had not come home by the end of its fade still does, and still calls up its eyes.
    const bool was_hidden = hidden();
    double at_y = was_hidden ? y + hidden_above : y;
    int f = static_cast<int>(image);
    if (pattern_frame % 5 == 0 && f != rest_frame) {
        const int d = f < rest_frame ? 1 : -1;
        f += d;
        x += d;
    }
    image = f;
    x = bone_dragon::approach(x, xstart, 1);
    at_y = bone_dragon::approach(at_y, ystart, 1);
    jaw_y = toward(jaw_y, 6, 1);
    y = was_hidden ? at_y - hidden_above : at_y;
    if (f == rest_frame && x == xstart && at_y == ystart && !rt::exists<bonedragon_eyes>()) {
        rt::stop(snd_fire_burn_head);
        if (auto* eyes = rt::create<bonedragon_eyes>(x, at_y, rt::layer_or_create("Boss_Eyes", 110))) {
            eyes->out = true; // they have withdrawn with the dragon: they close and rise
            eyes->in = false;
            eyes->frame = eyes->frame_speed * std::max(1, eyes->frame_count()) - 1;
            if (hp < hp_max / 2) eyes->face_delay = 45;
        }
        // Orders given before the withdrawal are dropped here, so the head does not return with an
        // old sweep or bite.
        state = idle;
        attack_finished = false;
        attack_command.clear();
        bites = 0;
        state_counter = 0;
        x_shift = 0;
    }
    // The first step of a withdrawal from full presence: wings and ribs are sent off along with
    // the head, and the arms are let go.
    if (pattern_frame == 0) {
        attack_dir = 270;
        for (int i = 0; i < 2; ++i)
            if (auto* w = static_cast<bonedragon_wing*>(rt::Class::of<bonedragon_wing>().nth(i))) w->active = false;
        if (bonedragon_ribs* r = bone_dragon::ribs()) r->active = false;
        for (int i : {1, 0})
            if (auto* a = rt::Class::of<bonedragon_arm_stable>().nth(i)) a->on_user(bonedragon_arm_stable::release_op);
    }
    if (pattern_frame < 60) ++pattern_frame;
    if (pattern_frame == 60 && !hidden()) y -= hidden_above;
}

// Hits on a withdrawn or dying head do nothing, so die runs once. The damage is raised before the
// base call that uses it, and the look changes below half health, under 100 of 200.
void bonedragon_head::take_damage()
{
    if (!active || dying) return;
    damage += 1;
    small = true; // the killing blow pays no Wrath bounty
    breakable_bone::take_damage();
    small = false;
    if (hp < hp_max / 2) {
        sprite = spr_bonedragon_head_w;
        if (bonedragon_jaw* j = jaw.get()) j->sprite = spr_bonedragon_jaw_w;
    }
    if (hp <= 0) die();
}

void bonedragon_head::end_hit_flash()
{
    // The head never goes by its flash: its death is the throes and the collapse.
    hit = false;
    damage = 0;
}

void bonedragon_head::die()
{
    // Only the blow that empties the health starts the throes; blows after it change nothing.
    dying = true;
    rt::stop(snd_fire_burn_head);
    // A flash still running would otherwise end during the throes.
    timers[hit_flash].cancel();
    hit = false;
    state = throes;
    state_counter = 0;
    if (bonedragon_ribs* r = bone_dragon::ribs()) r->on_user(bonedragon_ribs::stop_lasers_op);
    for (int i = 0; i < 2; ++i) {
        auto* w = static_cast<bonedragon_wing*>(rt::Class::of<bonedragon_wing>().nth(i));
        if (!w) continue;
        if (w->state == bonedragon_wing::stab) w->state = bonedragon_wing::stab_return;
        if (w->state == bonedragon_wing::warning) w->state = bonedragon_wing::idle;
        w->dead = true;
    }
    // Fire already in the air or on the floor goes too, as it would go on hurting the hero while
    // the throes walk him inwards.
    rt::each<bonedragon_fire>([](bonedragon_fire& f) { f.destroy(); });
    rt::each<bonedragon_flamethrower_fire>([](bonedragon_flamethrower_fire& f) { f.destroy(); });
    create_screenflash(8, 20);
    hold.take(Hold::timer_only, *this);
    rt::play_sound(snd_master_scream);
    // A pending interlude_start would set active to false and pull the head out of its throes, so
    // the control's timers are all stopped.
    if (auto* c = rt::first<bonedragon_control>())
        for (auto& t : c->timers) t.cancel();
}

void bonedragon_head::on_user(int n)
{
    if (n == collapse_op) return collapse();
    breakable_bone::on_user(n);
}

void bonedragon_head::collapse()
{
    create_screenflash(8, 60);
    create_screenflash_color(16, rt::palette_colours[rt::ega::red], 200);
    rt::create_at_depth<explosion_smoke>(xstart, ystart, 85);
    rt::create_at_depth<bonedragon_armor>(xstart, ystart + 8, 87);
    auto* heart = rt::create_at_depth<bonedragon_heart>(xstart, ystart + 8, 90);
    rt::create_at_depth<bonedragon_back_fall>(xstart, ystart, 130);
    if (heart) {
        // Must happen before destroy below, so that the hold passes on with the fight still held
        // instead of going with the head.
        hold.pass_to(heart->hold, *heart);
        if (bonedragon_ribs* r = bone_dragon::ribs()) {
            r->target_y = heart;
            r->y_mult1 = 1, r->y_mult2 = 0.8, r->y_mult3 = 0.6, r->y_mult4 = 0.4;
        }
        if (auto* b = rt::first<bonedragon_body>()) {
            b->target_y = heart;
            b->y_mult_b = 0.9;
        }
    }
    rt::stop(snd_master_scream);
    rt::play_sound(snd_big_impact2_head);
    for (int i = 0; i < 8; ++i)
        if (auto* gib = rt::create<bone_gib>(x, y, layer())) {
            gib->h_move = rt::random_range(-2, 2);
            gib->v_move = -rt::random_range(0, 3);
        }
    if (rt::particle_emitter_exists(se)) {
        // Read while the head still exists: the emitter covers its last box, and types that are
        // not set are skipped.
        const rt::Box b = box();
        fx::aim(se, fx::rectangle(b.left, b.top, b.right, b.bottom));
        for (auto [type, count] : {std::pair{pt::boneshard_big, 16},
                                   {pt::boneshard_small, 50},
                                   {pt::bonedragon_death, 45},
                                   {pt::bonedragon_death_burst, 80}})
            if (type) rt::particle_emitter_burst(se, type, count);
        rt::particle_emitter_destroy(se);
    }
    // The jaw is a separate instance and does not go with the head by itself. The callers touch
    // nothing after this: throes_step returns and on_step tests exists().
    jaw.destroy();
    destroy();
}

void bonedragon_head::on_destroy()
{
    rt::particle_emitter_destroy(attack_se);
    // Changed just before the scoring call that receives this head. Until here it must stay 200,
    // since the health shares tested in the fight are measured against it.
    hp_max = 1000;
    combat::enemy_score_up(*this, 0);
}

void bonedragon_head::on_clean_up()
{
    rt::particle_emitter_destroy(attack_se);
    breakable_bone::on_clean_up();
}

// The piece behind goes first so that the head covers it. It follows half of the shift across and
// three quarters of the one down: with x_shift 20 and y 40 below rest it moves by 10 and 30, which
// makes the neck seem to stretch.
void bonedragon_head::on_draw()
{
    rt::draw_sprite(spr_bonedragon_back1, 0, xstart + rt::round(0.5 * x_shift),
                    ystart + 20 + rt::round(0.75 * (y - ystart)),
                    {.palette = pattern_frame > 0 ? bone_dragon::fade_row(pattern_frame) : rt::PaletteRow{}});
    rt::Look look;
    if (pattern_frame > 0)
        look.palette = bone_dragon::fade_row(pattern_frame);
    else if (death_highlight)
        look.palette = {spr_damage_palette_head, 1};
    else if (hit)
        look.palette = {spr_lighten_palette_head, 1};
    // Uses image and not frame(), because withdraw walks image to the rest picture by itself after
    // the aim has been reset.
    rt::draw_sprite(sprite, image, x, y, look);
}
