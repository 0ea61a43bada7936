/*
 * Runs a zombie as a state machine, one handler per state, with state_counter choosing the picture
 * and deciding when most states end. Its bite reaches into the hero through the player's rooted
 * flag, which has to be cleared however the bite ends. The coffins are timelines of the same kind:
 * rise() advances a marker until it is replaced by a zombie or a standing coffin, and the standing
 * coffin counts spawn_step through opening, release and closing. Its zombie_array slots limit how
 * many zombies it keeps out, and a slot frees itself once its reference yields nothing. Damage to
 * a standing coffin and its breaking are separate steps, joined by the hit flash.
 */
#include "content/graveyard/monsters/zombie.hpp"

#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/monster_activator.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(zombie, monster)
MK_CLASS(zombie_coffin1_appear, monster_appear)
MK_CLASS(zombie_coffin2_appear, zombie_coffin1_appear)
MK_CLASS(grave_coffin, breakable)
MK_CLASS(zombie_coffin_spawner, grave_coffin)
MK_CLASS(zombie_coffin_dead, rt::Instance)
MK_CLASS(zombie_coffin_splinter, zombie_coffin_dead)

namespace {
const rt::Sound snd_growl_1{"snd_growl_1"};
const rt::Sound snd_zombie_punch{"snd_zombie_punch"};
const rt::Sound snd_bark_medium{"snd_bark_medium"};
const rt::Sound snd_coffin_open{"snd_coffin_open"};
constexpr rt::Falloff near_and_far{120, 400, 1};

// The type test makes the cast valid and lets a null or non-player target pass through, so callers
// may hand over whatever attack_target still yields.
void set_rooted(rt::Instance* h, bool on)
{
    if (h && h->is<player>()) static_cast<player*>(h)->rooted = on;
}
bool is_rooted(const rt::Instance& h) { return h.is<player>() && static_cast<const player&>(h).rooted; }
void hold_still(rt::Instance& h)
{
    if (!h.is<player>()) return;
    auto& p = static_cast<player&>(h);
    p.h_move = p.v_move = 0;
    p.rooted = true;
}
} // namespace

// ---- zombie

zombie::zombie() { sprite = spr_zombie_idle; }

void zombie::on_create()
{
    monster::on_create();
    hp_max = hp = 2;
    x_speed = 1;
    corpse = rt::Class::of<human_corpse>();
    corpse_palette = 6;
    summoned_palette = 3;
    state = running;
    turning_cd = 0, turning_cd_max = 120;
    attack_cd = 0, attack_cd_max = 300;
    run_stop = 0, run_stop_max = 120;
    idle_speed = 6;
    // run() writes x from float_x, so the two must start equal or the first running step would
    // move the zombie elsewhere.
    float_x = x;
    // The delay gives release() time to call become_summoned() on the new zombie, and on_timer()
    // then keeps a summoned one from growling.
    timers[growl] = 1;
    // Rows follow the state numbers. Starting (3) and stopping (4) share the stop sheet, which
    // start() plays backwards.
    sprite_array = {{spr_zombie_idle, spr_zombie_idle_w}, {spr_zombie_run, spr_zombie_run_w},
                    {spr_zombie_idle, spr_zombie_idle_w}, {spr_zombie_stop, spr_zombie_stop_w},
                    {spr_zombie_stop, spr_zombie_stop_w}, {spr_zombie_bite, spr_zombie_bite_w}};
    elite_create();
}

void zombie::on_timer(int n)
{
    if (n != growl) return monster::on_timer(n);
    if (summoned) return;
    rt::Instance* h = combat::hero();
    // The growl is placed relative to the view, not at the zombie, so distance does not silence
    // it. A zombie to the right of the hero is heard at 232 across the view; one to the left, or
    // with no hero, at 152.
    const double side = h && x > h->x ? 232 : 152;
    rt::play_sound_at(snd_growl_1, rt::view().x + side, rt::view().y + 108, near_and_far,
                      {.priority = 20, .pitch = 0.9 + rt::random(0.2)});
}

