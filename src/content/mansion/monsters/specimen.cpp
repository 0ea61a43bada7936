/*
 * Runs a slow monster that shuffles, sweeps at the hero and may turn into a mutant, along with the
 * skin and the corpse it can leave. act() picks the handler for the current state, and the
 * handlers move on through enter(). count() fills the transform counter in the background; only
 * stand() and walk() look at it, so a turn or a sweep is finished first. mutate() replaces the
 * specimen, while specimen_corpse is registered as its ordinary remains. The walk keeps its own
 * fractional step_x, which has to be taken from x again whenever something else may have moved the
 * body.
 */
#include "content/mansion/monsters/specimen.hpp"

#include "combat/elite_markers.hpp"
#include "combat/gore.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "monsters/cultist/cultist.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(specimen, monster)
MK_CLASS(specimen_appear0, monster_appear)
MK_CLASS(specimen_transformation, rt::Instance)
MK_CLASS(specimen_corpse, rt::Instance)

namespace {
const rt::Sprite spr_specimen_idle{"spr_specimen_idle"}, spr_specimen_idle_w{"spr_specimen_idle_w"};
const rt::Sprite spr_specimen_walk{"spr_specimen_walk"}, spr_specimen_walk_w{"spr_specimen_walk_w"};
const rt::Sprite spr_specimen_transform{"spr_specimen_transform"};
const rt::Sprite spr_specimen_transform_w{"spr_specimen_transform_w"};
const rt::Sprite spr_specimen_attack{"spr_specimen_attack"}, spr_specimen_attack_w{"spr_specimen_attack_w"};
const rt::Sprite spr_specimen_corpse{"spr_specimen_corpse"};
const rt::Sprite spr_specimen_appear{"spr_specimen_appear"};

constexpr int shed_skin_depth = 140;
} // namespace

specimen::specimen() { sprite = spr_specimen_idle; }
specimen_appear0::specimen_appear0() { sprite = spr_specimen_appear; }

void specimen::on_create()
{
    monster::on_create();
    hp_max = hp = 6;
    x_speed = 0.2;
    corpse = rt::Class::of<specimen_corpse>();
    turning_rate = 12;
    state = idle;
    idle_cd_max = 240;
    move_cd_max = 450;
    transform_cd_max = 900;
    // The random start is at most half the maximum, so specimens made together tear at different
    // times. One that starts at 300 needs 600 more counts if it is never hit.
    transform_cd = rt::irandom(450);
    step_x = x;
    // The turn shows the first of the transform images.
    sprite_array = {{spr_specimen_idle, spr_specimen_idle_w},           {spr_specimen_walk, spr_specimen_walk_w},
                    {spr_specimen_transform, spr_specimen_transform_w}, {},
                    {spr_specimen_transform, spr_specimen_transform_w}, {spr_specimen_attack, spr_specimen_attack_w}};
    elite_create();
}

// Only the slow growth stops at the maximum. The 30 is added on each call that finds hit set and
// may overshoot, as in 890 + 1 + 30 = 921, so readiness is tested with >= and not with equality.
void specimen::count()
{
    if (transform_cd < transform_cd_max) transform_cd += 1;
    if (hit) transform_cd += 30;
}

void specimen::act()
{
    switch (state) {
    case idle: stand(); break;
    case walking: walk(); break;
    case turning:
        image = 0;
        // Holds the first image while the counter is 12 or less and flips at 13. Negating xscale
        // keeps its size.
        if (state_counter > turning_rate) {
            xscale = -xscale;
            enter(walking);
        }
        break;
    case transforming: transform(); break;
    case attacking: sweep(); break;
    default: break;
    }
}

bool specimen::hero_in_reach() const
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    // Distance along the facing direction: facing left with the hero 30 pixels to the left gives
    // 30. A hero behind gives a negative value that would pass the limit of 40, hence the separate
    // facing check.
    const double ahead = facing() * (h->x - x);
    // The feet may differ by 16 pixels. The wall test comes last, so the line is traced only when
    // the other conditions hold.
    return std::abs(h->box().bottom - box().bottom) <= 16 && facing_player_check() && ahead < 40 &&
           !combat::wall_on_line(x, y, h->x, h->y);
}

void specimen::stand()
{
    enemy_image_index_cycle(80);
    // A full counter comes before the idle time, so it tears at once instead of waiting out the
    // 240 counts.
    if (ready_to_transform()) return enter(transforming);
    if (state_counter < idle_cd_max) return;
    enter(hero_in_reach() ? attacking : walking);
}

void specimen::walk()
{
    enemy_image_index_cycle(90);
    // A shuffling stride: it only gains ground while the dragged foot slides.
    if (const int i = static_cast<int>(image); i >= 15 && i <= 18) {
        // At 0.2 a step it takes five sliding steps to gain a pixel. Adding to the rounded x
        // instead would never move it.
        step_x += x_speed * facing();
        float_x = step_x;
        x = rt::round(step_x);
    }
    if (ready_to_transform()) return enter(transforming);
    // For its first ten counts a walk neither turns nor attacks, so a finished turn or sweep is
    // followed by some walking. The transformation above is not held back.
    if (state_counter < 10) return;
    enemy_turn_check(false);
    // The turn check may have changed the state. Without this return the lines below could replace
    // the turn with an attack or a rest in the same step.
    if (state == turning) {
        step_x = x;
        return;
    }
    if (hero_in_reach()) return enter(attacking);
    if (state_counter >= move_cd_max) enter(idle);
}

