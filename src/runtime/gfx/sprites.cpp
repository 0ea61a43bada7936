// A sheet's picture is read whole at start-up, so that a damaged one stops the start, and let go again: its
// sprites' frames are cut from it once more when one of them is first drawn or tested. The pictures of rooms,
// heroes and scenes not in play take no memory.
#include "runtime/gfx/sprites.hpp"
#include "runtime/data.hpp"
#include "runtime/files/parallel.hpp"
#include "runtime/gfx/png.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace rt {
namespace {

std::vector<std::unique_ptr<SpriteData>>& store() { return detail::sprite_table; }

/// A sprite of a sheet whose frames are not cut yet: the sheet's picture and each frame's corner in it.
struct Waiting {
    std::shared_ptr<const std::filesystem::path> image;
    std::vector<std::array<int, 2>> corners;
};
/// By the sprite in the store; a sprite leaves it when its frames are cut or it is replaced.
std::unordered_map<const SpriteData*, Waiting>& waiting()
{
    static std::unordered_map<const SpriteData*, Waiting> all;
    return all;
}

bool sprite_present(int id) { return sprite_data(Sprite::from_id(id)) != nullptr; }

void put(std::unique_ptr<SpriteData> data)
{
    int id = asset_names::intern(AssetKind::sprite, data->name);
    auto& sprites = store();
    if (static_cast<int>(sprites.size()) <= id) sprites.resize(static_cast<std::size_t>(id) + 1);
    waiting().erase(sprites[static_cast<std::size_t>(id)].get());
    sprites[static_cast<std::size_t>(id)] = std::move(data);
    ++detail::sprite_table_version;
    set_asset_presence(AssetKind::sprite, sprite_present);
}

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason)
{
    throw std::runtime_error(file.string() + ": " + reason);
}

int whole(const nlohmann::json& v, const std::filesystem::path& file, const std::string& what)
{
    if (!v.is_number_integer()) fail(file, what + " is not a whole number");
    return v.get<int>();
}

/// A sprite of a sheet, checked against the sheet's picture; where its frames lie goes into `corners`.
std::unique_ptr<SpriteData> read_sprite(const nlohmann::json& j, const Image& sheet, const std::filesystem::path& file,
                                        const std::filesystem::path& image_file,
                                        std::vector<std::array<int, 2>>& corners)
{
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) fail(file, "a sprite has no name");
    auto data = std::make_unique<SpriteData>();
    data->name = j["name"].get<std::string>();
    const std::string who = "sprite \"" + data->name + "\"";
    auto field = [&](const char* key) -> const nlohmann::json& {
        if (!j.contains(key)) fail(file, who + " has no \"" + key + "\"");
        return j[key];
    };
    auto pair = [&](const char* key, int& a, int& b) {
        const auto& v = field(key);
        if (!v.is_array() || v.size() != 2) fail(file, who + ": \"" + key + "\" is not a pair");
        a = whole(v[0], file, who + " " + key);
        b = whole(v[1], file, who + " " + key);
    };
    data->width = whole(field("width"), file, who + " width");
    data->height = whole(field("height"), file, who + " height");
    if (data->width < 1 || data->height < 1) fail(file, who + " has no size");
    pair("origin", data->origin_x, data->origin_y);
    const auto& box = field("box");
    if (!box.is_array() || box.size() != 4) fail(file, who + ": \"box\" is not [left, top, right, bottom]");
    data->box_left = whole(box[0], file, who + " box");
    data->box_top = whole(box[1], file, who + " box");
    data->box_right = whole(box[2], file, who + " box");
    data->box_bottom = whole(box[3], file, who + " box");
    const auto& mask = field("mask");
    if (mask == "box")
        data->mask = MaskKind::box;
    else if (mask == "ellipse")
        data->mask = MaskKind::ellipse;
    else if (mask == "precise")
        data->mask = MaskKind::precise;
    else
        fail(file, who + ": mask is not \"box\", \"ellipse\" or \"precise\"");
    if (!field("rate").is_number()) fail(file, who + ": rate is not a number");
    data->rate = j["rate"].get<double>();
    data->palette = j.value("palette", false);
    const auto& frames = field("frames");
    if (!frames.is_array() || frames.empty()) fail(file, who + " has no frames");
    // Checked before any room is made for its pixels: a damaged size must name its file, not run out of memory.
    if (data->width > sheet.width || data->height > sheet.height)
        fail(file, who + " (" + std::to_string(data->width) + " x " + std::to_string(data->height) +
                       ") is larger than " + image_file.filename().string() + " (" + std::to_string(sheet.width) +
                       " x " + std::to_string(sheet.height) + ")");
    data->frame_count = static_cast<int>(frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        if (!frames[f].is_array() || frames[f].size() != 2)
            fail(file, who + ": frame " + std::to_string(f) + " is not [x, y]");
        int x = whole(frames[f][0], file, who + " frame"), y = whole(frames[f][1], file, who + " frame");
        if (x < 0 || y < 0 || x + data->width > sheet.width || y + data->height > sheet.height)
            fail(file, who + ": frame " + std::to_string(f) + " lies outside " + image_file.filename().string() + " (" +
                           std::to_string(sheet.width) + " x " + std::to_string(sheet.height) + ")");
        corners.push_back({x, y});
    }
    return data;
}

