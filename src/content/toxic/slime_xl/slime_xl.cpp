// Meiosis's body: its set-up in the arena, the step it runs while it acts, its touch, its hit flash, the picture
// left while a beast holds an eye, its drawing and its death.
#include "content/toxic/slime_xl/slime_xl.hpp"

#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/monster.hpp"
#include "combat/tints.hpp"
#include "content/toxic/slime_xl/slime_xl_fight.hpp"
#include "content/toxic/slime_xl/slime_xl_parts.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/world.hpp"

// Steps the giant slime's body: unless it is parked or monsters are paused, on_step() trails acid,
// checks for touch and then lets act() run the method of the current state. frame is the clock
// those methods share; it goes up before act(), so a state entered during one step first runs with
// frame 1. A blow can empty its health without destroying it, since end_hit_flash() clears the hit
// and holds hp at zero.
MK_CLASS(slime_xl, breakable)

slime_xl* toxic::the_slime_xl() { return rt::first<slime_xl>(); }

slime_xl::slime_xl() { sprite = spr_slime_xl_idle; }

void slime_xl::on_create()
{
    breakable::on_create();
    hp_max = hp = 240;
    active = true;
    ult_charge = 0;
    summoned = true;
    summoned_target = true;
    in_background = true;
    frame = 0;
    state = idle;
    phase = 0;
    const rt::View& v = rt::view();
    // The arena is read here from the view at creation, so the view has to be in place first: one
    // at x 100 gives bounds 100 and 484.
    x_min = v.x;
    x_max = v.x + 384;
    y_min = v.y;
    y_max = v.y + 216;
    floor_y = y;
    float_x = x;
    float_y = y;
    x_side = 1;
    layer_start = rt::layer_or_create("Toxic", toxic::body_depth);
    set_layer(layer_start);
    monster_layer = rt::layer_or_create("Monsters", 100);
    parts_layer = rt::layer_or_create("Toxic_Parts", toxic::parts_depth);
    acid_se1 = rt::particle_emitter_create(g::se_system1);
    image_speed = 0;
}

void slime_xl::on_clean_up() { rt::particle_emitter_destroy(acid_se1); }

int slime_xl::frames_of(rt::Sprite s) const
{
    const rt::SpriteData* d = rt::sprite_data(s);
    return d ? d->frame_count : 1;
}

void slime_xl::show(rt::Sprite s, int frame_index)
{
    sprite = s;
    image = frame_index;
}

rt::PartEmitter slime_xl::emitter()
{
    // A quick-load leaves the handle stale: the body makes its emitter again.
    if (!rt::particle_emitter_exists(acid_se1)) acid_se1 = rt::particle_emitter_create(g::se_system1);
    return acid_se1;
}

void slime_xl::spray(double l, double t, double r, double b, rt::PartType type, double count, double lo, double hi)
{
    // Called for its effect: the burst below uses acid_se1 itself, so a stale handle must be
    // replaced first.
    emitter();
    type->set_direction(lo, hi);
    fx::burst(acid_se1, fx::rectangle(l, t, r, b), type, count);
    // The type is shared, so the full circle is put back; otherwise the next burst from elsewhere
    // would keep this narrow range.
    type->set_direction(0, 359);
}

void slime_xl::floor_goo(double at_x, double at_y, int lived)
{
    if (auto* goo = rt::create<slime_xl_floor_goo>(at_x, at_y, monster_effects_layer)) goo->frame = lived;
}

void slime_xl::on_step()
{
    if (!active || g::monster_pause) return;
    aura();
    touch();
    // Worked out before act(), so a hitbox that a state makes or removes counts from the next
    // step.
    summoned_target = !rt::exists<slime_xl_hitbox>();
    frame += 1;
    act();
}

void slime_xl::aura()
{
    fx::aim(emitter(), fx::ellipse(box()));
    rt::particle_emitter_burst(acid_se1, pt::acid_puddle_particle, -3);
    rt::particle_emitter_burst(acid_se1, pt::acid_se, -6);
}

void slime_xl::touch()
{
    // A full counter is not spent by a touch, so hurt_hero() is called on each further step the
    // hero overlaps the body.
    if (contact_cd >= contact_cd_max) {
        if (rt::Instance* h = combat::hero(); h && overlaps(*h)) combat::hurt_hero(*h);
    } else {
        contact_cd += 1;
    }
}

void slime_xl::act()
{
    // With an enum and no default, the compiler can warn when a new state has no case here.
    switch (State(state)) {
    case idle: stand_idle(); break;
    case take_off: take_off_step(); break;
    case rise: rise_step(); break;
    case fall: fall_step(); break;
    case cling: cling_step(); break;
    case side_eye: eye_step(); break;
    case mouth: mouth_step(); break;
    case slide_out: slide_out_step(); break;
    case slide: slide_step(); break;
    case slide_in: slide_in_step(); break;
    case leave_wall: leave_wall_step(); break;
    case ceiling: ceiling_step(); break;
    case drop: drop_step(); break;
    case column: column_step(); break;
    case sink: sink_step(); break;
    case re_form: re_form_step(); break;
    case dying: dying_step(); break;
    }
}

void slime_xl::end_hit_flash()
{
    // The body never goes by a blow: it dies only as a column.
    hit = false;
    true_hit = false;
    damage = 0;
    status = plain;
    if (hp < 0) hp = 0;
}

void slime_xl::on_user(int n)
{
    if (n == become_stand_in_op)
        become_stand_in();
    else
        breakable::on_user(n);
}

void slime_xl::become_stand_in()
{
    toxic::stand_in(*this);
    active = false;
    // on_step() returns early while parked, so the ten steps without touch damage are counted
    // after the body is active again.
    contact_cd = 0;
}

void slime_xl::on_draw()
{
    if (const beast_aim* aim = rt::first<beast_aim>(); aim && aim->draw_target) {
        const rt::Look red{.xscale = xscale, .yscale = yscale, .flat = rt::Paint{tint::shader_light_red}};
        // Three red copies drawn first, shifted up, left and right by a pixel, leave a rim round
        // the body drawn over them, with none below.
        for (const auto& [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}})
            rt::draw_sprite(sprite, image, x + dx, y + dy, red);
    }
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = toxic::hurt_look(true_hit, hit, status)});
}

void slime_xl::on_destroy()
{
    // Raised from 240 before the scoring call, which is handed this object.
    hp_max = 350;
    combat::enemy_score_up(*this);
    rt::create<slime_xl_death>(x, y, rt::layer_or_create("Toxic", toxic::body_depth));
    on_clean_up();
}
