// The skull scene: the doors slide apart on a skull of floating pieces, a hand brings the last piece, the piece
// shakes three times and throws lightning to the others, turns red and flies home, and a final strike of light
// ends the tale.
#include "missions/outro.hpp"

#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/particles/particle_type.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace {

const rt::Sprite spr_outro_skull_door{"spr_outro_skull_door"}, spr_outro_skull_door2{"spr_outro_skull_door2"};
const rt::Sprite spr_outro_skull_hand{"spr_outro_skull_hand"}, spr_outro_skull_shake{"spr_outro_skull_shake"};
const rt::Sprite spr_outro_skull_lightning{"spr_outro_skull_lightning"};
const rt::Sprite spr_outro_skull_piece1{"spr_outro_skull_piece1"}, spr_outro_skull_piece2{"spr_outro_skull_piece2"},
    spr_outro_skull_piece3{"spr_outro_skull_piece3"}, spr_outro_skull_piece4{"spr_outro_skull_piece4"},
    spr_outro_skull_piece5{"spr_outro_skull_piece5"}, spr_outro_skull_piece6{"spr_outro_skull_piece6"},
    spr_outro_skull_piece_new{"spr_outro_skull_piece_new"};
const rt::Sound snd_moving_wall1{"snd_moving_wall1"}, snd_monster_heal{"snd_monster_heal"};
const rt::Sound snd_electricity_1{"snd_electricity_1"}, snd_monster_hazard_kill{"snd_monster_hazard_kill"};
const rt::Sound snd_knight_destroyed{"snd_knight_destroyed"},
    snd_subway_train_transform1{"snd_subway_train_transform1"};
const rt::Music msc_main_menu{"msc_main_menu"};
constexpr rt::Colour light_red = rt::make_colour(255, 85, 85), dark_red = rt::make_colour(170, 0, 0);

// The cast is unchecked, so c must be outro_skull_piece0 or derive from it. Callers test for null,
// which stands for no such piece in the room.
outro_skull_piece0* piece(rt::Class c) { return static_cast<outro_skull_piece0*>(c.first()); }

template <class T> T* one() { return rt::first<T>(); }

} // namespace

// ---- Doors

void outro_skull_door::on_step()
{
    // The side is read from the sign of xscale on the first step, and the sprite being set marks
    // this as done.
    if (!sprite) {
        sprite = xscale < 0 ? spr_outro_skull_door2 : spr_outro_skull_door;
        image_speed = 0;
    }
    // Speed rises by 0.25 every fifth step, so by 1 pixel a step over 20 steps, up to 4.
    if (++steps % 5 == 0) slide = std::min(4.0, slide + 0.25);
    moved += slide;
    // A mirrored door moves right and the other left, so the pair parts in the middle.
    x -= xscale < 0 ? -slide : slide;
    const double width = std::abs(box().width());
    // Spreads the pictures over the distance travelled. A door 100 wide with 8 pictures gets
    // ceil(12.5) = 13 pixels for each, so after 40 pixels it shows picture 3. The maximums guard
    // against dividing by zero, and the minimum holds the last picture.
    const double per_frame = std::ceil(width / std::max(1, frame_count()));
    image = std::min<double>(frame_count() - 1, std::floor(moved / std::max(1.0, per_frame)));
    // The door goes once it has moved more than its own width, and takes the rumble with it.
    if (moved > width) {
        rt::stop(snd_moving_wall1);
        destroy();
    }
}

MK_CLASS(outro_skull_door, rt::Instance)

// ---- Pieces

void outro_skull_piece0::on_create()
{
    // A sprite that is already set is kept. Otherwise the exact class picks it, so a new kind of
    // piece needs its own row in this table.
    if (!sprite) {
        static const std::pair<rt::Class, rt::Sprite> looks[] = {
            {rt::Class::of<outro_skull_piece1>(), spr_outro_skull_piece1},
            {rt::Class::of<outro_skull_piece2>(), spr_outro_skull_piece2},
            {rt::Class::of<outro_skull_piece3>(), spr_outro_skull_piece3},
            {rt::Class::of<outro_skull_piece4>(), spr_outro_skull_piece4},
            {rt::Class::of<outro_skull_piece5>(), spr_outro_skull_piece5},
            {rt::Class::of<outro_skull_piece6>(), spr_outro_skull_piece6},
            {rt::Class::of<outro_skull_piece_new>(), spr_outro_skull_piece_new}};
        for (const auto& [c, s] : looks)
            if (cls() == c) sprite = s;
    }
    image_speed = 0;
    if (is<outro_skull_piece_new>()) visible = false;
    // A random first delay keeps the pieces from bobbing in unison; after it they all repeat every
    // 120 steps.
    timers[bob] = rt::irandom_range(1, 121);
}

