// The vat hall's tables and pieces: its camera zones, the tanks with the eyes and mouths in their sludge, the
// gallery's and the arena's levers, and what the room gives single placed pieces.
#include "content/toxic/levels/slime_xl_room.hpp"

#include "combat/hero_link.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "world/camera_zone.hpp"
#include "world/checkpoints.hpp"
#include "world/chests.hpp"
#include "world/gold_pickups.hpp"
#include "world/justice.hpp"
#include "world/player_elevator.hpp"

#include <cmath>

MK_CLASS(toxics_container, rt::Instance)
MK_CLASS(toxics_container_eye, rt::Instance)
MK_CLASS(toxics_container_mouth, toxics_container_eye)
MK_CLASS(toxics_lever_active1, lever_active)
MK_CLASS(toxics_lever_active2, lever_active)
MK_CLASS(toxics_lever_inactive, rt::Instance)
MK_CLASS(toxics_vat, rt::Instance)

namespace {
using namespace world;

// The gallery over the hall; below it, the arena and the two bays on its sides.
const ZoneTable slime_xl_zones{
    camera_zone("toxics_camera_change1", hero_y > zone_y, {.l = 736, .r = 1536}, {.l = 768, .r = 1504}),
    deferred_zone("toxics_camera_change2", {.l = 160, .r = 1536}, 1, hero_x > zone_x, {.l = 736, .r = 1536},
                  {.l = 160, .r = 768}),
    deferred_zone("toxics_camera_change3", {.l = 736, .r = whole}, 1, hero_x > zone_x, {.l = 1504, .r = whole},
                  {.l = 736, .r = 1536}),
};

toxics_event1* monitor() { return rt::first<toxics_event1>(); }

/// The tank a piece finds where its own box would stand at (px, py).
toxics_container* tank_at(const rt::Instance& piece, double px, double py)
{
    return piece.place<toxics_container>(px, py);
}
} // namespace

// ---- Tanks

void toxics_container::on_create()
{
    image_speed = 0;
    draining = false;
}

void toxics_container::on_timer(int n)
{
    if (n != drain) return;
    draining = true;
    rt::play_sound(snd_water_steer2, {.priority = 30, .pitch = 0.8});
}

// Draining moves one frame a step: a strip of 8 goes from 0 to 7 in seven steps, and the eighth
// lowers the flag. A lever can then set the frame back to 0 without the tank draining again at
// once.
void toxics_container::on_step()
{
    if (!draining) return;
    if (image >= last_frame()) {
        image = last_frame();
        draining = false;
        return;
    }
    image += 1;
}

void toxics_container_eye::on_create()
{
    // Found once, here, by position. An eye with no tank at its place gets an empty reference,
    // counts its tank as not full and so never opens.
    container = place<toxics_container>(x, y);
    active = false;
    player_distance = 128;
    animated = true;
    playing = 0;
    image_speed = 0;
    visible = false;
}

// Opening and closing share one strip, run forwards while active and backwards from wherever it
// stands when not. Losing any one condition, even the hero himself, starts the closing.
void toxics_container_eye::on_step()
{
    const toxics_container* tank = container.get();
    const rt::Instance* h = combat::hero();
    const bool tank_full = tank && tank->full();
    active = tank_full && on_screen_check_other(*this, -24, -16) && h &&
             rt::point_distance(x, y, h->x, h->y) < player_distance;
    const int last = frame_count() - 1;
    if (active) {
        visible = true;
        // Cleared at the last frame, so that this branch stops driving the image and glance() has
        // it to itself; the first glance follows 15 steps later.
        if (animated) {
            image = std::min<double>(image + 1, last);
            if (image >= last) {
                animated = false;
                timers[look] = 15;
            }
        }
        return;
    }
    animated = true;
    if (image >= 1) {
        image -= 1;
        // Records that the eye has been open. One already shut when its tank drains has 0 here, so
        // it is kept, hidden, rather than destroyed.
        playing = -1;
        return;
    }
    // Shut: for good once its tank has drained under it, else only out of sight until he comes back.
    if (playing != 0 && !tank_full) return destroy();
    playing = 0;
    visible = false;
}

void toxics_container_eye::on_timer(int n)
{
    // A timer that runs out while the eye is closing is dropped without being set again; the next
    // full opening restarts the chain.
    if (n != look || !active) return;
    glance();
    timers[look] = glance_every();
}

void toxics_container_eye::glance()
{
    const rt::Instance* h = combat::hero();
    if (!h) return;
    const double d = rt::point_direction(x, y, h->x, h->y);
    // The bands do not tell up from down: 130 and 230 both give frame 6, and 90 and 270 both give
    // 5. Shared bounds go to the earlier test, so exactly 160 gives 7 and exactly 20 gives 9.
    if (d >= 160 && d <= 200)
        image = 7;
    else if (d >= 340 || d <= 20)
        image = 9;
    else if ((d >= 120 && d <= 160) || (d >= 200 && d <= 240))
        image = 6;
    else if ((d >= 20 && d <= 60) || (d >= 300 && d <= 340))
        image = 8;
    else
        image = 5;
}

