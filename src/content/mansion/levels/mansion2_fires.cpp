/*
 * Runs the kitchen's fires by a step counter, frame, whose integer quotient by frame_speed picks
 * the image. The stove bursts sparks for as long as sparkles is above zero. The blaze and the
 * shelf fires share mansion2_fire's contact count, loop on their middle images, and play their
 * last images once another object sets cease. They also change the room: the blaze switches the
 * burning and burned tile layers, and a shelf fire destroys the ledge beneath it. The room code
 * hides both layers first, so that the blaze can reveal them in turn.
 */
#include "content/mansion/levels/mansion2_fires.hpp"

#include "combat/player_playable.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"

MK_CLASS(mansion2_fire_small, rt::Instance)
MK_CLASS(mansion2_fire, rt::Instance)
MK_CLASS(mansion2_fire_big, mansion2_fire)
MK_CLASS(mansion2_fire_platform, mansion2_fire)
MK_CLASS(mansion2_kitchen_shelf, platform_unstable)
MK_CLASS(mansion2_kitchen_flames, rt::Instance)
MK_CLASS(mansion2_kitchen_soot, rt::Instance)

namespace {
const rt::Sprite spr_mansion2_fire_small{"spr_mansion2_fire_small"};
const rt::Sprite spr_mansion2_fire_big{"spr_mansion2_fire_big"};
const rt::Sprite spr_mansion2_fire_platform{"spr_mansion2_fire_platform"};
const rt::Sprite spr_mansion2_kitchen_flames{"spr_mansion2_kitchen_flames"};
const rt::Sprite spr_mansion2_kitchen_soot{"spr_mansion2_kitchen_soot"};
const rt::Sprite spr_mansion2_kitchen_shelf{"spr_mansion2_kitchen_shelf"};
const rt::Sound snd_mansion_fire_crumble{"snd_mansion_fire_crumble"};
const rt::Sound snd_monster_heal{"snd_monster_heal"};

// A name that finds no layer is passed over, so callers need not check that the room has it.
void show_layer(const char* name, bool shown)
{
    if (rt::Layer l = rt::find_layer(name)) rt::set_layer_visible(l, shown);
}
} // namespace

// ---- The stove

mansion2_fire_small::mansion2_fire_small() { sprite = spr_mansion2_fire_small; }

void mansion2_fire_small::on_create()
{
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::bg_system1);
    fx::aim(emitter, fx::rectangle(x - 3, y - 3, x + 3, y + 3));
}

void mansion2_fire_small::on_step()
{
    // A pause freezes frame, so a burst that is due waits and is not lost.
    if (g::monster_pause) return;
    frame += 1;
    // Frame 20 is the one point where a request is looked at. With sparkles at 2 the first pass
    // throws 50 particles, plays the strip to its end and wraps to 0; the next pass throws 25, and
    // after that the stove idles.
    if (frame == 20) {
        if (sparkles > 0) {
            rt::particle_emitter_burst(emitter, pt::mansion_fire_small, 25 * sparkles);
            rt::play_sound_at(snd_mansion_fire_crumble, x, y, {120, 400, 1});
            sparkles -= 1;
            xscale = -xscale;
        } else {
            frame = 0; // nothing due: it idles on its first four images
        }
    }
    if (frame / frame_speed >= frame_count()) frame = 0;
    // Both are ints, so each image holds for frame_speed steps: frames 15 to 19 all give image 3.
    image = frame / frame_speed;
}

void mansion2_fire_small::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- What burns the hero

void mansion2_fire::setup(rt::ClassSetup& c) { c.collides<&mansion2_fire::touch_hero>(); }

// Contacts add up in limit, and each one re-arms the cool timer, so the count falls back to 0 only
// after contact stops. With a threshold of 5 the sixth counted contact hurts. Contacts that don't
// burn, or that meet an invulnerable hero, leave before the timer is re-armed, so the count can
// lapse meanwhile.
void mansion2_fire::touch_hero(player_playable& hero)
{
    if (!burning(hero) || hero.invul) return;
    limit += 1;
    timers[cool] = 2;
    if (limit > threshold) hero.take_hit();
}

void mansion2_fire::on_timer(int n)
{
    if (n == cool) limit = 0;
}

// ---- The blaze

mansion2_fire_big::mansion2_fire_big() { sprite = spr_mansion2_fire_big; }

