/*
 * Runs the cult totem as three linked instances: a dormant post gathers worship, then replaces
 * itself with an awake one, which gives extra hit points through a small follower for the monster
 * it picks. wake() carries hit points and reach from the first post to the second. strike() fills
 * a slot for the chosen monster and makes the follower, which raises its hit points at once and
 * then stays until they are back at the maximum. The awake post and the follower hold still under
 * g::monster_pause. Each of the three keeps a particle emitter from on_create() until
 * on_clean_up().
 */
#include "content/graveyard/monsters/buff_totem.hpp"

#include "combat/kill_score.hpp"
#include "combat/monster.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>

MK_CLASS(buff_totem_inactive, breakable)
MK_CLASS(buff_totem, breakable)
MK_CLASS(buff_totem_buff, rt::Instance)

namespace {
const rt::Sound snd_totem_boost{"snd_totem_boost"}, snd_medium_impact_3{"snd_medium_impact_3"};
const rt::Sound snd_medium_impact_1{"snd_medium_impact_1"};
const rt::Sprite spr_lighten_palette{"spr_lighten_palette"};
constexpr rt::Falloff near_falloff{120, 400, 1};

rt::PaletteRow hit_look(const breakable& b)
{
    return b.hit ? rt::PaletteRow{spr_lighten_palette, 1} : rt::PaletteRow{};
}

/// The post, dormant or awake: nine hits to fell, a kill of its own rather than a summoner's, still.
void carve_post(breakable& post)
{
    post.hp = post.hp_max = 9;
    post.summoned = false;
    post.ult_charge = 2;
    post.image_speed = 0;
}
} // namespace

// ---- Dormant

buff_totem_inactive::buff_totem_inactive() { sprite = spr_buff_totem_inactive; }

void buff_totem_inactive::on_create()
{
    breakable::on_create();
    carve_post(*this);
    buff_distance = 220;
    worship = 0;
    worship_activate = 300;
    worship_before = 0;
    activate_frame = 0;
    image = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
    if (auto* w = rt::create<cultist_worship_item>(x - 16, y - 16, layer())) {
        w->xscale = w->yscale = 2;
        w->parent_totem = this;
        worship_item = w;
    }
}

void buff_totem_inactive::on_step()
{
    // It runs while the monsters are paused: the worship only grows while cultists act, but waking counts on.
    if (worship < worship_activate) {
        if (worship != worship_before) {
            // One particle for each point gained since the last step: a rise from 40 to 43 gives
            // three, and a fall gives none.
            const rt::Box b = box();
            fx::burst(emitter, fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4), pt::totem_worship,
                      std::max(0.0, worship - worship_before));
            if (!rt::is_playing(snd_worship)) snd_worship = rt::play_sound_at(snd_totem_boost, x, y, near_falloff);
        }
        worship_before = worship;
        return;
    }
    if (rt::is_playing(snd_worship)) rt::stop(snd_worship);
    // The flash belongs to the first step at full worship. activate_frame then counts on, so the
    // new totem appears on the twentieth step, unless the post has no hit points left by then.
    if (activate_frame == 0) {
        create_screenflash(10, 300);
        fx::burst(emitter, fx::rectangle(box()), {{pt::totem_worship, 50}, {pt::totem_activate, 50}});
        rt::play_sound_at(snd_medium_impact_3, x, y, near_falloff);
    }
    image = 1;
    activate_frame += 1;
    if (activate_frame >= 20 && hp > 0) wake();
}

void buff_totem_inactive::wake()
{
    // Both values are handed over after create, replacing the nine hit points and 220 px the new
    // totem gives itself: a post worn down to 4 wakes with 4, while its hp_max stays 9.
    const double keep_hp = hp, reach = buff_distance;
    if (auto* t = static_cast<buff_totem*>(rt::Class::of<buff_totem>().create(x, y, layer()))) {
        t->hp = keep_hp;
        t->buff_distance = reach;
    }
    summoned = true; // the wakened totem pays, not this one
    destroy();
}

void buff_totem_inactive::on_draw()
{
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .palette = hit_look(*this)});
}

void buff_totem_inactive::on_destroy()
{
    combat::enemy_score_up(*this, 0);
    on_clean_up();
}

void buff_totem_inactive::on_clean_up()
{
    if (rt::Instance* w = worship_item.get()) w->destroy();
    worship_item = {};
    rt::particle_emitter_destroy(emitter);
    if (rt::is_playing(snd_worship)) rt::stop(snd_worship);
}