// Bob and glow run side by side. The first bob starts the glow timer 60 to 90 steps later, and
// from then on both repeat every 120, so the gap stays fixed: bobs at 40 and 160 with a gap of 75
// put the glow changes at 115 and 235.
void outro_skull_piece0::on_timer(int n)
{
    switch (n) {
    case bob:
        raised = !raised;
        // Up one, then down one: the piece stays within a pixel of its place however long the
        // scene lasts.
        y += raised ? -1 : 1;
        if (!timers[glow].running() && !glowing) timers[glow] = rt::irandom_range(60, 90);
        timers[bob] = 120;
        break;
    case glow:
        glowing = !glowing;
        timers[glow] = 120;
        break;
    case play:
        image = 0;
        image_speed = 1;
        break;
    default: break;
    }
}

// Each play order gives one run of the animation, then the piece rests on picture 0 until ordered
// again.
void outro_skull_piece0::on_animation_end()
{
    image_speed = 0;
    image = 0;
}

void outro_skull_piece0::on_draw()
{
    // Copies one pixel above and below make the glow, and the last draw_self puts the piece itself
    // back on top of them.
    if (glowing) {
        draw_self();
        rt::draw_sprite(sprite, image, x, y - 1);
        rt::draw_sprite(sprite, image, x, y + 1);
    }
    draw_self();
}

MK_CLASS(outro_skull_piece0, rt::Instance)
MK_CLASS(outro_skull_piece1, outro_skull_piece0)
MK_CLASS(outro_skull_piece2, outro_skull_piece0)
MK_CLASS(outro_skull_piece3, outro_skull_piece0)
MK_CLASS(outro_skull_piece4, outro_skull_piece0)
MK_CLASS(outro_skull_piece5, outro_skull_piece0)
MK_CLASS(outro_skull_piece6, outro_skull_piece0)
MK_CLASS(outro_skull_piece_new, outro_skull_piece0)

// ---- The hand

void outro_skull_hand::on_create()
{
    sprite = spr_outro_skull_hand;
    image_speed = 0;
    visible = false;
    timers[show] = 360;
}

void outro_skull_hand::on_step()
{
    const outro_skull_new_shake* skull = one<outro_skull_new_shake>();
    // The wait is set back to 15 on every step of contact, so it runs out only after the hand and
    // the visible skull have been apart, or the skull has gone, for 15 steps. Picture 12 is the
    // one set when the skull wakes, so the hand cannot sink while still rising.
    if (visible && image >= 12 && skull && skull->visible && overlaps(*skull)) timers[sink_wait] = 15;
}

void outro_skull_hand::on_timer(int n)
{
    switch (n) {
    case show:
        visible = true;
        timers[grow] = 8;
        break;
    // Eleven ticks of 8 steps bring picture 0 to 11, and a twelfth arms the wake. With show at 360
    // the skull wakes at 360 + 96 + 90 = 546.
    case grow:
        if (image < 11) {
            image += 1;
            timers[grow] = 8;
        } else {
            timers[wake_skull] = 90;
        }
        break;
    case wake_skull:
        image = 12;
        if (auto* s = one<outro_skull_new_shake>()) s->start_bout();
        break;
    case sink_wait:
        image = frame_count() - 1;
        timers[sink] = 1;
        break;
    // One pixel down per step, until the top edge has passed y 216 and the hand can be removed.
    case sink:
        y += 1;
        if (box().top >= 216)
            destroy();
        else
            timers[sink] = 1;
        break;
    default: break;
    }
}

MK_CLASS(outro_skull_hand, rt::Instance)

// ---- The last piece

void outro_skull_new_shake::on_create()
{
    sprite = spr_outro_skull_shake;
    image_speed = 0;
    visible = false;
}