/// Copies a sprite's frames out of its sheet's picture; false when they no longer lie inside it.
bool cut(SpriteData& data, const std::vector<std::array<int, 2>>& corners, const Image& image)
{
    for (const auto& [x, y] : corners)
        if (x < 0 || y < 0 || x + data.width > image.width || y + data.height > image.height) return false;
    const std::size_t frame_size = static_cast<std::size_t>(data.width) * data.height;
    data.pixels.resize(frame_size * corners.size());
    for (std::size_t f = 0; f < corners.size(); ++f) {
        Ink* out = data.pixels.data() + f * frame_size;
        for (int row = 0; row < data.height; ++row)
            std::memcpy(out + static_cast<std::size_t>(row) * data.width,
                        image.row(corners[f][1] + row) + corners[f][0], static_cast<std::size_t>(data.width));
    }
    return true;
}

/// Reads the picture of the sheet `data` waits on and cuts the frames of every sprite waiting on it. The store's
/// sprites are its own, made to be changed: only their frames are filled in late, through a const look-up.
void cut_sheet_of(const SpriteData& data)
{
    auto found = waiting().find(&data);
    if (found == waiting().end()) return;
    const std::shared_ptr<const std::filesystem::path> file = found->second.image;
    Image image;
    try {
        image = read_indexed_png(*file);
    } catch (const std::exception& e) {
        throw DataError(e.what());
    }
    for (auto it = waiting().begin(); it != waiting().end();) {
        if (it->second.image != file) {
            ++it;
            continue;
        }
        auto& sprite = const_cast<SpriteData&>(*it->first);
        if (!cut(sprite, it->second.corners, image))
            throw DataError(file->string() + ": it no longer holds the frames of sprite \"" + sprite.name + "\"");
        it = waiting().erase(it);
    }
}

} // namespace

int SpriteData::frame_index(double image) const
{
    if (frame_count <= 0) return 0;
    if (image >= 0 && image < frame_count) return static_cast<int>(image);
    double f = std::floor(image);
    if (!std::isfinite(f)) return 0;
    double wrapped = std::fmod(f, static_cast<double>(frame_count));
    if (wrapped < 0) wrapped += frame_count;
    return std::clamp(static_cast<int>(wrapped), 0, frame_count - 1);
}

const Ink* SpriteData::frame(int index) const
{
    if (pixels.empty()) cut_sheet_of(*this);
    return pixels.data() + static_cast<std::size_t>(frame_index(index)) * width * height;
}

bool SpriteData::solid(int index, int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return frame(index)[static_cast<std::size_t>(y) * width + x] != clear;
}

