/*
 * Brings monsters into a room through markers, spawners and eggs. A `monster_appear` waits unseen
 * until its wake timer is set, by its user operation or by a `spawner` the hero touches; it then
 * plays its appearance and is replaced by the monster its class name gives. A `monster_egg`
 * hatches by itself when the hero comes near, or is broken first and pays score. The monster pause
 * halts the appearance and the hatching.
 */
#include "combat/spawning.hpp"

#include "combat/combat_particles.hpp"
#include "combat/effects.hpp"
#include "combat/elite_markers.hpp"
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/monster.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

MK_CLASS(monster_appear, rt::Instance)
MK_CLASS(spawner, rt::Instance)
MK_CLASS(monster_egg, breakable)

namespace {

// Judged by the origin alone, with 64 px to spare at the sides and 32 above and below.
bool on_screen(const rt::Instance& i)
{
    const rt::View& v = rt::view();
    return i.x >= v.x - 64 && i.x <= v.right() + 64 && i.y >= v.y - 32 && i.y <= v.bottom() + 32;
}

// Members rather than particle types, so the choice can be made first and looked up in
// `combat::types()` at the wake.
struct wake_look {
    rt::PartType combat::combat_types::*first;
    rt::PartType combat::combat_types::*second;
};

wake_look wake_particles(int kind)
{
    using t = combat::combat_types;
    switch (kind) {
    case 1: return {&t::elite_fire_start, &t::elite_fire_big};
    case 2: return {&t::elite_shield_start, &t::elite_shield_big};
    case 3:
    case 13: return {&t::elite_shock_start, &t::elite_shock_particle};
    case 4: return {&t::elite_spike_big, &t::elite_spike_particle};
    case 6: return {&t::elite_phantom1, &t::elite_phantom2};
    case 7:
    case 9: return {&t::elite_blood_start, &t::elite_blood_explosion};
    case 8: return {&t::elite_stone_small, &t::elite_stone_big};
    case 12: return {&t::elite_clone1, &t::elite_clone2};
    default: return {&t::elite_bomb_start, &t::elite_bomb_big};
    }
}

} // namespace

// ---- monster_appear

rt::Class monster_appear::kind() const { return made_kind(cls()); }

// Cuts the last 8 characters, "_appear" and one digit: `slime_m_appear1` gives `slime_m`. A class
// that is not a marker comes back unchanged, and a name too short to cut gives an empty class.
rt::Class made_kind(rt::Class marker)
{
    if (!marker || !marker.is_a(rt::Class::of<monster_appear>())) return marker;
    const std::string& own = marker.name();
    return own.size() > 8 ? rt::Class::find(own.substr(0, own.size() - 8)) : rt::Class{};
}

namespace {

/// The bottom of a class's usual sprite's box below its origin, or nothing when it shows none. A class's
/// constructor sets its usual sprite and nothing else, so a bare copy outside the world shows it.
std::optional<double> own_feet(rt::Class c)
{
    if (!c || !c.info() || !c.info()->make) return std::nullopt;
    const std::unique_ptr<rt::Instance> shown(c.info()->make());
    // The mask wins over the sprite where there is one, since it is the shape that collides.
    const rt::SpriteData* s = rt::sprite_data(shown->mask.id() >= 0 ? shown->mask : shown->sprite);
    if (!s) return std::nullopt;
    // With the box's bottom at row 31 and the origin at row 16, the feet are 15 px below the
    // origin.
    return s->box_bottom - s->origin_y;
}

} // namespace

// Tries the kind from the name first, then the name without a bare suffix, then the marker's own
// picture, and settles for 0. `slime_m_appear` loses 8 characters to `slime_` in the first try, so
// the second is what finds `slime_m`.
double feet_below_origin(rt::Class kind)
{
    const bool marker = kind && kind.is_a(rt::Class::of<monster_appear>());
    rt::Class k = made_kind(kind);
    // Some markers carry their kind's name with no number after it (`slime_m_appear` makes a `slime_m`).
    constexpr std::string_view bare = "_appear";
    if (!k && marker && kind.name().ends_with(bare))
        k = rt::Class::find(kind.name().substr(0, kind.name().size() - bare.size()));
    if (const std::optional<double> feet = own_feet(k)) return *feet;
    // A marker whose name does not give its kind (a grave, a coffin) lets its monster out where it stands itself,
    // and its art puts the floor where the monster's feet go.
    if (marker) return own_feet(kind).value_or(0);
    return 0;
}

