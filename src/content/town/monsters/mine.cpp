/*
 * Drives a chained floating mine, the unseen shell around it and the marker that brings it up
 * through water. The shell copies the mine's place each step, hurts a hero who stays inside it,
 * and hands on what is left of a blow after taking 1 off. In act() the mine turns, sways and picks
 * its sprite before the handler for its state moves it. Losing its last hp starts a blinking
 * countdown in end_hit_flash(), and die() leads from there to blast(). The marker creates the mine
 * on meeting water, puts it in the rising state, and goes once it has shown its frames above the
 * surface.
 */
#include "content/town/monsters/mine.hpp"

#include "combat/grab_dummy.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "content/town/monsters/tentacle.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/water.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(mine_armor, breakable)
MK_CLASS(mine, monster)
MK_CLASS(mine_appear0, monster_appear)

namespace {
const rt::Sprite spr_mine_34_idle{"spr_mine_34_idle"}, spr_mine_34_idle_w{"spr_mine_34_idle_w"};
const rt::Sprite spr_mine_f_idle{"spr_mine_f_idle"}, spr_mine_f_idle_w{"spr_mine_f_idle_w"};
const rt::Sprite spr_mine_34_attack{"spr_mine_34_attack"}, spr_mine_34_attack_w{"spr_mine_34_attack_w"};
const rt::Sprite spr_mine_f_attack{"spr_mine_f_attack"}, spr_mine_f_attack_w{"spr_mine_f_attack_w"};
const rt::Sprite spr_mine_chain{"spr_mine_chain"};
const rt::Sprite spr_mine_armor{"spr_mine_armor"};
const rt::Sprite spr_mine_appear{"spr_mine_appear"};
const rt::Sound snd_gorgon_charge{"snd_gorgon_charge"};
const rt::Sound snd_explosion_alarm{"snd_explosion_alarm"};
const rt::Sound snd_medium_impact_1{"snd_medium_impact_1"};
const rt::Sound snd_water_steer1{"snd_water_steer1"};

/// The wall (or water) class's first instance met by probing the mine's shape 16 px at a time below it.
template <class T> rt::Instance* probe_below(const rt::Instance& self)
{
    // The probes run from 0 to 304 px down, so anything farther away counts as absent and gives
    // null.
    for (int i = 0; i < 20; ++i)
        if (rt::Instance* hit = rt::world().place(self, rt::Class::of<T>(), self.x, self.y + 16 * i)) return hit;
    return nullptr;
}
} // namespace

// ---- The shell

void mine_armor::on_create()
{
    breakable::on_create();
    sprite = spr_mine_armor;
    visible = false;
    armor = 100;
    summoned = true;
    in_background = true;
    emitter = rt::particle_emitter_create(g::blood_system1);
}

void mine_armor::on_step()
{
    mine* m = parent_id.get();
    // The shell has no life of its own: once the mine is gone, the reference gives null and the
    // shell removes itself.
    if (!m) return destroy();
    x = m->x, y = m->y;
    rt::Instance* h = combat::hero();
    if (h && overlaps(*h) && !combat::facts(*h).invul) {
        // Counts unbroken steps of contact. Leaving the shell or turning invulnerable starts the
        // count over, and a hero who stays is hurt again after each further threshold steps.
        if (++limit >= threshold) {
            combat::hurt_hero(*h);
            limit = 0;
        }
    } else {
        limit = 0;
    }
}

void mine_armor::take_damage()
{
    // Sparks fly off the side away from the hero.
    rt::Instance* h = combat::hero();
    // Without a hero there is no side to favour, so the sparks fly all round.
    double lo = 0, hi = 359;
    if (h) {
        // These place the shell relative to the hero, with 16 px either way counting as level: a
        // hero at y 100 has a shell at 80 above him and one at 90 level.
        const bool above = y<h->y - 16, below = y> h->y + 16;
        if (h->x < x) {
            // With a wall close on the right and the hero well above or below, the fan is narrowed
            // to straight right.
            if (combat::wall_at(box().right + 4, y) && (above || below))
                lo = hi = 0;
            else
                std::tie(lo, hi) = above   ? std::pair{0.0, 90.0}
                                   : below ? std::pair{270.0, 359.0}
                                           : std::pair{-30.0, 60.0};
        } else {
            std::tie(lo, hi) = above   ? std::pair{90.0, 180.0}
                               : below ? std::pair{180.0, 270.0}
                                       : std::pair{120.0, 210.0};
        }
    }
    for (rt::PartType t : {pt::armor1, pt::armor2, pt::armor3}) t->set_direction(lo, hi);
    fx::burst(emitter, fx::ellipse(box()), {{pt::armor1, 5}, {pt::armor3, 5}, {pt::armor2, 3}});
    mine* m = parent_id.get();
    // The shell absorbs 1 and rounds the rest up: a blow of 1 does nothing, 2 passes on 1, and 2.5
    // passes on 2. Nothing gets through while the mine is still flashing from the last hit.
    if (m && damage > 1 && !m->hit) {
        m->damage = std::ceil(damage - 1);
        m->status = status;
        m->take_damage();
    }
    damage = 0;
}

