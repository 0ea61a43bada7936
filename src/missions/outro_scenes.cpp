// The quiet scenes of the ending: the hunters leaving the castle, the walk past the knights, the lamps, the priest
// and the box, the hunter alone, and the eyes that close.
#include "missions/outro.hpp"

#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/particles/particle_type.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace {

const rt::Sprite spr_outro_castle_bg{"spr_outro_castle_bg"}, spr_outro_castle_car{"spr_outro_castle_car"};
const rt::Sprite spr_outro_walk_bg1{"spr_outro_walk_bg1"}, spr_outro_walk_bg3{"spr_outro_walk_bg3"};
const rt::Sprite spr_outro_walk_knight{"spr_outro_walk_knight"}, spr_outro_walk_glow{"spr_outro_walk_glow"};
const rt::Sprite spr_outro_walk_transition{"spr_outro_walk_transition"};
const rt::Sprite spr_outro_lamp{"spr_outro_lamp"};
const rt::Sprite spr_outro_box_priest1{"spr_outro_box_priest1"}, spr_outro_box_hunter1{"spr_outro_box_hunter1"},
    spr_outro_box_hunter2{"spr_outro_box_hunter2"}, spr_outro_box_box{"spr_outro_box_box"};
const rt::Sprite spr_outro_hunter{"spr_outro_hunter"};
const rt::Sprite spr_outro_eyes1{"spr_outro_eyes1"};
const rt::Music msc_happy_end{"msc_happy_end"};

// Looks the layer up again on each call. The result can be null, so callers test it before use.
rt::LayerData* layer_named(const char* name) { return rt::layer_data(rt::find_layer(name)); }

// Quietly does nothing when the layer or its backdrop is absent, so the timer chain that calls it
// carries on either way.
void set_backdrop_image(const char* layer, double image)
{
    if (rt::LayerData* l = layer_named(layer))
        if (l->backdrop) l->backdrop->image = image;
}

// A count of 5 gives 4. The floor of 0 keeps an instance without frames from being handed picture
// -1.
int last_frame(const rt::Instance& i) { return std::max(0, i.frame_count() - 1); }

} // namespace

// ---- Castle: the view tilts down the castle to its gate, and the car drives off.

void outro_castle_bg::on_create()
{
    sprite = spr_outro_castle_bg;
    // Already dark, waiting: it lightens at 120.
    if (auto* f = rt::create_at_depth<transition_fade>(0, 0, 0)) {
        f->fade_speed = 10;
        f->palette = f->palette_max;
    }
    core::music_stop(0, 0.5);
    // Both delays run from creation, so the picture has 120 steps to lighten before the scroll is
    // armed at 240.
    timers[light] = 120;
    timers[begin_scroll] = 240;
}

void outro_castle_bg::on_timer(int n)
{
    switch (n) {
    case light:
        // This is the fade made in on_create, found again by type. If there is none, the music
        // still starts.
        if (auto* f = rt::first<transition_fade>()) f->on_user(transition_fade::fade_in_op);
        core::music_play(30, 2, msc_happy_end);
        break;
    // The first move comes one full interval later, not on this step.
    case begin_scroll: timers[scroll_tick] = interval; break;
    // One pixel of scroll per firing. The tick arms itself again until the picture's bottom edge
    // reaches y 216, then hands over to start_car, so exactly one of the two timers is set on the
    // way out.
    case scroll_tick: {
        y -= 1;
        if (rt::LayerData* guards = layer_named("Castle_Guards")) guards->y -= 1;
        // The sky skips one tick in six, tested before ticks is raised. Over six ticks the castle
        // and guards rise 6 pixels and the sky 5, which makes the sky look farther away.
        if (rt::LayerData* sky = layer_named("Castle_BG1"); sky && ticks % 6 != 5) sky->y -= 1;
        ++ticks;
        // The wait shrinks by one step after every sixth pixel, so the scroll gathers pace. The
        // floor of 1 keeps the timer from being armed with zero.
        if (ticks % 6 == 0) interval = std::max(1, interval - 1);
        if (box().bottom <= 216) {
            timers[start_car] = 60;
            break;
        }
        timers[scroll_tick] = interval;
        break;
    }
    case start_car:
        // The car has been in the room since the start, hidden and stopped on its first picture;
        // this only sets it going.
        if (auto* car = rt::first<outro_castle_car>()) {
            car->visible = true;
            car->image = 0;
            car->image_speed = 1;
        }
        break;
    default: break;
    }
}

MK_CLASS(outro_castle_bg, rt::Instance)

outro_castle_car::outro_castle_car()
{
    sprite = spr_outro_castle_car;
    visible = false;
    image_speed = 0;
}