void monster_appear::on_create()
{
    visible = false;
    image_speed = 0;
    // Left to the timer, one step on, so an elite trigger created after this marker can still be
    // found.
    timers[take_elite_marker] = 1;
    if (!sprite) {
        // A marker with no appearance of its own raises its monster's picture out of the floor, and takes
        // its shape, so that events find it where the monster will stand.
        if (const rt::Class k = kind()) {
            // A throwaway copy that never enters the world; only its sprite and mask are read.
            const std::unique_ptr<rt::Instance> usual(k.info()->make());
            figure = usual->sprite;
            mask = usual->mask ? usual->mask : usual->sprite;
        }
    }
}

void monster_appear::on_user(int n)
{
    // On screen the wait is at least 15 steps plus a random part, so markers called together don't
    // rise in unison; off screen it is a flat 5.
    if (n == spawn_op) timers[wake] = on_screen(*this) ? 15 + rt::irandom(30) : 5;
}

void monster_appear::on_timer(int n)
{
    switch (n) {
    case take_elite_marker:
        if (auto* m = place<trigger_elite>(x, y)) {
            elite_type = elite_kind_of(*m);
            trigger = m;
            // Parked outside the room so no other marker claims the same trigger; `spawn` brings
            // its x back.
            m->x = -600;
        }
        break;
    case wake: {
        active = true;
        visible = true;
        rt::Instance* h = combat::hero();
        const bool far = !h || rt::point_distance(x, y, h->x, h->y) > 300;
        // Nobody is there to see it, so it appears without sound and within 10 counts. An elite
        // sets its sound again below and is heard all the same, but keeps the short time.
        if (far && !on_screen(*this)) {
            appear_sound = {};
            spawn_speed = 10;
        }
        if (elite_type > 0) {
            appear_sound = snd_elite_appear_1;
            show_highlight = true;
            elite_highlight = rt::surface_create(384, 216);
            timers[flash] = 10;
            const combat::combat_types& t = combat::types();
            const wake_look w = wake_particles(elite_type);
            elite_particle1 = t.*w.first;
            elite_particle2 = t.*w.second;
            const rt::PartType p1 = elite_particle1, p2 = elite_particle2;
            const rt::Box b = box();
            const bool grounded = combat::wall_at(x, b.bottom + 1) || combat::platform_at(x, b.bottom + 1);
            rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
            // On a floor or platform the sparks fly only into the upper half circle. The particle
            // type is shared, so the full circle is restored right after the burst.
            p1->set_direction(0, grounded ? 180 : 359, 0, 5);
            fx::burst(e, fx::rectangle(b), {{p1, 200}, {p2, 40}});
            p1->set_direction(0, 359, 0, 5);
            rt::particle_emitter_destroy(e);
            if (elite_type == elite::lightning || elite_type == elite::elementalist)
                combat::lightning_pair(x, y - 120, x, b.bottom, 3);
        }
        if (appear_sound && !rt::is_playing(appear_sound_playing))
            appear_sound_playing = rt::play_sound_at(appear_sound, x, y, {120, 400, 1}, {.priority = 10});
        break;
    }
    case flash:
        // The first change comes 10 steps after the wake, then one every 4.
        show_highlight = !show_highlight;
        timers[flash] = 4;
        break;
    default: break;
    }
}

void monster_appear::on_step()
{
    if (!active || g::monster_pause) return;
    frame += 1;
    rt::Instance* h = combat::hero();
    // The count runs at double pace unless the hero stands in the marker: a `spawn_speed` of 40
    // takes 20 steps when he is clear and 40 when he is in the way, which gives him time to leave.
    if (!h || !overlaps(*h)) frame += 1;
    // Spreads the frames over the whole time: with 9 frames and a speed of 40, count 20 shows
    // frame 4.
    image = (frame_count() - 1) * frame / spawn_speed;
    if (frame >= spawn_speed) spawn();
}

void monster_appear::spawn()
{
    // Done before the kind is looked up, so the trigger returns even if no monster is made. The
    // handle is asked again because the trigger may have gone in the meantime.
    if (rt::Instance* t = trigger.get()) t->x = x;
    if (const rt::Class k = kind()) {
        // The monster's own creation reads its facing, so that is set before it runs; the spawner after, since
        // the creation clears it.
        rt::Instance* m =
            k.create(x, y, rt::layer_or_create("Monsters", 100), [&](rt::Instance& fresh) { fresh.xscale = xscale; });
        // The creation code may already have destroyed the monster, hence the second test.
        if (m && m->exists()) {
            // What is stored is this marker's class, not the spawner object. `::monster` names the
            // type, as the plain name is a member here.
            if (spawner_set && m->is<::monster>()) static_cast<::monster*>(m)->spawner = cls();
            monster = m;
        }
    }
    destroy();
}