void mine_armor::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- The mine

mine::mine() { sprite = spr_mine_34_idle; }

void mine::on_create()
{
    monster::on_create();
    hp_max = hp = 4;
    dest_y = y;
    state = hover;
    sprite_array.clear(); // its look depends on its turn as well as its state
    chain_y = y;
    // A mine made in water keeps chain_y at its starting height, so its chain lengthens as it
    // rises. Otherwise the chain's foot is 8 px under the top of the water below, failing that the
    // top of a stable wall, and failing that 216 px down. Each fallback applies only while chain_y
    // is not below the mine.
    if (!rt::world().place(*this, rt::Class::of<water1>(), x, y)) {
        if (rt::Instance* w = probe_below<water1>(*this)) chain_y = w->y + 8;
        if (chain_y <= y)
            if (rt::Instance* w = probe_below<wall_stable>(*this)) chain_y = w->y;
        if (chain_y <= y) chain_y += 216;
    }
    // The two are linked both ways: the shell follows the mine through parent_id, and the mine
    // removes the shell through my_armor when it starts dying.
    if (auto* a = rt::create<mine_armor>(x, y, layer())) {
        a->xscale = a->yscale = 2.5;
        a->parent_id = this;
        my_armor = a;
    }
    elite_create();
}

void mine::look()
{
    const bool wounded = hp <= hp_max / 2;
    const bool front = is_turning > 0;
    if (state == charging || state == dying)
        sprite = front ? (wounded ? spr_mine_f_attack_w : spr_mine_f_attack)
                       : (wounded ? spr_mine_34_attack_w : spr_mine_34_attack);
    else
        sprite =
            front ? (wounded ? spr_mine_f_idle_w : spr_mine_f_idle) : (wounded ? spr_mine_34_idle_w : spr_mine_34_idle);
}

void mine::turn()
{
    if (state == dying) return;
    // A turn once begun runs to its end, even if the player crosses back meanwhile. The facing
    // flips on the last of turning_frames steps, and a new turn starts if it is then wrong.
    if (facing_player_check() && is_turning == 0) return;
    is_turning = 2;
    if (++turning_frame >= turning_frames) {
        is_turning = 0;
        turning_frame = 0;
        xscale = -xscale;
    }
}

void mine::sway()
{
    auto walk = [](double& sway, double& change, int& clock, int period, double most) {
        if (++clock < period) return;
        clock = 0;
        sway += change;
        if (sway >= most || sway < -most) change = -change;
    };
    // Each axis has its own clock, so with periods of 80 and 140 the sideways and upright sway
    // drift out of step.
    walk(center_point_x_delta, sway_x_change, sway_x_clock, 80, 2);
    walk(center_point_y_delta, sway_y_change, sway_y_clock, 140, 1);
}

void mine::act()
{
    // The turn must come first: look() picks the front view from is_turning, and hover and charge
    // hold their sideways movement until it is 0.
    turn();
    sway();
    look();
    switch (state) {
    case hover: float_about(); break;
    case charging: charge(); break;
    case rising: rise(); break;
    case dying: die(); break;
    default: break;
    }
}

void mine::float_about()
{
    enemy_image_index_cycle(60);
    if (state_counter > 60) state_counter = 0;
    if (is_turning == 0) {
        // The clamp limits the move to move_speed a step, so a mine that charged far out drifts
        // back instead of jumping. At a speed of 0.5, 3 px take six steps.
        float_x += std::clamp(target_x() - float_x, -move_speed, move_speed);
        x = rt::round(float_x);
    }
    y = target_y();
    rt::Instance* h = combat::hero();
    // The reach is measured from xstart, where the chain belongs, and not from the mine's present
    // place. charge() gives up by the same distances, so the two states do not flip back and
    // forth.
    if (h && facing_player_check() && std::abs(xstart - h->x) <= attack_range + attack_range_buffer &&
        std::abs(dest_y - h->y) < 32 && !combat::wall_on_line(x, y, h->x, h->y))
        enter(charging);
}

