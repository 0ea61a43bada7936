// The front heads of the kraken, their eyes, the fireball fan and the beams. A head does nothing of its own: it
// rises, idles, and carries out what the director arms on its timers, each only once it is idle.
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/terrain.hpp"
#include "content/town/floodwater.hpp"
#include "content/town/kraken/kraken.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/water.hpp"

#include <algorithm>
#include <cmath>

// Runs each front head as a state machine on a frame count, from which images and events are
// worked out. A timer takes an idle head into the mouth state, which opens towards the fan or the
// beam and is entered again afterwards to close. For the eye, the head uncovers it and waits until
// the eye, having shut, sets eye_open and resets frame on the head. Head and eye hold handles to
// each other, and the eye's destruction sends the head into dying. Beams, fireballs and blasts
// step on their own once made.
MK_CLASS(kraken_head_f, rt::Instance)
MK_CLASS(kraken_head_34, kraken_head_f)
MK_CLASS(kraken_eye, monster)
MK_CLASS(kraken_fireball, fireball)
MK_CLASS(kraken_explosion, rt::Instance)
MK_CLASS(kraken_lazer_h, rt::Instance)
MK_CLASS(kraken_lazer_v, kraken_lazer_h)
MK_CLASS(kraken_lazer_d, kraken_lazer_h)

namespace {
const rt::Sound snd_big_splash_up{"snd_big_splash_up"};
const rt::Sound snd_big_splash_down{"snd_big_splash_down"};
const rt::Sound snd_monster_scream_3{"snd_monster_scream_3"};
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
const rt::Sound snd_master_explosion{"snd_master_explosion"};
const rt::Sound snd_master_lazer{"snd_master_lazer"};
const rt::Sprite spr_empty_hitbox_side_square{"spr_empty_hitbox_side_square"};

/// The tall splash and roar where a head breaks the surface or falls back into it.
void head_splash(rt::PartEmitter e, const rt::Instance& head, double at_x, rt::Sound sound)
{
    const rt::Box b = head.box();
    fx::burst(e, fx::rectangle(b.left, b.bottom, b.right, b.bottom), pt::water_d_blue_long_se, 120);
    // The water is looked up one pixel above the bottom of the box. Where there is none, the sound
    // still plays, at the head's own height, and no big splash is made.
    if (water1* w = town::water_over(at_x, b.bottom - 1)) {
        rt::create_at_depth<water2_splash_big>(at_x, w->y, w->depth() - 2);
        rt::play_sound_at(sound, at_x, w->y, {160, 400, 1}, {.priority = 40});
    } else {
        rt::play_sound_at(sound, at_x, head.y, {160, 400, 1}, {.priority = 40});
    }
}

// Can be null, so the callers that use the director test it first.
kraken_control* director() { return rt::first<kraken_control>(); }

/// Bursts aimed within `spread` degrees of `angle`, each type keeping its own directions for everyone else's
/// bursts.
void aimed_burst(rt::PartEmitter e, const fx::Region& region, std::initializer_list<fx::Amount> amounts, double angle,
                 double spread)
{
    for (const fx::Amount& a : amounts) {
        const double lo = a.type->dir_min, hi = a.type->dir_max;
        // Particle types are shared, so the directions are narrowed just for this burst and put
        // back straight after it. With angle 90 and spread 20 the particles leave between 70 and
        // 110 degrees.
        a.type->dir_min = angle - spread, a.type->dir_max = angle + spread;
        fx::burst(e, region, a.type, a.count);
        a.type->dir_min = lo, a.type->dir_max = hi;
    }
}
} // namespace

// ---- Front head

kraken_head_f::kraken_head_f()
{
    sprite = spr_kraken_head_f_up;
    my_lazer_type = rt::Class::of<kraken_lazer_v>();
    image_speed = 0;
}

void kraken_head_f::on_create()
{
    emitter = rt::particle_emitter_create(g::se_system1);
    rt::layer_or_create("Lazers", 78);
    rt::layer_or_create("Fireballs", 75);
}

void kraken_head_f::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// The leading :: picks the free function above; without it the member would call itself.
rt::Instance* kraken_head_f::director() const { return ::director(); }

// Cuts short whatever state the head is in. The zeroed frame matters, because sink() starts its
// scream and first blood on frame 1.
void kraken_head_f::die()
{
    state = dying;
    frame = 0;
    active = true;
}

