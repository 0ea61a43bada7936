/*
 * Plays the serpent's life as three objects in turn: serpent_up climbs and opens, then creates the
 * serpent and hands it pool and borders, and serpent_down is the corpse that bleeds and sinks. In
 * water the fight is a loop between two objects: serpent_tentacle_control raises a wave of
 * tentacles and then fills attack_cd, the serpent answers with a volley of fireballs, and the
 * volley's end sets the timer for the next wave. Out of water attack_cd simply counts up. The
 * serpent and its control refer to each other through references that may be empty, so they are
 * tested before use.
 */
#include "content/town/serpent/serpent.hpp"

#include "combat/grab_dummy.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "content/town/floodwater.hpp"
#include "content/town/lobbed_shot.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/water.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(serpent_up, rt::Instance)
MK_CLASS(serpent, monster)
MK_CLASS(serpent_fireball, monster_projectile)
MK_CLASS(serpent_tentacle_control, rt::Instance)
MK_CLASS(serpent_down, rt::Instance)

namespace {
const rt::Sprite spr_serpent_head_appear{"spr_serpent_head_appear"};
const rt::Sprite spr_serpent_head_idle{"spr_serpent_head_idle"}, spr_serpent_head_idle_w{"spr_serpent_head_idle_w"};
const rt::Sprite spr_serpent_head_attack{"spr_serpent_head_attack"};
const rt::Sprite spr_serpent_head_attack_w{"spr_serpent_head_attack_w"};
const rt::Sprite spr_serpent_head_death{"spr_serpent_head_death"};
const rt::Sprite spr_serpent_fireball{"spr_serpent_fireball"};
const rt::Sound snd_water_steer1{"snd_water_steer1"};
const rt::Sound snd_big_splash_up{"snd_big_splash_up"};
const rt::Sound snd_big_splash_down{"snd_big_splash_down"};
const rt::Sound snd_caco_charge{"snd_caco_charge"};
const rt::Sound snd_caco_attack_2{"snd_caco_attack_2"};
const rt::Sound snd_master_explosion{"snd_master_explosion"};

const rt::SpriteData* data(rt::Sprite s) { return rt::sprite_data(s); }
double height_of(rt::Sprite s)
{
    const rt::SpriteData* d = data(s);
    return d ? d->height - d->origin_y : 0;
}
double spread_of(rt::Sprite s)
{
    const rt::SpriteData* d = data(s);
    return d ? std::round(d->width / 2.0) : 0;
}

/// The tall splash where the serpent breaks the surface or falls back into it, with its spray and roar.
void big_splash(rt::PartEmitter e, double x, double y, double spread, water1& w, rt::Sound sound)
{
    fx::burst(e, fx::rectangle(x - spread + 4, y, x + spread + 4, y), pt::water_d_blue_long_se, 240);
    rt::create_at_depth<water2_splash_big>(x, w.y, w.depth() - 2);
    rt::play_sound_at(sound, x, w.y, {160, 400, 1}, {.priority = 40});
}
} // namespace

// ---- The rise

serpent_up::serpent_up()
{
    sprite = spr_serpent_head_appear;
    visible = false;
}

void serpent_up::on_create()
{
    image_speed = 0;
    body_spread = spread_of(spr_serpent_body_appear);
    // The climb stops with the body's foot 12 below the starting point: from y 400, a body 120
    // high gives a dest_y of 292 and a foot at 412.
    dest_y = y - height_of(spr_serpent_body_appear) + 12;
    water = town::water_over(x, y);
    delay_frame = water.get() ? 0 : delay_frames;
    splash_x = {x - 8, x + 10, x - 24, x + 30, x - 48, x + 56};
    // Each digit picks a place in splash_x: 023154 bubbles at x - 8, x - 24, x + 30, x + 10, x +
    // 56 and x - 48. splashes must not exceed the six digits, since wait_under indexes with
    // splash_i - 1.
    splash_pattern = rt::choose<const char*>({"023154", "120435", "301524"});
    splash_frame = 30 - rt::irandom(16);
    emitter = rt::particle_emitter_create(g::se_system1);
}

void serpent_up::on_step()
{
    if (g::monster_pause) return;
    if (delay_frame < delay_frames)
        wait_under();
    else if (y > dest_y)
        rise();
    else
        open_up();
}