void mine::charge()
{
    image = (state_counter / attack_speed) % 2;
    if (state_counter == 1)
        sound_haunt = rt::play_sound_on(monster_emitter, snd_gorgon_charge, {.priority = 10, .loop = true});
    // Wrapping to 1 after the test above makes the next count 2, so the looping sound is not
    // started a second time.
    if (state_counter > 60) state_counter = 1;
    if (is_turning == 0) {
        if (std::abs(float_x - xstart) < attack_range)
            float_x += 2 * move_speed * facing();
        else
            bump = true;
        // While bump is set, this pull outweighs the advance until the mine is 4 px inside its
        // range. With a range of 40 and a move_speed of 0.5, it goes from 40 to 37, then to 35 (+1
        // - 3), and bump clears below 36.
        if (bump) float_x -= 6 * move_speed * facing(); // back off the end of the chain
        if (std::abs(float_x - xstart) < attack_range - 4) bump = false;
        x = rt::round(float_x);
    }
    y = target_y();
    rt::Instance* h = combat::hero();
    if (!h || std::abs(xstart - h->x) > attack_range + attack_range_buffer || std::abs(dest_y - h->y) > 32) {
        rt::stop(sound_haunt);
        enter(hover);
    }
}

void mine::rise()
{
    enemy_image_index_cycle(60);
    if (state_counter > 60) state_counter = 0;
    x = target_x();
    float_x = x;
    if (y > dest_y) {
        // The max() stops the climb exactly at dest_y, and the next step then goes to hover. A
        // mine that starts at or above dest_y hovers at once.
        float_y = std::max(dest_y, float_y - up_speed);
        y = float_y;
    } else {
        enter(hover);
    }
}

void mine::die()
{
    image = 0;
    // After the blast the mine stays for explode_frames more counts so that on_draw() can show the
    // ring.
    if (explode) {
        if (state_counter > explode_frames) destroy();
        return;
    }
    if (state_counter == 1) alarm_sound = rt::play_sound_on(monster_emitter, snd_explosion_alarm, {.priority = 30});
    if ((state_counter / blink_speed) % 2 == 0) {
        // The flag makes each bright stretch cost one blink, not one per step. With a blink_speed
        // of 6 and 3 blinks, the bright stretches begin at counts 1, 12 and 24, and the blast
        // comes at 24.
        if (!blink) {
            blink = true;
            blinks -= 1;
        }
    } else {
        blink = false;
    }
    if (blinks <= 0) blast();
}

void mine::blast()
{
    rt::stop(alarm_sound);
    explode = true;
    // Restarts the count that die() uses for the wait and on_draw() for the ring's colour.
    state_counter = 0;
    if (auto* b = rt::create<monster_hitbox>(x, y, layer())) {
        b->sprite = spr_empty_hitbox_center_round;
        b->mask = spr_empty_hitbox_center_round;
        b->xscale = b->yscale = explode_radius;
        b->timers[0] = 6;
    }
    rt::play_sound_at(snd_medium_impact_1, x, y, {120, 400, 1}, {.priority = 30});
    // The blast needs an emitter of its own because end_hit_flash() has already destroyed blood.
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    fx::burst(e, fx::ellipse(box()), pt::red_explode_trail, 50);
    rt::particle_emitter_destroy(e);
    create_circle_wave(x, y, 1, 32, 4, 14);
}

void mine::end_hit_flash()
{
    hit = false;
    damage = 0;
    // Running out of hp starts the countdown instead of removing the mine. The state test keeps a
    // later call from restarting it or destroying the blood emitter again.
    if (hp <= 0 && state != dying) {
        enter(dying);
        armor = 100;
        rt::stop(sound_haunt);
        if (mine_armor* a = my_armor.get()) a->destroy();
        rt::particle_emitter_destroy(blood);
    }
    status = plain;
}

