/*
 * Runs a walking monster as a state machine: act hands each step to walk, a turn, throw_fire, bite
 * or teleport, and the last three return to walking by themselves. Attacks and teleports begin in
 * walk, which weighs the two cooldowns that count fills. count also keeps player_grounded_y, the
 * line the hero last stood on, which guides both the thrown fireball and the search for teleport
 * spots. The timed moves compare state_counter with fixed step numbers, so images, sounds, hop and
 * release must be changed together.
 */
#include "monsters/fiend/fiend.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/fiend/fiend_fireball.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(fiend, monster)
MK_CLASS(fiend_tp, monster_teleport)
MK_CLASS(fiend_appear0, monster_appear)
MK_CLASS(fiend_appear1, monster_appear)

namespace {
const rt::Sprite spr_fiend_walk{"spr_fiend_walk"}, spr_fiend_walk_w{"spr_fiend_walk_w"};
const rt::Sprite spr_fiend_throw{"spr_fiend_throw"}, spr_fiend_throw_w{"spr_fiend_throw_w"};
const rt::Sprite spr_fiend_bite{"spr_fiend_bite"}, spr_fiend_bite_w{"spr_fiend_bite_w"};
const rt::Sprite spr_fiend_teleport{"spr_fiend_teleport"}, spr_fiend_teleport_w{"spr_fiend_teleport_w"};
const rt::Sprite spr_fiend_charge{"spr_fiend_charge"};
const rt::Sprite spr_fiend_appear1{"spr_fiend_appear1"};
const rt::Sound punch_sound{"snd_zombie_punch"}; // the wind-up grunt every brawler shares
constexpr int spots_max = 15;
} // namespace

fiend::fiend() { sprite = spr_fiend_walk; }

void fiend::on_create()
{
    monster::on_create();
    hp_max = hp = 4;
    // The imp's remains in the fiend's colours.
    corpse = rt::Class::find("imp_corpse");
    corpse_palette = 4;
    x_speed = 0.7;
    turning_rate = 6;
    state = walking;
    attack_mod = 93;
    attack_cd_max = 300;
    // Starts between 230 and 290 of 300, so the first throw becomes possible 10 to 70 counts after
    // creation, sooner if it is hit.
    attack_cd = 300 - 10 - rt::irandom(60);
    tp_cd_max = 600, tp_cd = 450;
    tp_speed = 4;
    tp_x = tp_y = 0;
    // Its own height serves until count first finds the hero on the ground.
    player_grounded_y = y;
    // The turn shows the last image of the teleport: the fiend standing whole.
    sprite_array = {{}, {spr_fiend_walk, spr_fiend_walk_w},        {spr_fiend_teleport, spr_fiend_teleport_w}, {},
                    {}, {spr_fiend_throw, spr_fiend_throw_w},      {spr_fiend_bite, spr_fiend_bite_w},         {},
                    {}, {spr_fiend_teleport, spr_fiend_teleport_w}};
    // Comes last, so that none of the plain values above can overwrite what it changes.
    elite_create();
}

void fiend::count()
{
    // While the hero is in the air the old line stays, so a jump lifts neither the fireball's
    // destination nor the teleport spots.
    if (rt::Instance* h = combat::hero(); h && combat::facts(*h).grounded > 0) player_grounded_y = h->box().bottom;
    attack_cd = std::min(attack_cd + 1 + 30 * hit, attack_cd_max);
    tp_cd = std::min(tp_cd + 1, tp_cd_max);
}

void fiend::act()
{
    switch (state) {
    case walking: walk(); break;
    case turning:
        image = frame_count() - 1;
        enemy_turn(walking);
        break;
    case throwing: throw_fire(); break;
    case biting: bite(); break;
    case teleporting: teleport(); break;
    default: break;
    }
}

