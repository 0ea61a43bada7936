// The walkers of the main menu's scene, the bodies they leave and the blasts that catch them.
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/sparkle.hpp"
#include "ui/mainmenu_scene.hpp"

#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <array>
#include <cmath>

namespace {
// Walkers and bodies are both drawn through this palette row, so a body keeps the colours of the
// walker it replaces.
constexpr int walker_row = 1;

// One special kind of walker: the sprite it is looked up by and its pace in pixels per step.
struct Kind {
    const char* sprite; // a monster's own walk, when the game has it
    double speed;
};
// Numbers 0 to 6 of a draw from 0 to 16; 7 to 16 take the scene's own walker.
constexpr std::array<Kind, 7> kinds{{{"spr_cultist1_walk", 0.4},
                                     {"spr_cultist1_walk", 0.4},
                                     {"spr_cultist2_walk", 0.25},
                                     {"spr_cultist2_walk", 0.25},
                                     {"spr_cultist3_walk", 0.35},
                                     {"spr_cultist4_walk", 0.3},
                                     {"spr_mutant_move", 0.6}}};

// The colours of the two sparkles that make up one kill shot.
struct Pair {
    rt::Colour first, second;
};
// The shot picks an entry with irandom(3), which gives 0 to 3 inclusive, so the draw has to change
// along with the number of entries.
constexpr std::array<Pair, 4> kill_colours{{{rt::make_colour(85, 85, 85), rt::make_colour(170, 170, 170)},
                                            {rt::make_colour(170, 85, 0), rt::make_colour(255, 255, 85)},
                                            {rt::make_colour(170, 85, 0), rt::make_colour(255, 85, 85)},
                                            {rt::make_colour(0, 170, 170), rt::make_colour(85, 255, 255)}}};

rt::Look in_scene_colours(const rt::Instance& i)
{
    return {.xscale = i.xscale, .yscale = i.yscale, .palette = {spr_mainmenu_palette, walker_row}};
}

// The scene's wall, or null when there is none; callers test for that.
mainmenu_wall* the_wall() { return static_cast<mainmenu_wall*>(rt::Class::of<mainmenu_wall>().first()); }
} // namespace

void mainmenu_monster::choose_kind()
{
    // The upper bound is included, which makes 17 equally likely numbers: 7 of them pick from the
    // table and 10 keep the scene's own walker.
    const int k = rt::irandom(16);
    if (k < static_cast<int>(kinds.size())) {
        const Kind& kind = kinds[static_cast<std::size_t>(k)];
        walk_speed = kind.speed;
        // A kind whose art the game does not have yet walks in the scene's own shape, at its own pace.
        if (rt::Sprite s = rt::Sprite::find(kind.sprite)) sprite = s;
    } else {
        walk_speed = 0.7 + rt::random(0.2);
    }
}

void mainmenu_monster::on_create()
{
    image_speed = 0.2;
    xscale = -1;
    exact_x = x;
    // This has to come before the lines below, because it settles the sprite that gives the height
    // and the speed that gives the life time.
    choose_kind();
    const rt::SpriteData* d = rt::sprite_data(sprite);
    // Puts the bottom of the picture on the ground whatever its origin: with ground 200, height 40
    // and origin 20, y is 180 and the picture covers 160 to 200.
    if (d) y = ui::scene_ground() - d->height + d->origin_y;
    // Dividing by the speed turns distances into steps, so slow and fast kinds fall in the same
    // stretch, about 100 to 220 px from where they start. At 0.4 px per step that is 250 steps
    // plus up to 300 more.
    life_time = static_cast<int>(rt::round(100 / walk_speed + rt::irandom(120 / walk_speed)));
    timers[shot] = life_time;
}

void mainmenu_monster::on_step()
{
    // The position is summed up unrounded. Taken from the rounded x, a pace of 0.25 would go from
    // 100 to 99.75 and back to 100, and the walker would never move.
    exact_x -= walk_speed;
    x = rt::round(exact_x);
}

void mainmenu_monster::on_timer(int n)
{
    // The shot is drawn from the left edge at the gun's height to the walker, which bursts two
    // steps later. Without a wall the shot flies level and nothing flashes.
    if (n == shot) {
        const Pair& pair = kill_colours[static_cast<std::size_t>(rt::irandom(3))];
        mainmenu_wall* wall = the_wall();
        const double gun_y = wall ? wall->y : y;
        create_sparkle(0, gun_y, x, y, 8, pair.first, 80);
        create_sparkle(0, gun_y, x, y, 6, pair.second, 70);
        if (wall) wall->flash();
        timers[burst] = 2;
    } else if (n == burst) {
        const rt::SpriteData* d = rt::sprite_data(sprite);
        const double w = d ? d->width : 16, h = d ? d->height : 24;
        rt::PartEmitter e = rt::particle_emitter_create(g::blood_system1);
        // The spray reaches 4 px past the sprite at either side and stops 8 px above its lower
        // end: for 16 by 24 it spans x - 12 to x + 12 and y - 12 to y + 4.
        fx::burst(e, fx::ellipse(x - (w / 2 + 4), y - h / 2, x + (w / 2 + 4), y + h / 2 - 8),
                  {{pt::blood1, 60}, {pt::blood3, 20}});
        rt::particle_emitter_destroy(e);
        destroy();
    }
}

// Shot and blast both end in destroy(), so this one place leaves the body for either death.
void mainmenu_monster::on_destroy() { rt::create<mainmenu_body>(x, box().bottom, layer()); }

void mainmenu_monster::on_draw() { rt::draw_sprite(sprite, image, x, y, in_scene_colours(*this)); }

void mainmenu_body::on_create()
{
    image_speed = 0.25;
    xscale = -1;
    // The default sprite's last digit is how many variants there are.
    const std::string& name = spr_mainmenu_body3.name();
    // With the name ending in 3, the draw below tries variants 1 to 3. The count must stay a
    // single digit, as only the last character is read. If the drawn variant is not found, the
    // default sprite stays.
    const std::string stem = name.substr(0, name.size() - 1);
    const int variants = name.back() - '0';
    if (rt::Sprite s = rt::Sprite::find(stem + std::to_string(1 + rt::irandom(variants - 1)))) sprite = s;
}

void mainmenu_body::on_draw() { rt::draw_sprite(sprite, image, x, y, in_scene_colours(*this)); }

void mainmenu_explosion::on_step()
{
    // Frames 0 to 5 kill; a walker that comes into the later ones passes unharmed.
    if (image >= deadly_frames) return;
    // Setting the burst timer skips the gunshot and lets the walker destroy itself in its own
    // timer event, not in the middle of this loop.
    for (rt::Instance* w : rt::world().all_touching(*this, rt::Class::of<mainmenu_monster>()))
        w->timers[mainmenu_monster::burst] = 1;
}

MK_CLASS(mainmenu_monster, rt::Instance);
MK_CLASS(mainmenu_body, rt::Instance);
MK_CLASS(mainmenu_explosion, rt::Instance);
