/*
 * Drives the knight as a state machine: act() sends each step to the handler of the current state,
 * which sets the image, places the armour and decides when to enter() another state. count() fills
 * the swing and shield counts toward their maxima, and the may_ tests weigh them with distance and
 * facing. The two armour pieces are made once and moved about, never remade: each handler places
 * or parks both, so neither is left where an earlier state put it.
 */
#include "content/graveyard/monsters/death_knight.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(death_knight, monster)
MK_CLASS(death_knight_inactive, bone_appear)

namespace {
const rt::Sound snd_knight_swing{"snd_knight_swing"}, snd_fire_burn{"snd_fire_burn"};
const rt::Sound snd_crumble_2{"snd_crumble_2"};
constexpr double parked = -1000;
} // namespace

death_knight::death_knight() { sprite = spr_death_knight_idle; }

void death_knight::on_create()
{
    monster::on_create();
    hp_max = hp = 20;
    summoned = false;
    state = idle;
    state_counter = 0;
    active = true; // it acts at once after waking
    // Counts run upward and an action is ready at its maximum, so the first swing is 120 counts
    // away.
    attack_cd_max = 360, attack_cd = 240;
    shield_cd_max = 480, shield_cd = 0;
    shield_cycles_max = shield_cycles = 20;
    shield_attack_cd_max = 120, shield_attack_cd = 0;
    spirit_up = true;
    turn_delay = 30;
    float_x = x;
    turned = false;
    down_speed = 10;
    // The entries follow the order of State, with one sprite shared by raise_shield, lower_shield
    // and shield_stance; a new state needs its entry at the matching place.
    sprite_array = {{spr_death_knight_idle, {}},   {spr_death_knight_move, {}},   {spr_death_knight_turn, {}},
                    {spr_death_knight_shield, {}}, {spr_death_knight_shield, {}}, {spr_death_knight_swing, {}},
                    {spr_death_knight_shield, {}}};
    auto part = [&](double xs, double ys) {
        auto* a = rt::create<death_knight_armor>(parked, y, rt::layer_or_create("Monsters", 100));
        if (a) {
            a->xscale = xs, a->yscale = ys;
            // Must be set before the piece first steps, as a piece without a living parent
            // destroys itself.
            a->parent_id = this;
        }
        return a;
    };
    armor1 = part(2.5, 1);
    armor2 = part(1, 3);
    rt::play_sound_on(monster_emitter, snd_crumble_2);
    elite_create();
}

void death_knight::take_damage()
{
    monster::take_damage();
    stoke();
}

void death_knight::count()
{
    // A blow speeds both counts to 31 a step while hit is set, so 240 reaches the cap of 360 in
    // four steps.
    const double h = hit ? 1 : 0;
    attack_cd = std::min(attack_cd + 1 + 30 * h, attack_cd_max);
    shield_cd = std::min(shield_cd + 1 + 30 * h, shield_cd_max);
    if (turned) {
        xscale = -xscale;
        turned = false;
    }
}

// ---- What it may do next

namespace {
struct gap {
    double dx, dy;
};
gap to_hero(const rt::Instance& k)
{
    rt::Instance* h = combat::hero();
    // With no hero the gap is huge, so the range tests for swing and shield fail.
    return h ? gap{k.x - h->x, k.y - h->y} : gap{1e9, 1e9};
}
} // namespace

bool death_knight::may_turn() const { return state_counter >= turn_delay && !facing_player_check(); }
bool death_knight::may_swing() const
{
    const gap g = to_hero(*this);
    return attack_cd >= attack_cd_max && std::abs(g.dx) < 400 && std::abs(g.dy) < 80 && facing_player_check();
}
bool death_knight::may_shield() const
{
    return shield_cd >= shield_cd_max && std::abs(to_hero(*this).dx) < 400 && facing_player_check();
}
bool death_knight::may_walk() const
{
    return state_counter >= turn_delay && facing_player_check() && std::abs(to_hero(*this).dx) > 120;
}

void death_knight::begin_shield(int from_counter)
{
    // The counter is set after enter() so that the chosen start holds: 80 opens lower() at image
    // 80 / 10 = 8.
    enter(lower_shield);
    state_counter = from_counter;
    shield_cycles = shield_cycles_max;
}

// ---- The armour

void death_knight::park(death_knight_armor* part)
{
    if (part) part->x = parked;
}

void death_knight::guard_front()
{
    if (auto* a = armor1.get()) {
        a->x = x - 8 * facing();
        a->y = y + 10;
        a->xscale = -2.5 * facing();
    }
}