void zombie::on_user(int n)
{
    if (n == become_summoned_op) return become_summoned();
    monster::on_user(n);
}

// Call this after creation: on_create() sets the corpse class that is emptied here.
void zombie::become_summoned()
{
    summoned = true;
    small = true;
    corpse = {};
}

void zombie::on_destroy()
{
    monster::on_destroy();
    // A zombie destroyed in mid-bite never reaches the release in bite(), so the hero has to be
    // let go here.
    if (state == biting) set_rooted(attack_target.get(), false);
}

void zombie::count()
{
    if (turning_cd < turning_cd_max) turning_cd += 1;
    if (attack_cd < attack_cd_max) attack_cd += 1;
}

void zombie::act()
{
    switch (state) {
    case running: run(); break;
    case stopping: stop(); break;
    case idle: stand(); break;
    case starting: start(); break;
    case biting: bite(); break;
    // A state without a handler falls back to idle, so a new state needs its own case above.
    default: enter(idle); break;
    }
}

rt::Instance* zombie::grab_target() const
{
    rt::Instance* h = combat::hero();
    // The reach is 8 px ahead and 8 px up from y. Facing left from x = 100 it runs from 92 to 100,
    // so min and max keep the corners in order.
    if (!h || !h->meets_rectangle(std::min(x, x + 8 * facing()), y - 8, std::max(x, x + 8 * facing()), y))
        return nullptr;
    const combat::hero_facts f = combat::facts(*h);
    // The run must have lasted more than 15 steps, which gives the hero a moment after it sets
    // off. A hero whose feet are lower than the zombie's is passed over. So is one already rooted,
    // because two zombies holding him would share one flag and the first to finish would free him
    // from both.
    if (state_counter <= bite_warm_up || box().bottom < h->box().bottom || f.grounded == 0 || f.invul || is_rooted(*h))
        return nullptr;
    return h;
}

void zombie::run()
{
    const double f = facing();
    // float_x keeps the fraction that rounding takes from x, so speeds that are not whole pixels
    // still add up.
    float_x += x_speed * f;
    x = rt::round(float_x);
    image = frame_count() * (state_counter % 40) / 40;
    // run_stop counts steps spent running away from the hero and is not cleared when the zombie
    // faces him again, so it carries over between runs. Restarted at a random 90, it allows 30
    // more such steps.
    if (!facing_player_check()) {
        run_stop += 1;
        if (run_stop >= run_stop_max) {
            run_stop = rt::irandom(120);
            return enter(stopping);
        }
    }
    const rt::Box b = box();
    // The box's right side is exclusive, hence the -1. With a box from 92 to 108, facing right
    // tests the floor under 107 and a wall at 109; facing left tests 92 and 90. A wall or a ledge
    // returns before the grab is tried, so no bite begins on that step.
    const double ahead = f > 0 ? b.right - 1 + 2 : b.left - 2;
    const double edge = f > 0 ? b.right - 1 : b.left;
    if (combat::wall_at(ahead, y) || (!combat::wall_at(edge, b.bottom) && !combat::platform_at(edge, b.bottom)))
        return enter(stopping);
    if (rt::Instance* h = grab_target()) {
        attack_target = h;
        hold_still(*h);
        enter(biting);
    }
}

void zombie::stop()
{
    const int n = frame_count();
    image = std::min(n - 1, state_counter / idle_speed);
    if (state_counter < idle_speed * n) return;
    enter(idle);
    // The counters climb to their maximum, so a random start shortens the wait: attack_cd at 200
    // leaves 100 counts of its 300 before the next run.
    attack_cd = rt::irandom(300);
    turning_cd = rt::irandom(120);
}

void zombie::stand()
{
    enemy_image_index_cycle(120);
    const bool facing_hero = facing_player_check();
    if (!facing_hero && turning_cd >= turning_cd_max) {
        xscale = -xscale;
        turning_cd = rt::irandom(60);
    } else if (facing_hero && attack_cd >= attack_cd_max) {
        enter(starting);
    }
}

