// The ending's rooms, as fixed data: what each scene's room holds and in which order the scenes come. The castle
// comes first, the skull scene directly after the gears, and the credits last.
#include "missions/outro.hpp"

#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"

#include "runtime/particles/particle_type.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

namespace missions {

namespace {

// One placed object in the tables below. Most entries give just class and position; `name` and
// `xscale` fall back to an empty name and no mirroring.
struct Thing {
    const char* cls;
    double x, y;
    // For the dripping ceilings this is the name of a preset at the end of the file, which sets
    // how slow the drip is.
    const char* name = "";
    double xscale = 1;
};

// Builds a layer that holds a picture and no objects. A layer made with `visible` false waits for
// its scene to show it, as outro_hunter does with BG_Hunter.
rt::LayerPlan backdrop(const char* name, double depth, const char* sprite, bool visible = true)
{
    rt::LayerPlan l;
    l.data.name = name;
    l.data.depth = depth;
    l.data.visible = visible;
    l.data.backdrop = rt::Backdrop{.sprite = rt::Sprite(sprite)};
    return l;
}

rt::LayerPlan things(const char* name, double depth, std::initializer_list<Thing> list)
{
    rt::LayerPlan l;
    l.data.name = name;
    l.data.depth = depth;
    // The order of the list is kept, and some scenes depend on it.
    for (const Thing& t : list) {
        rt::Placement p;
        p.class_name = t.cls;
        p.name = t.name;
        p.x = t.x, p.y = t.y, p.xscale = t.xscale;
        l.instances.push_back(p);
    }
    return l;
}

// Takes the layers by value so that they can be moved into the plan and on into the runtime
// without a copy.
void define(const char* name, std::vector<rt::LayerPlan> layers)
{
    rt::RoomPlan plan;
    plan.name = name;
    plan.layers = std::move(layers);
    rt::define_room(std::move(plan));
}

// Layer names are what ties these tables to the scenes, which look layers up by text. In the
// castle, for instance, a renamed Castle_Guards would not be found and the guards would quietly
// stop scrolling.
void define_rooms()
{
    // The skip gauge is placed here and in no other room; it persists through the rest. The two
    // scrolling layers around the castle have their own depths so that the sky can move more
    // slowly.
    define("room_outro_scene_castle",
           {backdrop("Castle_BG1", 900, "spr_outro_castle_sky"), things("Scene", 300, {{"outro_castle_bg", 0, 0}}),
            backdrop("Castle_Guards", 200, "spr_outro_castle_guards"),
            things("Figures", 100,
                   {{"outro_castle_car", 192, 188},
                    {"ceiling_drop", 96, 0, "outro_castle_drip"},
                    {"outro_skip", 344, 196}})});
    // The second transition is the mirrored one, 40 pixels further right than the first.
    define("room_outro_scene_walk1", {things("Scene", 300, {{"outro_walk_bg1", 0, 0}, {"outro_walk_glow", 272, 80}}),
                                      things("Figures", 100,
                                             {{"outro_walk_transition", 384, 0, "outro_walk1_uncover"},
                                              {"outro_walk_transition", 424, 0, "outro_walk1_cover", -1},
                                              {"ceiling_drop", 200, 0, "outro_walk1_drip"}})});
    define("room_outro_scene_lamp",
           {backdrop("Lamp_BG", 900, "spr_outro_lamp_room"), things("Figures", 100,
                                                                    {{"outro_lamp1", 96, 72},
                                                                     {"outro_lamp2", 192, 72},
                                                                     {"outro_lamp3", 288, 72},
                                                                     {"ceiling_drop", 48, 0, "outro_lamp_drip"}})});
    define("room_outro_scene_walk3",
           {things("Scene", 300, {{"outro_walk_bg3", 0, 0}, {"outro_walk_glow", 192, 80, "outro_walk3_glow"}}),
            things("Knights", 200,
                   {{"outro_walk_knight", 96, 176},
                    {"outro_walk_knight", 208, 176, "outro_walk3_knight"},
                    {"outro_walk_knight", 320, 176}}),
            things("Figures", 100,
                   {{"outro_walk_transition", 384, 0, "outro_walk3_uncover"},
                    {"outro_walk_transition", 424, 0, "outro_walk3_cover", -1},
                    {"ceiling_drop", 140, 0, "outro_walk3_drip"}})});
    // outro_box_hunter1 must stay after the box and outro_box_hunter2, because its create event
    // looks both up to measure their offsets.
    define("room_outro_scene_priest", {backdrop("Priest_BG", 900, "spr_outro_priest_room"),
                                       things("Figures", 100,
                                              {{"outro_box_priest1", 250, 176},
                                               {"outro_box_box", 130, 170},
                                               {"outro_box_hunter2", 118, 160},
                                               {"outro_box_hunter1", 100, 176},
                                               {"ceiling_drop", 300, 0, "outro_priest_drip"}})});
    // The backdrop starts hidden, so the first fade opens on an empty room.
    define("room_outro_scene_hunter", {backdrop("BG_Hunter", 900, "spr_outro_hunter_bg", false),
                                       things("Figures", 100, {{"outro_hunter", 192, 200}})});
    // Lock_FG is a layer of its own so that the lock can hide it on leaving the screen. The lock
    // itself is needed: without it the door would not open and the scene would not end.
    define("room_outro_scene_gears",
           {backdrop("Gears_BG", 900, "spr_outro_gears_wall"),
            things("Scene", 300, {{"outro_gears_door", 192, 24}, {"outro_gears_g_base", 96, 120}}),
            backdrop("Lock_FG", 250, "spr_outro_gears_lock_fg"),
            things("Figures", 100,
                   {{"outro_gears_lock", 192, 124},
                    {"outro_gears_cover", 0, 176},
                    {"ceiling_drop", 320, 0, "outro_gears_drip"}})});
    // The red and black layers lie in front of the room's picture but start hidden. The two doors
    // share a class, the right one mirrored by an xscale of -1.
    define("room_outro_scene_skull",
           {backdrop("Skull_BG", 950, "spr_outro_skull_room"), backdrop("BG_Red", 920, "spr_outro_skull_red", false),
            backdrop("BG_Black", 910, "spr_outro_black", false),
            things("Pieces", 300,
                   {{"outro_skull_piece1", 150, 90},
                    {"outro_skull_piece2", 234, 90},
                    {"outro_skull_piece3", 130, 120},
                    {"outro_skull_piece4", 254, 120},
                    {"outro_skull_piece5", 160, 150},
                    {"outro_skull_piece6", 224, 150},
                    {"outro_skull_piece_new", 192, 110}}),
            things("Figures", 100,
                   {{"outro_skull_particles", 0, 0},
                    {"outro_skull_hand", 192, 216},
                    {"outro_skull_new_shake", 192, 150},
                    {"outro_skull_lightning", 192, 0},
                    {"outro_skull_door", 0, 0},
                    {"outro_skull_door", 384, 0, "outro_skull_door_right", -1}})});
    // Eyes2 is shown for 40 steps by outro_eyes1, which also changes the frame of Eyes_Background.
    define("room_outro_scene_eyes",
           {backdrop("Eyes_Background", 900, "spr_outro_eyes_bg"), backdrop("Eyes2", 800, "spr_outro_eyes2", false),
            things("Figures", 100, {{"outro_eyes1", 192, 100}})});
    // The skull stays hidden through the first page; outro_credits shows it from the second.
    define("room_outro_credits", {backdrop("BG_Skull", 900, "spr_outro_credits_skull", false),
                                  things("Figures", 100, {{"outro_credits", 192, 24}})});
}

// The variable exists for its initialiser: the comma runs define_rooms() and then yields true.
// This happens while namespace-scope objects are being set up, in no fixed order between source
// files, so define_rooms() must not lean on such objects from elsewhere.
[[maybe_unused]] const bool defined = (define_rooms(), true);

} // namespace

const std::vector<std::string>& outro_rooms()
{
    // Built on the first call, so it can be used at any stage of start-up. The names must match
    // those given to define(), since rooms are found by them.
    static const std::vector<std::string> rooms = {
        "room_outro_scene_castle", "room_outro_scene_walk1",  "room_outro_scene_lamp",  "room_outro_scene_walk3",
        "room_outro_scene_priest", "room_outro_scene_hunter", "room_outro_scene_gears", "room_outro_scene_skull",
        "room_outro_scene_eyes",   "room_outro_credits"};
    return rooms;
}

void outro_next_room()
{
    const auto& rooms = outro_rooms();
    auto here = std::find(rooms.begin(), rooms.end(), rt::world().room().name());
    // Does nothing in a room outside the list or in the last one; the credits go to the hub by
    // themselves. From the priest's room, the fifth, it leads to the hunter's, the sixth.
    if (here == rooms.end() || here + 1 == rooms.end()) return;
    if (rt::Room r = rt::Room::find(*(here + 1))) rt::world().goto_room(r);
}

void outro_fade(int speed, bool out, int from)
{
    // Every call makes a new fade object, so nothing has to be placed in the rooms for it.
    auto* f = rt::create_at_depth<transition_fade>(0, 0, 0);
    if (!f) return;
    f->fade_speed = speed;
    if (out) {
        f->on_user(transition_fade::fade_out_op);
    } else {
        // The starting darkness has to be set before the fade is told to run. With `from` 4 and
        // `speed` 6, as the hunter uses it, lightening takes about 4 * 6 = 24 steps. When
        // darkening, `from` is ignored.
        f->palette_max = std::clamp(from, 1, 7);
        f->on_user(transition_fade::fade_in_op);
    }
}

void outro_particles_create()
{
    // The types must exist before an emitter streams them: outro_box_box reads pt::outro_gib and
    // pt::outro_ember as soon as it is created.
    constexpr rt::Colour red = rt::make_colour(170, 0, 0), light_red = rt::make_colour(255, 85, 85);
    // The box's blood gibs and red motes, rising.
    pt::outro_gib = rt::particle_type_create();
    pt::outro_gib->set_shape(rt::ParticleShape::square).set_size(1, 2).set_colour(red);
    // Speed times life gives the height of the rise: 0.5 over 30 to 60 steps is 15 to 30 pixels.
    // The embers vary more, from about 7 to 60.
    pt::outro_gib->set_life(30, 60).set_speed(0.5, 0.5).set_direction(90, 90);
    pt::outro_ember = rt::particle_type_create();
    pt::outro_ember->set_shape(rt::ParticleShape::pixel).set_colour(light_red, red);
    pt::outro_ember->set_life(30, 60).set_speed(0.25, 1).set_direction(80, 100);
    // The skull's field: sparkles, rising blood, and the red sparks of the last piece.
    pt::outro_sparkle = rt::particle_type_create();
    pt::outro_sparkle->set_shape(rt::ParticleShape::plus).set_colour(rt::c_white, light_red, red).set_life(24, 30);
    pt::outro_blood_rise = rt::particle_type_create();
    pt::outro_blood_rise->set_shape(rt::ParticleShape::square).set_colour(red).set_life(30, 60);
    pt::outro_blood_rise->set_speed(0.5, 0.5).set_direction(90, 90);
    pt::outro_spark = rt::particle_type_create();
    pt::outro_spark->set_shape(rt::ParticleShape::pixel).set_colour(rt::make_colour(255, 255, 85), light_red, red);
    // Sparks fly in all directions, and the fastest and longest-lived travel about 3 * 32 = 96
    // pixels.
    pt::outro_spark->set_life(20, 32).set_speed(0.1, 3).set_direction(0, 359);
}

rt::LayerData* scene_layer(const char* name) { return rt::layer_data(rt::find_layer(name)); }

// A missing layer, or one without a backdrop, is passed over in silence.
void set_backdrop_image(const char* layer, double image)
{
    if (rt::LayerData* l = scene_layer(layer))
        if (l->backdrop) l->backdrop->image = image;
}

// An instance with no frames gives 0 rather than -1, so the result can be assigned to `image` as
// it is.
int last_frame(const rt::Instance& i) { return std::max(0, i.frame_count() - 1); }

void clear_scene_particles()
{
    // The system is shared, so this also ends emitters that other objects made in it; their
    // handles must not be used afterwards. It runs when the box is cleaned up and when the player
    // skips to the hub.
    rt::particle_emitters_destroy_all(g::se_system1);
    rt::particle_system_clear(g::se_system1);
}

} // namespace missions

