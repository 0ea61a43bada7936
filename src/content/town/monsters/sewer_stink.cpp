/*
 * Runs two sewer monsters and what they leave behind. The hive digs itself out, then rests and
 * breeds by turns, keeping each maggot in a slot of maggot_array that comes free when the maggot
 * is gone. The poop_wall lies hidden until it is hurt or the hero comes into view nearby, rises,
 * picks a direction while resting and blows a line of poop_stink puffs, which wake one after
 * another and do the hurting themselves. poop_bg is the same monster with other sprites and
 * another window of directions.
 */
#include "content/town/monsters/sewer_stink.hpp"

#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/stink_operations.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/crawler/maggot.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(poop_stink, rt::Instance)
MK_CLASS(hive, monster)
MK_CLASS(hive_corpse, rt::Instance)
MK_CLASS(poop_wall, monster)
MK_CLASS(poop_bg, poop_wall)

namespace {
const rt::Sprite spr_hive_appear{"spr_hive_appear"};
const rt::Sprite spr_hive_idle{"spr_hive_idle"}, spr_hive_idle_w{"spr_hive_idle_w"};
const rt::Sprite spr_hive_spawn{"spr_hive_spawn"}, spr_hive_spawn_w{"spr_hive_spawn_w"};
const rt::Sprite spr_hive_splat01{"spr_hive_splat01"};
const rt::Sprite spr_poop1_up{"spr_poop1_up"}, spr_poop1_up_w{"spr_poop1_up_w"};
const rt::Sprite spr_poop1_idle{"spr_poop1_idle"}, spr_poop1_idle_w{"spr_poop1_idle_w"};
const rt::Sprite spr_poop1_attack{"spr_poop1_attack"}, spr_poop1_attack_w{"spr_poop1_attack_w"};
const rt::Sprite spr_poop2_up{"spr_poop2_up"}, spr_poop2_up_w{"spr_poop2_up_w"};
const rt::Sprite spr_poop2_idle{"spr_poop2_idle"}, spr_poop2_idle_w{"spr_poop2_idle_w"};
const rt::Sprite spr_poop2_attack{"spr_poop2_attack"}, spr_poop2_attack_w{"spr_poop2_attack_w"};
const rt::Sound snd_arisen_digout{"snd_arisen_digout"};
const rt::Sound snd_acid_charge{"snd_acid_charge"};
const rt::Sound snd_bark_medium{"snd_bark_medium"};
const rt::Sound snd_digout_1{"snd_digout_1"};
const rt::Sound snd_caco_attack{"snd_caco_attack"};
const rt::Sound snd_imp_attack{"snd_imp_attack"};

/// The step from one puff to the next toward each sixteenth of the circle: 8 px on a diamond.
constexpr int step_x[17] = {8, 6, 4, 2, 0, -2, -4, -6, -8, -6, -4, -2, 0, 2, 4, 6, 8};
// Screen y grows downward, so index 4 is straight up. Entry 16 repeats entry 0 because directions
// just short of 360 round up to it.
constexpr int step_y[17] = {0, -2, -4, -6, -8, -6, -4, -2, 0, 2, 4, 6, 8, 6, 4, 2, 0};

/// The puff sprite for the i-th puff of a line (from 0): the further out, the thinner the stink.
rt::Sprite puff_look(int i)
{
    return i < 2 ? spr_poop_stink1 : i < 4 ? spr_poop_stink2 : i < 6 ? spr_poop_stink3 : spr_poop_stink4;
}

} // namespace

// ---- The puff

poop_stink::poop_stink()
{
    sprite = spr_poop_stink1;
    visible = false;
}

void poop_stink::on_create()
{
    image_speed = 0;
    image = 0;
    if (rt::irandom(1) == 1) {
        xscale = -1;
        x += rt::choose({-1, 1});
    }
    if (rt::irandom(1) == 1) {
        yscale = -1;
        y += rt::choose({-1, 1});
    }
    x += rt::choose({0, 2, 0, -2});
    y += rt::choose({0, 2, 0, -2});
}

