// The two laboratory rooms' tables and room code.
#include "content/mansion/levels/lab_decor.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"
#include "world/camera_zone.hpp"
#include "world/justice.hpp"
#include "world/lightning_field.hpp"

namespace {
const rt::Sprite spr_mansion_lab_wreck{"spr_mansion_lab_wreck"};
const rt::Sprite spr_mansion_lab_stains{"spr_mansion_lab_stains"};
constexpr double wreck_depth = 540; // over the back wall, behind the props and the figures

using world::hero_x, world::hero_y, world::zone_x, world::zone_y, world::whole, world::camera_zone;
const world::ZoneTable laboratory_zones{
    // The hall's zone only moves the bound; the gallery's also slows the camera's glide.
    camera_zone("mansions_camera_change1", hero_x < zone_x, {.r = 384}, {.r = 736}, world::no_glide),
    camera_zone("mansions_camera_change2", hero_y > zone_y, {.top = 112, .bot = whole, .r = 736},
                {.top = 16, .bot = 232, .r = whole}),
};
} // namespace

MK_ROOM_CODE(room_scientist)
{
    // The arcs stay dark until the scientist's arrival wakes them.
    rt::each<lightning_field>([](lightning_field& f) { f.timers[lightning_field::orient].cancel(); });
    // The wrecked laboratory waits, hidden, for the red cluster's blast.
    rt::add_still(mansion::hidden_layer("BG_Tiles_Destroyed", wreck_depth),
                  {.sprite = spr_mansion_lab_wreck, .x = 0, .y = 16});
}

MK_ROOM_CODE(room_scientist_intro)
{
    // The lab hand's remains on the wall of the walk-in, shown when the scientist crushes it.
    rt::add_still(mansion::hidden_layer("Spook_Tiles_1", wreck_depth),
                  {.sprite = spr_mansion_lab_stains, .x = 1488, .y = 192});
}

MK_PRESET(justice, mansions_justice) { self.justice_score_max = 8000, self.justice_score_min = 5000; }