void death_knight::guard_shield()
{
    if (auto* a = armor2.get()) {
        a->x = x + 20 * facing();
        a->y = y - 16;
    }
}

// ---- The states

void death_knight::act()
{
    switch (state) {
    case idle: stand(); break;
    case walk: lurch(); break;
    case turn: turn_about(); break;
    case swing: cut(); break;
    case lower_shield: lower(); break;
    case shield_stance: burn(); break;
    case raise_shield: raise(); break;
    default: break;
    }
}

void death_knight::stand()
{
    enemy_image_index_cycle(80);
    guard_front();
    park(armor2.get());
    // Turning is tried first because swing, shield and walk all need the hero in front. The swing
    // wins over the shield when both are ready.
    if (may_turn()) return enter(turn);
    if (may_swing()) return enter(swing);
    if (may_shield()) return begin_shield();
    if (may_walk()) enter(walk);
}

void death_knight::lurch()
{
    const int n = std::max(1, frame_count());
    image = (state_counter / 8) % n;
    guard_front();
    park(armor2.get());
    // Two heavy lurches a loop, each 15 px: it gains ground only while a foot is thrown forward.
    if (const int i = static_cast<int>(image); (i >= 4 && i <= 8) || (i >= 16 && i <= 20)) {
        // Five images of 8 steps at 3/8 px make the 15 px; float_x keeps the fractions that
        // rounding x would lose.
        float_x += 3 * facing() / 8;
        x = rt::round(float_x);
    }
    // No test here leads back to idle, so the 120 px limit governs starting a walk, not ending
    // one.
    if (may_turn()) return enter(turn);
    if (may_swing()) return enter(swing);
    if (may_shield()) begin_shield();
}

void death_knight::turn_about()
{
    constexpr int period = 90, last = 89;
    const int n = std::max(1, frame_count());
    image = n * (state_counter % period) / period;
    const int i = static_cast<int>(image);
    if (i < 2 || i >= n - 2) {
        if (auto* a = armor1.get()) {
            // half turns negative past the middle, which mirrors the plate for the last images.
            // With facing 1 they put it at x + 8 with scale 2.5, just what guard_front() sets once
            // the knight faces -1, so the plate does not jump at the flip.
            const double half = n / 2.0 - i;
            a->x = x + 8 * facing();
            a->y = y + 10;
            a->xscale = -2.5 * facing() * (half > 0 ? 1 : half < 0 ? -1 : 0);
        }
        park(armor2.get());
    } else {
        park(armor1.get());
        if (auto* a = armor2.get()) {
            a->x = x - 8;
            a->y = y - 16;
        }
    }
    if (state_counter != last) return;
    turned = true; // the flip comes at the start of the next step; what follows is judged facing as it was
    if (may_swing()) return enter(swing);
    if (facing_player_check() && std::abs(to_hero(*this).dx) > 120) return enter(walk);
    enter(idle);
}

void death_knight::cut()
{
    constexpr int draw = 1, blow = 40, step_back = 96, shield_window = 104, done = 128;
    const int n = std::max(1, frame_count());
    if (state_counter == draw) rt::play_sound_on(monster_emitter, snd_knight_swing);
    enemy_image_index(0, 64, 0, 8);
    enemy_image_index(64, 16, 8, 8);
    enemy_image_index(80, 48, 9, 14);
    if (image < 4 || image > n - 3)
        guard_front();
    else
        park(armor1.get());
    park(armor2.get());
    const double f = facing();
    if (state_counter == blow) {
        // These 12 px are taken back at step 96, before the earliest exit at 104, so x agrees
        // again with float_x, which is not touched here.
        x += 12 * f;
        if (auto* b = rt::create<monster_hitbox>(x, y - 8, monster_effects_layer)) {
            b->xscale = 8 * f;
            b->yscale = 3;
            b->timers[0] = 5;
        }
        if (auto* w = rt::create<death_knight_wave_blast>(x - 16 * f, y, monster_effects_layer)) w->xscale = f;
    }
    if (state_counter == step_back) x -= 12 * f;
    // Tested on this one step, and without the distance limit of may_shield().
    if (state_counter == shield_window && shield_cd >= shield_cd_max && facing_player_check())
        return begin_shield(80); // straight from the follow-through into the stance, the shield half down
    if (state_counter == done) {
        enter(idle);
        attack_cd = rt::irandom(120);
    }
}