void serpent_up::wait_under()
{
    delay_frame += 1;
    water1* w = water.get();
    if (!w) return;
    if (delay_frame == splash_frame && splash_i <= splashes) {
        splash_frame += 30 - rt::irandom(16);
        const double sx =
            splash_x[static_cast<std::size_t>(splash_pattern[static_cast<std::size_t>(splash_i - 1)] - '0')];
        splash_i += 1;
        if (w->player_splash2)
            if (rt::Instance* s = w->player_splash2.create_at_depth(sx, w->y, w->depth() - 1);
                s && s->is<water1_splash2>())
                static_cast<water1_splash2*>(s)->silent = true;
        rt::create_at_depth<tentacle_bubbles>(sx, w->y, w->depth() - 2);
        rt::play_sound_at(snd_water_steer1, sx, w->y, {120, 400, 1}, {.priority = 20});
    }
    if (delay_frame == delay_frames) {
        // Clears the bubbles of the whole world, not only its own. A tentacle whose bubbles go
        // this way finds its reference empty and skips them.
        rt::each<tentacle_bubbles>([](tentacle_bubbles& b) { b.destroy(); });
        visible = true;
        big_splash(emitter, x, y, body_spread, *w, snd_big_splash_up);
    }
}

void serpent_up::rise()
{
    body_frame += 1;
    body_image = std::min(frames_of(spr_serpent_body_appear) - 1, body_frame / 8);
    y = std::max(dest_y, y - up_speed);
    // Over the upper half of the climb it slows by 1 a step, but never below 1, or it could stop
    // short of dest_y and never open.
    if (y < dest_y + (ystart - dest_y) / 2) up_speed = std::max(1.0, up_speed - 1);
    const rt::Box b = box();
    fx::burst(emitter, fx::rectangle(b.left, y, b.right, ystart), pt::drop_dk_grey, 1);
}

void serpent_up::open_up()
{
    frame += 1;
    const int n = frames_of(sprite);
    image = std::min(n - 1, frame / frame_speed);
    if (frame < n * frame_speed) return;
    serpent* s = rt::create<serpent>(x, y, layer());
    if (s) {
        // The serpent's on_create has already run by now. These still come in time, because
        // make_waves, which needs them, runs out only 30 steps later. A negative border means that
        // none was set.
        s->water = water;
        if (border_left >= 0) s->border_left = border_left;
        if (border_right >= 0) s->border_right = border_right;
    }
    destroy();
}

void serpent_up::on_draw()
{
    if (!visible) return;
    rt::draw_sprite(spr_serpent_body_appear, body_image, x, y);
    rt::draw_sprite(sprite, image, x, y);
}

void serpent_up::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- The serpent

serpent::serpent() { sprite = spr_serpent_head_idle; }

void serpent::on_create()
{
    monster::on_create();
    hp_max = hp = 48;
    corpse = rt::Class::of<serpent_down>();
    pushable = false;
    in_background = true;
    attack_cd = 0;
    attack_cd_max = 450;
    attack_chain = 4;
    attack_destination = y + body_height();
    ult_charge = 2;
    state = idle;
    sprite_array = {{spr_serpent_head_idle, spr_serpent_head_idle_w},    {}, {}, {}, {},
                    {spr_serpent_head_attack, spr_serpent_head_attack_w}};
    timers[make_waves] = 30;
    elite_create();
}

double serpent::body_height() const { return height_of(spr_serpent_body); }

void serpent::on_timer(int n)
{
    if (n != make_waves) return monster::on_timer(n);
    water1* w = water.get();
    if (!w) return;
    const rt::Ref<serpent> me = this;
    auto* c = rt::create<serpent_tentacle_control>(xstart, w->y, rt::layer_or_create("Monsters", 100),
                                                   [&](serpent_tentacle_control& fresh) { fresh.parent = me; });
    if (!c) return;
    control = c;
    if (border_left >= 0 || border_right >= 0) c->timers[serpent_tentacle_control::fit_patterns] = 1;
}

// Out of water a step adds 1, and a step with hit set adds 60 more, so hurting the serpent brings
// its next volley nearer. The sum may pass attack_cd_max, as rest only asks whether it is below.
void serpent::count()
{
    if (water.get()) return; // in water the waves say when it may throw
    if (attack_cd < attack_cd_max) attack_cd += 1;
    if (hit) attack_cd += 60;
}

void serpent::take_damage()
{
    damage += 1;
    monster::take_damage();
}

void serpent::act()
{
    body_image = (state_counter / body_frames) % 4;
    if (state == idle)
        rest();
    else if (state == volley)
        throw_volley();
}

