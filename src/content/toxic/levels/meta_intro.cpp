// The approach's tables (doors, camera zones), its traps, its music, its far decor and what it gives single
// placed pieces.
#include "content/toxic/levels/meta_intro.hpp"

#include "combat/player.hpp"
#include "combat/player_playable.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "rooms/room_meta_intro.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprite_size.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/camera_zone.hpp"
#include "world/door_table.hpp"
#include "world/exit_auto.hpp"
#include "world/gold_pickups.hpp"
#include "world/justice.hpp"
#include "world/level_events.hpp"
#include "world/parallax.hpp"
#include "world/trigger_box.hpp"

MK_CLASS(toxic_lvlm_event_spike1, rt::Instance)
MK_CLASS(toxic_lvlm_event_spike2, rt::Instance)
MK_CLASS(toxicm_claws_quicken, rt::Instance)
MK_CLASS(toxic_lvlm_event_music, rt::Instance)
MK_CLASS(toxicm_bg_parallax_cloud, rt::Instance)
MK_CLASS(toxicm_sky_bg, rt::Instance)
MK_CLASS(toxic_lvlm_maggot1, rt::Instance)

namespace {
using namespace world;
namespace area = rooms::room_meta_intro;
const rt::Music msc_bg_danger1{"msc_bg_danger1"};
const rt::Sprite spr_toxicm_far_tank{"spr_toxicm_far_tank"}, spr_toxicm_far_stack{"spr_toxicm_far_stack"},
    spr_toxicm_far_growth{"spr_toxicm_far_growth"};

/// A far piece of the works seen through the sump's murk: its picture and how slowly it shifts.
void far_piece(parallax_restricted& p, rt::Sprite s, double step)
{
    p.sprite = s;
    p.image_speed = 0;
    p.camera_step = step;
}

// One door with two sides, each with the camera bounds of the part it belongs to: the shaft on
// one, the hall on the other.
const DoorTable meta_intro_doors{
    door_pair("toxicm_door1", {.open = true, .bounds = area::shaft}, {.open = true, .bounds = area::hall}),
};

// Two steps down the shaft. The lower band of the first zone is the upper band of the second, 208
// to 448, so these numbers must be changed together or the view will jump between the zones.
const ZoneTable meta_intro_zones{
    camera_zone("toxicm_camera_change1", hero_y > zone_y, {.top = 208, .bot = 448}, {.top = 0, .bot = 240}),
    camera_zone("toxicm_camera_change2", hero_y > zone_y, {.top = 416, .bot = 672}, {.top = 208, .bot = 448}),
};

constexpr int claws_quicken_after = 60;
} // namespace

// ---- The walk-in way to the arena: the arena opens on a fade of its own, so this one asks for none.

struct toxicm_door2 : exit_auto {
    void on_create() override
    {
        // The base runs first so that the destination and `active` set below are what remains.
        exit_auto::on_create();
        dest_x = -1;
        dest_y = rt::Room::find("room_meta").index();
        active = true;
    }
    void on_timer(int n) override
    {
        // Set before the base handles the same timer, so the flag is already up when the base acts
        // on `dark`. Without a level controller the exit still goes ahead.
        if (n == dark)
            if (game_controller* c = core::level_controller()) c->no_transition = true;
        exit_auto::on_timer(n);
    }
};
MK_CLASS(toxicm_door2, exit_auto)

toxicm_zone::toxicm_zone()
{
    // Never drawn; the sprite is there for its box, which the touch tests and the subclasses'
    // `box()` calls rely on.
    sprite = world::spr_trigger_box;
    visible = false;
}

// ---- The jump trap

void toxic_lvlm_event_spike1::setup(rt::ClassSetup& c) { c.collides<&toxic_lvlm_event_spike1::touch_hero>(); }

void toxic_lvlm_event_spike1::on_timer(int n)
{
    if (n == rearm) spike_on = true;
}