void monster_appear::draw_rising() const
{
    const rt::SpriteData* d = rt::sprite_data(figure);
    if (!d || d->height <= 0) return;
    const double t = std::clamp(double(frame) / spawn_speed, 0.0, 1.0);
    // Height 32 at count 10 of 40: a quarter, so 8 rows are shown from row 24 down. They are drawn
    // at their final place, which uncovers the figure from the feet up.
    const int shown = static_cast<int>(std::ceil(d->height * t));
    const int top = d->height - shown;
    // The part already risen, under an ember rim two pixels deep.
    const double left_x = x - d->origin_x * xscale, top_y = y - d->origin_y * yscale;
    const rt::Look look{.xscale = xscale, .yscale = yscale};
    rt::draw_sprite_part(figure, 0, 0, top, d->width, shown, left_x, top_y + top * yscale, look);
    rt::Look rim = look;
    rim.flat = rt::Paint{elite_type > 0 ? rt::ega::white : rt::ega::light_red};
    // The rim covers the two topmost visible rows and goes once the figure is complete.
    if (t < 1) rt::draw_sprite_part(figure, 0, 0, top, d->width, 2, left_x, top_y + top * yscale, rim);
}

void monster_appear::on_draw()
{
    if (!visible) return;
    if (figure) draw_rising();
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = {spr_appear_palette, elite_type + 1}});
    if (show_highlight && elite_type > 0) {
        // The elite flash: everything drawn so far, drawn again through the kind's colours for 4 steps in 8.
        static const rt::Sprite spr_elite_appear_palette{"spr_elite_appear_palette"};
        // Checked at each draw, since the surface made at the wake may be gone by now.
        if (!rt::surface_exists(elite_highlight)) elite_highlight = rt::surface_create(384, 216);
        rt::surface_copy_picture(elite_highlight);
        const rt::View& v = rt::view();
        rt::draw_surface(elite_highlight, v.x, v.y, {.palette = {spr_elite_appear_palette, elite_type}});
    }
}

void monster_appear::on_clean_up() { rt::surface_free(elite_highlight); }

// ---- spawner

// It wears the zones' box, stretched over the stretch of floor it watches: without one no hero ever touches it.
spawner::spawner() { sprite = world::spr_trigger_box; }

void spawner::on_step()
{
    if (rt::Instance* h = combat::hero(); h && overlaps(*h)) touch_hero();
}

void spawner::touch_hero()
{
    if (spawn_cd < spawn_cd_max) return;
    const rt::Box b = box();
    const double lx = x + (xscale < 0 ? -1 : 1) * 128;
    if (auto* m = rt::collision_line<monster_appear>(lx, b.top, lx, b.bottom); m && !m->active) {
        m->timers[monster_appear::wake] = 1 + rt::irandom(spawn_delay_max);
        m->xscale = -(xscale < 0 ? -1 : 1);
        m->spawner_set = true;
    }
    // The cooldown starts even when no marker was found, so the search isn't repeated on every
    // step the hero stays inside.
    spawn_cd = 0;
    timers[0] = 5;
}

// Counts the cooldown up by one a step after a first wait of 5: a maximum of 60 is reached 64
// steps after the touch. Then the timer is left unarmed.
void spawner::on_timer(int n)
{
    if (n == 0 && spawn_cd < spawn_cd_max) {
        spawn_cd += 1;
        timers[0] = 1;
    }
}

// ---- monster_egg

void monster_egg::on_create()
{
    // Comes first, as the lines below replace values the base may set.
    breakable::on_create();
    small = true;
    hp = hp_max = 1;
    ult_charge = 2;
    in_background = true;
    const rt::Box b = box();
    grounded = combat::wall_at(x, b.bottom + 1) || combat::platform_at(x, b.bottom + 1);
    image_index_start = rt::irandom(std::max(0, frame_count() - 1));
    fg_xscale = rt::choose({-1.0, 1.0});
    // An egg with no floor or platform beneath it takes its front picture from frame 3 on.
    fg_frame = rt::irandom(2) + (grounded ? 0 : 3);
    spawn_time = 60 + rt::irandom(60);
    spawn_distance = 88 + rt::irandom(48);
    emitter = rt::particle_emitter_create(g::se_system1);
    // Both emitters are aimed once, here. The drips after hatching rely on it, because the egg
    // itself has been moved away by then.
    fx::aim(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4).gaussian());
    blood = rt::particle_emitter_create(g::blood_system1);
    fx::aim(blood, fx::ellipse(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4));
}