// A trail puff skips the wait and starts partway: 12 / 3 puts it at image 4, already past the
// harmless opening frames.
void poop_stink::on_user(int n)
{
    if (n != combat::trail_puff_op) return;
    delay = 0;
    sprite = spr_poop_stink2;
    visible = true;
    active = true;
    frame_speed = 3;
    frame = 12;
    image = frame / frame_speed;
}

bool poop_stink::harmful() const
{
    // The opening and the last four frames are harmless: with 12 frames the puff hurts while image
    // is over 2 and under 8.
    const int n = frames_of(sprite);
    return image > 2 && image < n - 4;
}

void poop_stink::on_step()
{
    if (active && !g::monster_pause) {
        frame += 1;
        const int n = frames_of(sprite);
        if (frame >= n * frame_speed) destroy();
        image = frame / frame_speed;
        if (rt::Instance* h = combat::hero(); h && harmful() && overlaps(*h)) combat::hurt_hero(*h);
    }
    // Comes after the active block, so a puff that wakes here starts to play on its next step. A
    // delay of 0 wakes nothing; such a puff needs on_user.
    if (delay > 0 && --delay == 0) {
        active = true;
        visible = true;
    }
}

// ---- The hive

hive::hive() { sprite = spr_hive_idle; }

void hive::on_create()
{
    monster::on_create();
    hp_max = hp = 6;
    corpse = rt::Class::of<hive_corpse>();
    state = digging_out;
    attack_cd_max = 240;
    // Only rest adds to attack_cd, so a start between 180 and 240 brings the first brood within
    // about 60 steps of resting; later ones take the full 240.
    attack_cd = 240 - rt::irandom(60);
    xscale = rt::choose({-1, 1});
    in_background = true;
    pushable = false;
    sprite_array = {{spr_hive_idle, spr_hive_idle_w},   {}, {},
                    {spr_hive_appear, spr_hive_appear}, {}, {spr_hive_spawn, spr_hive_spawn_w}};
    emitter = rt::particle_emitter_create(g::se_system1);
    fx::aim(emitter, fx::rectangle(x - 12, y - 16, x + 12, y - 8));
}

void hive::on_step()
{
    // The hive keeps its own count: its counter moves on after the state has acted.
    if (!active || g::monster_pause) return;
    const auto& look = sprite_array[static_cast<std::size_t>(state)];
    sprite = hp <= hp_max / 2 ? look[wounded_look] : look[normal_look];
    monster_emitter_set();
    switch (state) {
    case digging_out: dig_out(); break;
    case idle: rest(); break;
    case breeding: breed(); break;
    default: break;
    }
    state_counter += 1;
}

void hive::dig_out()
{
    image = state_counter / 5;
    if (state_counter == 15) {
        rt::play_sound_on(monster_emitter, snd_arisen_digout, {.priority = 30});
        fx::burst(emitter, fx::rectangle(x - 12, y - 16, x + 12, y - 8), pt::hive_se1, 12);
        fx::aim(emitter, fx::rectangle(x - 8, y - 4, x + 8, y + 8));
    }
    if (state_counter > 15 && rt::one_in(3)) rt::particle_emitter_burst(emitter, pt::hive_se2, 1);
    if (state_counter >= 5 * frames_of(sprite) - 1) enter(idle);
}

void hive::rest()
{
    image = (state_counter % 60) / 30;
    attack_cd += 1;
    if (attack_cd < attack_cd_max) return;
    state_counter = 0;
    maggot_create = -1;
    // An empty ref marks a free slot, so a dead maggot makes room without telling the hive. With
    // none free, maggot_create stays -1.
    for (int i = 0; i < brood_max; ++i)
        if (!maggot_array[static_cast<std::size_t>(i)].get()) {
            maggot_create = i;
            break;
        }
    if (maggot_create >= 0) {
        state = breeding;
        attack_cd = 0;
    } else {
        attack_cd = 180; // a full brood: it looks again a second later
    }
}