void serpent::rest()
{
    image = body_image / 2;
    y = ystart + ((body_image == 1 || body_image == 2) ? 1 : 0);
    rt::Instance* h = combat::hero();
    if (!h || attack_cd < attack_cd_max || rt::point_distance(x, y, h->x, h->y) > attack_range ||
        combat::wall_on_line(x, y, h->x, h->y))
        return;
    state = volley;
    attack_side = h->x > x ? 1 : -1;
    // From here to the end of the volley just one of attack_near and attack_far is above zero; it
    // counts the throws of its kind left before the other takes over.
    if (std::abs(x - h->x) < attack_near_limit)
        attack_near = rt::choose({1, 2});
    else
        attack_far = rt::choose({1, 2});
    // For a hero on the ground the balls are meant for the floor under him; for one in the air the
    // serpent's own foot level serves instead.
    attack_destination = combat::facts(*h).grounded > 0 ? h->box().bottom : y + body_height();
    state_counter = 0;
}

void serpent::throw_volley()
{
    if (attack_start)
        open();
    else if (attack_end)
        close();
    else
        throw_fire();
    const int n = frames_of(sprite), shown = static_cast<int>(image);
    y = ystart + (shown == n - 1 ? -2 : shown == n - 2 ? 0 : 1);
}

// Runs the frames up to the last but one, where throw_fire takes over: with 6 frames and an
// attack_speed of 5 it ends at count 20 on frame 4.
void serpent::open()
{
    const int n = frames_of(sprite);
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_caco_charge, {.priority = 50});
    image = state_counter / attack_speed;
    if (state_counter == (n - 2) * attack_speed) {
        attack_start = false;
        state_counter = 0;
    }
}

void serpent::throw_fire()
{
    // Values of state_counter. A ball leaves at 19, and at 22 the chain either ends or goes back
    // to 8, so the next ball follows 3 + 11 = 14 counts after the last. Going back to 8 also shows
    // the last but one frame again until 16.
    constexpr int wide_open = 16, throw_at = 19, next = 22, again_from = 8;
    const int n = frames_of(sprite);
    image = state_counter <= wide_open ? n - 2 : n - 1;
    if (state_counter == throw_at) {
        const double speed = attack_side * (attack_near > 0 ? rt::random(2.5) : 2 + rt::random(3));
        if (auto* f = rt::create<serpent_fireball>(x, y - 12, monster_effects_layer)) {
            f->h_move = speed;
            f->destination = attack_destination;
        }
        rt::play_sound(snd_caco_attack_2, {.priority = 30});
        rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
        fx::burst(e, fx::rectangle(x, y - 12, x, y - 12), pt::imp_se2, 6);
        rt::particle_emitter_destroy(e);
    }
    if (state_counter != next) return;
    attack_chain -= 1;
    if (attack_chain > 0) {
        attack_side = -attack_side;
        state_counter = again_from;
        // Near and far throws come in runs of one or two, by turns.
        if (attack_near > 0) {
            if (--attack_near == 0) attack_far = rt::choose({1, 2});
        } else if (--attack_far == 0) {
            attack_near = rt::choose({1, 2});
        }
        return;
    }
    // The volley's end is what calls up the next wave, sooner the more health is lost: at 20 of 48
    // the wait is 192 - 28 = 164 steps.
    if (water.get())
        if (rt::Instance* c = control.get())
            c->timers[serpent_tentacle_control::next_wave] = 192 - static_cast<int>(hp_max - hp);
    state_counter = 0;
    attack_end = true;
}

void serpent::close()
{
    const int n = frames_of(sprite);
    image = std::max(0, n - 2 - state_counter / attack_speed);
    if (state_counter != (n - 2) * attack_speed) return;
    state = idle;
    // At most half of attack_cd_max, so in water, where count adds nothing, it stays short of the
    // limit until allow_volley fills it.
    attack_cd = rt::irandom(attack_cd_max / 2);
    // Each full 5 points of lost health add a ball: 23 lost give 4 more than attack_chain_max.
    attack_chain = attack_chain_max + static_cast<int>(hp_max - hp) / 5;
    // Both go back to zero because rest sets only one of them, and throw_fire would follow a
    // leftover attack_near first.
    attack_near = attack_far = 0;
    attack_start = true;
    attack_end = false;
    state_counter = 0;
}

void serpent::on_draw()
{
    const rt::PaletteRow colours = enemy_hit_palette_swap();
    double bx = x, by = y;
    // While a grab_dummy targets this serpent, the body is drawn where the dummy is. The body goes
    // first so that what the base draws lies over it.
    rt::each<grab_dummy>([&](grab_dummy& d) {
        if (d.target_id.get() == this) bx = d.x, by = d.y;
    });
    rt::draw_sprite(spr_serpent_body, body_image, bx, by, {.palette = colours});
    monster::on_draw();
}