// Called first by the hand and then by the bout timer. The bouts field holds the number already
// begun, so it picks the length and targets before being raised at the end: 18 steps without
// lightning, 30 with two bolts, 42 with four.
void outro_skull_new_shake::start_bout()
{
    static constexpr int shakes[3] = {3, 5, 7};
    visible = true;
    image = 0;
    image_speed = 1;
    const int n = shakes[std::clamp(bouts, 0, 2)];
    timers[bout_end] = n * 6;
    // In the first bout the hand keeps the picture it set on waking; later ones use the last but
    // two for rest and the last but one for shaking.
    if (auto* hand = one<outro_skull_hand>(); hand && bouts > 0) hand->image = hand->frame_count() - 2;
    if (bouts == 0) {
        rt::play_sound(snd_monster_heal);
    } else {
        rt::play_sound(snd_electricity_1);
        std::vector<rt::Class> targets = {rt::Class::of<outro_skull_piece6>(), rt::Class::of<outro_skull_piece5>()};
        if (bouts == 2)
            targets.insert(targets.end(), {rt::Class::of<outro_skull_piece4>(), rt::Class::of<outro_skull_piece1>()});
        for (rt::Class c : targets)
            if (outro_skull_piece0* p = piece(c))
                create_lightning({.from = {x, y},
                                  .to = {p->x, p->y},
                                  .cycles = n,
                                  .duration = 6,
                                  .colour = light_red,
                                  .segment = 24});
    }
    ++bouts;
}

void outro_skull_new_shake::on_timer(int n)
{
    switch (n) {
    case bout_end:
        image_speed = 0;
        image = 0;
        rt::stop(snd_electricity_1);
        if (auto* hand = one<outro_skull_hand>()) hand->image = hand->frame_count() - 3;
        // The count was raised when the bout began, so 3 here means the third has just ended. Two
        // rests of 60 separate the bouts, and from waking to the burst is 18 + 60 + 30 + 60 + 42 +
        // 5 = 215 steps.
        if (bouts < 3) {
            timers[bout] = 60;
        } else {
            red = true;
            timers[burst] = 5;
        }
        break;
    case bout: start_bout(); break;
    // The flying piece is replaced by the one waiting hidden at home. Because this object destroys
    // itself here, everything that follows is left on the timers of others: the pieces and the
    // final strike.
    case burst: {
        outro_skull_piece0* home = piece(rt::Class::of<outro_skull_piece_new>());
        if (home) home->visible = true;
        if (auto* field = one<outro_skull_particles>()) field->on_user(outro_skull_particles::spark_burst);
        rt::play_sound(snd_monster_hazard_kill);
        // Pairs of piece number and delay. The home piece plays at 48, then the wave runs from
        // piece 6 at 66 down to piece 1 at 132, with the strike at 60 falling in between.
        static constexpr std::pair<int, int> order[] = {{6, 66}, {5, 78}, {4, 90}, {3, 108}, {2, 120}, {1, 132}};
        // The empty first entry lets the piece number serve directly as the index.
        static const rt::Class pieces[] = {{},
                                           rt::Class::of<outro_skull_piece1>(),
                                           rt::Class::of<outro_skull_piece2>(),
                                           rt::Class::of<outro_skull_piece3>(),
                                           rt::Class::of<outro_skull_piece4>(),
                                           rt::Class::of<outro_skull_piece5>(),
                                           rt::Class::of<outro_skull_piece6>()};
        if (home) home->timers[outro_skull_piece0::play] = 48;
        for (auto [k, at] : order)
            if (outro_skull_piece0* p = piece(pieces[k])) p->timers[outro_skull_piece0::play] = at;
        if (auto* strike = one<outro_skull_lightning>()) strike->timers[outro_skull_lightning::strike] = 60;
        // on_step sets this on every red step, so it has to be cleared before the object goes.
        if (auto* field = one<outro_skull_particles>()) field->sparking = false;
        destroy();
        break;
    }
    default: break;
    }
}

void outro_skull_new_shake::on_step()
{
    if (!red) return;
    if (outro_skull_piece0* home = piece(rt::Class::of<outro_skull_piece_new>())) {
        // Moves 4 pixels a step straight towards home, which is looked up anew because it bobs.
        // With home 30 right and 40 down the distance is 50 and the step 2.4 by 3.2. Within 4
        // pixels it snaps into place, which prevents overshooting and a division by zero.
        const double d = rt::point_distance(x, y, home->x, home->y);
        if (d > 4) {
            x += (home->x - x) / d * 4;
            y += (home->y - y) / d * 4;
        } else {
            x = home->x, y = home->y;
        }
    }
    if (auto* field = one<outro_skull_particles>()) field->sparking = true;
}