void kraken_head_f::on_timer(int n)
{
    if (state != idle) {
        // An order that comes while the head is busy is put off, not lost: its timer is set again
        // until the head is idle. Two orders falling due together are thus carried out one after
        // the other.
        timers[n] = 10;
        return;
    }
    frame = 0;
    if (n == eye_order) {
        state = eye;
        return;
    }
    state = mouth;
    // 1 leads to the fan and 2 to the beam; run_mouth() reads this both for the charge particles
    // and for the next state.
    next_attack = n == fan_order ? 1 : 2;
}

void kraken_head_f::on_step()
{
    // The head stands still while its eye is held in a maul.
    active = !held_in_maul(my_eye.get());
    if (!active || g::monster_pause) return;
    // Set again on each step, so a guided head keeps these speeds whatever was stored in them
    // before.
    if (guided) attack_start_frame_speed = 3, attack1_frame_speed = 6, attack2_frame_speed = 4;
    // The sprite has to be chosen before the handlers run, because they take their timing from
    // frame_count(). A state changed inside a handler gets its sprite on the next step.
    switch (state) {
    case rising: sprite = spr_kraken_head_f_up; break;
    case idle: sprite = spr_kraken_head_f_idle; break;
    case mouth: sprite = spr_kraken_head_f_attack; break;
    case fan: sprite = spr_kraken_head_f_fire1; break;
    case beam: sprite = spr_kraken_head_f_fire2; break;
    case eye: sprite = spr_kraken_head_f_eye; break;
    default: sprite = spr_kraken_head_f_up; break;
    }
    // Counted before the handler runs, so a state entered with frame 0 sees 1 on its first step.
    frame += 1;
    switch (state) {
    case rising: rise(); break;
    case idle: image = (frame / idle_speed) % frame_count(); break;
    case mouth: run_mouth(); break;
    case fan: run_fan(); break;
    case beam: run_beam(); break;
    case eye: run_eye(); break;
    case dying: sink(); break;
    default: break;
    }
}

void kraken_head_f::rise()
{
    if (frame == 1) head_splash(emitter, *this, x + facing() * splash_x_shift, snd_big_splash_up);
    const int n = frame_count();
    const int shown = frame / rise_speed;
    const rt::Box b = box();
    // Height of the emerging edge, moving from the bottom of the box to its top as the images
    // advance. With top 100, bottom 200, 10 images and shown 4, half the head is out and the drops
    // fall from 150.
    const double out = b.top + (b.bottom - b.top) * (1 - std::min(1.0, double(shown + 1) / n));
    fx::burst(emitter, fx::rectangle(b.left + 8, out, b.right - 8, out + 4), pt::drop_dk_grey, 1);
    if (shown < n) {
        image = shown;
        return;
    }
    image = n - 1;
    state = idle;
    frame = 0;
    // A guided head gets no eye and takes no slot at the director.
    if (guided) return;
    auto* k = ::director();
    auto* e = rt::create<kraken_eye>(x + facing() * my_eye_x, y + my_eye_y, rt::layer_or_create("Eyes", 455),
                                     [&](kraken_eye& fresh) {
                                         fresh.sprite = my_eye_type;
                                         fresh.xscale = facing();
                                     });
    if (!e) return;
    e->parent = this;
    my_eye = e;
    // The number indexes the director's arrays, so one out of range leaves the eye unregistered.
    // hp_check is raised once the slot and the hit points are both filled in.
    if (k && my_number >= 0 && my_number < kraken_control::front_eyes) {
        k->kraken_eye_slot[static_cast<std::size_t>(my_number)] = e;
        k->kraken_eye_hp_current[static_cast<std::size_t>(my_number)] = e->hp;
        k->hp_check = true;
    }
}

// Used twice per attack. With mouth_open false the images run forwards and lead to the attack; the
// flag then flips, and when the attack returns here they run backwards and lead to idle.
void kraken_head_f::run_mouth()
{
    const int n = frame_count();
    if (!mouth_open) {
        image = std::min(n - 1, frame / attack_start_frame_speed);
        if (frame % 3 == 0) {
            const rt::PartType charge = next_attack == 1 ? pt::kraken_fire1_prepare : pt::kraken_fire2_prepare;
            // Mirrors the angle left to right for a head facing left: 300 becomes 540 - 300 = 240.
            // The charge type is shared, so its direction is set anew before each burst.
            const double aim = facing() < 0 ? 540 - fireball_part_angle : fireball_part_angle;
            charge->set_direction(aim - fireball_part_spread, aim + fireball_part_spread);
            const double mx = x + facing() * fire_x, my = y + fire_y;
            fx::burst(emitter, fx::rectangle(mx - 4, my - 4, mx + 4, my), charge, 1);
        }
    } else {
        image = std::max(0, n - 1 - frame / attack_start_frame_speed);
    }
    if (frame < n * attack_start_frame_speed) return;
    if (mouth_open)
        state = idle;
    else
        state = next_attack == 1 ? fan : beam;
    mouth_open = !mouth_open;
    frame = 0;
}