// ---- The fireball

serpent_fireball::serpent_fireball() { sprite = spr_serpent_fireball; }

void serpent_fireball::on_create()
{
    float_x = x, float_y = y;
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
    timers[0] = 1200;
}

void serpent_fireball::on_timer(int n)
{
    if (n == 0)
        destroy(); // spent, having met nothing
    else
        monster_projectile::on_timer(n);
}

void serpent_fireball::burst()
{
    fx::burst(emitter, fx::rectangle(box()), {{pt::serpent_explosion_particle, 8}, {pt::imp_se2, 24}});
    rt::play_sound_at(snd_master_explosion, x, y, {120, 400, 1}, {.priority = 30});
    destroy();
}

void serpent_fireball::on_step()
{
    if (g::monster_pause) return;
    // A touch sets explode at the end of a step and it is acted on at the start of the next, so
    // the ball stays one step where it struck before it bursts.
    if (explode) return burst();
    fx::burst(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::serpent_fireball_particle, 1);
    // From a v_move of -4 the climb would last 32 steps. Sideways speed fades only once the ball
    // is falling, and the clamp at 0 keeps it from turning back.
    if (v_move < 5) v_move += 0.125;
    if (v_move > 0)
        h_move = h_move > 0 ? std::max(0.0, h_move - h_move_decrease) : std::min(0.0, h_move + h_move_decrease);
    if (town::fly(*this, float_x, float_y, h_move, v_move, destination)) return burst();
    frame += 1;
    image = frame / 5;
    rt::Instance* h = combat::hero();
    if ((h && overlaps(*h) && !combat::facts(*h).invul) || combat::wall_meets(*this, x, y)) explode = true;
}

void serpent_fireball::on_draw() { rt::draw_sprite(sprite, image, x, y); }

void serpent_fireball::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- The waves

void serpent_tentacle_control::on_create()
{
    water = town::water_over(x, y);
    // When no water lies over the spot, the control moves to a grab_dummy's x and takes the pool
    // nearest to there. With no pool at all it destroys itself and no waves come.
    if (!water.get())
        if (rt::Instance* d = rt::first<grab_dummy>()) {
            x = d->x;
            if (auto* w = static_cast<water1*>(rt::world().nearest(rt::Class::of<water1>(), x, y))) {
                water = w;
                y = w->y;
            }
        }
    if (!water.get()) return destroy();
    const rt::SpriteData* d = rt::sprite_data(spr_tentacle_attack);
    tentacle_y_shift = d ? d->height : 88;
    raise_tentacle();
    tentacle_current = 1;
    timers[next_tentacle] = 10 + rt::irandom(20);
}

void serpent_tentacle_control::raise_tentacle()
{
    water1* w = water.get();
    if (!w) return;
    const auto pattern = static_cast<std::size_t>(tentacle_pattern_current);
    const auto slot = static_cast<std::size_t>(tentacle_current);
    const rt::Ref<water1> pool = w;
    auto* t = rt::create<tentacle>(x + tentacle_pos[pattern][slot], w->y + tentacle_y_shift, layer());
    if (!t) return;
    // tentacle::on_create left it hidden, so these lines override that: starting in rising skips
    // hide and its test for a hero, summoned makes sink destroy it, and float_y must match y
    // because rise moves float_y and copies it over.
    t->summoned = true;
    t->corpse_palette = 10;
    t->active = false;
    t->in_water = true;
    t->water = pool;
    t->state = tentacle::rising;
    t->state_counter = 0;
    t->y_rise = w->y;
    t->float_y = t->y;
    tentacle_array[slot] = t;
}

void serpent_tentacle_control::fit()
{
    serpent* s = parent.get();
    if (!s) return;
    // The table holds offsets from x. With x at 400, a right border of 700 gives pattern 1 the
    // values 150 and 276 and pattern 3 the value 180; a left border of 100 gives pattern 2 -150
    // and -276 and pattern 3 -180 and -280. A negative border leaves its entries alone, and
    // pattern 0 is not changed.
    const double l = s->border_left, r = s->border_right, at = x;
    if (r >= 0) {
        tentacle_pos[1][3] = at + std::round(0.5 * (r - at)) - at;
        tentacle_pos[1][4] = r - 24 - at;
        tentacle_pos[3][4] = std::min(r - 80, at + std::round(0.6 * (r - at))) - at;
    }
    if (l >= 0) {
        tentacle_pos[2][3] = at - std::round(0.5 * (at - l)) - at;
        tentacle_pos[2][4] = l + 24 - at;
        tentacle_pos[3][1] = std::max(l + 80, at - std::round(0.6 * (at - l))) - at;
        tentacle_pos[3][2] = l + 20 - at;
    }
}

