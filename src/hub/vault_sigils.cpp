// The sigil ceremony: every waiting sigil becomes one more open slot, shared by all heroes. Sigils appear in the
// middle of the darkened shelf one by one, fly to their slots and open them; the game is saved at the end.
#include "core/global_stats.hpp"
#include "core/particle_systems.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "core/transition_fade.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "hub/vault.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {
// With three sigils waiting they appear at steps 30, 210 and 390; the landing check begins at 590,
// and the ceremony ends at 620 at the earliest.
constexpr int first_delay = 30, between = 180, after_last = 200, settle = 30, wake_after = 10;
double& stat(int i) { return g::global_stats[i]; }

void wake_vault()
{
    if (vault_inventory* v = hub::vault()) v->timers[vault_inventory::browse] = wake_after;
}

void play(const char* name)
{
    rt::Sound s = rt::Sound::find(name);
    rt::play_sound(s ? s : snd_vault_sigil);
}

void sigil_burst(double x, double top, double bottom, double dir_min, double dir_max, int count)
{
    // Without the particle type nothing is emitted. The direction is set on the shared type, so
    // each burst has to set its own before emitting.
    if (pt::sigil_up == rt::PartType{}) return;
    rt::PartEmitter e = rt::particle_emitter_create(g::menu_system1);
    pt::sigil_up->set_direction(dir_min, dir_max);
    fx::burst(e, fx::line(x, top, x, bottom), pt::sigil_up, count);
    rt::particle_emitter_destroy(e);
}
} // namespace

void vault_sigil_add::on_create()
{
    timers[next_sigil] = first_delay;
    // Open slots and waiting sigils never exceed the largest grid.
    const double room_left = std::max(0.0, stat(core::vault_slots_max) - stat(core::vault_slots));
    // With room for 20 slots and 18 open, five waiting sigils are cut to 2; the rest are dropped
    // from the stat.
    if (stat(core::sigils) > room_left) stat(core::sigils) = room_left;
    if (stat(core::sigils) <= 0) end_ceremony();
}

void vault_sigil_add::end_ceremony()
{
    // The stats were changed as the sigils appeared, so they are saved before control returns to
    // the vault.
    core::save();
    wake_vault();
    destroy();
}

void vault_sigil_add::on_timer(int n)
{
    switch (n) {
    case next_sigil:
        // slot_number is the open count before it is raised: with slots 0 to 5 open the new sigil
        // gets 6 and the count becomes 7.
        if (auto* s = rt::create_at_depth<vault_sigil>(rt::view().x + 192, rt::view().y + 108, depth() - 2)) {
            s->slot_number = static_cast<int>(stat(core::vault_slots));
        }
        // Both counts move when the sigil appears, not when it lands; the slot itself opens later,
        // in vault_sigil::on_step().
        stat(core::sigils) -= 1;
        stat(core::vault_slots) += 1;
        if (stat(core::sigils) > 0)
            timers[next_sigil] = between;
        else
            timers[wait_landing] = after_last;
        break;
    case wait_landing:
        // Looked at again every step until the last sigil has destroyed itself.
        if (rt::exists<vault_sigil>())
            timers[wait_landing] = 1;
        else
            timers[finish] = settle;
        break;
    case finish: end_ceremony(); break;
    default: break;
    }
}

// The shelf side goes dark behind the sigils, through the fade's own palette.
void vault_sigil_add::on_draw()
{
    // If the panel sprite has no data, 120 is used as its width.
    const rt::SpriteData* d = rt::sprite_data(spr_item_inventory);
    const double left = rt::view().x + (d ? d->width : 120);
    rt::recolour(rt::palette_map(rt::PaletteRow{asset::spr_darken_palette, 1}), left, rt::view().y, rt::view().x + 383,
                 rt::view().y + 160);
}

void vault_sigil::on_create()
{
    xscale = 0;
    image_speed = 0;
    image = frame_count() - 1;
    appearing = true;
    const rt::Box b = box();
    const int height = std::max(1, b.height());
    sigil_burst(x, b.top, b.bottom, 0, 0, height);
    sigil_burst(x, b.top, b.bottom, 180, 180, height);
    play("snd_ult_pause");
}

// Goes through three stages: widen over about 50 steps, wait while the timers aim it and count its
// frames down, then fly.
void vault_sigil::on_step()
{
    if (appearing) {
        xscale = std::min(1.0, xscale + 0.02);
        if (xscale >= 1) {
            appearing = false;
            timers[aim] = 30;
        }
        return;
    }
    if (!moving) return;
    if (box().height() > 18) {
        xscale -= 0.04;
        yscale -= 0.04;
    }
    fly_speed = std::min(3.0, fly_speed + 0.2);
    // Closer than one step's length counts as arrival, so the sigil snaps to its goal and cannot
    // overshoot and circle it.
    if (std::hypot(dest_x - x, dest_y - y) < fly_speed) {
        play("snd_empower");
        x = dest_x, y = dest_y;
        moving = false;
        // Being visible is what makes the slot open: the placer's on_slot() accepts no other.
        if (vault_inventory_slot* s = target.get()) s->visible = true;
        const rt::Box b = box();
        if (pt::sigil_up != rt::PartType{}) {
            rt::PartEmitter e = rt::particle_emitter_create(g::menu_system1);
            pt::sigil_up->set_direction(0, 359);
            fx::burst(e, fx::rectangle(b), pt::sigil_up, 80);
            rt::particle_emitter_destroy(e);
        }
        timers[gone] = 10;
        return;
    }
    x += rt::lengthdir_x(fly_speed, aim_direction);
    y += rt::lengthdir_y(fly_speed, aim_direction);
}

void vault_sigil::on_timer(int n)
{
    switch (n) {
    case aim:
        rt::each<vault_inventory_slot>([this](vault_inventory_slot& s) {
            if (s.slot_number == slot_number) target = rt::Ref<vault_inventory_slot>(&s);
        });
        if (const vault_inventory_slot* s = target.get()) {
            const rt::Box b = s->box();
            dest_x = s->x + std::round(b.width() / 2.0);
            dest_y = s->y + std::round(b.height() / 2.0);
        } else {
            // With no slot of that number the goal is the sigil's own place, so it lands on its
            // first flying step and the ceremony can still end.
            dest_x = x, dest_y = y;
        }
        aim_direction = rt::point_direction(x, y, dest_x, dest_y);
        image = std::max(0.0, image - 1);
        // With 5 frames the image goes from 4 to 3 here, then to 2, 1 and 0 at 6 steps apart, and
        // the flight begins 18 steps after the aim.
        timers[blink_down] = 6;
        break;
    case blink_down:
        image = std::max(0.0, image - 1);
        if (image > 0)
            timers[blink_down] = 6;
        else
            moving = true;
        break;
    case gone:
        core::steam_achievement_check(12);
        if (g::global_stats[core::vault_slots] >= 10) core::steam_achievement_check(13);
        destroy();
        break;
    default: break;
    }
}

MK_CLASS(vault_sigil_add, rt::Instance);
MK_CLASS(vault_sigil, rt::Instance);
