/*
 * Turns a small body into flying meat and moves that meat until it bursts, lands or times out. A
 * small_corpse throws its pieces and destroys itself in the same call; each meat_gib then runs its
 * own step of trail, gravity, picture, sideways move and vertical move. Sideways comes before
 * vertical, so the floor test already uses the new x. On impact a chance of one in two decides
 * between the milder end, a bounce or a stain, and a burst of drops and particles. The stain
 * helpers also serve the other gib_piece kinds.
 */
#include "combat/gore.hpp"
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <string>

namespace {
const rt::Sprite spr_meat_gib1{"spr_meat_gib1"};
const rt::Sprite spr_meat_splat1{"spr_meat_splat1"};
} // namespace

// ---- Shared by the pieces

rt::Layer gib_piece::stains() { return rt::find_layer("Aftereffects"); }

void gib_piece::stain(rt::Sprite s, double image, double x, double y, double xscale, double angle)
{
    // Without the stain layer nothing is laid, and the caller is not told.
    if (rt::Layer l = stains())
        rt::add_still(l, rt::Still{.sprite = s, .image = image, .x = x, .y = y, .xscale = xscale, .angle = angle});
}

void gib_piece::random_stain(rt::Sprite s, double x, double y)
{
    // A sprite without data counts as one frame, which leaves picture 0 as the only choice.
    stain(s, rt::irandom(std::max(0, (rt::sprite_data(s) ? rt::sprite_data(s)->frame_count : 1) - 1)), x, y,
          rt::choose({-1.0, 1.0}));
}

void gib_piece::trail(int count, bool dark)
{
    rt::particles_burst(g::blood_system1, x, y, dark ? pt::blood_trail1 : pt::blood_trail3, count);
}

// ---- Meat piece

meat_gib::meat_gib() { sprite = spr_meat_gib1; }

void meat_gib::on_create()
{
    sprite = rt::Sprite::find("spr_meat_gib" + std::to_string(rt::irandom_range(1, 5)));
    if (!sprite) sprite = spr_meat_gib1;
    image_speed = 0;
}

void meat_gib::burst_against_wall(double toward)
{
    for (int i = 0; i < 4; ++i) {
        if (auto* d = rt::create<blood_gib>(x, y - 4 + 3 * i, layer())) d->launch(toward);
    }
    // The drops fly at the wall and the particles back from it: toward 0 gives away 180, a spread
    // of 165 to 210 degrees.
    double away = toward == 0 ? 180 : 0;
    rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::blood_system1);
    pt::blood1->set_direction(away - 15, away + 30);
    pt::blood2->set_direction(away - 15, away + 30);
    fx::burst(e, fx::ellipse(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4),
              {{pt::blood1, 16}, {pt::blood2, 8}, {pt::blood3, 8}, {pt::blood4, 8}});
    rt::particle_emitter_destroy(e);
}

// The drops go into the surface that was hit, while aim_min to aim_max turns the particles back
// from it; for a floor that is 270 against 80 to 100.
void meat_gib::splash(double direction, double aim_min, double aim_max)
{
    for (int i = 0; i < 4; ++i) {
        if (auto* d = rt::create<blood_gib>(x - 4 + 3 * i, y, layer())) {
            d->launch(direction);
            // This must follow launch, which gives the drop its own speed.
            if (direction == 90) d->set_speed(3);
        }
    }
    rt::Box b = box();
    rt::PartEmitter e = rt::particle_emitter_create(g::blood_system1);
    pt::blood1->set_direction(aim_min, aim_max);
    pt::blood2->set_direction(aim_min, aim_max);
    fx::burst(e, fx::ellipse(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4),
              {{pt::blood1, 16}, {pt::blood2, 8}, {pt::blood3, 8}, {pt::blood4, 8}});
    rt::particle_emitter_destroy(e);
}

void meat_gib::on_step()
{
    if (g::monster_pause) return;
    trail(2, false);
    if (++frame >= 120) {
        destroy();
        return;
    }
    // Gravity grows with speed: at -2 it adds 0.2, near rest the least step of 0.05. The limit is
    // tested before adding, so the fall can end a little above 3.2.
    if (v_move < 3.2) v_move += std::max(0.05, 0.1 * std::abs(v_move));
    // Pictures come in pairs that alternate every four steps, and the two speeds pick the pair. At
    // frame 5, falling at 2 with no sideways speed, that is 1 + 6 = 7.
    int turn = static_cast<int>(rt::div(frame % 8, 4));
    if (v_move > 1)
        turn += h_move > 1 ? 8 : h_move < -1 ? 4 : 6;
    else if (v_move < -1)
        turn += h_move > 1 ? 12 : h_move >= -1 ? 14 : 0;
    else
        turn += h_move > 1 ? 10 : h_move < -1 ? 2 : 0;
    image = turn;
    if (place_meeting<wall_stable>(x + h_move, y)) {
        if (rt::one_in(2)) {
            // x stays as it is on a bounce, so the piece does not enter the wall; it moves off in
            // the next step.
            h_move *= -0.75;
        } else {
            burst_against_wall(h_move > 0 ? 0 : 180);
            destroy();
            return;
        }
    } else {
        x += h_move;
    }
    rt::Instance* under = place<wall_stable>(x, y + v_move);
    // Platforms count only while falling, so a piece thrown upwards passes through them.
    if (!under && v_move > 0) under = place<platform_stable>(x, y + v_move);
    if (under) {
        rt::Box s = under->box();
        if (v_move > 0) {
            y += s.top - box().bottom;
            if (rt::one_in(2))
                random_stain(spr_meat_splat1, rt::clamp(x, s.left + 4, s.right - 4), s.top);
            else
                splash(270, 80, 100);
            destroy();
        } else {
            y += s.bottom - box().top;
            if (rt::one_in(2)) {
                v_move *= -0.5;
            } else {
                splash(90, 260, 280);
                destroy();
            }
        }
        // The piece already sits flush with the surface, so v_move must not be added in this step.
        return;
    }
    y += v_move;
}

// ---- Small corpse

void small_corpse::on_create()
{
    const rt::SpriteData* d = rt::sprite_data(sprite);
    // The pieces start half the sprite's height above y, or 8 above it when the sprite has no
    // data.
    double top = y - (d ? d->height / 2.0 : 8);
    auto piece = [&](double h, double v) {
        if (auto* m = rt::create<meat_gib>(x, top, layer())) m->h_move = h, m->v_move = v;
    };
    piece(-rt::irandom_range(1, 4), -rt::irandom_range(2, 4));
    piece(rt::irandom_range(1, 4), -rt::irandom_range(2, 4));
    // The third piece, one time in four, leaves leftwards at 3 to 5 and may start downwards.
    if (rt::one_in(4)) piece(-rt::irandom_range(3, 5), rt::irandom_range(-2, 1));
    destroy();
}

MK_CLASS(gib_piece, rt::Instance)
MK_CLASS(meat_gib, gib_piece)
MK_CLASS(small_corpse, rt::Instance)
