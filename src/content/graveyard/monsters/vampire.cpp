/*
 * Runs a vampire as a state machine: `act` calls one method per state, and each method watches
 * `state_counter` and enters the next state itself. From idle it either summons bats or turns into
 * one, flies to a landing spot and changes back. Two counters raised in `count`, `attack_cd` and
 * `tp_cd`, decide when each may happen. `find_landing` picks the target that `aim`, `fly` and
 * `land` rely on. Its corpse is a separate instance that plays the death and leaves a still
 * picture.
 */
#include "content/graveyard/monsters/vampire.hpp"

#include "combat/elite_kinds.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/beast/bat.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/level_events.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

MK_CLASS(vampire, monster)
MK_CLASS(vampire_appear0, monster_appear)
MK_CLASS(vamp_corpse, rt::Instance)

namespace {
const rt::Sound snd_enemy_crawl{"snd_enemy_crawl"}, snd_medium_impact_3{"snd_medium_impact_3"};
const rt::Sound snd_monster_scream_3{"snd_monster_scream_3"};

constexpr double degrees = 3.14159265358979323846 / 180;
} // namespace

vampire::vampire() { sprite = spr_vampire_idle; }

void vampire::on_create()
{
    monster::on_create();
    hp_max = hp = 8;
    corpse = rt::Class::of<vamp_corpse>();
    turning_rate = 8;
    state = idle;
    idle_start = true;
    // Starting at 270 of 300 makes the first summoning possible after 30 counted steps, while the
    // first flight needs the full 180 unless hits hurry it.
    attack_cd_max = 300, attack_cd = 270;
    tp_cd_max = 180, tp_cd = 0;
    bat_spawn = rt::Class::of<bat_appear>();
    bat_spawn_speed = 40;
    bats = 0, bats_max = 4;
    bats_angle_delta = 40, bats_speed = 1.5;
    sprite_array = {{spr_vampire_idle, spr_vampire_idle_w},           {},
                    {spr_vampire_turn, spr_vampire_turn_w},           {spr_vampire_transform, spr_vampire_transform_w},
                    {spr_vampire_transform, spr_vampire_transform_w}, {spr_vampire_attack, spr_vampire_attack_w}};
    // `elite_type` is read only after this call, and the lord's values then replace the plain ones
    // set above.
    elite_create();
    if (elite_type == elite::vampire_lord) {
        // The lord throws bats that split into exploding fans, more of them, wider and slower.
        bat_spawn = rt::Class::of<bat_appear_elite>();
        bat_spawn_speed = 60;
        bats_max = 5;
        bats_angle_delta = 60;
        bats_speed = 1.5;
    }
}

void vampire::take_damage()
{
    // On the wing no blow is its last: it keeps one hit point.
    if (state == bat_form && hp > 0 && damage >= hp) hp = damage + 1;
    monster::take_damage();
}

void vampire::count()
{
    // Being hit hurries the next flight away.
    if (tp_cd < tp_cd_max) tp_cd += 1 + (hit ? 60 : 0);
    if (attack_cd < attack_cd_max) attack_cd += 1;
}

void vampire::act()
{
    switch (state) {
    case idle: stand(); break;
    case becoming_bat: become_bat(); break;
    case bat_form: fly(); break;
    case landing: land(); break;
    case turning_round:
        image = 0;
        enemy_turn(idle);
        break;
    case summoning: summon(); break;
    default: break;
    }
}

int vampire::flock()
{
    int n = 0;
    rt::each<bat>([&](bat& b) { n += b.summoned ? 1 : 0; });
    return n;
}

// The limit is shared: two ordinary vampires allow 8 summoned bats between them, whoever threw
// them.
int vampire::flock_limit() const { return bats_max * rt::count<vampire>(); }