void mansion2_fire_big::on_create()
{
    image_speed = 0;
    threshold = 5;
    rt::play_sound_at(snd_mansion_fire_crumble, x, y, {120, 400, 1});
    emitter = rt::particle_emitter_create(g::bg_system1);
    fx::burst(emitter, fx::rectangle(x - 3, y - 3, x + 3, y + 3), pt::mansion_fire_big, 80);
    // Aimed after the opening burst: the particles thrown on every later step come from this
    // strip, 344 px wide, and not from the small square at the stove.
    fx::aim(emitter, fx::rectangle(x - 172, y, x + 172, y + 12));
    timers[catch_fire] = 10;
}

void mansion2_fire_big::on_timer(int n)
{
    // The base handles cool. Without this call limit would never drop, and separate brushes with
    // the fire would add up to a hit.
    mansion2_fire::on_timer(n);
    if (n == catch_fire) show_layer(mansion::burning_tiles, true);
}

void mansion2_fire_big::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    rt::particle_emitter_burst(emitter, pt::mansion_fire_bg, 2);
    // Until cease is set, frame runs 20 to 33 over and over. Once it is set, frame 34 is let
    // through and the strip plays on to its end.
    if (frame == 34 && !cease) frame = 20; // the flames roar on, images 4 to 6
    image = frame / frame_speed;
    const int count = frame_count();
    // Counted back from the end of the strip: with 10 images the burning tiles would go at frame
    // 35 and the burned ones come at frame 50, just before the fire is destroyed.
    if (frame == frame_speed * (count - 3)) show_layer(mansion::burning_tiles, false);
    if (frame >= frame_speed * count) {
        show_layer(mansion::burned_tiles, true);
        destroy();
    }
}

// The hero's place doesn't matter here, since touching is enough. Images 1 to 7 are frames 5 to
// 39, so the first flare and the dying end do no harm.
bool mansion2_fire_big::burning(const player_playable&) const
{
    const int i = static_cast<int>(image);
    return i >= 1 && i <= 7;
}

void mansion2_fire_big::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- A burning shelf

mansion2_fire_platform::mansion2_fire_platform() { sprite = spr_mansion2_fire_platform; }

void mansion2_fire_platform::on_create()
{
    image_speed = 0;
    threshold = 6;
    start = true;
    // Fires are lit in pairs, so a sound already playing is not started a second time.
    if (!rt::is_playing(snd_monster_heal)) rt::play_sound_at(snd_monster_heal, x, y, {120, 400, 1});
}

void mansion2_fire_platform::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // start drops on the first arrival at frame 24, so the ledge is looked for once, however often
    // the loop below comes round. The test stands before the loop's, which would otherwise set
    // frame back to 10 and skip it.
    if (frame == 24 && start) {
        // The shelf under it burns through.
        start = false;
        if (auto* shelf = rt::collision_rectangle<platform_unstable>(x - 1, y, x + 1, y + 8)) shelf->destroy();
    }
    if (frame == 24 && !cease) frame = 10; // images 2 to 4
    image = frame / frame_speed;
    if (image >= frame_count()) destroy();
}

// Harmless until the burn-through at frame 24, and after that only to a hero above the fire's own
// y.
bool mansion2_fire_platform::burning(const player_playable& hero) const { return !start && hero.y < y; }

// ---- The shelves

// Its shape stays the platform's 16 x 2 box; its picture is drawn over it.
mansion2_kitchen_shelf::mansion2_kitchen_shelf() = default;

void mansion2_kitchen_shelf::on_create() { visible = true; }

void mansion2_kitchen_shelf::on_draw()
{
    // One picture for each 16 px of stretched width: an xscale of 3 draws at x, x + 16 and x + 32.
    for (double px = x; px < x + 16 * xscale; px += 16) rt::draw_sprite(spr_mansion2_kitchen_shelf, 0, px, y);
}

// ---- The kitchen's walls as the blaze leaves them

mansion2_kitchen_flames::mansion2_kitchen_flames() { sprite = spr_mansion2_kitchen_flames; }
mansion2_kitchen_soot::mansion2_kitchen_soot() { sprite = spr_mansion2_kitchen_soot; }

// The fire and its soot show only when the blaze shows them.
MK_ROOM_CODE(room_mansion2)
{
    show_layer(mansion::burning_tiles, false);
    show_layer(mansion::burned_tiles, false);
}
