// The mansion's yards: a plain floor built in code for single pieces, and the third floor itself for its events,
// both with the plain test hero, counting the hits he takes and filling his health up again.
#pragma once
#include "effects/particles/builders.hpp"
#include "level_yard.hpp"
#include "runtime/input/input.hpp"

#include <filesystem>
#include <string>

class MansionYard : public fixture::RoomYard {
public:
    static constexpr double floor_y = 400;

    /// A hall 1600 px long with its floor at y 400, a platform at `platform_y` over x 900-1100 when given.
    void enter_hall(double platform_y = -1)
    {
        rt::RoomPlan room;
        room.name = "room_mansion_yard";
        room.width = 1600, room.height = 480;
        room.view_r = 1600, room.view_bot = 480;
        room.layers.push_back({rt::LayerData{.name = "Walls", .depth = 100}, {}});
        room.layers.push_back({rt::LayerData{.name = "Players", .depth = 50}, {}});
        room.layers.push_back({rt::LayerData{.name = "Monsters", .depth = 60}, {}});
        room.layers.push_back({rt::LayerData{.name = "Aftereffects", .depth = 20}, {}});
        room.layers[0].instances.push_back(
            {.class_name = "wall_stable", .x = 0, .y = floor_y, .xscale = 100, .yscale = 5});
        if (platform_y > 0)
            room.layers[0].instances.push_back(
                {.class_name = "platform_stable", .x = 900, .y = platform_y, .xscale = 12.5, .yscale = 1});
        room.layers[1].instances.push_back(
            {.class_name = "game_controller", .name = "game_controller", .x = 16, .y = 16});
        room.layers[1].instances.push_back(
            {.class_name = "player_position", .name = "player_position", .x = 100, .y = 384});
        rt::define_room(room);
        enter("room_mansion_yard", 2);
    }
    template <class T> T& make(double x, double y)
    {
        auto* m = rt::create<T>(x, y, rt::layer_or_create("Monsters", 60));
        return *m;
    }
    void film(const std::string& name, int frames, int every, double view_x, double view_y)
    {
        rt::view().x = view_x, rt::view().y = view_y;
        const auto out = std::filesystem::path(MK_MANSION_SHOTS);
        std::filesystem::create_directories(out);
        h.film(out / name, frames, every, 1);
    }
};
