// Where Meiosis can be hurt for real: the eye it shows from a wall and the eyes of its column. A blow on one hurts
// the eye and, through it, the body; a beast's grab of one freezes the body and its mouths behind still pictures
// until the maul lets go, and then the body pays for what the maul took.
#include "content/toxic/slime_xl/slime_xl.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenflash.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(slime_xl_hitbox, monster)
MK_CLASS(slime_xl_eye, slime_xl_hitbox)
MK_CLASS(slime_xl_dummy, rt::Instance)

// ---- The weak point on the flank

slime_xl_hitbox::slime_xl_hitbox() { sprite = spr_slime_xl_hitbox; }

void slime_xl_hitbox::on_create()
{
    monster::on_create();
    hp_max = hp = 100;
    hp_min = 100;
    hp_mult = 6;
    peek = true;
    true_hit = false;
    hp_stored = 100;
    in_background = true;
    pushable = false; // it stays on the eye it marks
    state = 0;
}

void slime_xl_hitbox::take_damage()
{
    const bool had_hp = hp > 0;
    monster::take_damage();
    slime_xl* body = toxic::the_slime_xl();
    if (!body || !had_hp) return;
    if (peek) {
        true_hit = true;
        body->hp -= damage * hp_mult;
        body->true_hit = true;
        body->status = status;
    } else {
        body->hp -= damage;
    }
    body->hit = true;
    body->timers[breakable::hit_flash] = 4;
}

void slime_xl_hitbox::on_user(int n)
{
    if (n != become_grab_dummy_op) return monster::on_user(n);
    become_grab_dummy();
    if (slime_xl* body = toxic::the_slime_xl(); body && body->x > 0) body->on_user(slime_xl::become_stand_in_op);
    rt::each<slime_xl_mouth>([](slime_xl_mouth& m) {
        if (m.x > 0) m.on_user(slime_xl_mouth::become_stand_in_op);
    });
    hp_stored = hp;
}

void slime_xl_hitbox::let_go_of_body()
{
    if (!rt::exists<slime_xl_dummy>()) return;
    rt::each<slime_xl_dummy>([](slime_xl_dummy& d) { d.release_target(); });
    const double lost = hp_stored - hp;
    if (lost > 0)
        if (slime_xl* body = toxic::the_slime_xl()) body->hp -= rt::round(0.5 * lost * hp_mult);
    hp_stored = hp;
}

void slime_xl_hitbox::end_hit_flash()
{
    monster::end_hit_flash();
    true_hit = false;
    let_go_of_body();
}

void slime_xl_hitbox::on_destroy()
{
    // An eye that goes while a beast holds it (burst with the body's death, or shut by the body) must not leave
    // the body parked out of play.
    let_go_of_body();
    summoned = true; // the body pays for the fight; its eyes are no kills of their own
    monster::on_destroy();
}

void slime_xl_hitbox::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = toxic::hurt_look(true_hit, hit, status)});
}

// ---- The column's eyes

slime_xl_eye::slime_xl_eye() { sprite = spr_slime_xl_eye; }

void slime_xl_eye::on_create()
{
    slime_xl_hitbox::on_create();
    appear_speed = 5;
    peek_speed = 8;
    peek_frame = 5;
    peek = false;
    peek_cycles = 2;
    peek_shift = 1;
    state = opening;
    hp_mult = 3;
    image = 0;
}

void slime_xl_eye::act()
{
    if (const slime_xl* body = toxic::the_slime_xl()) hit = body->hit;
    const int n = frame_count();
    switch (state) {
    case opening:
        image = state_counter / appear_speed;
        if (image >= peek_frame) {
            image = peek_frame;
            enter(peeking);
            peek = true;
        }
        break;
    case peeking:
        if (state_counter < peek_speed) break;
        state_counter = 0;
        image += peek_shift;
        if (image >= n - 1) {
            peek_shift = -peek_shift;
        } else if (image <= peek_frame) {
            peek_shift = -peek_shift;
            if (--peek_cycles <= 0) {
                enter(closing);
                peek = false;
            }
        }
        break;
    case closing: {
        const int shown = peek_frame - state_counter / appear_speed;
        if (shown < 0) return destroy();
        image = shown;
        break;
    }
    default: break;
    }
}

void slime_xl_eye::on_timer(int n)
{
    if (n != burst) return slime_xl_hitbox::on_timer(n);
    toxic::burst_part(*this, 16, true);
    destroy();
}

// ---- The still pictures

rt::PaletteRow toxic::hurt_look(bool true_hit, bool hit, int status)
{
    if (true_hit) return {spr_monster_hit_palette, status + 1};
    if (hit) return {spr_lighten_palette, 1};
    return {};
}

void toxic::burst_part(const rt::Instance& part, double reach, bool round)
{
    const double x = part.x, y = part.y, s = part.xscale < 0 ? -1 : 1;
    const bool right = x > rt::view().x + 192;
    const fx::Region region =
        round ? fx::ellipse(std::min(x, x + reach * s), y - 12, std::max(x, x + reach * s), y + 12)
              : fx::rectangle(std::min(x, x + reach * s), y - 12, std::max(x, x + reach * s), y + 12);
    rt::PartEmitter e = rt::particle_emitter_create(g::blood_system1);
    for (rt::PartType t : {pt::blood1, pt::blood2}) t->set_direction(right ? 0 : 135, right ? 45 : 180);
    fx::burst(e, region, {{pt::blood1, 60}, {pt::blood2, 30}, {pt::blood3, 30}, {pt::blood4, 30}});
    for (rt::PartType t : {pt::blood1, pt::blood2}) t->set_direction(0, 359);
    rt::particle_emitter_destroy(e);
    if (rt::is_playing(snd_egg_crack)) rt::stop(snd_egg_crack);
    rt::play_sound(snd_egg_crack, {.priority = 10});
}

void toxic::stand_in(rt::Instance& target)
{
    if (auto* d = rt::create<slime_xl_dummy>(target.x, target.y, target.layer())) {
        d->sprite = target.sprite;
        d->image = target.image;
        d->xscale = target.xscale;
        d->yscale = target.yscale;
        d->visible = target.visible;
        d->target_id = &target;
    }
    target.x = -1000;
    target.y = -1000;
}

void slime_xl_dummy::on_step()
{
    if (const beast_target_dummy* d = rt::first<beast_target_dummy>()) draw_red = d->draw_red != 0;
}

void slime_xl_dummy::on_user(int n)
{
    if (n == release_target_op) release_target();
}

void slime_xl_dummy::release_target()
{
    if (rt::Instance* t = target_id.get()) {
        t->x = x;
        t->y = y;
        if (auto* body = dynamic_cast<slime_xl*>(t)) body->active = true;
        if (auto* m = dynamic_cast<monster*>(t)) m->active = true;
    }
    destroy();
}

void slime_xl_dummy::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (draw_red) look.palette = {spr_monster_hit_palette, 1};
    rt::draw_sprite(sprite, image, x, y, look);
}