void fiend::walk()
{
    // The fraction lives in float_x, since x is whole: from 100, steps of 0.7 give 100.7, 101.4
    // and 102.1, drawn at 101, 101 and 102.
    float_x += x_speed * facing();
    x = rt::round(float_x);
    enemy_image_index_cycle(40);
    rt::Instance* h = combat::hero();
    if (h) {
        // Positive when the hero is on the side it faces: facing -1 with the hero 50 px to the
        // left gives 50.
        const double ahead = facing() * (h->x - x);
        const rt::View& v = rt::view();
        const bool on_view = x >= v.x && x <= v.right() && y >= v.y && y <= v.bottom();
        // The random draw comes last and must beat attack_mod, so a full cooldown starts the throw
        // at some unpredictable step, not at once. The hero may be up to 100 px below but less
        // than 42 px above.
        if (attack_cd >= attack_cd_max && on_view && ahead > 24 && ahead < 140 && h->y <= y + 100 && h->y > y - 42 &&
            !combat::wall_on_line(x, y, h->x, h->y) && rt::irandom(100) > attack_mod)
            return enter(throwing);
        // The bite has no cooldown: it starts whenever the hero is this close in front and nearly
        // level.
        if (ahead > 0 && ahead < 24 && std::abs(h->y - y) < 8) return enter(biting);
    }
    if (tp_cd >= tp_cd_max) {
        const auto spots = teleport_spots();
        if (!spots.empty()) {
            const auto& s = spots[static_cast<std::size_t>(rt::irandom(static_cast<double>(spots.size()) - 1))];
            tp_x = s.first, tp_y = s.second;
            enter(teleporting);
            tp_cd = rt::irandom(tp_cd_max * 0.25);
            attack_cd = std::max(attack_cd, attack_cd_max - 60); // a throw may follow the reappearance
            return;
        }
        // With nowhere to go it tries again after 60 counts, which spares a search of the
        // platforms on every step.
        tp_cd = tp_cd_max - 60;
    }
    enemy_turn_check(false);
    if (state == turning) return;
    if (hit && rt::irandom(5) == 0) tp_cd = tp_cd_max; // stung, it looks for a way out at its next step
}

// Gives positions for the origin, not for the feet: the lift is taken off each floor line, so that
// the feet end up on it. Without a hero the list is empty, and walk then postpones the teleport.
std::vector<std::pair<double, double>> fiend::teleport_spots() const
{
    std::vector<std::pair<double, double>> spots;
    rt::Instance* h = combat::hero();
    if (!h) return spots;
    const double lift = feet() - y; // from the feet line up to the origin
    for (int d : {72, 96, 120})
        for (int side : {-1, 1}) {
            const double sx = h->x + side * d;
            const bool floor = rt::collision_point<wall_stable>(sx, player_grounded_y) ||
                               rt::collision_point<platform_stable>(sx, player_grounded_y);
            if (floor && !combat::wall_meets(*this, sx, player_grounded_y - lift))
                spots.emplace_back(sx, player_grounded_y - lift);
        }
    const rt::View& v = rt::view();
    rt::each<platform_stable>([&](platform_stable& p) {
        // The cap binds platforms only. The loop above adds six spots at most, which leaves room
        // for at least nine platforms.
        if (spots.size() >= spots_max) return;
        const rt::Box b = p.box();
        const double centre = rt::round(b.left + b.width() / 2.0), top = p.y;
        // The platform must also lie 16 to 96 px above the hero's ground line, within 150 px of
        // the hero to either side, and more than 16 px off the fiend's own level.
        const bool seen = centre >= v.x && centre <= v.x + 384 && top >= v.y + 32 && top <= v.y + 216;
        if (seen && p.xscale > 3 && top < player_grounded_y - 16 && top > player_grounded_y - 96 &&
            std::abs(top - feet()) > 16 && std::abs(centre - h->x) < 150 &&
            !combat::wall_meets(*this, centre, top - lift))
            spots.emplace_back(centre, top - lift);
    });
    return spots;
}

void fiend::teleport()
{
    constexpr int gone = 24, back = 48;
    // The images run backwards while it vanishes and forwards once it returns, four steps each: at
    // counter 8 it shows the image two before the last.
    if (state_counter <= gone)
        image = (frame_count() - 1) - state_counter / tp_speed;
    else
        image = (state_counter / tp_speed) % frame_count();
    // The equality makes this happen once. The target was chosen in walk 24 steps earlier and is
    // not searched for again, so the hero may have moved on.
    if (state_counter == gone && hp > 0) teleport_through<fiend_tp>(tp_x, tp_y); // a dying one stays and falls
    if (state_counter >= back) enter(walking);
}