// Plays the whole animation once per fireball and releases the ball as the last image first shows.
// fireball_current carries the count from one round to the next.
void kraken_head_f::run_fan()
{
    const int n = frame_count();
    image = std::min(n - 1, frame / attack1_frame_speed);
    const double mx = x + facing() * fire_x, my = y + fire_y;
    if (frame == (n - 1) * attack1_frame_speed) {
        fx::burst(emitter, fx::rectangle(mx - 2, my - 2, mx + 2, my + 2), pt::kraken_fire1_part, 9);
        rt::play_sound_at(snd_imp_fireball, mx, my, {120, 400, 1}, {.priority = 30});
        // Each ball differs from the one before by one delta. With a minimum of 2 and a delta of
        // 1, three balls get 2, 3, 4, or -2, -3, -4 when reversed.
        const double sweep = fireball_speed_reverse ? -fireball_speed_min - fireball_current * fireball_speed_delta
                                                    : fireball_speed_min + fireball_current * fireball_speed_delta;
        if (auto* f = rt::create<kraken_fireball>(mx, my, rt::layer_or_create("Fireballs", 75),
                                                  [&](kraken_fireball& fresh) { fresh.xscale = facing(); })) {
            f->x_speed = sweep;
            f->y_speed = fireball_y_speed;
        }
    }
    if (frame < n * attack1_frame_speed) return;
    frame = 0;
    fireball_current += 1;
    if (fireball_current < fireballs) return;
    fireball_current = 0;
    // Flipped only after a full fan, so successive fans sweep opposite ways when this is switched
    // on.
    if (fireball_speed_reverse_on) fireball_speed_reverse = !fireball_speed_reverse;
    state = mouth;
}

void kraken_head_f::run_beam()
{
    const int n = frame_count();
    image = std::min(n - 1, frame / attack2_frame_speed);
    // Halfway through the last image, frame is set back by one image's worth. With 6 images at
    // speed 4 this happens at 22, which goes back to 18, so images 4 and 5 alternate until the
    // beam is gone.
    if (2 * frame >= (2 * n - 1) * attack2_frame_speed && image < n) {
        // The mouth is held wide, its last two images alternating, while the beam runs.
        frame -= attack2_frame_speed;
        const double mx = x + facing() * fire_x, my = y + fire_y;
        fx::burst(emitter, fx::rectangle(mx - 2, my, mx + 2, my + 4), pt::kraken_fire2_part, 1);
        // An empty handle means either that no beam has been made yet or that it has ended; fired
        // tells the two apart.
        if (!my_lazer.get()) {
            if (fired) {
                fired = false;
                // Undoes the step back and adds one image more: from 22, back to 18, then 26, and
                // 26 / 4 = 6 passes the last image, so the test below ends the state at once.
                frame += 2 * attack2_frame_speed; // the beam has ended: the mouth closes
                my_lazer = {};
            } else {
                rt::Instance* made = my_lazer_type.create(mx, my, rt::layer_or_create("Lazers", 78),
                                                          [&](rt::Instance& fresh) { fresh.xscale = facing(); });
                my_lazer = made;
                fired = true;
                if (auto* l = dynamic_cast<kraken_lazer_h*>(made); l && guided) l->stop_beam();
            }
        }
    }
    if (frame / attack2_frame_speed >= n) {
        state = mouth;
        frame = 0;
    }
}

// Goes forwards until the eye is uncovered, then holds the last image while the eye runs its own
// cycle. The eye sets eye_open and zeroes frame when it has shut, and only then do the images run
// back to idle.
void kraken_head_f::run_eye()
{
    const int n = frame_count();
    kraken_eye* e = my_eye.get();
    if (!eye_open) {
        image = std::min(n - 1, frame / eye_open_speed);
        // The visible test starts the eye once; without it, its counter would be reset on each
        // step while the last image is held.
        if (e && image == n - 1 && !e->visible) {
            e->visible = true;
            e->state = kraken_eye::opening;
            e->counter = 0;
        }
    } else {
        image = std::max(0, n - 1 - frame / eye_open_speed);
        if (frame >= n * eye_open_speed) {
            state = idle;
            eye_open = false;
            frame = 0;
        }
    }
    // The eye is a separate instance, so it is moved along with the image to stay on the head.
    if (e) e->x = x + facing() * (my_eye_x + image * my_eye_x_shift);
}

