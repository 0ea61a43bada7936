// Between the dragon's appearances: its eyes in the dark, and the face that breathes the beam.
#include "combat/spawning.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/globals.hpp"
#include "effects/screenflash.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"

// Runs the dragon's absence as a ring of instances, each of which creates the next and then
// destroys itself. Eyes sent out by the withdrawn head close, rise and leave a face; the face
// opens, creates the beam and watches its cycles; once these run out it closes and leaves new
// eyes, which pause, sink and set the head and wings active again. The flags in and out choose the
// phase of the eyes, and neither set means the pause. Every step method stands still while
// g::monster_pause is set.
MK_CLASS(bonedragon_eyes, rt::Instance)
MK_CLASS(bonedragon_eyes_start, bonedragon_eyes)
MK_CLASS(bonedragon_face, rt::Instance)
MK_CLASS(bonedragon_beam, rt::Instance)

namespace {
const rt::Sound snd_big_impact1_face{"snd_big_impact1"};

// At least 1, so that a sprite without pictures cannot make the eyes' wake-up frame, 20 * fc - 1,
// negative and out of reach.
int frames_of(const rt::Instance& i) { return std::max(1, i.frame_count()); }

bonedragon_wing* wing(int n) { return static_cast<bonedragon_wing*>(rt::Class::of<bonedragon_wing>().nth(n)); }
} // namespace

// ---- The eyes

bonedragon_eyes::bonedragon_eyes()
{
    sprite = spr_bonedragon_eyes;
    image_speed = 0;
}

// Eyes left as they are here pause for 30 steps and then come in. The withdrawing head writes out,
// frame and face_delay over these values after the create.
void bonedragon_eyes::on_create()
{
    in = out = false;
    frame = 0;
    frame_speed = 20;
    frame_pause = 30;
    y_out = 54, y_in = 80;
    arm_y = rt::world().room_height() - 72;
    face_delay = 0;
}

void bonedragon_eyes_start::on_create()
{
    bonedragon_eyes::on_create();
    frame_pause = 90;
    y = y_out;
    visible = false; // until the control shows them
}

void bonedragon_eyes::on_timer(int n)
{
    if (n == show) visible = true;
}

void bonedragon_eyes::on_step()
{
    if (g::monster_pause || !visible) return;
    const int fc = frames_of(*this);
    bonedragon_head* head = bone_dragon::head();
    if (in) {
        // Half way, as frame runs up to 20 * fc. The test stands before the increment and is met
        // on one step only.
        if (frame == 10 * fc) {
            const double W = rt::world().room_width();
            rt::create<bonedragon_arm_move>(W - 48, arm_y, layer());
            rt::create<bonedragon_arm_move>(48, arm_y, layer(), [](bonedragon_arm_move& a) { a.xscale = -1; });
            if (!rt::is_playing(snd_bonedragon_in)) rt::play_sound(snd_bonedragon_in);
        }
        ++frame;
        if (y < y_in) y += frame % 2;
        // Met once: later steps count to 20 * fc and are set back below. The head needs its y
        // restored because it waits 1000 above the room.
        if (frame == 20 * fc - 1) {
            if (head) {
                head->active = true;
                head->y = head->ystart;
            }
            for (int i = 0; i < 2; ++i)
                if (bonedragon_wing* w = wing(i)) w->active = true;
        }
        if (frame >= 20 * fc) {
            frame = 20 * fc - 1; // the last picture holds until the head has faded in
            if (!head || head->pattern_frame == 0) return destroy();
        }
    } else if (out) {
        if (!head || head->pattern_frame >= 60) {
            --frame;
            // While the eyes wait at frame 0, each step dips the count to -1, and -1 % 2 is -1:
            // without abs they would sink again.
            if (y > y_out) y -= std::abs(frame % 2);
        }
        if (frame <= 0) {
            frame = 0;
            // The face waits for the skulls that guard the dragon, and for any marker still to bring one.
            if (rt::exists<bone_skull>() || rt::exists<monster_appear>()) return;
            if (face_delay > 0) {
                --face_delay;
                return;
            }
            rt::create<bonedragon_face>(x, y + 10, layer());
            return destroy();
        }
    } else {
        image = 0;
        if (++frame >= frame_pause) {
            frame = 0;
            in = true;
        }
        return;
    }
    image = frame / frame_speed;
}

void bonedragon_eyes::on_draw()
{
    if (visible) draw_self();
}

// ---- The face

bonedragon_face::bonedragon_face()
{
    sprite = spr_bonedragon_face;
    image_speed = 0;
}

void bonedragon_face::on_step()
{
    if (g::monster_pause) return;
    const int fc = frames_of(*this);
    if (forward) {
        ++frame;
        if (frame == 1) rt::play_sound(snd_enemy_inhale_2);
        if (frame >= frame_speed * (fc - 4)) ++frame; // the last four pictures snap open
        // Not an equality, since the double steps can jump over the exact value.
        if (frame >= frame_speed * fc) {
            forward = false;
            beam = rt::create_at_depth<bonedragon_beam>(x, y, 40);
            rt::play_sound(snd_big_impact1_face);
            rt::play_sound(snd_big_fire);
            create_screenflash(4, 60);
            create_screenflash_color(8, rt::palette_colours[rt::ega::red], 200);
            frame = frame_speed * fc - 1;
        }
    } else if (!backward) {
        const auto* b = static_cast<const bonedragon_beam*>(beam.get());
        // A beam that is gone counts as spent, or the face would never close.
        if (!b || b->cycles <= 0) {
            backward = true;
            frame = frame_speed * (fc - 3);
        }
    } else if (--frame <= 0) {
        rt::create<bonedragon_eyes>(x, y - 10, layer());
        return destroy();
    }
    image = frame / frame_speed;
}

void bonedragon_face::on_draw()
{
    rt::draw_sprite(spr_bonedragon_head, bonedragon_head::rest_frame, x, y, {.flat = rt::Paint(rt::ega::black)});
    draw_self();
}

// ---- The beam

bonedragon_beam::bonedragon_beam()
{
    sprite = spr_bonedragon_beam;
    image_speed = 0;
}

void bonedragon_beam::on_create()
{
    cycles = 5;
    frame = 0;
    frame_speed = 3;
    fire_y = rt::world().room_height() - 33;
    fire_layer = rt::layer_or_create("Monster_Effects", 75);
}

void bonedragon_beam::on_step()
{
    if (g::monster_pause) return;
    // With cycles at 5 the burning sprite plays six times: five passes count down to 0, during the
    // sixth the face already closes, and then the end sprite plays once.
    if (frame >= frame_speed * frames_of(*this)) {
        if (sprite == spr_bonedragon_beam_end) return destroy();
        if (cycles <= 0) {
            sprite = spr_bonedragon_beam_end;
            // Fires stand 8 apart from x - 120 to x + 128. Their cycles of 0 to 15 and back
            // replace the fire's own 4, each worth 16 more steps of burning.
            for (int i = 0; i < 32; ++i)
                if (auto* f = rt::create<bonedragon_fire>(x - 120 + 8 * i, fire_y, fire_layer))
                    f->cycles = i < 16 ? i : 31 - i; // the middle of the line burns longest
        } else {
            --cycles;
        }
        frame = 0;
    }
    image = frame / frame_speed;
    ++frame;
    bone_dragon::hurt_on_touch(*this);
}