void fiend::throw_fire()
{
    constexpr int sound = 1, held = 24, hop = 44, release = 52, done = 76;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_fiend_throw);
    enemy_image_index(0, held, 0, 2);
    enemy_image_index(held, hop - held, 3, 3);
    enemy_image_index(hop, done - hop, 4, 7);
    // Seven steps up here and seven down below cancel out. Windows of unequal length would leave
    // the fiend higher or lower after each throw.
    if (state_counter >= 45 && state_counter <= 51) y -= 1, float_y = y;
    if (state_counter >= 61 && state_counter <= 67) y += 1, float_y = y;
    if (state_counter == release) {
        enemy_push_x(8 * facing());
        // Set after creation; the fireball's on_create leaves both fields alone.
        if (auto* f = spawn_ahead<fiend_fireball>(20, 1)) {
            f->h_move = 1.5 * facing();
            f->destination = player_grounded_y;
        }
    }
    if (state_counter == done) {
        // Both cooldowns fall to at most half, so at least 150 counts pass before the next throw
        // and 300 before a teleport, unless hits shorten the wait.
        attack_cd = rt::irandom(attack_cd_max * 0.5);
        tp_cd = rt::irandom(tp_cd_max * 0.5);
        enter(walking);
    }
}

void fiend::bite()
{
    constexpr int sound = 1, reared = 30, snap = 36, strike = 40, done = 56;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, punch_sound);
    enemy_image_index(0, reared, 0, 4);
    enemy_image_index(reared, snap - reared, 4, 4);
    enemy_image_index(snap, done - snap, 5, 9);
    if (state_counter == strike) {
        const double f = facing();
        rt::play_sound_on(monster_emitter, snd_enemy_bite);
        if (auto* b = rt::create<monster_hitbox>(x + 8 * f, y - 8, monster_effects_layer)) b->xscale = f;
        // The particle type is shared, so the direction is set anew before each burst: facing 1
        // gives -20 to 20 degrees, facing -1 gives 160 to 200.
        pt::imp_bite->set_direction(70 - 90 * f, 110 - 90 * f);
        rt::PartEmitter sparks = rt::particle_emitter_create(g::se_system1);
        fx::burst(sparks, fx::rectangle(std::min(x + 8 * f, x + 12 * f), y - 4, std::max(x + 8 * f, x + 12 * f), y),
                  pt::imp_bite, 12);
        rt::particle_emitter_destroy(sparks);
    }
    if (state_counter == done) enter(walking);
}

void fiend::on_draw()
{
    monster::on_draw();
    if (state != throwing) return;
    // The ball of fire swelling in the drawn-back claw, in its own colours.
    int i = -1;
    // Whole-number division steps through the images: counter 25 gives 0, 28 gives 1 and 44 gives
    // 5. The next line holds image 5 until just before the release at 52, when i stays -1 and
    // nothing is drawn.
    if (state_counter >= 25 && state_counter <= 44) i = 5 * (state_counter - 24) / 20;
    if (state_counter >= 45 && state_counter <= 51) i = 5;
    if (i >= 0) rt::draw_sprite(spr_fiend_charge, i, x - 16 * facing(), y + 2, {.xscale = facing()});
}

// ---- the teleport and the markers

fiend_tp::fiend_tp() { sprite = spr_fiend_teleport; }

void fiend_tp::on_create()
{
    // These are filled in before the base on_create runs, so that it already finds them set.
    teleport_sound = snd_fiend_teleport;
    tp_frames = 6;
    tp_particle = pt::fiend_se;
    monster_teleport::on_create();
}

fiend_appear1::fiend_appear1() { sprite = spr_fiend_appear1; }

void fiend_appear1::on_draw()
{
    if (!visible) return;
    // A plain marker passes an empty palette row and keeps the sprite's own colours.
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .yscale = yscale,
                     .palette = elite_type > 0 ? rt::PaletteRow{spr_elite_palette, elite_type} : rt::PaletteRow{}});
}