void kraken_head_f::sink()
{
    sprite = spr_kraken_head_f_up;
    const int n = frame_count();
    image = std::max(0, n - 1 - frame / down_speed);
    static constexpr std::array<double, 10> jet_y{80, 48, 16, -16, -40, -42, -32, -24, -16, -16};
    // One jet height per image, for images 0 to 9; the clamp keeps a longer sprite inside the
    // table.
    const double jy = y + jet_y[static_cast<std::size_t>(std::clamp(int(image), 0, 9))];
    constexpr double jet = 90; // the jets shoot straight up, whichever way it faces
    const fx::Region wound = fx::rectangle(x - 8, jy - 4, x + 8, jy + 4);
    aimed_burst(emitter, wound, {{pt::blood1, 2}, {pt::blood2, 2}, {pt::blood3, 1}, {pt::blood4, 1}}, jet,
                blood_spread);
    if (frame == 1) {
        rt::stop(snd_monster_scream_3);
        rt::play_sound_at(snd_monster_scream_3, x, y, {160, 400, 1}, {.priority = 40});
        aimed_burst(emitter, wound, {{pt::blood3, 20}, {pt::blood4, 20}}, jet, blood_spread);
        // Empties the director's slot at the start of the sinking, before the head itself is
        // destroyed.
        if (auto* k = ::director(); k && !guided && my_number >= 0 && my_number < kraken_control::front_eyes)
            k->kraken_eye_slot[static_cast<std::size_t>(my_number)] = {};
    }
    if (frame >= n * down_speed) {
        head_splash(emitter, *this, x + facing() * splash_x_shift, snd_big_splash_down);
        destroy();
    }
}

// ---- Front eye

kraken_eye::kraken_eye()
{
    sprite = spr_kraken_eye_f;
    visible = false;
}

void kraken_eye::on_create()
{
    // The base runs first, so that the values below replace whatever it sets.
    monster::on_create();
    image_speed = 0;
    hp_max = hp = 800;
    armor = 100;
    summoned = true;
    pushable = false;
    in_background = true;
    state = opening;
    ult_charge = 2;
    channeling_floor = -4;
    active = true;
}

// Counts only while visible, so a hidden eye waits for its head to show it. It opens, stays open
// for idle_cycles rounds, closes and hands control back to the head.
void kraken_eye::on_step()
{
    if (!visible || g::monster_pause) return;
    const int n = frame_count();
    counter += 1;
    switch (state) {
    case opening:
        image = std::min(n - 2, counter / 4);
        // Armor drops only past the middle image. With 12 images that is image 7, at counter 28;
        // the eye is fully open at image 10, at counter 40.
        if (image > n / 2) armor = 0, summoned = false;
        if (image >= n - 2) state = open, counter = 0;
        break;
    case open:
        // Alternates the last two images, 20 counts each; one round ends at count 39.
        image = n - 2 + (counter / 20) % 2;
        if (counter >= 39) {
            counter = 0;
            idle_cycle += 1;
            if (idle_cycle >= idle_cycles) state = closing;
        }
        break;
    default:
        image = std::max(0, n - 2 - counter / 4);
        // The reverse of opening: with 12 images, armor is back at image 6, at counter 16.
        if (image <= n / 2) armor = 100, summoned = true;
        if (image <= 0) {
            visible = false;
            state = opening;
            idle_cycle = 0;
            counter = 0;
            // Hiding the eye and setting eye_open belong together. If the flag stayed false,
            // run_eye() would find the eye hidden on its last image and open it again.
            if (kraken_head_f* h = parent.get()) h->eye_open = true, h->frame = 0;
        }
        break;
    }
}

void kraken_eye::take_damage()
{
    status = 0;
    // Adds one damage per hit in the phases from five_heads on, or while the director has more
    // than half its hit points: of 1000, 501 counts and 500 does not. With no director nothing is
    // added.
    if (const auto* k = director(); k && (k->phase >= kraken_control::five_heads || k->hp > k->hp_max / 2)) damage += 1;
    monster::take_damage();
}

void kraken_eye::on_draw()
{
    if (visible) monster::on_draw();
}

void kraken_eye::on_destroy()
{
    // The head may already be gone, so the handle is tested first.
    if (kraken_head_f* h = parent.get()) h->die();
    hp_max = 100; // 200 points, unless it dies while it counts as summoned
    monster::on_destroy();
}