namespace {
using SheetSprites = std::vector<std::pair<std::unique_ptr<SpriteData>, Waiting>>;

/// The sprites of one sheet: its index and its picture.
SheetSprites read_sheet(const std::filesystem::path& file, const std::filesystem::path& dir)
{
    std::error_code error;
    std::ifstream in(file);
    if (!in) fail(file, "cannot be opened");
    nlohmann::json sheet = nlohmann::json::parse(in, nullptr, false);
    if (sheet.is_discarded()) fail(file, "is not valid JSON");
    if (!sheet.is_object() || !sheet.contains("image") || !sheet["image"].is_string()) fail(file, "names no \"image\"");
    if (!sheet.contains("sprites") || !sheet["sprites"].is_array()) fail(file, "has no \"sprites\" list");
    const auto image_file = dir / sheet["image"].get<std::string>();
    if (!std::filesystem::exists(image_file, error))
        fail(file, "its image " + image_file.filename().string() + " is missing");
    const Image image = read_indexed_png(image_file);
    const auto source = std::make_shared<const std::filesystem::path>(image_file);
    SheetSprites sprites;
    for (const auto& j : sheet["sprites"]) {
        Waiting frames{source, {}};
        auto data = read_sprite(j, image, file, image_file, frames.corners);
        sprites.emplace_back(std::move(data), std::move(frames));
    }
    return sprites;
}
} // namespace

void load_sprites(const std::filesystem::path& data_dir)
{
    const auto dir = data_dir / "sprites";
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) fail(dir, "the sprite folder is missing");
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".json") sheets.push_back(entry.path());
    std::sort(sheets.begin(), sheets.end());

    // Each sheet is read on its own; the names are checked afterwards, in the order of the sheets.
    std::vector<SheetSprites> by_sheet(sheets.size());
    for_each_at_once(sheets.size(), [&](std::size_t i) { by_sheet[i] = read_sheet(sheets[i], dir); });
    SheetSprites loaded;
    std::unordered_map<std::string, std::size_t> sheet_of;
    for (std::size_t i = 0; i < sheets.size(); ++i)
        for (auto& sprite : by_sheet[i]) {
            if (!sheet_of.emplace(sprite.first->name, i).second)
                fail(sheets[i], "sprite \"" + sprite.first->name + "\" is defined twice");
            loaded.push_back(std::move(sprite));
        }
    store().clear();
    waiting().clear();
    ++detail::sprite_table_version;
    for (auto& [data, frames] : loaded) {
        const SpriteData* at = data.get();
        put(std::move(data));
        waiting().emplace(at, std::move(frames));
    }
    set_asset_presence(AssetKind::sprite, sprite_present);
}

Sprite add_sprite(SpriteData data)
{
    data.frame_count = std::max(data.frame_count, 1);
    data.pixels.resize(static_cast<std::size_t>(data.width) * data.height * data.frame_count, clear);
    auto owned = std::make_unique<SpriteData>(std::move(data));
    int id = asset_names::intern(AssetKind::sprite, owned->name);
    put(std::move(owned));
    return Sprite::from_id(id);
}

InkMap palette_map(PaletteRow row)
{
    InkMap map = identity_map();
    const SpriteData* palette = sprite_data(row.palette);
    if (!palette || row.row <= 0 || row.row >= palette->width) return map;
    const Ink* pixels = palette->frame(0);
    // Later entries do not undo earlier ones: the first listing of a colour counts.
    std::array<bool, 16> listed{};
    for (int y = 0; y < palette->height; ++y) {
        Ink source = pixels[static_cast<std::size_t>(y) * palette->width];
        Ink replacement = pixels[static_cast<std::size_t>(y) * palette->width + row.row];
        if (source > 15 || listed[source]) continue;
        listed[source] = true;
        if (replacement <= 15) map[source] = replacement;
    }
    return map;
}

int palette_rows(Sprite palette)
{
    const SpriteData* data = sprite_data(palette);
    return data ? data->width : 0;
}

} // namespace rt
