// The corpse of a slain human. Its sprite's name ends in the number of corpse variants, two digits: variant k is the
// sprite of the same name ending in k, and its still image the same name with "corpse" turned to "splat".
#include "combat/core_link.hpp"
#include "combat/gore.hpp"
#include "combat/spawning.hpp"
#include "combat/terrain_classes.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cstdio>
#include <string>

MK_CLASS(human_corpse, rt::Instance)
MK_CLASS(human_corpse_big, human_corpse)

namespace {
const rt::Sprite spr_human_corpse02{"spr_human_corpse02"};
const rt::Sprite spr_corpse_palette{"spr_corpse_palette"};

/// The number of variants the sprite's name ends in, or 0.
int variants_of(const std::string& name)
{
    // A name that is too short or lacks the two digits gives 0, which makes on_create burst the
    // corpse. The casts are needed because isdigit is undefined for negative characters.
    if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name[name.size() - 1])) ||
        !std::isdigit(static_cast<unsigned char>(name[name.size() - 2])))
        return 0;
    return std::stoi(name.substr(name.size() - 2));
}

// The name must have at least two characters, which a variant count above 0 guarantees. With k =
// 1, "spr_human_corpse02" becomes "spr_human_corpse01".
std::string variant_name(const std::string& name, int k)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", k);
    return name.substr(0, name.size() - 2) + digits;
}

std::string still_name(std::string name)
{
    if (const auto at = name.find("corpse"); at != std::string::npos) name.replace(at, 6, "splat");
    return name;
}

bool ground_at(double x, double y)
{
    return rt::collision_point<wall_stable>(x, y) || rt::collision_point<platform_stable>(x, y);
}
} // namespace

human_corpse::human_corpse() { sprite = spr_human_corpse02; }

void human_corpse::on_create()
{
    x = rt::round(x);
    image_speed = 0;
    const std::string name = sprite ? sprite.name() : std::string();
    const int n = variants_of(name);
    // The body can lie down only with ground 12 px to both sides; otherwise t is 0 and it bursts.
    // With n = 2, a roll of 3 or 4 picks variant 1 or 2, and a lower roll bursts.
    const int t = n > 0 && ground_at(x - 12, y) && ground_at(x + 12, y) ? rt::irandom(2 * n) : 0;
    if (t > n) {
        const std::string variant = variant_name(name, t - n);
        if (rt::Sprite s = rt::Sprite::find(variant)) sprite = s;
        still = rt::Sprite::find(still_name(variant));
        frame = 0;
        image = 0;
        return;
    }
    burst(t);
}

// Throws the pieces and removes the corpse, so the instance no longer exists when on_create
// returns to its caller.
void human_corpse::burst(int t)
{
    const rt::SpriteData* d = rt::sprite_data(sprite);
    // Half the height above y is taken as the top of the body; without sprite data a height of 32
    // is assumed.
    const double top = y - (d ? d->height / 2.0 : 16);
    auto piece = [&](double px, double py, double h, double v) {
        if (auto* m = rt::create<meat_gib>(px, py, layer())) m->h_move = h, m->v_move = v;
    };
    piece(x - rt::random(4), top - rt::random(4), rt::random_range(-4, -1), rt::random_range(-3, -1));
    piece(x + rt::random(4), top - rt::random(4), rt::random_range(1, 4), rt::random_range(-3, -1));
    // The third piece flies left when the roll was 1, and right otherwise.
    piece(x, top + rt::random(4), t == 1 ? rt::random_range(-2, -1) : rt::random_range(1, 2), rt::random_range(-3, 1));
    if (rt::one_in(5)) {
        if (auto* s = rt::create<meat_skull>(x, top - 4, layer()))
            s->h_move = rt::irandom_range(-3, 3), s->v_move = rt::irandom_range(-3, -1);
    }
    if (rt::one_in(7)) rt::create<meat_ribs>(x, top - 3, layer());
    destroy();
}

void human_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / 5;
    // Each image lasts 5 steps. With 4 images the last one appears at frame 15, and the corpse is
    // laid still at 16.
    if (frame > 5 * (frame_count() - 1)) on_user(lay_still);
}

void human_corpse::on_user(int n)
{
    if (n != lay_still) return;
    // Without a still image the last frame of the fall is used instead.
    gib_piece::stain(still ? still : sprite, still ? 0 : frame_count() - 1, x, y, xscale);
    destroy();
}

void human_corpse::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .yscale = yscale, .palette = {spr_corpse_palette, corpse_palette}});
}

void human_corpse_big::on_create()
{
    human_corpse::on_create();
    // Multiplied, as the monster's own scale is in end_hit_flash, so size and facing both survive:
    // a monster at -1 leaves a corpse at -1.15.
    xscale *= 1.15;
    yscale *= 1.15;
}

void egg_bg_create(const monster_egg& egg)
{
    rt::Layer l = gib_piece::stains();
    if (!l) return;
    const rt::SpriteData* d = rt::sprite_data(egg.egg_splat);
    const int half = d ? std::max(1, d->frame_count / 2) : 1;
    // The first half of the frames is for eggs on the ground, the second for the others: of 6
    // frames, 0 to 2 and 3 to 5.
    const int pick = rt::irandom(half - 1) + (egg.grounded ? 0 : half);
    if (egg.egg_splat) gib_piece::stain(egg.egg_splat, pick, egg.x, egg.y, rt::choose({-1.0, 1.0}));
    gib_piece::stain(spr_monster_egg_fg, egg.fg_frame, egg.x, egg.y, egg.fg_xscale);
}