namespace {

// The dripping ceilings of the ending: a dark blue trail, slower than a level's drips by a factor per room.
void slow_drip(ceiling_drop& d, int factor)
{
    d.particle_drop = pt::water_d_blue_trail;
    // Multiplied first, because the two values below derive from the result. A frame_drop of 10
    // with factor 5 becomes 50, the first drop waits the full 50, and the random part is 50 / 3
    // rounded up, 17. Dividing by 3.0 keeps the fraction for ceil to act on.
    d.frame_drop *= factor;
    d.frame_drop_current = d.frame_drop;
    d.frame_drop_random = static_cast<int>(std::ceil(d.frame_drop / 3.0));
}

} // namespace

// Each preset is picked by the name in its room's table. The factor lengthens whatever wait the
// ceiling starts with, so the gears room, at 2, is slowed least.
MK_PRESET(ceiling_drop, outro_castle_drip) { slow_drip(self, 5); }
MK_PRESET(ceiling_drop, outro_gears_drip) { slow_drip(self, 2); }
MK_PRESET(ceiling_drop, outro_lamp_drip) { slow_drip(self, 10); }
MK_PRESET(ceiling_drop, outro_priest_drip) { slow_drip(self, 8); }
MK_PRESET(ceiling_drop, outro_walk1_drip) { slow_drip(self, 10); }
MK_PRESET(ceiling_drop, outro_walk3_drip) { slow_drip(self, 10); }