void toxic_lvlm_event_spike1::touch_hero(player_playable& hero)
{
    // Walking through does nothing; only a hero in the air sets the trap off, and then not again
    // until `rearm` has fired.
    if (!spike_on || hero.grounded != player::in_air) return;
    const rt::Box b = box();
    const rt::Layer spikes = rt::layer_or_create(spike_layer, 190);
    constexpr int rise_after = 12;
    // A box scaled below 3 is too narrow for a row, so it gets a single claw 16 px right of its
    // origin.
    if (xscale < 3) {
        if (auto* c = rt::create<meta_claw>(x, b.bottom, spikes)) {
            c->x = x + 16;
            c->rise_in(rise_after);
        }
    } else {
        // A row of claws, one every 24 px, each rising 12 steps after the one before, the way he jumps.
        const bool from_right = hero.x > b.right;
        // A scale of 5 gives 4 claws. For a hero coming from the left they stand at left + 8, 32,
        // 56 and 80 and rise after 12, 24, 36 and 48 steps; from the right the row is mirrored,
        // starting 8 px outside the box.
        const int claws = static_cast<int>(xscale) - 1;
        for (int k = 0; k < claws; ++k)
            if (auto* c = rt::create<meta_claw>(x, b.bottom, spikes)) {
                c->x = from_right ? b.right + 8 - 24 * k : b.left + 8 + 24 * k;
                c->rise_in(rise_after * (k + 1));
            }
    }
    spike_on = false;
    timers[rearm] = spike_cd;
}

// ---- The claw timer

void toxic_lvlm_event_spike2::setup(rt::ClassSetup& c) { c.collides<&toxic_lvlm_event_spike2::touch_hero>(); }

void toxic_lvlm_event_spike2::touch_hero(player_playable&)
{
    // The first touch starts the claws, with a double wait of 300 steps at the default cooldown.
    // Later touches leave the running timer alone.
    if (!spike_on) {
        spike_on = true;
        timers[claw] = 2 * spike_cd;
    }
    // Pushed back on each touch, so it fires only once the hero has been out of the box for about
    // five steps.
    timers[left_zone] = 5;
}

void toxic_lvlm_event_spike2::on_timer(int n)
{
    switch (n) {
    case claw:
        // Without a plug on screen the claw is skipped, but the timer is armed again regardless,
        // so the claws resume as soon as a plug comes into view.
        if (objects_on_screen<toxicm_platform>() > 0)
            rt::create<meta_claw>(x, g::view_bot, rt::layer_or_create(spike_layer, 200));
        timers[claw] = spike_cd;
        break;
    case left_zone:
        // Leaving by the bottom shortens the wait to 120 steps; leaving any other way changes
        // nothing. A new `spike_cd` counts from the next arming, not for the wait already running.
        if (rt::Instance* h = rt::first<player>(); h && h->y > box().bottom) spike_cd = 120;
        break;
    case speed_up: spike_cd = 90; break;
    default: break;
    }
}

void toxicm_claws_quicken::setup(rt::ClassSetup& c) { c.collides<&toxicm_claws_quicken::touch_hero>(); }

void toxicm_claws_quicken::touch_hero(player_playable& hero)
{
    // Only a hero below this zone's origin counts. Each touch restarts the 60-step wait, so the
    // change to 90 comes after he has moved on, and it reaches every claw timer in the room.
    if (hero.y <= y) return;
    rt::each<toxic_lvlm_event_spike2>(
        [](toxic_lvlm_event_spike2& s) { s.timers[toxic_lvlm_event_spike2::speed_up] = claws_quicken_after; });
}

// ---- The music

void toxic_lvlm_event_music::setup(rt::ClassSetup& c) { c.collides<&toxic_lvlm_event_music::touch_hero>(); }

void toxic_lvlm_event_music::touch_hero(player_playable&)
{
    if (!active) {
        active = true;
        core::music_stop(30, 5);
    }
    // Restarted on each touch, so the timer measures the time since the hero was last inside. Once
    // the danger track has started, `change` is false and touches do nothing more.
    if (change) timers[left_zone] = 5;
}

void toxic_lvlm_event_music::on_timer(int n)
{
    if (n != left_zone) return;
    rt::Instance* h = rt::first<player>();
    // `change` stays true here, so coming back into the box arms the check again.
    if (!h || h->x <= box().right) return; // back the way he came: nothing yet
    change = false;
    core::music_play(10, 10, msc_bg_danger1);
}

// ---- Far decor

toxicm_bg_parallax_cloud::toxicm_bg_parallax_cloud() { sprite = spr_toxicm_bg_parallax_cloud; }

// Kept because `on_step` moves the cloud between layers and needs the way back.
void toxicm_bg_parallax_cloud::on_create() { start_layer = layer(); }

void toxicm_bg_parallax_cloud::on_step()
{
    const rt::Layer fog = rt::find_layer("BG_Fog2");
    // Once the view's left edge has passed the cloud's origin it moves to the second fog layer,
    // and back again if the view returns. If the room has no such layer it stays where it started.
    const rt::Layer want = fog && x < rt::view().x ? fog : start_layer;
    if (want && want != layer()) set_layer(want);
}