// Checks the slots every 10 steps until no tentacle is still up. Only then may next_wave go ahead,
// since raise_tentacle writes over the same slots. With the serpent gone the control follows,
// having waited for its last tentacles.
void serpent_tentacle_control::test_clear()
{
    for (rt::Ref<>& slot : tentacle_array) {
        rt::Instance* t = slot.get();
        if (!t) continue;
        if (t->is<tentacle>() && static_cast<tentacle*>(t)->state != tentacle::hidden) {
            timers[clear_test] = 10;
            return;
        }
        t->destroy();
    }
    if (!parent.get()) return destroy();
    tentacle_clear = true;
}

void serpent_tentacle_control::on_timer(int n)
{
    switch (n) {
    case fit_patterns: fit(); break;
    case next_tentacle:
        // Without its serpent the control can go at once between waves, but midway through one
        // clear_test must first see the raised tentacles under.
        if (!parent.get()) {
            if (tentacle_current == 0) return destroy();
            timers[clear_test] = 10;
            return;
        }
        tentacle_clear = false;
        raise_tentacle();
        if (++tentacle_current >= tentacles) {
            tentacle_current = 0;
            tentacle_pattern_current = (tentacle_pattern_current + 1) % patterns;
            // The wave is complete: the volley is allowed after 90 steps and the clearing check
            // starts after 60. next_tentacle is not set here, so the next wave waits for the
            // volley's end.
            timers[allow_volley] = 90;
            timers[clear_test] = 60;
        } else {
            timers[next_tentacle] = 10 + rt::irandom(20);
        }
        break;
    case allow_volley:
        if (serpent* s = parent.get()) s->attack_cd = s->attack_cd_max;
        break;
    case clear_test: test_clear(); break;
    case next_wave:
        if (tentacle_clear)
            timers[next_tentacle] = 5;
        else
            timers[next_wave] = 5;
        break;
    default: break;
    }
}

// ---- The death

serpent_down::serpent_down() { sprite = spr_serpent_head_death; }

void serpent_down::on_create()
{
    image_speed = 0;
    // Lifts the origin until the bottom of the box is where the origin was: y 300 with a bottom at
    // 340 becomes 260.
    y -= box().bottom - y;
    body_spread = spread_of(spr_serpent_body_appear);
    const double h = height_of(spr_serpent_body_appear);
    dest_y = y + h;
    water = town::water_over(x, y + h - 12);
    body_image = frames_of(spr_serpent_body_appear) - 1;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void serpent_down::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    const int n = frames_of(sprite);
    image = std::min(n - 1, frame / frame_speed);
    if (frame % 12 == 0) body_image = std::max(0, body_image - 1);
    pt::blood1->set_direction(70, 110);
    pt::blood2->set_direction(70, 110);
    fx::burst(emitter, fx::line(x - 4, y - 4, x + 4, y + 4),
              {{pt::blood1, 2}, {pt::blood2, 1}, {pt::blood3, 1}, {pt::blood4, 1}});
    if (frame < n * frame_speed) {
        if (frame % 3 == 1) y += 1;
        return;
    }
    water1* w = water.get();
    // The equality makes the splash happen once, on the step the fall begins. From there up_speed
    // is the speed downward, growing by 1 every third step to 4 at most.
    if (frame == n * frame_speed && w) big_splash(emitter, x, y, body_spread, *w, snd_big_splash_down);
    if (y < dest_y) {
        y += up_speed;
        if (frame % 3 == 0) up_speed = std::min(4.0, up_speed + 1);
        return;
    }
    if (w)
        for (int i = 0; i < 6; ++i)
            rt::create_at_depth<water_blood_splash1>(rt::random_range(x - body_spread + 16, x + body_spread - 16), w->y,
                                                     w->depth() - 2);
    destroy();
}

void serpent_down::on_draw()
{
    rt::draw_sprite(spr_serpent_body_appear, body_image, x, y);
    rt::draw_sprite(sprite, image, x, y);
}

void serpent_down::on_clean_up() { rt::particle_emitter_destroy(emitter); }