void zombie::start()
{
    const int n = frame_count();
    // Plays the sheet from its last image to its first. With 5 images at 6 steps each, the final
    // step, 30, would give -1, which max holds at 0.
    image = std::max(0, n - 1 - state_counter / idle_speed);
    if (state_counter < idle_speed * n) return;
    enter(running);
}

void zombie::bite()
{
    rt::Instance* h = attack_target.get();
    // The target can vanish during the bite, so it is fetched afresh at each call and may be null.
    if (h) {
        set_depth(h->depth() - 1);
        if ((h->x - x) * facing() < 0) xscale = -xscale;
    }
    const int n = frame_count();
    image = std::min(n - 1, state_counter / bite_speed);
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_zombie_punch, {.priority = 10});
    // The wound and the release come together at step 40, when the ninth image is due at 5 steps
    // an image.
    if (state_counter == bite_hit) {
        rt::play_sound_on(monster_emitter, snd_bark_medium, {.priority = 10});
        if (h) {
            combat::hurt_hero(*h);
            set_rooted(h, false);
        }
    }
    if (state_counter >= bite_speed * n) {
        set_rooted(h, false); // a short bite sheet must not leave him held
        attack_target = {};
        enter(stopping);
    }
}

// ---- the coffin markers

zombie_coffin1_appear::zombie_coffin1_appear() { sprite = spr_zombie_coffin11; }

void zombie_coffin1_appear::on_create()
{
    monster_appear::on_create();
    sprite = rt::one_in(2) ? spr_zombie_coffin11 : spr_zombie_coffin12;
    elite_type = -1;
    se1 = rt::particle_emitter_create(g::se_system1);
}

void zombie_coffin1_appear::on_clean_up()
{
    rt::particle_emitter_destroy(se1);
    monster_appear::on_clean_up();
}

bool zombie_coffin1_appear::rise()
{
    frame += 1;
    rt::Instance* h = combat::hero();
    // The frame gains 2 a step when the way is clear and 1 under the hero: a spawn_speed of 60
    // takes 30 steps or 60. It can overshoot by one, so the end is tested with >=.
    if (!h || !overlaps(*h)) frame += 1; // the hero standing on it holds it down
    const rt::Box b = box();
    if (frame < spawn_speed / 2) fx::burst(se1, fx::line(b.left, b.bottom, b.right, b.bottom), pt::ground_break, 3);
    image = (frame_count() - 2) * frame / spawn_speed;
    return frame >= spawn_speed;
}

void zombie_coffin1_appear::on_step()
{
    if (!active || g::monster_pause) return;
    if (rise()) burst();
}

void zombie_coffin1_appear::burst()
{
    const double f = xscale < 0 ? -1 : 1;
    if (rt::Instance* t = trigger.get()) t->x = x;
    if (auto* z = static_cast<zombie*>(
            rt::Class::of<zombie>().create(x, y, layer(), [&](rt::Instance& fresh) { fresh.xscale = f; }))) {
        if (z->exists()) {
            z->x += 8 * f;
            // float_x must follow the shift in x, or the zombie's first running step would pull it
            // back.
            z->float_x = z->x;
            z->xscale = f;
            z->spawner = rt::Class::of<zombie_coffin1_appear>();
            monster = z;
        }
    }
    if (auto* d = rt::create<zombie_coffin_dead>(x, y, layer())) d->xscale = f;
    if (auto* s = rt::create<zombie_coffin_splinter>(x, y, layer())) s->xscale = f;
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::wood_splinter, 12);
    destroy();
}

zombie_coffin2_appear::zombie_coffin2_appear() { sprite = spr_zombie_coffin2_appear; }

void zombie_coffin2_appear::on_create()
{
    // Skips the bursting coffin's on_create(), which would pick one of its sprites at random. The
    // emitter that one would also make is created on the wake timer instead.
    monster_appear::on_create();
    sprite = spr_zombie_coffin2_appear;
    elite_type = -1;
}