void mine::draw_chain() const
{
    double bx = x, by = box().bottom - 4;
    static const rt::Class target_dummy = rt::Class::find("beast_target_dummy");
    // While a grab dummy stands in for this mine, the chain hangs from the dummy. If the named
    // class is not found, any grab dummy aimed at this mine will do.
    rt::each<grab_dummy>([&](grab_dummy& d) {
        if (d.target_id.get() == this && (!target_dummy || d.is(target_dummy))) bx = d.x, by = d.box().bottom - 4;
    });
    const int links = static_cast<int>((chain_y - by) / 8);
    if (links <= 0) return;
    // Spreads the sideways offset along the chain in steps of 1 px. With 20 links and 4 px to
    // cover, every is 20 / 5 = 4, so the last link (19) is shifted by 4.
    const int every = std::max(1, links / (static_cast<int>(std::abs(xstart - bx)) + 1));
    const double toward = xstart > bx ? 1 : xstart < bx ? -1 : 0;
    for (int i = 0; i < links; ++i) rt::draw_sprite(spr_mine_chain, 0, bx + toward * (i / every), by + 8 * i);
}

void mine::on_draw()
{
    draw_chain();
    // The parent draws the mine until its last hit flash is over. The countdown after that is
    // drawn here, where blink picks the lighter palette.
    if (hp > 0 || hit) {
        monster::on_draw();
    } else {
        rt::Look look{.xscale = xscale, .yscale = yscale};
        if (blink) look.palette = {spr_lighten_palette, 1};
        rt::draw_sprite(sprite, image, x, y, look);
    }
    if (explode) {
        const rt::Paint ring = state_counter < 2 ? rt::Paint{rt::ega::white} : rt::Paint{rt::ega::light_red};
        rt::draw_circle(x, y, explode_radius * 8, ring);
    }
}

void mine::on_clean_up()
{
    // The charge sound loops, so a mine removed in mid-charge has to stop it here.
    rt::stop(sound_haunt);
    rt::stop(alarm_sound);
    monster::on_clean_up();
}

// ---- The marker

mine_appear0::mine_appear0() { sprite = spr_mine_appear; }

void mine_appear0::on_step()
{
    // Its own rise replaces the parent's shaping: it never puts an elite marker back, so its mine is never elite.
    if (!active || g::monster_pause) return;
    rt::Instance* h = combat::hero();
    // The height is taken once, the first time the hero is seen on the ground, so a later jump
    // does not move it.
    if (mine_y < 0 && h && combat::facts(*h).grounded > 0) mine_y = h->y - 12;
    frame += 1;
    // Climbs 1 px every other step.
    y -= frame % 2;
    // The water it met is kept: risen above the surface strip it no longer touches it, and it has its last
    // frames to show over the surface before it goes.
    water1* w = water.get();
    if (!w && (w = static_cast<water1*>(rt::world().place(*this, rt::Class::of<water1>(), x, y)))) water = w;
    if (!w) {
        if (!reached_water) image = static_cast<int>(y) % 2;
        return;
    }
    if (!reached_water) {
        reached_water = true;
        rt::play_sound_at(snd_water_steer1, x, y, {160, 400, 1}, {.priority = 20});
        bubbles = rt::create_at_depth<tentacle_bubbles>(x, box().top, depth() - 2);
        if (w->player_splash2) {
            w->player_splash2.create_at_depth(x - 8, w->y, depth() + 1);
            w->player_splash2.create_at_depth(x + 8, w->y, depth() + 1);
        }
    }
    if (!monster.get()) {
        const double side = xscale;
        // If the hero has not yet stood on the ground, his present height serves, and without a
        // hero the marker's own.
        const double hover_at = mine_y > 0 ? mine_y : (h ? h->y - 12 : y);
        mine* m =
            rt::create<mine>(x, y, rt::layer_or_create("Monsters", 100), [&](mine& fresh) { fresh.xscale = side; });
        if (m) {
            // These replace the hover state and the resting height that mine::on_create() sets, so
            // they must come after the creation.
            m->state = mine::rising;
            m->dest_y = hover_at;
            if (spawner_set) m->spawner = cls();
            monster = m;
        }
    }
    const double top = box().top;
    if (top < w->y) {
        // One image per pixel risen above the surface: with 12 images, the marker goes when its
        // top is 10 px clear.
        image = w->y - top;
        if (image >= frame_count() - 2) {
            if (rt::Instance* b = bubbles.get()) b->destroy();
            destroy();
        }
    }
}

void mine_appear0::on_draw()
{
    if (!visible) return;
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (elite_type > 0) look.palette = {spr_elite_palette, elite_type};
    rt::draw_sprite(sprite, image, x, y, look);
}

void mine_appear0::on_clean_up()
{
    // Covers a marker removed before it has cleared the surface, whose bubbles would otherwise be
    // left behind.
    if (rt::Instance* b = bubbles.get()) b->destroy();
    monster_appear::on_clean_up();
}