void hive::breed()
{
    // rest sets the counter to 0 and on_step adds 1 before the next pass, so breeding starts at 1;
    // the frame below takes that 1 off again.
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_acid_charge, {.priority = 30});
    image = (state_counter - 1) / 6;
    if (state_counter == 30) {
        rt::play_sound_on(monster_emitter, snd_bark_medium, {.priority = 30});
        rt::particle_emitter_burst(emitter, pt::hive_se1, 12);
        const rt::Class kind = rt::irandom(9) > 2 ? rt::Class::of<maggot1>() : rt::Class::of<maggot2>();
        auto* m = static_cast<monster*>(kind.create(
            x, y + 12, layer_start, [](rt::Instance& fresh) { static_cast<monster&>(fresh).summoned = true; }));
        // If nothing was created the slot stays free, but attack_cd is already 0, so the next try
        // is 240 resting steps away.
        if (m) {
            m->summoned = true;
            if (maggot_create >= 0) maggot_array[static_cast<std::size_t>(maggot_create)] = m;
        }
    }
    if (state_counter > 30 && rt::one_in(3)) rt::particle_emitter_burst(emitter, pt::hive_se2, 1);
    if (state_counter >= 6 * frames_of(sprite)) enter(idle);
}

int hive::brood() const
{
    int n = 0;
    for (const rt::Ref<>& m : maggot_array) n += m.get() != nullptr;
    return n;
}

void hive::on_clean_up()
{
    monster::on_clean_up();
    rt::particle_emitter_destroy(emitter);
}

void hive_corpse::on_create()
{
    if (const rt::Layer stains = gib_piece::stains()) {
        const rt::SpriteData* d = rt::sprite_data(spr_hive_splat01);
        // Lifts the stain so that its lower edge sits at y: a 32-px sprite with its origin at 16
        // is placed 16 px higher.
        const double below = d ? d->height - d->origin_y : 0;
        gib_piece::stain(spr_hive_splat01, 0, x, y - below, rt::choose({-1, 1}));
        const double top = y - (d ? d->height : 16);
        for (int i = 0; i < 4; ++i)
            if (auto* g = rt::create<meat_gib>(x, top, stains)) {
                g->h_move = 2 - rt::irandom(4);
                g->v_move = rt::random(1.5);
            }
    }
    destroy();
}

// ---- The sewer wall

poop_wall::poop_wall()
{
    sprite = spr_poop1_up;
    // Filled in the constructor because on_create builds sprite_array from it; poop_bg's
    // constructor puts in its own set before that.
    looks = {spr_poop1_up, spr_poop1_up_w, spr_poop1_idle, spr_poop1_idle_w, spr_poop1_attack, spr_poop1_attack_w};
}

void poop_wall::on_create()
{
    monster::on_create();
    hp_max = hp = 2;
    small = true;
    state = hidden;
    in_background = true;
    pushable = false;
    timers[set_window] = 1;
    sprite_array = {{looks[2], looks[3]}, {}, {}, {looks[0], looks[1]}, {looks[0], looks[1]}, {looks[4], looks[5]}};
    sprite = looks[0];
    image_speed = 0;
    image = 0;
}

void poop_wall::on_timer(int n)
{
    if (n == set_window)
        aim_window();
    else
        monster::on_timer(n);
}

void poop_wall::aim_window()
{
    const bool right = facing() > 0, upright = yscale >= 0;
    // Directions run counterclockwise from 0 at the right, so 330 starts the window 30 degrees
    // below level; upside down, facing right, it starts at 310.
    stink_dir_min = right ? (upright ? 330 : 310) : (upright ? 130 : 150);
}

bool poop_wall::in_window(double dir) const
{
    // The upper bound may pass 360: in a window from 320 to 400, direction 20 fails as it is but
    // fits as 380.
    const double hi = stink_dir_min + stink_dir_range;
    return (stink_dir_min <= dir && dir <= hi) || (stink_dir_min <= dir + 360 && dir + 360 <= hi);
}

void poop_wall::look_for_hero()
{
    // A wound triggers it at any distance for as long as hp is short. Otherwise the trigger is
    // worked out afresh on every act and lapses when the hero gets away.
    triggered = hp < hp_max;
    rt::Instance* h = combat::hero();
    if (!h || triggered) return;
    triggered = on_screen_check_other(*this, 0, 0) && rt::point_distance(x, y, h->x, h->y) <= trigger_distance &&
                !combat::wall_on_line(x, y, h->x, h->y);
}

