/*
 * Holds the step shared by the spirits and the spawn points that create them. A point waits in
 * triggered, plays three images in play_appearing, creates its spirit and destroys itself. A
 * spirit left behind does the reverse in on_timer, creating a point at its start position.
 */
#include "monsters/ghost/spirit.hpp"

#include "combat/hero_link.hpp"
#include "core/globals.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(spirit_spawn, rt::Instance)
MK_CLASS(spirit, monster)

namespace {
constexpr rt::Falloff spawn_falloff{120, 400, 1};
constexpr int handover_image = 3;
} // namespace

void spirit_spawn::on_create()
{
    visible = false;
    image_speed = 0;
    frame = 0;
    spawning = false;
}

bool spirit_spawn::triggered()
{
    // Once begun, the appearing runs to its end even if the hero leaves.
    if (spawning || forced_spawn) return true;
    rt::Instance* h = combat::hero();
    if (!h || rt::point_distance(x, y, h->x, h->y) >= trigger_distance()) return false;
    if (!needs_view()) return true;
    const rt::View& v = rt::view();
    return x >= v.x && x < v.x + 384 && y >= v.y && y < v.y + 216;
}

bool spirit_spawn::play_appearing()
{
    if (!spawning) {
        spawning = true;
        visible = true;
        if (const rt::Sound s = spawn_sound()) rt::play_sound_at(s, x, y, spawn_falloff, {.priority = 10});
    }
    image = frame / spawn_speed;
    frame += 1;
    // At a spawn_speed of 7 this passes on the 21st call, when frame becomes 21.
    if (frame / spawn_speed < handover_image) return false;
    if (!kind()) return false;
    if (rt::Instance* m = kind().create(x, y, layer()); m && m->exists() && m->is<monster>()) {
        m->xscale = xscale;
        hand_over(*static_cast<monster*>(m));
    }
    destroy();
    return true;
}

void spirit_spawn::on_step()
{
    if (g::monster_pause) return;
    if (triggered()) play_appearing();
}

// ---- spirit

void spirit::on_step()
{
    if (retreats()) {
        enemy_inactive_retreat();
        // The retreat may have destroyed this spirit, so nothing more may run on it.
        if (!exists()) return;
    }
    if (!active || g::monster_pause) return;
    state_counter += 1;
    // The sprite is set before act, which reads frame_count() from it. States with an empty entry
    // keep the current sprite.
    if (state >= 0 && static_cast<std::size_t>(state) < sprite_array.size())
        if (const rt::Sprite s = sprite_array[static_cast<std::size_t>(state)][normal_look]) sprite = s;
    count();
    monster_emitter_set();
    act();
}

void spirit::on_timer(int n)
{
    if (n != fall_asleep) {
        monster::on_timer(n);
        return;
    }
    // Left behind: it waits at its start again, as the spawn point it came from. A summoned one goes on.
    if (x <= 0 || summoned) return;
    if (!spawn_class()) return;
    if (rt::Instance* s = spawn_class().create(xstart, ystart, layer()); s && s->exists() && s->is<spirit_spawn>())
        hand_back(*static_cast<spirit_spawn*>(s));
    summoned = true;
    destroy();
}

void spirit::on_destroy()
{
    // Set before the parent's handler runs, so that it finds the score in hp_max.
    hp_max = score_value();
    monster::on_destroy();
}