void zombie_coffin2_appear::on_timer(int n)
{
    if (n == wake) se1 = rt::particle_emitter_create(g::se_system1);
    monster_appear::on_timer(n);
}

void zombie_coffin2_appear::on_step()
{
    // rise() advances the frame, so it stands last, where a sleeping or paused marker never
    // reaches it.
    if (!active || g::monster_pause || !rise()) return;
    // An elite marker under it stays parked: a standing coffin is never elite.
    const double f = xscale < 0 ? -1 : 1;
    if (rt::Instance* c = stands_as().create(x, y, layer(), [&](rt::Instance& fresh) { fresh.xscale = f; })) {
        c->xscale = f;
        monster = c;
    }
    destroy();
}

rt::Class zombie_coffin2_appear::stands_as() const { return rt::Class::of<zombie_coffin_spawner>(); }

void zombie_coffin2_appear::on_draw()
{
    if (visible) rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale});
}

// ---- the standing coffin

zombie_coffin_spawner::zombie_coffin_spawner() { sprite = spr_zombie_coffin2_spawn; }

// ---- what standing coffins share

void grave_coffin::setup(rt::ClassSetup& c) { c.collides<&grave_coffin::touch_activator>(); }

void grave_coffin::on_create()
{
    breakable::on_create();
    hp = hp_max = 6;
    ult_charge = 4;
    in_background = true;
    image_speed = 0;
    se1 = rt::particle_emitter_create(g::se_system1);
}

void grave_coffin::touch_activator(monster_activator&)
{
    active = true;
    // Each touch renews the two-step timer, so the coffin falls asleep soon after the activator
    // leaves it.
    timers[asleep] = 2;
}

void grave_coffin::on_timer(int n)
{
    if (n == asleep) {
        active = false;
        return;
    }
    breakable::on_timer(n);
}

// Whole hit points only, at least one, no more than it has; no armour, knock-back or blood.
void grave_coffin::take_damage()
{
    // Damage of 2.7 counts as 2 and 0.4 as 1. A blow of 5 on a coffin with 1 left takes 1, so hp
    // stops at zero, and the hero is charged for what was taken, not for the blow.
    const double dealt = std::max(1.0, std::floor(damage));
    const double taken = std::min(dealt, std::max(0.0, hp));
    hp -= taken;
    hit = true;
    timers[hit_flash] = hp <= 0 ? 1 : 4;
    elite_type = 0;
    if (rt::Instance* h = combat::hero(); h && combat::hero_bridge.charge && taken > 0)
        combat::hero_bridge.charge(*h, *this, taken);
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::wood_splinter, 6);
}

void grave_coffin::on_destroy()
{
    combat::enemy_score_up(*this, 0);
    on_clean_up();
}

void grave_coffin::on_clean_up() { rt::particle_emitter_destroy(se1); }

void grave_coffin::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .yscale = yscale,
                     .palette = lit() ? rt::PaletteRow{spr_lighten_palette, 1} : rt::PaletteRow{}});
}

// ---- the standing coffin of zombies

int zombie_coffin_spawner::free_slot() const
{
    for (int i = 0; i < slots; ++i)
        if (!zombie_array[static_cast<std::size_t>(i)].get()) return i;
    return -1;
}

int zombie_coffin_spawner::living() const
{
    int n = 0;
    for (const rt::Ref<>& z : zombie_array) n += z.get() ? 1 : 0;
    return n;
}