// Images 0 to 10 play at 8 counts each up to 87, then 9 and 10 alternate until 160. A hit in that
// second part skips 20 counts, and the >= at the end still catches a counter that jumps past 160.
void specimen::transform()
{
    constexpr int per_image = 8, torn = 88, mutation = 160;
    if (state_counter < torn) {
        image = state_counter / per_image;
    } else {
        image = 9 + (state_counter / per_image) % 2;
        if (hit) state_counter += 20; // hitting it now only frees the thing inside sooner
    }
    if (state_counter >= mutation) mutate();
}

void specimen::sweep()
{
    constexpr int punch = 1, rear = 42, lunge = 56, lunge_end = 64, strike = 64, back = 104;
    if (state_counter == punch) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    // The three image ranges meet without gaps: 0 to 42, 42 to 56 and 56 to 104.
    enemy_image_index(0, rear, 0, 5);
    enemy_image_index(rear, lunge - rear, 4, 5);
    enemy_image_index(lunge, back - lunge, 6, 18);
    // Pushes forward for eight counts, 56 to 63; the hitbox appears at 64, when the push is over.
    if (state_counter >= lunge && state_counter < lunge_end) enemy_push_x(facing());
    if (state_counter == strike) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, monster_effects_layer)) {
            // The sign mirrors the hitbox to the side it faces.
            b->xscale = 1.5 * facing();
            b->yscale = 2;
            b->timers[0] = 10;
        }
    }
    if (state_counter >= back) {
        // The lunge moved x but not step_x. Without this the next slide of the walk would pull it
        // back to where the sweep began.
        step_x = x;
        enter(walking);
    }
}

void specimen::mutate()
{
    // Has to run before elite_type is cleared below, or the mutant would get no marker.
    if (elite_type > 0)
        if (rt::Class marker = elite_marker_class(elite_type)) marker.create(x, y - 4, layer_start);
    // The mutant may already be gone when its creation returns, so both the pointer and its
    // existence are checked.
    if (auto* m = rt::create<mutant>(x, y, layer_start); m && m->exists()) {
        // The mutant stands taller above its feet than the specimen: it is set on the specimen's floor, not
        // sunk into it (sunk into a ledge it would find no floor under it and never leave).
        m->y += box().bottom - m->box().bottom;
        // The fractional height must follow the correction, or movement based on it would undo the
        // shift.
        m->float_y = m->y;
        m->xscale = facing();
        m->rise_from_first_image();
    }
    if (auto* skin = rt::create<specimen_transformation>(x, y, layer_start)) {
        skin->set_depth(shed_skin_depth);
        skin->xscale = xscale;
        skin->sprite = sprite; // the wounded skin of a wounded specimen
    }
    // Both are set before destroy(), so that whatever runs on destruction finds a summoned monster
    // with no elite type.
    elite_type = 0;
    summoned = true;
    destroy();
}

// ---- The shed skin

specimen_transformation::specimen_transformation() { sprite = spr_specimen_transform; }

void specimen_transformation::on_create()
{
    // Carries on after image 10, the last one transform() shows, so the tearing runs on without a
    // break.
    image = 11;
    image_speed = 0;
}

void specimen_transformation::on_step()
{
    if (g::monster_pause) return;
    // Five steps per image; a pause holds the skin where it is.
    image += 0.2;
    if (image >= frame_count()) destroy();
}

// ---- The corpse

specimen_corpse::specimen_corpse() { sprite = spr_specimen_corpse; }

void specimen_corpse::on_create()
{
    x = rt::round(x);
    // Lifts the corpse until the bottom of its box lies on the old y. With y at 100 and the bottom
    // at 106, y becomes 94 and the bottom 100.
    y -= box().bottom - y;
    image_speed = 0;
    // Starts inside the animation: 90 / 5 is image 18.
    frame = 90;
    frame_speed = 5;
    image = frame / frame_speed;
    const double gx = x, gy = y - 18;
    auto gib = [&](double px, double py, double h, double v) {
        if (auto* m = rt::create<meat_gib>(px, py, layer())) m->h_move = h, m->v_move = v;
    };
    gib(gx - rt::random(4), gy - rt::random(4), -1 - rt::random(3), -2 - rt::random(2));
    gib(gx + rt::random(4), gy - rt::random(4), 1 + rt::random(3), -2 - rt::random(2));
    // One random side sets both the offset and the speed of the third piece, so it flies outward
    // from the body.
    const double side = rt::one_in(2) ? -1 : 1;
    gib(gx + side * rt::random(4), gy + rt::random(4), side * (3 + rt::random(2)), -2 + rt::random(3));
    if (rt::irandom(4) < 2)
        if (auto* s = rt::create<meat_skull>(gx + rt::random(4), gy - 4, layer()))
            s->h_move = -3 + rt::random(6), s->v_move = -3 + rt::random(2);
    if (rt::one_in(5)) rt::create<meat_ribs>(gx, gy - 3, layer());
}

void specimen_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    // Ends one step into the last image. With 30 images that is frame 146, as 146 / 5 is image 29.
    if (frame > frame_speed * (frame_count() - 1)) {
        // It lies where it fell, as a stain of its last image.
        gib_piece::stain(sprite, frame_count() - 1, x, y, xscale);
        destroy();
    }
}

// Removal on request leaves no stain, unlike the end of the animation.
void specimen_corpse::on_user(int n)
{
    if (n == remove_corpse) destroy();
}