void poop_wall::act()
{
    look_for_hero();
    switch (state) {
    case hidden: lie_hidden(); break;
    case idle: rest(); break;
    case blowing: blow(); break;
    case hiding: hide(); break;
    default: break;
    }
}

void poop_wall::lie_hidden()
{
    // Of the states here only this one turns it, and only at frame 0; the window depends on the
    // facing and must be aimed again.
    if (image == 0 && !facing_player_check()) {
        xscale = -xscale;
        aim_window();
    }
    if (!triggered) {
        state_counter = 0;
        return;
    }
    image = state_counter / 8;
    if (state_counter == 8) rt::play_sound_on(monster_emitter, snd_digout_1, {.priority = 30});
    if (state_counter >= 8 * frames_of(sprite) - 1) {
        state = idle;
        state_counter = 60; // the first blow may come a second after it has risen
    }
}

void poop_wall::rest()
{
    image = (state_counter % idle_speed) / (idle_speed / 2);
    if (state_counter < idle_cd) return;
    // It cannot turn while it is up, so it hides first and comes up facing the other way. A hero
    // in front but outside the window keeps it waiting here, trying again each step.
    if (!triggered || !facing_player_check()) return enter(hiding);
    rt::Instance* h = combat::hero();
    if (!h) return;
    stink_dir = rt::point_direction(x, y, h->x, h->y);
    if (in_window(stink_dir)) enter(blowing);
}

void poop_wall::blow()
{
    const int n = frames_of(sprite);
    if (state_counter == 1) {
        if (rt::is_playing(snd_caco_attack)) {
            rt::stop(snd_caco_attack);
            rt::play_sound(snd_caco_attack, {.priority = 20});
        } else {
            rt::play_sound_on(monster_emitter, snd_caco_attack, {.priority = 30});
        }
    }
    image = state_counter / attack_speed;
    // The direction was fixed in rest, so the hero has time to step aside. With 8 frames the line
    // leaves as frame 6 begins, the last but one.
    if (state_counter == attack_speed * (n - 2)) stink_line();
    if (state_counter >= attack_speed * n - 1) enter(idle);
}

void poop_wall::stink_line()
{
    // Rounds to the nearest sixteenth of the circle: 330 gives 682.5 / 45, cut to 15, right and
    // slightly down; 355 gives 16, straight right.
    const int k = std::clamp(static_cast<int>((2 * stink_dir + 22.5) / 45), 0, 16);
    const double up = yscale < 0 ? -1 : 1;
    for (int i = 0; i < stink_range; ++i) {
        const double px = x + stink_x * facing() + i * step_x[k], py = y + stink_y * up + i * step_y[k];
        if (rt::collision_point<wall>(px, py)) return;
        if (auto* s = rt::create<poop_stink>(px, py, monster_effects_layer)) {
            // Puffs wake 4 steps apart, at 4, 8, 12 and so on, so the line creeps outward.
            s->delay = 4 * (i + 1);
            s->sprite = puff_look(i);
        }
    }
}

void poop_wall::hide()
{
    const int n = frames_of(sprite);
    // Runs the rising frames backwards: with 6 frames it shows 5 at step 0 and 0 from step 40. It
    // has to end on frame 0, since lie_hidden turns only there.
    image = std::max(0, n - 1 - state_counter / 8);
    if (state_counter == 8) rt::play_sound_on(monster_emitter, snd_imp_attack, {.priority = 30});
    if (state_counter >= 8 * n - 1) enter(hidden);
}

poop_bg::poop_bg()
{
    sprite = spr_poop2_up;
    looks = {spr_poop2_up, spr_poop2_up_w, spr_poop2_idle, spr_poop2_idle_w, spr_poop2_attack, spr_poop2_attack_w};
}

void poop_bg::on_create()
{
    poop_wall::on_create();
    stink_dir_min = 320;
    stink_dir_range = 80;
}

// With the range of 80 the window is centred on level whichever way up it is: 320 to 400 facing
// right, 140 to 220 facing left.
void poop_bg::aim_window() { stink_dir_min = facing() > 0 ? 320 : 140; }