void zombie_coffin_spawner::on_step()
{
    if (!active || g::monster_pause) return;
    if (!spawning) {
        rt::Instance* h = combat::hero();
        // The count advances while the hero is near, roughly level and in clear sight, and
        // otherwise holds its value. Starting at 165 of 180, the first opening needs 15 such
        // steps.
        if (h && rt::point_distance(x, y, h->x, h->y) < spawn_distance && std::abs(h->y - y) < 128 &&
            !combat::wall_on_line(x, y, h->x, h->y))
            spawn_cd += 1;
        if (spawn_cd >= spawn_cd_max) {
            spawning_id = free_slot();
            if (spawning_id >= 0)
                spawning = true;
            else
                spawn_cd = 90;
        }
        if (!spawning) return;
    }
    spawn_step += 1;
    const int n = frame_count();
    if (spawn_step == 1) {
        rt::stop(open_sound);
        open_sound =
            rt::play_sound_at(snd_coffin_open, x, y, {120, 450, 1}, {.priority = 30, .pitch = 0.8 + rt::random(0.2)});
    }
    // With 7 images the lid opens through 0 to 6 by step 34, lets the zombie out at step 35 as the
    // image drops back to 4, then closes down to 1 and ends at step 55.
    image = spawn_step < spawn_speed * n ? spawn_step / spawn_speed : open_image + n - spawn_step / spawn_speed;
    if (spawn_step == spawn_speed * n) release();
    if (spawn_step >= spawn_speed * (n + open_image)) {
        spawn_step = 0;
        spawning = false;
        image = 0;
        // The more zombies were out at the last release, the lower the restart and the longer the
        // wait: with none it falls below 180, with three below 45.
        spawn_cd = std::nearbyint(rt::random(spawn_cd_max / (1 + zombies)));
    }
}

void zombie_coffin_spawner::release()
{
    const double f = xscale < 0 ? -1 : 1;
    auto* z = static_cast<zombie*>(rt::Class::of<zombie>().create_at_depth(
        x + 8 * f, y, depth() - 1, [&](rt::Instance& fresh) { fresh.xscale = f; }));
    if (z && z->exists()) {
        z->xscale = f;
        z->become_summoned();
        if (spawning_id >= 0) zombie_array[static_cast<std::size_t>(spawning_id)] = z;
    }
    zombies = living();
    // With at most one zombie alive, chance may rewind the lid to step 15 instead of closing it,
    // so another comes out 20 steps later if the sheet has 7 images. The slot is chosen again
    // after the new zombie is stored, so that one is not overwritten.
    if (zombies <= 1 && rt::irandom(3) < 2) {
        spawning_id = free_slot();
        spawn_step = spawn_speed * (open_image - 1);
    }
}

void zombie_coffin_spawner::take_damage()
{
    grave_coffin::take_damage();
    // Shows the damaged sprite from half strength down, at 3 of 6 hit points. The base call comes
    // first because it lowers hp.
    if (hp <= hp_max / 2) sprite = spr_zombie_coffin2_spawn_w;
}

void zombie_coffin_spawner::end_hit_flash()
{
    hit = false;
    damage = 0;
    // Breaking happens here, not in take_damage(), so the killing blow still shows its brief
    // flash.
    if (hp > 0) return;
    const double f = xscale < 0 ? -1 : 1;
    if (auto* d = rt::create<zombie_coffin_dead>(x - 4 * f, y, layer())) {
        d->xscale = f;
        d->sprite = spr_zombie_coffin2_dead;
    }
    if (auto* s = static_cast<zombie_coffin_splinter*>(
            rt::Class::of<zombie_coffin_splinter>().create_at_depth(x, y, depth() - 1)))
        s->xscale = f;
    fx::burst(se1, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::wood_splinter, 16);
    destroy();
}

// ---- remains and splinters

zombie_coffin_dead::zombie_coffin_dead() { sprite = spr_zombie_coffin1_dead; }

void zombie_coffin_dead::on_create()
{
    image_speed = 0;
    frame = 0, starting_frame = 15, frame_speed = 6;
}

void zombie_coffin_dead::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // With 5 images the remains lie still for 15 steps, then change every 6 and vanish at step 45.
    if (frame > starting_frame) image = (frame - starting_frame) / frame_speed;
    if (frame - starting_frame >= frame_count() * frame_speed) destroy();
}

zombie_coffin_splinter::zombie_coffin_splinter() { sprite = spr_zombie_coffin_splinter; }

void zombie_coffin_splinter::on_create()
{
    zombie_coffin_dead::on_create();
    // Must follow the base call, which sets the 15-step wait that splinters do without.
    starting_frame = 0;
}