// ---- Fireballs and their blasts

kraken_fireball::kraken_fireball() { sprite = spr_kraken_fireball; }

void kraken_fireball::on_create()
{
    fireball::on_create();
    particle_trail = pt::gargoyle_fire_se;
    particle1_number = 1;
    particle_burst = pt::cerberus_explosion_particle;
    particle2_number = 36;
}

void kraken_fireball::blast()
{
    if (auto* e = rt::create_at_depth<kraken_explosion>(x, y, depth() - 5)) (void)e;
}

void kraken_fireball::on_end_step()
{
    // Tested before the base class has its end step, with the impact flag and position as they
    // stand. An impact that meets no wall makes no blast here.
    if (impacting && combat::wall_meets(*this, x, y)) blast();
    fireball::on_end_step();
}

void kraken_fireball::on_timer(int n)
{
    // A ball that burns out in mid-air leaves a blast too.
    if (n == burn_out) blast();
    fireball::on_timer(n);
}

kraken_explosion::kraken_explosion()
{
    sprite = spr_kraken_explosion;
    image_speed = 0;
}

void kraken_explosion::on_create() { rt::play_sound_at(snd_master_explosion, x, y, {120, 400, 1}, {.priority = 30}); }

void kraken_explosion::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    // Tested before the hit check, so no overlap is tried with an image past the last one.
    if (image >= frame_count()) {
        destroy();
        return;
    }
    // Only the images from frame_min to frame_max hurt, and hurt_hero is called on each step the
    // hero overlaps during them.
    if (image >= frame_min && image <= frame_max)
        if (rt::Instance* h = combat::hero(); h && overlaps(*h)) combat::hurt_hero(*h);
}

// ---- Beams

kraken_lazer_h::kraken_lazer_h()
{
    sprite = spr_kraken_lazer_h;
    image_speed = 0;
    lazer_sound = snd_master_lazer;
}

void kraken_lazer_h::on_create()
{
    // The hitbox comes one image's time after the beam appears, so the first image does no harm.
    timers[make_hitbox] = frame_speed;
    rt::play_sound_at(lazer_sound, x, y, {120, 400, 1}, {.priority = 30});
}

kraken_lazer_v::kraken_lazer_v() { sprite = spr_kraken_lazer_v; }

void kraken_lazer_v::on_create()
{
    kraken_lazer_h::on_create();
    my_angle1 = my_angle2 = 270;
}

void kraken_lazer_d::on_create()
{
    kraken_lazer_h::on_create();
    // The two angles mirror each other about straight down, 270: 290 leans right and 250 leans
    // left by the same 20 degrees.
    my_angle1 = 290;
    my_angle2 = 250;
}

// Jumps ahead in the animation. Both values are needed, since the image is frame / frame_speed:
// the next step counts 64 and shows 64 / 2 = 32, or the last image if there are fewer.
void kraken_lazer_h::stop_beam()
{
    frame_speed = 2;
    frame = 63;
}

void kraken_lazer_h::on_user(int n)
{
    if (n == stop_beam_op) stop_beam();
}

void kraken_lazer_h::on_timer(int n)
{
    if (n != make_hitbox) return;
    if (g::monster_pause) {
        timers[make_hitbox] = 1; // no box is made during a pause
        return;
    }
    auto* hb = rt::create_at_depth<monster_hitbox>(x, y, depth() + 1);
    if (!hb) return;
    // Timer 0 of the hitbox is dropped, because the beam itself decides when the box goes.
    hb->timers[0].cancel();
    hb->sprite = spr_empty_hitbox_side_square;
    hb->xscale = hitbox_xscale;
    hb->yscale = hitbox_yscale;
    // The sign of xscale, given by the head when it made the beam, picks the side.
    hb->angle = xscale >= 0 ? my_angle1 : my_angle2;
    my_hitbox = hb;
}

void kraken_lazer_h::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    const int n = frame_count();
    image = std::min(n - 1, frame / frame_speed);
    // Removes the box as the second to last image begins, so the fading beam no longer hits. The
    // equality holds on a single step; if frame jumps past it, on_destroy() removes the box.
    if (frame == frame_speed * (n - 2))
        if (rt::Instance* hb = my_hitbox.get()) hb->destroy();
    if (frame / frame_speed >= n) destroy();
}

// Whatever ends the beam, its sound and any box still standing go with it.
void kraken_lazer_h::on_destroy()
{
    rt::stop(lazer_sound);
    if (rt::Instance* hb = my_hitbox.get()) hb->destroy();
}