void vampire::stand()
{
    enemy_image_index_cycle(80);
    if (idle_start) {
        if (state_counter <= 20) sprite = hp <= hp_max / 2 ? spr_vampire_turn_w : spr_vampire_turn;
        if (state_counter >= 20) idle_start = false;
    }
    if (attack_cd >= attack_cd_max && on_screen_check_other(*this, 16, 16) && facing_player_check()) {
        if (flock() < flock_limit()) {
            enter(summoning);
            return;
        }
        // With the flock full, the next try comes 30 steps later instead of on every step.
        attack_cd -= 30;
    }
    // A hero behind its back is noticed only at every 90th step of standing, which gives him time
    // to get past.
    if (!facing_player_check() && state_counter % 90 == 0) {
        enter(turning_round);
        return;
    }
    if (tp_cd >= tp_cd_max) {
        if (find_landing()) {
            aim(bat_dir_delta);
            enter(becoming_bat);
            return;
        }
        // The search tests up to 29 * 19 points, so a failed one is put off by 30 counts as well.
        tp_cd -= 30;
    }
}

bool vampire::find_landing()
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    constexpr std::size_t most = 30;
    const rt::View& v = rt::view();
    const double b = box().bottom;
    const auto ground = [](double px, double py) {
        return combat::wall_at(px, py) || rt::collision_point<platform_stable>(px, py) != nullptr;
    };
    std::vector<std::pair<double, double>> spots;
    for (int i = -14; i <= 14; ++i) {
        const bool full = spots.size() >= most; // from here on each column offers only its first spot
        // Candidates lie on a 16 pixel grid around the feet, up to 224 pixels sideways and 144 up
        // or down.
        for (int j = -9; j <= 9; ++j) {
            const double cx = x + 16 * i, cy = b + 16 * j;
            if (rt::point_distance(x, y, cx, cy) <= 120) continue;
            if (cy <= v.y || cy >= v.y + 216) continue;
            const double to_hero = rt::point_distance(cx, cy, h->x, h->y);
            if (to_hero <= 60 || to_hero >= 320) continue;
            // Both edges of a 20 pixel footing need ground, and the next test wants 60 pixels of
            // free height above it.
            if (!ground(cx - 10, cy) || !ground(cx + 10, cy)) continue;
            if (rt::collision_rectangle<wall>(cx - 10, cy - 1, cx + 10, cy - 60)) continue;
            // The flight is not steered around walls, so the straight line to the spot must be
            // open.
            if (combat::wall_on_line(x, y, cx, cy - 1)) continue;
            if (rt::collision_point<breakable>(cx, cy)) continue;
            if (full) {
                // Once 30 spots are held, each further column overwrites the last entry, so the
                // list never grows past 30.
                spots.back() = {cx, cy};
                break;
            }
            spots.emplace_back(cx, cy);
            if (spots.size() >= most) break; // the rest of the column that filled the list is passed over too
        }
    }
    if (spots.empty()) return false;
    const auto [cx, cy] = spots[static_cast<std::size_t>(rt::irandom(static_cast<double>(spots.size()) - 1))];
    tp_x = cx;
    // Turns the floor height into the bat's position: `b - y` is the distance from origin to feet,
    // and `land` adds `bat_y_shift` back, which sets the feet on cy.
    tp_y = cy - (b - y) - bat_y_shift;
    return true;
}

void vampire::aim(double spread)
{
    bat_dir = rt::point_direction(x, y, tp_x, tp_y);
    if (spread > 0) bat_dir += rt::random_range(-spread, spread);
    if (bat_dir >= 360) bat_dir -= 360;
    if (bat_dir < 0) bat_dir += 360;
    bat_x_speed = bat_speed * std::cos(bat_dir * degrees);
    // Directions count upward from the right while y grows downward, hence the minus sign.
    bat_y_speed = -bat_speed * std::sin(bat_dir * degrees);
}

void vampire::become_bat()
{
    image = state_counter / tp_speed;
    // The `hp` test keeps a vampire that is already dead from taking wing.
    if (state_counter >= tp_speed * frame_count() - 1 && hp > 0) {
        x += bat_x_shift * facing();
        y -= bat_y_shift;
        enter(bat_form);
        small = true;
    }
}