void outro_castle_car::on_step()
{
    // The slowed flag makes this happen once. Without it fade_out would be set back to 30 on every
    // later step and would not run down.
    if (!slowed && visible && image >= 19) {
        slowed = true;
        image_speed = 0.25;
        timers[fade_out] = 30;
    }
}

void outro_castle_car::on_timer(int n)
{
    // The fade starts 30 steps after picture 19 is reached and the room changes 60 steps after
    // that, 90 in all, whether or not the animation has finished.
    if (n == fade_out) {
        missions::outro_fade(10, true);
        timers[leave] = 60;
    }
    if (n == leave) missions::outro_next_room();
}

// Hides the car but keeps the instance, because its fade_out and leave timers still have to lead
// to the next room.
void outro_castle_car::on_animation_end()
{
    visible = false;
    image_speed = 0;
    image = last_frame(*this);
}

MK_CLASS(outro_castle_car, rt::Instance)

// ---- Walk: a strip that never runs out, knights that breathe and one that turns its head, a glow, two wipes.

void outro_walk_bg1::on_create()
{
    // outro_walk_bg3 inherits this method, so the sprite is chosen by the real type of the
    // instance.
    sprite = is<outro_walk_bg3>() ? spr_outro_walk_bg3 : spr_outro_walk_bg1;
    timers[move_left] = 6;
}

void outro_walk_bg1::on_timer(int n)
{
    if (n != move_left) return;
    x -= 1;
    // A hook for whatever must travel with the strip. It runs in the same tick as the move, so
    // nothing slides against the background.
    moved();
    timers[move_left] = 6;
}

// Once the strip's right edge has come inside the view, a second copy is drawn from that edge to
// fill the gap. The position itself is not wrapped.
void outro_walk_bg1::on_draw()
{
    draw_self();
    const double right = box().right;
    if (right < rt::view().right()) rt::draw_sprite(sprite, image, right, y);
}

// Knights shift by the same single pixel as the strip, so they seem to stand still on it.
void outro_walk_bg3::moved()
{
    rt::each<outro_walk_knight>([](outro_walk_knight& k) { k.x -= 1; });
}

MK_CLASS(outro_walk_bg1, rt::Instance)
MK_CLASS(outro_walk_bg3, outro_walk_bg1)

void outro_walk_knight::on_create()
{
    sprite = spr_outro_walk_knight;
    image_speed = 0;
    timers[breathe] = 60;
}

// Breathing and turning take turns on two timers. A look order is only noted, and acted on at the
// next breath: with look at 280 and a breath every 60 steps, the turn begins at the breath at 300.
void outro_walk_knight::on_timer(int n)
{
    const int last = last_frame(*this);
    switch (n) {
    case look: told_to_look = true; break;
    case breathe:
        // Leaves without arming breathe again, so no breath can change the picture in the middle
        // of the turn. The last turn_step starts breathing again.
        if (told_to_look && !turning && !turned) {
            turning = true;
            timers[turn_step] = 10;
            break;
        }
        // After the turn the knight breathes between the last two pictures, and before it between
        // pictures 0 and 1, with the sign of breath saying which is next.
        if (turned)
            image = image >= last ? last - 1 : last;
        else
            image = breath > 0 ? 1 : 0, breath = -breath;
        timers[breathe] = 60;
        break;
    case turn_step:
        // The turn stops on the last picture but one, the lower of the two used for breathing
        // afterwards, so the next breath goes on to the last.
        if (image < last - 1) {
            image += 1;
            timers[turn_step] = 10;
        } else {
            turning = false;
            turned = true;
            timers[breathe] = 60;
        }
        break;
    default: break;
    }
}

MK_CLASS(outro_walk_knight, rt::Instance)

void outro_walk_glow::on_create()
{
    sprite = spr_outro_walk_glow;
    image_speed = 0;
    timers[tick] = 10;
}

// The picture climbs to top_frame, comes back to 0 and rests there for 50 steps. With top_frame 8
// a round takes 50 steps to reach picture 1, 70 more to reach 8 and 80 to return: 200 steps.
void outro_walk_glow::on_timer(int n)
{
    if (n != tick) return;
    image += direction;
    if (image >= top_frame) direction = -1;
    if (image <= 0 && direction < 0) {
        image = 0;
        direction = 1;
        timers[tick] = 50;
        return;
    }
    timers[tick] = 10;
}

MK_CLASS(outro_walk_glow, rt::Instance)

void outro_walk_transition::on_timer(int n)
{
    if (n == go) moving = true;
}

