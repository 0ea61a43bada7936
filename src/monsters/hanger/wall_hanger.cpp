/*
 * Runs a monster that stays in one place through waiting, a tongue attack and a bite, and also
 * runs the tongue it shoots. act() picks the method for the current state, and the attacks time
 * themselves by state_counter. lash() creates the tongue and hands it a facing and a parent; after
 * that the tongue stretches, hurts and ends on its own. The two are tied by references: the tongue
 * goes when its parent is gone, and the hanger closes its mouth when its tongue is gone.
 */
#include "combat/hazards.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "monsters/hanger/hangers.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

MK_CLASS(wall_hanger, monster)
MK_CLASS(wall_hanger_tongue, hanger_grip)

namespace {
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
const rt::Sound snd_enemy_bite{"snd_enemy_bite"};
const rt::Sprite spr_wall_hanger_idle{"spr_wall_hanger_idle"}, spr_wall_hanger_idle_w{"spr_wall_hanger_idle_w"};
const rt::Sprite spr_wall_hanger_attack{"spr_wall_hanger_attack"};
const rt::Sprite spr_wall_hanger_attack_w{"spr_wall_hanger_attack_w"};
const rt::Sprite spr_wall_hanger_tongue_start{"spr_wall_hanger_tongue_start"};
const rt::Sprite spr_wall_hanger_tongue{"spr_wall_hanger_tongue"};
const rt::Sprite spr_wall_hanger_tongue_tip{"spr_wall_hanger_tongue_tip"};
constexpr int hold = 60;
} // namespace

wall_hanger::wall_hanger() { sprite = spr_wall_hanger_idle; }

void wall_hanger::on_create()
{
    monster::on_create();
    hp_max = hp = 2;
    corpse = rt::Class::of<wall_hanger_corpse>();
    in_background = true;
    state = idle;
    // The count starts full, so a new hanger can lash as soon as a hero comes into reach.
    attack_cd_max = attack_cd = 240;
    tongue = {};
    sprite_array = {{spr_wall_hanger_idle, spr_wall_hanger_idle_w},
                    {},
                    {},
                    {},
                    {},
                    {spr_wall_hanger_attack, spr_wall_hanger_attack_w},
                    {spr_wall_hanger_attack, spr_wall_hanger_attack_w}};
    elite_create();
}

void wall_hanger::count() { attack_cd = std::min(attack_cd + 1, attack_cd_max); }

// Asks the attack sprite itself, because the sprite being shown may be another one; 7 is used when
// its data cannot be found.
int wall_hanger::images() const
{
    const rt::SpriteData* d = rt::sprite_data(spr_wall_hanger_attack);
    return d ? d->frame_count : 7;
}

void wall_hanger::act()
{
    switch (state) {
    case idle: wait(); break;
    case tongue_out: lash(); break;
    case biting: bite(); break;
    default: break;
    }
}

void wall_hanger::wait()
{
    if (state_counter >= 60) state_counter = 0;
    image = state_counter / 30;
    rt::Instance* h = combat::hero();
    if (!h) return;
    if (overlaps(*h)) enter(biting);
    // Last, so that with the tongue ready a hero in both places gets the tongue.
    const double f = facing();
    if (attack_cd >= attack_cd_max && h->meets_rectangle(x, y - 4, x + 96 * f, y + 4)) enter(tongue_out);
}

void wall_hanger::lash()
{
    // With 7 images p is 21: the mouth opens until step 21, when the tongue is made, may stay open
    // until 81, and has closed by 102.
    const int n = images(), p = 3 * n;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_imp_fireball);
    enemy_image_index(0, p, 0, n - 1);
    enemy_image_index(p + hold, p, n - 1, 0);
    if (state_counter == p) {
        if (auto* t = rt::create<wall_hanger_tongue>(x, y, monster_effects_layer)) {
            t->xscale = facing();
            t->parent = this;
            tongue = t;
        }
    }
    if (state_counter > p && state_counter < p + hold) {
        image = n - 1;
        // The tongue lives 24 steps, well under the hold of 60, so this normally ends the wait
        // early. It also covers a tongue that could not be created.
        if (!tongue) {
            tongue = {};
            state_counter = p + hold; // closing starts at once
        }
    }
    if (state_counter == 2 * p + hold) {
        enter(idle);
        attack_cd = 0;
    }
}

void wall_hanger::bite()
{
    // With 7 images q is 14: the hitbox appears at step 14 with the mouth fully open, and the
    // state ends at step 28.
    const int n = images(), q = 2 * n;
    constexpr int close = 14;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_bite);
    enemy_image_index(0, q, 0, n - 1);
    enemy_image_index(q + 1, close, 6, 0);
    if (state_counter == q)
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, monster_effects_layer)) b->xscale = facing();
    if (state_counter == q + close) {
        enter(idle);
        attack_cd = attack_cd_max / 2; // a bite brings the tongue back half-way
    }
}

wall_hanger_tongue::wall_hanger_tongue() { sprite = spr_wall_hanger_tongue_start; }

void wall_hanger_tongue::on_step()
{
    if (g::monster_pause) return;
    monster* p = parent.get();
    if (!p) {
        destroy();
        return;
    }
    x = p->x, y = p->y;
    frame += 1;
    // From frame 6 on, xscale holds the signed length in pixels, so its sign is the only record of
    // the facing. The length reaches 0 at frame 24, where the sign would be lost, but the tongue
    // is destroyed in that same step.
    const double f = xscale < 0 ? -1 : 1;
    constexpr int shoot = 6, full = 12, retract = 16, gone = 24;
    if (frame < shoot) {
        sprite = spr_wall_hanger_tongue_start;
        image = frame / 2;
    } else {
        sprite = spr_wall_hanger_tongue;
        image = 0;
        // The length is 48 at frame 6, 88 at frame 11, 96 from 12 to 16, then 12 less a step, down
        // to 12 at frame 23.
        double length = tongue_length;
        if (frame < full)
            length = 48 + 8 * (frame - shoot);
        else if (frame >= retract)
            length = tongue_length - 12 * (frame - retract);
        xscale = f * length;
    }
    if (frame >= gone) {
        destroy();
        return;
    }
    rt::Instance* h = combat::hero();
    // The order matters: grip() counts a step of contact whenever it is called, so it must come
    // after the overlap test. Unbroken contact gets through on the 3rd, 6th and 9th step.
    if (!h || !overlaps(*h) || !grip()) return;
    // An invulnerable hero does not use up the push, so a later grip can still give it.
    if (!pushed && !combat::facts(*h).invul && h->is<player>()) {
        if (auto* push = rt::create<player_push>(x, y, layer())) {
            push->x_push = 12 * f;
            push->y_push = 0;
            push->character = static_cast<player*>(h);
            pusher = push;
            pushed = true;
        }
    }
    combat::hurt_hero(*h);
}

void wall_hanger_tongue::on_draw()
{
    // The stretched tongue and its forked tip at the far end.
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale});
    // The first sprite is not stretched, so there is no far end for a tip yet.
    if (sprite == spr_wall_hanger_tongue) {
        const double f = xscale < 0 ? -1 : 1;
        rt::draw_sprite(spr_wall_hanger_tongue_tip, 0, x + xscale, y, {.xscale = f});
    }
}