void monster_egg::on_step()
{
    if (g::monster_pause) return;
    rt::Instance* h = combat::hero();
    const rt::View& v = rt::view();
    // Starts the hatching when the egg is alive and in view and the hero is close with no wall
    // between. `spawn_step` is never set back, so walking away doesn't stop it.
    if (h && spawn_step == 0 && hp > 0 && x >= v.x && x < v.right() && y >= v.y && y < v.bottom() &&
        rt::point_distance(x, y, h->x, h->y) < spawn_distance && !combat::wall_on_line(x, y, h->x, h->y))
        spawn_step = 1;
    spawn_advance += spawn_step;
    // One frame on every 6 steps, around a cycle of 24: at 13 the offset is 2. Before the hatching
    // starts the picture stands still.
    image = image_index_start + (spawn_advance % 24) / 6;
    // The counter grows by one a step, so this equality holds once and a single monster comes out.
    if (spawn_advance == spawn_time) {
        if (egg_spawn)
            if (rt::Instance* m = egg_spawn.create(x, y, layer())) m->xscale = xscale;
        rt::particle_emitter_burst(emitter, egg_particle1, 40);
        rt::play_sound_at(snd_egg_crack, x, y, {120, 400, 1}, {.priority = 40});
        // Tells `on_destroy` that the egg hatched rather than broke.
        summoned = true;
        summoned_target = false;
        egg_bg_create(*this);
        // Last, because the monster, the sound and the remains above use the egg's position. The
        // empty egg lives on for 31 steps out of reach, and one that hung drips where it was.
        x = y = -1000;
    }
    if (spawn_advance > spawn_time) {
        if (!grounded && rt::one_in(3)) rt::particle_emitter_burst(emitter, egg_particle2, 1);
        if (spawn_advance > spawn_time + 30) destroy();
    }
}

void monster_egg::take_damage()
{
    if (spawn_advance >= spawn_time) return;
    rt::Instance* h = combat::hero();
    // Capped at the hp left, so a hit of 5 on an egg with 1 hp charges 1. It has to come before
    // `elite_type` and `hp` change, since the charge reads both.
    if (h && combat::hero_bridge.charge) combat::hero_bridge.charge(*h, *this, std::min(hp, damage));
    elite_type = 0;
    hp -= damage;
    double count = 5;
    timers[hit_flash] = 4;
    if (hp <= 0) {
        count = 12;
        timers[hit_flash] = 1;
    }
    const bool right_of_hero = !h || x > h->x;
    // Blood flies away from the hero: -30 to 60 degrees on his right, and the mirror image, 120 to
    // 210, on his left.
    const double lo = right_of_hero ? -30 : 120, hi = right_of_hero ? 60 : 210;
    const combat::combat_types& t = combat::types();
    t.blood1->set_direction(lo, hi);
    t.blood2->set_direction(lo, hi);
    rt::particle_emitter_burst(blood, t.blood1, 2 * count);
    rt::particle_emitter_burst(blood, t.blood2, count);
    rt::particle_emitter_burst(blood, t.blood3, count);
    rt::particle_emitter_burst(blood, t.blood4, count);
    if (hp <= 0) {
        for (int i = 0; i < 3; ++i) {
            if (auto* d = rt::create<blood_gib>(x, y, layer()))
                d->launch(rt::wrap_degrees(rt::irandom_range(lo + 30, hi - 30)));
        }
        egg_bg_create(*this);
    }
}

void monster_egg::on_destroy()
{
    if (summoned) return; // hatched: pays nothing
    // Pays by `hp_max`, as `hp` is zero or less once the egg is broken.
    score_ui(hp_max);
    g::monster_kill_count += 1;
    g::current_kills += 1;
}

// Kept apart from `on_destroy`, which returns early for a hatched egg and would leave its emitters
// behind.
void monster_egg::on_clean_up()
{
    rt::particle_emitter_destroy(emitter);
    rt::particle_emitter_destroy(blood);
}

void monster_egg::on_draw()
{
    draw_self();
    rt::draw_sprite(spr_monster_egg_fg, fg_frame, x, y, {.xscale = fg_xscale});
}