// ---- Awake

buff_totem::buff_totem() { sprite = spr_buff_totem; }

void buff_totem::on_create()
{
    breakable::on_create();
    carve_post(*this);
    // Starting halfway to frame_buff brings the first strike after 64 unpaused steps instead of
    // 128.
    frame = 64;
    frame_buff = 128;
    buff_distance = 220;
    slots = {};
    emitter = rt::particle_emitter_create(g::se_system1);
}

void buff_totem::aim_at_top() const
{
    const rt::Box b = box();
    fx::aim(emitter, fx::rectangle(b.left, b.top, b.right, b.top + 4));
}

void buff_totem::on_step()
{
    if (g::monster_pause) return;
    aim_at_top();
    rt::particle_emitter_burst(emitter, pt::totem_worship, 1);
    frame += 1;
    image = (frame % 16) / 4;
    if (frame < frame_buff) return;
    // The count restarts before strike() has found anyone, so a strike with no target or no free
    // slot costs another full wait.
    frame = 0;
    strike();
}

void buff_totem::strike()
{
    // A slot is free when its ref yields no instance. A living monster keeps its slot after losing
    // the extra points, so it is not chosen twice and still counts toward the four.
    auto free_slot = std::find_if(slots.begin(), slots.end(), [](const rt::Ref<>& r) { return !r.get(); });
    if (free_slot == slots.end()) return;
    auto held = [&](const rt::Instance* m) {
        return std::any_of(slots.begin(), slots.end(), [&](const rt::Ref<>& r) { return r.get() == m; });
    };
    for (rt::Instance* i : rt::Class::of<monster>().list()) {
        auto& m = static_cast<monster&>(*i);
        // The first match in list order is taken, not the nearest. The reach is exclusive: a
        // monster exactly 220 px away is passed over.
        if (m.hp <= 0 || m.small || m.summoned || held(&m) || rt::point_distance(x, y, m.x, m.y) >= buff_distance)
            continue;
        if (auto* b = rt::create<buff_totem_buff>(m.x, m.y, layer())) {
            // The target must be set first, since apply_buff() does nothing without one.
            b->monster = &m;
            b->apply_buff();
        }
        *free_slot = &m;
        if (!m.hit) {
            // A one-point blow under its own rules: it flashes and staggers, and takes the extra point back.
            m.hp += 1;
            m.deliver(1, breakable::plain);
        }
        // The bolt starts 32 px above the top of the view, so its upper end is out of sight.
        create_lightning({.from = {m.x, rt::view().y - 32},
                          .to = {m.x, m.y},
                          .cycles = 4,
                          .duration = 3,
                          .colour = rt::palette_colours[rt::ega::light_red]});
        aim_at_top();
        rt::particle_emitter_burst(emitter, pt::totem_activate, 30);
        return;
    }
}

void buff_totem::on_draw() { rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .palette = hit_look(*this)}); }

void buff_totem::on_destroy()
{
    combat::enemy_score_up(*this, 0);
    on_clean_up();
}

void buff_totem::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- The gift

void buff_totem_buff::on_create()
{
    visible = false;
    emitter = rt::particle_emitter_create(g::se_system1);
    rt::play_sound_at(snd_medium_impact_1, x, y, near_falloff);
}

void buff_totem_buff::on_user(int n)
{
    if (n == apply_buff_op) apply_buff();
}

void buff_totem_buff::apply_buff()
{
    auto* m = static_cast<breakable*>(monster.get());
    if (!m) return;
    // Adds two or lifts to two above the maximum, whichever is higher: with a maximum of 10, 3
    // becomes 12, 10 becomes 12 and 11 becomes 13.
    m->hp = std::max(m->hp + 2, m->hp_max + 2);
    fx::burst(emitter, fx::rectangle(m->x, m->y, m->x, m->y), pt::totem_activate, 20);
}

void buff_totem_buff::on_step()
{
    if (g::monster_pause) return;
    auto* m = static_cast<breakable*>(monster.get());
    // The follower takes no hit points back; it goes once damage has used up the surplus or the
    // monster is gone.
    if (!m || m->hp <= m->hp_max) {
        destroy();
        return;
    }
    x = m->x, y = m->y;
    const rt::Box b = m->box();
    fx::burst(emitter, fx::rectangle(b.left + 2, b.top + 2, b.right - 2, b.top + 8), pt::totem_buff, 1);
}

void buff_totem_buff::on_clean_up() { rt::particle_emitter_destroy(emitter); }