void outro_skull_new_shake::on_draw()
{
    if (!visible) return;
    if (!red) {
        draw_self();
        return;
    }
    // While red, the piece paints over the whole view first, hiding whatever was drawn before it,
    // and then draws itself in one flat colour.
    rt::draw_rectangle(rt::view().x, rt::view().y, rt::view().right(), rt::view().bottom(), dark_red);
    rt::Look look;
    look.flat = rt::Paint(light_red);
    rt::draw_sprite(sprite, image, x, y, look);
}

MK_CLASS(outro_skull_new_shake, rt::Instance)

// ---- The final strike

void outro_skull_lightning::on_create()
{
    sprite = spr_outro_skull_lightning;
    visible = false;
    image_speed = 0;
}

// The end of the tale as a chain: strike plays the animation, whose end arms red_sky, which arms
// black_sky, which arms leave. From the end of the animation to the next room is 40 + 40 + 240 =
// 320 steps.
void outro_skull_lightning::on_timer(int n)
{
    switch (n) {
    case strike: {
        visible = true;
        image = 0;
        image_speed = 1;
        rt::PlayOptions low;
        low.pitch = 0.5;
        rt::play_sound(snd_knight_destroyed, low);
        break;
    }
    case red_sky:
        rt::set_layer_visible(rt::find_layer("BG_Red"), true);
        if (rt::LayerData* l = rt::layer_data(rt::find_layer("BG_Red")); l && l->backdrop) l->backdrop->image = 0;
        // Destroying the field runs its clean-up, which clears the scene's particles before the
        // sky turns black.
        if (auto* field = one<outro_skull_particles>()) field->destroy();
        timers[black_sky] = 40;
        break;
    case black_sky:
        rt::stop(snd_subway_train_transform1);
        rt::set_layer_visible(rt::find_layer("BG_Black"), true);
        core::music_play(150, 0.5, msc_main_menu);
        timers[leave] = 240;
        break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

void outro_skull_lightning::on_animation_end()
{
    // The picture is stopped before the strike and again after it, so only the strike's own
    // animation gets past this. A repeat would play the sound again and put off red_sky.
    if (image_speed == 0) return;
    image_speed = 0;
    visible = false;
    rt::play_sound(snd_subway_train_transform1);
    timers[red_sky] = 40;
}

MK_CLASS(outro_skull_lightning, rt::Instance)

// ---- The field of sparks and rising blood

void outro_skull_particles::on_create()
{
    field_sparkles = rt::particle_emitter_create(g::se_system1);
    field_gibs = rt::particle_emitter_create(g::se_system1);
    // This emitter gets no stream: it gives off particles only through the bursts in on_step and
    // on_user.
    sparks = rt::particle_emitter_create(g::se_system1);
    for (rt::PartEmitter e : {field_sparkles, field_gibs}) fx::aim(e, fx::ellipse(32, 0, 352, 216).gaussian());
    rt::particle_emitter_stream(field_sparkles, pt::outro_sparkle, -20);
    rt::particle_emitter_stream(field_gibs, pt::outro_blood_rise, -12);
}

void outro_skull_particles::on_step()
{
    const outro_skull_new_shake* skull = one<outro_skull_new_shake>();
    // Needs both the flag and a living skull, since the sparks are placed around its position: 4 a
    // step inside an 8-pixel circle.
    if (!sparking || !skull) return;
    fx::burst(sparks, fx::ellipse(skull->x - 4, skull->y - 4, skull->x + 4, skull->y + 4), pt::outro_spark, 4);
}

void outro_skull_particles::on_user(int n)
{
    // One burst of 30 in a wider, 12-pixel circle around the home piece, sent as the flying piece
    // is about to be destroyed. Other event numbers are ignored.
    if (n != spark_burst) return;
    if (outro_skull_piece0* home = piece(rt::Class::of<outro_skull_piece_new>())) {
        fx::burst(sparks, fx::ellipse(home->x - 6, home->y - 6, home->x + 6, home->y + 6), pt::outro_spark, 30);
    }
}

void outro_skull_particles::on_clean_up() { missions::clear_scene_particles(); }

MK_CLASS(outro_skull_particles, rt::Instance)