void death_knight::lower()
{
    const int n = std::max(1, frame_count());
    image = state_counter / down_speed;
    if (image < 4)
        guard_front();
    else
        park(armor1.get());
    if (image > 4)
        guard_shield();
    else
        park(armor2.get());
    // The last four images are left for the stance: with 14 images it begins at step 10 * (14 - 4)
    // = 100.
    if (state_counter >= down_speed * (n - 4)) {
        enter(shield_stance);
        shield_cycles = shield_cycles_max;
        shield_attack_cd = 0;
    }
}

void death_knight::burn()
{
    const int n = std::max(1, frame_count());
    // The counter passes 1 again in each cycle of the stance, hence the check that the loop is not
    // already playing.
    if (state_counter == 1 && !rt::is_playing(burning_sound))
        burning_sound = rt::play_sound_on(monster_emitter, snd_fire_burn, {.loop = true});
    rt::set_loop_start(burning_sound, 1.0);
    const bool facing_hero = facing_player_check();
    // Set anew on each step, so a hero who gets behind the knight finds no armour. The exit below
    // has to clear it, as the other handlers do not touch it.
    armor = facing_hero ? 100 : 0;
    park(armor1.get());
    guard_shield();
    // Walks the last four images in 16 steps, so twenty full cycles last 320.
    image = n - 4 + state_counter / 4;
    if (image >= n) {
        image = n - 4;
        shield_cycles -= 1;
        state_counter = 0;
        // Judged only at a cycle's end: a hero out of its front can cut the stance short once 9 of
        // the 20 cycles are left, after 176 steps.
        if (shield_cycles <= 0 || (shield_cycles < shield_cycles_max / 2.0 && !facing_hero)) {
            rt::stop(burning_sound);
            armor = 0;
            enter(raise_shield);
            shield_cd = 0;
            shield_attack_cd = 0;
            return;
        }
    }
    shield_attack_cd += rt::irandom(4);
    if (shield_attack_cd >= shield_attack_cd_max) {
        // Subtracting keeps the surplus: a blow at 118 makes 178, a draw of 2 makes 180, and 60
        // stay toward the next spirit.
        shield_attack_cd -= shield_attack_cd_max;
        emit_spirit();
    }
    // The burning body hurts on contact.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) combat::hurt_hero(*h);
}

void death_knight::emit_spirit()
{
    const double f = facing();
    const bool up = spirit_up;
    const int sy = up ? rt::irandom_range(y - 28, y - 10) : rt::irandom_range(y - 10, y + 8);
    const int heading = up ? (f > 0 ? rt::irandom_range(30, 75) : rt::irandom_range(105, 150))
                           : (f > 0 ? rt::irandom_range(330, 359) : rt::irandom_range(180, 210));
    // Heading and parent are set after create because the spirit's on_create() aims it at the hero
    // and clears parent_id; left without a parent, it would end on its first active step.
    if (auto* s = rt::create<death_knight_spirit>(x + 16 * f, sy, monster_effects_layer)) {
        s->xscale = f;
        s->dir_current = heading;
        s->parent_id = this;
    }
    spirit_up = !spirit_up;
}

void death_knight::raise()
{
    const int n = std::max(1, frame_count());
    // Plays the images backward and holds at 0: with 12 images, step 55 gives 7 - 8 * 55 / 110 =
    // 3, and the state ends at step 120.
    image = std::max(0, (n - 5) - (n - 4) * state_counter / 110);
    if (image > 4)
        guard_shield();
    else
        park(armor2.get());
    if (image < 4)
        guard_front();
    else
        park(armor1.get());
    if (state_counter < 10 * n) return;
    if (!facing_player_check()) return enter(turn);
    if (std::abs(to_hero(*this).dx) > 120) return enter(walk);
    enter(idle);
}

void death_knight::on_destroy()
{
    combat::enemy_score_up(*this, 0);
    if (auto* c = rt::create<death_knight_corpse>(x, y, layer_start)) c->xscale = xscale;
    rt::stop(burning_sound);
    on_clean_up();
}

void death_knight::on_clean_up()
{
    rt::stop(burning_sound);
    monster::on_clean_up();
}

// ---- The statue

death_knight_inactive::death_knight_inactive() { sprite = spr_death_knight_inactive; }

void death_knight_inactive::on_create()
{
    bone_appear::on_create();
    // Set after the base's own set-up, so it replaces whatever that put there.
    bone_spawn = rt::Class::of<death_knight>();
}