// Both wipes move left 8 pixels a step. Only the one with negative xscale changes the room; the
// other just goes on out of sight.
void outro_walk_transition::on_step()
{
    if (!moving) return;
    x -= 8;
    // The covering wipe has blacked out the view: on to the next scene.
    if (xscale < 0 && x < -40) missions::outro_next_room();
}

// The sign of xscale is used as a switch, not as a scale. Positive keeps black to the left of x,
// so moving left uncovers the scene; negative keeps black to the right, so the same motion covers
// it. The 8-pixel edge strip sits on the open side of the black.
void outro_walk_transition::on_draw()
{
    rt::draw_sprite_stretched(spr_outro_walk_transition, 0, x - (xscale < 0 ? 8 : 0), 0, 8, 216);
    if (xscale > 0)
        rt::draw_rectangle(-1, 0, x - 1, 216, rt::c_black);
    else
        rt::draw_rectangle(x, 0, 400, 216, rt::c_black);
}

MK_CLASS(outro_walk_transition, rt::Instance)

MK_PRESET(outro_walk_transition, outro_walk1_uncover) { self.timers[outro_walk_transition::go] = 30; }
MK_PRESET(outro_walk_transition, outro_walk1_cover) { self.timers[outro_walk_transition::go] = 420; }
MK_PRESET(outro_walk_transition, outro_walk3_uncover) { self.timers[outro_walk_transition::go] = 30; }
// The cover waits until 500, which leaves the knight told to look at 280 time to turn its head
// first.
MK_PRESET(outro_walk_transition, outro_walk3_cover) { self.timers[outro_walk_transition::go] = 500; }
MK_PRESET(outro_walk_knight, outro_walk3_knight) { self.timers[outro_walk_knight::look] = 280; }
MK_PRESET(outro_walk_glow, outro_walk3_glow) { self.top_frame = 8; }

// ---- Lamps, lit one after another.

void outro_lamp1::on_create()
{
    sprite = spr_outro_lamp;
    image_speed = 0;
    visible = false;
    // The lamp appears unlit and lights 10 steps later, both counted from shown_at().
    timers[show] = shown_at();
    timers[light] = shown_at() + 10;
}

void outro_lamp2::on_create()
{
    // The base call must stay: it sets the sprite, hides the lamp and arms show and light. The
    // flicker, dark from 154 to 164, is counted from creation and not from shown_at().
    outro_lamp1::on_create();
    timers[dim] = 154;
    timers[relight] = 164;
}

void outro_lamp3::on_create()
{
    outro_lamp1::on_create();
    timers[leave] = 250;
}