void toxicm_bg_parallax_cloud::on_draw()
{
    const double cx = rt::view().x;
    if (cx >= 3008) return;
    // With the cloud placed at 0 and the view at 800, this is 800 - 100 = 700: the band has
    // slipped 100 px behind the view. The second copy, one width on, covers the gap that opens at
    // the right.
    const double at = cx - rt::div(cx - x, 8);
    const int w = rt::sprite_width(sprite);
    rt::draw_sprite(sprite, 0, at, y);
    rt::draw_sprite(sprite, 0, at + w, y);
}

toxicm_sky_bg::toxicm_sky_bg() { sprite = spr_toxicm_sky_bg; }

void toxicm_sky_bg::on_draw()
{
    const double left = rt::view().x;
    // 24 tiles of 16 px make a strip of 384 px from the view's left edge.
    for (int i = 0; i < 24; ++i) rt::draw_sprite(sprite, 0, left + 16 * i, y);
    // The works' far silhouettes are the first hall's, seen again from the bottom of the plant.
    static const rt::Sprite plants[] = {rt::Sprite::find("spr_toxic_bg_lvl1_plant1"),
                                        rt::Sprite::find("spr_toxic_bg_lvl1_plant2"),
                                        rt::Sprite::find("spr_toxic_bg_lvl1_plant3")};
    // At a view position of 800 the drift is 40, so the three silhouettes, 320 px apart, sit 40 px
    // further left on screen than at 0. A sprite that was not found is skipped.
    const double drift = rt::div(left, 20);
    for (int i = 0; i < 3; ++i)
        if (plants[i]) rt::draw_sprite(plants[i], 0, left + 320 * i - drift, y + 96);
}

toxic_lvlm_maggot1::toxic_lvlm_maggot1()
{
    sprite = spr_toxic_lvlm_maggot1;
    image_speed = 0;
}

void toxic_lvlm_maggot1::on_create()
{
    image = 0;
    // A random first wait keeps maggots placed together from writhing in step.
    timers[writhe] = 1 + rt::irandom(60);
}

void toxic_lvlm_maggot1::on_timer(int n)
{
    if (n != writhe) return;
    image = 0;
    image_speed = 1;
}

void toxic_lvlm_maggot1::on_animation_end()
{
    // Freezes on the first frame after one pass of the animation; the timer then starts the next
    // one after 30 steps plus a random extra of up to 30.
    image_speed = 0;
    image = 0;
    timers[writhe] = 30 + rt::irandom(30);
}

// ---- What the room gives its pieces

// The broken tanks' stains lie behind the figures.
MK_ROOM_CODE(room_meta_intro) { rt::layer_or_create("Containers_Dead", 210); }

MK_PRESET(ceiling_drop, toxicm_drip) { self.particle_drop = pt::drop_dk_green; }
MK_PRESET(justice, toxicm_justice)
{
    self.justice_score_max = 7500;
    self.justice_score_min = 5000;
}
MK_PRESET(parallax_restricted, toxicm_far1) { far_piece(self, spr_toxicm_far_tank, 2); }
MK_PRESET(parallax_restricted, toxicm_far2) { far_piece(self, spr_toxicm_far_stack, 3); }
MK_PRESET(parallax_restricted, toxicm_far3) { far_piece(self, spr_toxicm_far_growth, 2); }
MK_PRESET(parallax_restricted, toxicm_far4) { far_piece(self, spr_toxicm_far_tank, 2); }
MK_PRESET(parallax_restricted, toxicm_far5) { far_piece(self, spr_toxicm_far_stack, 1.6); }
MK_PRESET(parallax_restricted, toxicm_far6) { far_piece(self, spr_toxicm_far_growth, 1.6); }
MK_PRESET(parallax_restricted, toxicm_far7) { far_piece(self, spr_toxicm_far_tank, 2); }
MK_PRESET(parallax_restricted, toxicm_far8) { far_piece(self, spr_toxicm_far_stack, 1.6); }
MK_PRESET(parallax_restricted, toxicm_far9) { far_piece(self, spr_toxicm_far_growth, 1.6); }
// The largest step of the set; the other pieces use 1.6 to 3.
MK_PRESET(parallax_restricted, toxicm_far10) { far_piece(self, spr_toxicm_far_tank, 8); }
