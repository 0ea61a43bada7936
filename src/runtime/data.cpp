/*
 * Finds the data folder by climbing from the executable, then supplies room plans from the maps
 * inside it. declare_rooms announces the name of each map and installs a loader; no map is read
 * until that loader is called with a name. The loader reads the file, and room_plan_from_file
 * turns it into a plan, looking up sprites by name on the way. The sprites must therefore be known
 * before the first room is loaded. A failure in reading or converting leaves the loader as a
 * DataError.
 */
#include "runtime/data.hpp"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace rt {

std::filesystem::path find_data_dir()
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) exe = std::filesystem::current_path();
    // The sprite folder marks the game's data among other folders of that name; failing that, a data folder that
    // holds the game's rooms is taken all the same, so that the loading names the folder that is missing.
    for (const char* marker : {"sprites", "rooms"})
        for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            // For /opt/game/bin/run the first folders tried are /opt/game/bin/data/sprites and
            // /opt/game/data/sprites. The climb goes all the way up for "sprites" before it starts
            // again for "rooms", so a distant folder with sprites wins over a near one with only
            // rooms.
            if (std::filesystem::is_directory(dir / "data" / marker, error)) return dir / "data";
            // The parent of the root is the root itself, so the path never becomes empty and the
            // loop would not end without this.
            if (dir == dir.root_path()) break;
        }
    throw DataError("The game's data was not found beside " + exe.string() + ": build it again.");
}

namespace {

Sprite sprite_named(const RoomFile& file, const std::string& name)
{
    Sprite s = Sprite::find(name);
    if (!s) throw DataError("Room " + file.name + " uses the picture " + name + ", which the game does not have.");
    return s;
}

} // namespace

RoomPlan room_plan_from_file(const RoomFile& file)
{
    RoomPlan plan;
    plan.name = file.name;
    plan.width = file.width;
    plan.height = file.height;
    plan.view_l = file.view_l, plan.view_top = file.view_top, plan.view_r = file.view_r, plan.view_bot = file.view_bot;
    for (const RoomLayer& layer : file.layers) {
        LayerPlan lp;
        lp.data.name = layer.name;
        lp.data.depth = layer.depth;
        lp.data.visible = layer.visible;
        // The kind decides which part of the room layer is read; the name, depth and visibility
        // above are common to all kinds.
        switch (layer.kind) {
        case RoomLayerKind::tiles: {
            Tilemap t;
            t.tileset = sprite_named(file, layer.tiles.tileset);
            t.tile_width = layer.tiles.tile_width;
            t.tile_height = layer.tiles.tile_height;
            t.columns = layer.tiles.columns;
            t.rows = layer.tiles.rows;
            t.cells = layer.tiles.cells;
            lp.data.tiles = std::move(t);
            break;
        }
        case RoomLayerKind::backdrop: {
            Backdrop b;
            b.sprite = sprite_named(file, layer.backdrop.sprite);
            b.tile_x = layer.backdrop.tile_x;
            b.tile_y = layer.backdrop.tile_y;
            b.parallax_x = layer.backdrop.parallax_x;
            b.parallax_y = layer.backdrop.parallax_y;
            // The backdrop's position is stored on the layer, not in the Backdrop itself.
            lp.data.x = layer.backdrop.x;
            lp.data.y = layer.backdrop.y;
            lp.data.backdrop = b;
            break;
        }
        case RoomLayerKind::sprites:
            for (const RoomStill& st : layer.stills)
                lp.data.stills.push_back(Still{.sprite = sprite_named(file, st.sprite),
                                               .image = static_cast<double>(st.frame),
                                               .image_speed = st.image_speed,
                                               .x = st.x,
                                               .y = st.y,
                                               .xscale = st.scale_x,
                                               .yscale = st.scale_y,
                                               .angle = st.angle});
            break;
        case RoomLayerKind::instances:
            for (const RoomInstance& in : layer.instances) {
                Placement p;
                p.class_name = in.class_name;
                p.name = in.name;
                p.x = in.x, p.y = in.y;
                p.xscale = in.scale_x, p.yscale = in.scale_y;
                p.angle = in.angle;
                for (const auto& [key, value] : in.fields) {
                    // A field starts as number 0 with no text, and its JSON type picks which of
                    // the two is filled: true becomes 1, and a string sets the text while the
                    // number stays 0. A null, list or object leaves both at their defaults.
                    PlacedField f{key, 0, {}};
                    if (value.is_number())
                        f.number = value.get<double>();
                    else if (value.is_boolean())
                        f.number = value.get<bool>() ? 1 : 0;
                    else if (value.is_string())
                        f.text = value.get<std::string>();
                    p.fields.push_back(std::move(f));
                }
                lp.instances.push_back(std::move(p));
            }
            break;
        }
        plan.layers.push_back(std::move(lp));
    }
    return plan;
}

void declare_rooms(const std::filesystem::path& data_dir)
{
    std::error_code error;
    // With the error code passed in, a rooms folder that cannot be opened gives an empty walk, so
    // no room is declared and nothing is thrown here.
    for (const auto& entry : std::filesystem::directory_iterator(data_dir / "rooms", error))
        if (entry.path().extension() == ".json") declare_room(entry.path().stem().string());
    // The folder is captured by copy because the loader is called after this function has
    // returned. It either returns a plan or throws; it never gives an empty result.
    set_room_loader([data_dir](std::string_view name) -> std::optional<RoomPlan> {
        std::filesystem::path path = data_dir / "rooms" / (std::string(name) + ".json");
        try {
            return room_plan_from_file(load_room_file(path));
        } catch (const DataError&) {
            // This clause has to stand first: DataError is itself a std::exception, and the clause
            // below would otherwise catch it and wrap it again.
            throw;
        } catch (const std::exception& e) {
            throw DataError(e.what());
        }
    });
}

} // namespace rt