void vampire::fly()
{
    if (bat_x_speed != 0) xscale = bat_x_speed < 0 ? -std::abs(xscale) : std::abs(xscale);
    const bool face_on = (bat_dir > 75 && bat_dir < 105) || (bat_dir > 225 && bat_dir < 285);
    sprite = face_on ? spr_vamp_bat_f : spr_vamp_bat_34;
    enemy_image_index_cycle(bat_redirect_cd);
    x += bat_x_speed;
    y += bat_y_speed;
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) {
        combat::hurt_hero(*h);
        if (auto* heal = rt::create<monster_heal>(x, y, monster_effects_layer)) heal->target = this;
    }
    if (state_counter >= bat_redirect_cd) {
        state_counter = 0;
        // Far from the spot each new heading strays at random by up to `bat_dir_delta`; within 64
        // pixels it points straight at the target so that the bat can arrive.
        aim(rt::point_distance(x, y, tp_x, tp_y) > 64 ? bat_dir_delta : 0);
    }
    if (rt::point_distance(x, y, tp_x, tp_y) < 4) {
        // Snapping to the exact target matters because `land` only adds fixed offsets, and a
        // remainder of up to 4 pixels would leave the feet off the floor.
        x = tp_x, y = tp_y;
        enter(landing);
    }
}

void vampire::land()
{
    const int n = std::max(1, frame_count());
    image = (n - 1) - state_counter / tp_speed;
    // Undoes the shift made in `become_bat`, once, while the transformation plays backward.
    if (state_counter == 1) {
        small = false;
        x -= bat_x_shift * facing();
        y += bat_y_shift;
    }
    if (state_counter >= tp_speed * n - 1) {
        enter(facing_player_check() ? idle : turning_round);
        tp_cd = rt::irandom(60);
    }
}

void vampire::summon()
{
    const int n = std::max(2, frame_count());
    // With 8 images and `bat_spawn_speed` 40 the phases end at 48, 88 and 136. A bat is thrown at
    // 78, and going back to 48 brings the next one 30 steps later.
    const int p1 = 6 * n, p2 = p1 + bat_spawn_speed, p3 = p2 + 6 * n;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_crawl, {.priority = 10});
    if (state_counter < p1) {
        image = state_counter / 6; // the arms come up, the cape spreads
    } else if (state_counter < p2) {
        image = n - 2 + (state_counter / 10) % 2;
        if (state_counter == p2 - 10) {
            throw_bat();
            if (bats < bats_max && flock() + 1 < flock_limit()) state_counter = p1;
        }
    } else if (state_counter < p3) {
        image = (n - 1) - (state_counter - p2) / 6;
    } else {
        // Draws 0..75 of 300, so the next summoning is at least 225 steps off. Capping `tp_cd` at
        // 135 of 180 keeps a flight from following at once.
        attack_cd = rt::irandom(attack_cd_max / 4);
        tp_cd = std::min(tp_cd, tp_cd_max * 3 / 4);
        enter(idle);
        bats = 0;
    }
}

void vampire::throw_bat()
{
    // Thrown forward and up, lower when the hero is below it, higher when he is above.
    double angle = facing() > 0 ? 375 : 165;
    if (rt::Instance* h = combat::hero()) {
        if (h->y > y + 32) angle -= 40 * facing();
        if (h->y < y - 32) angle += 20 * facing();
    }
    angle = rt::random_range(angle - bats_angle_delta, angle + bats_angle_delta);
    if (angle >= 360) angle -= 360;
    rt::play_sound_on(monster_emitter, snd_medium_impact_3, {.priority = 10});
    if (bat_spawn) {
        if (rt::Instance* b = bat_spawn.create(x, y + 4, monster_effects_layer); b && b->exists()) {
            b->xscale = angle > 90 && angle < 270 ? -1 : 1;
            b->motion_set(angle, bats_speed);
        }
    }
    // Counted even when no bat could be created, so that `summon` still comes to an end.
    bats += 1;
}

// ---- The corpse

vamp_corpse::vamp_corpse() { sprite = spr_vampire_dying; }

void vamp_corpse::on_create()
{
    image_speed = 0;
    x = rt::round(x);
    rt::particles_burst(g::se_system1, x, box().bottom, pt::vampire_death, 50);
    rt::play_sound_at(snd_monster_scream_3, x, y, {120, 400, 1}, {.priority = 20});
}

void vamp_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / 6;
    // Each image lasts 6 steps except the last, which shows for one step before the still picture
    // takes its place.
    if (frame <= (frame_count() - 1) * 6) return;
    if (rt::Layer after = rt::find_layer("Aftereffects"))
        rt::add_still(after, rt::Still{.sprite = spr_vampire_corpse, .image = 0, .x = x, .y = y, .xscale = xscale});
    destroy();
}