void toxics_container_mouth::glance()
{
    const int last = frame_count() - 1;
    // Opening ends on the last frame, so the first chew shows the one before it and the two then
    // alternate: in a strip of 6, 5, 4, 5, 4.
    image = static_cast<int>(image) == last ? last - 1 : last;
}

// ---- Levers

void toxics_lever_active1::on_create()
{
    lever_active::on_create();
    blink_dif = 40;
}

// Its destruction is the pull. The vat fills at once, while the tank above starts to drain 15
// steps later; a missing piece is skipped without holding up the rest.
void toxics_lever_active1::on_destroy()
{
    lever_active::on_destroy();
    if (toxics_container* above = tank_at(*this, x, y - 32)) above->timers[toxics_container::drain] = 15;
    if (toxics_container* vat = container_to_fill.get()) vat->image = 0;
    if (toxics_event1* m = monitor()) m->count_first_levers();
}

void toxics_lever_active2::on_create()
{
    lever_active::on_create();
    blink_dif = 40;
}

void toxics_lever_active2::on_destroy()
{
    lever_active::on_destroy();
    // Only the sign of xscale counts, so near and far swap sides with the lever's mirroring: at x
    // = 1000 the near tank is sought at 968, or at 1032 when xscale is negative. The far one
    // starts 30 steps after the near.
    const double s = xscale < 0 ? -1 : 1;
    if (toxics_container* near = tank_at(*this, x - 32 * s, y - 80)) near->timers[toxics_container::drain] = 15;
    if (toxics_container* far = tank_at(*this, x + 32 * s, y - 80)) far->timers[toxics_container::drain] = 45;
    if (toxics_event1* m = monitor()) m->count_second_levers();
}

void toxics_lever_inactive::on_destroy()
{
    // xscale has to be carried over, as the live lever picks its near and far tanks by it.
    if (auto* lever = rt::create<toxics_lever_active2>(x, y, layer())) lever->xscale = xscale;
}

// ---- What the room gives its pieces

namespace {
// Looked up by room position, so a vat moved in the room needs its lever's numbers moved too; with
// no tank there the reference stays empty and the fill is skipped.
void fill_from(toxics_lever_active1& lever, double px, double py) { lever.container_to_fill = tank_at(lever, px, py); }

} // namespace

MK_PRESET(toxics_lever_active1, toxics_gallery_lever1) { fill_from(self, 1264, 528); }
MK_PRESET(toxics_lever_active1, toxics_gallery_lever2) { fill_from(self, 1200, 512); }
MK_PRESET(toxics_lever_active1, toxics_gallery_lever3) { fill_from(self, 1024, 512); }
MK_PRESET(toxics_lever_active1, toxics_gallery_lever4) { fill_from(self, 960, 528); }

namespace {

void drained_vat(toxics_container& vat)
{
    // The sprite is set first, because last_frame() goes by the frames of the sprite in place.
    vat.sprite = spr_toxics_arena_vat;
    vat.image = vat.last_frame();
}
} // namespace

// The arena's four vats stand drained until the gallery's levers fill them.
MK_PRESET(toxics_container, toxics_arena_vat1) { drained_vat(self); }
MK_PRESET(toxics_container, toxics_arena_vat2) { drained_vat(self); }
MK_PRESET(toxics_container, toxics_arena_vat3) { drained_vat(self); }
MK_PRESET(toxics_container, toxics_arena_vat4) { drained_vat(self); }

MK_PRESET(toxics_container_eye, toxics_far_eye1) { self.player_distance = 250; }
MK_PRESET(toxics_container_eye, toxics_far_eye2) { self.player_distance = 250; }
MK_PRESET(toxics_container_mouth, toxics_far_mouth1) { self.player_distance = 250; }
MK_PRESET(toxics_container_mouth, toxics_far_mouth2) { self.player_distance = 250; }

MK_PRESET(toxic_acid, toxics_pool1) { self.draw_deep = false; }
MK_PRESET(toxic_acid, toxics_pool2) { self.draw_deep = false; }
MK_PRESET(toxic_acid, toxics_pool3) { self.draw_deep = false; }
MK_PRESET(toxic_acid, toxics_pool4) { self.draw_deep = false; }
MK_PRESET(toxic_acid, toxics_pool5) { self.draw_deep = false; }
MK_PRESET(toxic_acid, toxics_pool6) { self.draw_deep = false; }

MK_PRESET(checkpoint_inactive1, toxics_checkpoint) { self.active_distance = 120; }
MK_PRESET(justice, toxics_justice)
{
    self.justice_score_max = 3000;
    self.justice_score_min = 2000;
}
MK_PRESET(ceiling_drop, toxics_drips1) { self.particle_drop = pt::drop_dk_green; }
MK_PRESET(ceiling_drop, toxics_drips2) { self.particle_drop = pt::drop_dk_green; }

MK_PRESET(player_elevator, toxics_lift)
{
    self.sprite_empty = rt::Sprite{"spr_elevator1_up_empty"};
    self.sprite_full = rt::Sprite{"spr_elevator1_up_full"};
    self.sprite = self.sprite_empty;
    self.image = self.last_frame();
}