// Serves all three lamps. Timers that a lamp has not armed, such as dim on the first, simply do
// not fire.
void outro_lamp1::on_timer(int n)
{
    switch (n) {
    case show: visible = true, image = 0; break;
    case light:
    case relight: image = 1; break;
    case dim: image = 0; break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

MK_CLASS(outro_lamp1, rt::Instance)
MK_CLASS(outro_lamp2, outro_lamp1)
MK_CLASS(outro_lamp3, outro_lamp1)

// ---- The priest trembles back from the box the hunter carries away.

void outro_box_priest1::on_create()
{
    sprite = spr_outro_box_priest1;
    image_speed = 0;
    motion_set(150, drift);
    timers[tremble] = 14;
    timers[speed_up] = 60;
    timers[stand] = 180;
    timers[leave] = 240;
}

void outro_box_priest1::on_step()
{
    // After stand the priest gains 0.05 a step, reaching the 0.75 limit from rest in 15 steps.
    if (!trembling) set_speed(std::min(0.75, speed() + 0.05));
}

void outro_box_priest1::on_timer(int n)
{
    switch (n) {
    case tremble:
        // A tremble still pending when stand fires ends here and is not armed again; otherwise it
        // would replace the standing picture 2. The same test in speed_up keeps drift from
        // overriding the new motion.
        if (!trembling) break;
        image = image == 0 ? 1 : 0;
        timers[tremble] = 14;
        break;
    case speed_up:
        if (!trembling) break;
        drift += 0.025;
        set_speed(drift);
        timers[speed_up] = 60;
        break;
    case stand:
        trembling = false;
        image = 2;
        // Sets the new heading with no speed; on_step then builds the speed up along it. The
        // hunter is sent off at the same moment.
        motion_set(175, 0);
        if (auto* h = rt::first<outro_box_hunter1>()) h->motion_set(0, 0.5);
        break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

MK_CLASS(outro_box_priest1, rt::Instance)

void outro_box_hunter1::on_create()
{
    sprite = spr_outro_box_hunter1;
    image_speed = 0.5;
    motion_set(350, 0.25);
    // Offsets are measured once, from where the parts stand at this moment. A part that is not
    // found leaves its handle unset, and on_end_step passes over it.
    if (auto* b = rt::first<outro_box_box>()) box = b, offset_box_x = b->x - x, offset_box_y = b->y - y;
    if (auto* hb = rt::first<outro_box_hunter2>()) hand = hb, offset_hand_x = hb->x - x, offset_hand_y = hb->y - y;
}

// Places the box and hand from the hunter's position instead of moving them by its speed, so the
// three cannot drift apart.
void outro_box_hunter1::on_end_step()
{
    if (rt::Instance* b = box.get()) b->x = x + offset_box_x, b->y = y + offset_box_y;
    if (rt::Instance* hb = hand.get()) hb->x = x + offset_hand_x, hb->y = y + offset_hand_y;
}

MK_CLASS(outro_box_hunter1, rt::Instance)

void outro_box_box::on_create()
{
    sprite = spr_outro_box_box;
    gibs = rt::particle_emitter_create(g::se_system1);
    embers = rt::particle_emitter_create(g::se_system1);
    rt::particle_emitter_stream(gibs, pt::outro_gib, -10);
    rt::particle_emitter_stream(embers, pt::outro_ember, -8);
}

void outro_box_box::on_end_step()
{
    // The area is set afresh every step because the box is carried along. A box spanning x 100 to
    // 200 and y 40 to 160 gives off particles from x 52 to 248 and y 24 to 96.
    const rt::Box b = box();
    for (rt::PartEmitter e : {gibs, embers})
        rt::particle_emitter_region(e, b.left - 48, b.right + 48, b.top - 16, b.bottom - 64, rt::RegionShape::rectangle,
                                    rt::RegionDistribution::linear);
}

void outro_box_box::on_clean_up() { missions::clear_scene_particles(); }

MK_CLASS(outro_box_hunter2, rt::Instance)
MK_CLASS(outro_box_box, rt::Instance)

// ---- The hunter, alone.

void outro_hunter::on_create()
{
    sprite = spr_outro_hunter;
    visible = false;
    image_speed = 0;
    missions::outro_fade(6, false, 4);
    timers[backdrop] = 180;
    timers[appear] = 210;
}

void outro_hunter::on_timer(int n)
{
    switch (n) {
    case backdrop:
        rt::set_layer_visible(rt::find_layer("BG_Hunter"), true);
        // A second fade, armed together with the layer at 180, 30 steps before the hunter appears.
        missions::outro_fade(6, false, 3);
        break;
    case appear:
        visible = true;
        image = 0;
        image_speed = 1;
        break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

void outro_hunter::on_animation_end()
{
    // Ignores animation ends while the picture is stopped. Without this, a further end event would
    // set leave back to 60.
    if (image_speed == 0) return;
    image_speed = 0;
    image = last_frame(*this);
    timers[leave] = 60;
}

MK_CLASS(outro_hunter, rt::Instance)

// ---- The eyes look aside three times, close, and the head nods.

void outro_eyes1::on_create()
{
    sprite = spr_outro_eyes1;
    image_speed = 0;
    timers[look] = 18;
}

void outro_eyes1::on_timer(int n)
{
    switch (n) {
    case look:
        image = image == 0 ? 1 : 0;
        // A look counts when the eyes come back to picture 0. Three looks take six ticks of 18
        // steps, 108 in all, and closing starts 10 steps later.
        if (image == 0) ++looks;
        if (looks < 3)
            timers[look] = 18;
        else
            timers[close] = 10;
        break;
    case close:
        if (image < last_frame(*this)) {
            // Closing starts from picture 0, and the floor of 2 skips picture 1, which belongs to
            // looking aside. After that it advances one picture at a time.
            image = std::max(2.0, image + 1);
            timers[close] = 10;
        } else {
            visible = false;
            timers[nod1] = 80;
        }
        break;
    // From here each case arms the next: 20, 20, 40 and 200 steps, so the room changes 280 steps
    // after the first nod. Dropping one link would stop the scene there.
    case nod1:
        set_backdrop_image("Eyes_Background", 1);
        timers[nod2] = 20;
        break;
    case nod2:
        set_backdrop_image("Eyes_Background", 2);
        timers[eyes2] = 20;
        break;
    case eyes2:
        rt::set_layer_visible(rt::find_layer("Eyes2"), true);
        timers[eyes2_off] = 40;
        break;
    case eyes2_off:
        rt::set_layer_visible(rt::find_layer("Eyes2"), false);
        set_backdrop_image("Eyes_Background", 1);
        missions::outro_fade(10, true);
        timers[leave] = 200;
        break;
    case leave: missions::outro_next_room(); break;
    default: break;
    }
}

MK_CLASS(outro_eyes1, rt::Instance)
