/*
 * Turns a Tiled map in JSON, plain or gzipped, into a RoomFile, or throws a runtime_error that
 * names the file. load_room_file unpacks the text and lifts plain lists of tile numbers out before
 * the general parser sees them; read then checks the map and hands each layer to the reader for
 * its kind. Custom properties are moved out of the document into a map, from which take removes
 * the ones the loader knows, and for an instance the rest become its fields. Helpers pass along a
 * label of the place they are reading, so that an error can point to it.
 */
#include "runtime/room_file.hpp"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <zlib.h>

namespace rt {
namespace {

using nlohmann::json;

// A fault in the room's content, worded without the file's path. load_room_file catches it and
// adds the path, so callers meet a plain runtime_error instead.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets kind_of end in a call to it without a return value.
[[noreturn]] void damaged(const std::string& what) { throw Damage(what); }

const json& member(const json& node, const char* key, const std::string& where)
{
    // A node that is not an object finds nothing either, so it is reported as lacking the key. The
    // reference returned points into the document.
    auto it = node.find(key);
    if (it == node.end()) damaged(fmt::format("{} has no \"{}\"", where, key));
    return *it;
}

int whole(const json& node, const char* key, const std::string& where)
{
    const json& v = member(node, key, where);
    // A number written as 16.0 is refused too, because the parser stores it as a real.
    if (!v.is_number_integer()) damaged(fmt::format("{}: \"{}\" is not a whole number", where, key));
    return v.get<int>();
}

double number_or(const json& node, const char* key, double fallback, const std::string& where)
{
    auto it = node.find(key);
    // Only a missing key takes the fallback. A key that is present with another type, null
    // included, is damage rather than a default.
    if (it == node.end()) return fallback;
    if (!it->is_number()) damaged(fmt::format("{}: \"{}\" is not a number", where, key));
    return it->get<double>();
}

/// Tiled's custom properties as name -> value; a value written as JSON text comes back as JSON. The values are
/// moved out of the document, which is read once.
std::map<std::string, json> properties(json& node, const std::string& where)
{
    std::map<std::string, json> out;
    auto it = node.find("properties");
    if (it == node.end()) return out;
    if (!it->is_array()) damaged(where + ": \"properties\" is not a list");
    for (json& p : *it) {
        // An entry that is not an object gets p.end() for both, so the check below refuses it
        // together with one that lacks a name or value.
        auto name = p.is_object() ? p.find("name") : p.end();
        auto given = p.is_object() ? p.find("value") : p.end();
        if (name == p.end() || !name->is_string() || given == p.end())
            damaged(where + ": a property without a name or a value");
        json value = std::move(*given);
        if (auto type = p.find("propertytype"); type != p.end() && *type == "json") {
            const std::string& key = name->get_ref<const std::string&>();
            if (!value.is_string()) damaged(fmt::format("{}: property {} is not JSON text", where, key));
            // With exceptions turned off, broken text comes back as a discarded value, which lets
            // the error name the property.
            value = json::parse(value.get_ref<const std::string&>(), nullptr, false);
            if (value.is_discarded()) damaged(fmt::format("{}: property {} holds broken JSON", where, key));
        }
        // The name is moved away here, so nothing after this may read it from the document. Of two
        // properties with one name, the later wins.
        out[std::move(name->get_ref<std::string&>())] = std::move(value);
    }
    return out;
}

// Removes a property and returns it converted, or returns the fallback when it is absent. Removal
// matters to read_objects, which hands everything still in the map to the instance as fields.
// Numbers convert between kinds, so a frame of 2.7 read as int becomes 2, while text where a
// number is wanted is damage.
template <class T> T take(std::map<std::string, json>& props, const char* key, T fallback, const std::string& where)
{
    auto it = props.find(key);
    if (it == props.end()) return fallback;
    T value;
    try {
        value = it->second.get<T>();
    } catch (const json::exception&) {
        damaged(fmt::format("{}: property {} has the wrong type", where, key));
    }
    props.erase(it);
    return value;
}

// An explicit "kind" property outranks Tiled's own layer type, which counts only when the property
// is empty. An object layer without the property therefore holds instances, and still pictures
// need "sprites" spelled out.
RoomLayerKind kind_of(const std::string& kind, const std::string& type, const std::string& where)
{
    if (kind == "tiles" || (kind.empty() && type == "tilelayer")) return RoomLayerKind::tiles;
    if (kind == "instances" || (kind.empty() && type == "objectgroup")) return RoomLayerKind::instances;
    if (kind == "sprites") return RoomLayerKind::sprites;
    if (kind == "backdrop" || (kind.empty() && type == "imagelayer")) return RoomLayerKind::backdrop;
    damaged(fmt::format("{}: unknown layer kind \"{}\"", where, kind.empty() ? type : kind));
}

/// Each tile set's first tile number, by name: a room painted with several themes numbers their tiles on.
std::map<std::string, int> first_tiles(const json& doc)
{
    std::map<std::string, int> out;
    auto it = doc.find("tilesets");
    if (it == doc.end() || !it->is_array()) return out;
    for (const json& t : *it) {
        // Sets without a name are skipped, not refused; a layer that names a set not listed here
        // counts its tiles from 1.
        if (!t.is_object() || !t.contains("name") || !t["name"].is_string()) continue;
        const std::string where = fmt::format("tile set \"{}\"", t["name"].get<std::string>());
        int first = whole(t, "firstgid", where);
        if (first < 1) damaged(where + ": \"firstgid\" is below 1");
        out[t["name"].get<std::string>()] = first;
    }
    return out;
}

// A tile layer written as a list is a long one of small whole numbers: a large room holds a quarter of a million
// of them, and the general parser would spend most of a room's first load on them. Such lists are read here by a loop
// of their own and stand in the document as a short marker string, which read_tiles looks up; a list this loop is
// unsure of (a sign, a fraction, a leading zero, anything but plain digits) is left in place for the parser to judge.
constexpr std::string_view list_marker = "\x01tile list ";

// A list's position is the number in its marker, so lists may be appended but not removed or
// reordered while the document is being read.
struct TileLists {
    std::vector<std::vector<std::uint64_t>> lists;
};

bool json_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The list of plain digits that starts at text[at] ('['), or nothing; `end` is set past its ']'.
std::optional<std::vector<std::uint64_t>> digits_list(std::string_view text, std::size_t at, std::size_t& end)
{
    std::vector<std::uint64_t> out;
    std::size_t i = at + 1;
    const std::size_t n = text.size();
    auto skip = [&] {
        while (i < n && json_space(text[i])) ++i;
    };
    skip();
    if (i < n && text[i] == ']') {
        end = i + 1;
        return out;
    }
    for (;;) {
        const std::size_t first = i;
        // At most 18 digits are taken, so v stays below 10^18 and cannot overflow. A 19th digit is
        // still waiting at the check below, which then gives the list up.
        std::uint64_t v = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9' && i - first < 18) v = v * 10 + std::uint64_t(text[i++] - '0');
        const std::size_t length = i - first;
        // A lone 0 passes, but 07 does not, and -1 fails because no digit was read at the sign.
        if (length == 0 || (length > 1 && text[first] == '0') || (i < n && text[i] >= '0' && text[i] <= '9'))
            return std::nullopt;
        out.push_back(v);
        skip();
        if (i >= n) return std::nullopt;
        if (text[i] == ']') {
            end = i + 1;
            return out;
        }
        if (text[i] != ',') return std::nullopt;
        // After a comma another number must follow: for [1,] the next round reads no digits and
        // returns nothing, so the parser gets to reject the text.
        ++i;
        skip();
    }
}

/// The document with each `"data": [digits...]` list lifted out into `lifted`.
std::string lift_tile_lists(std::string_view text, TileLists& lifted)
{
    constexpr std::string_view key = "\"data\"";
    std::string out;
    out.reserve(text.size() / 2);
    // Text before `copied` is already dealt with in `out`; `from` is where the search goes on. A
    // list that is not lifted leaves `copied` alone, so its text goes out unchanged with the next
    // piece.
    std::size_t copied = 0, from = 0;
    while ((from = text.find(key, from)) != std::string_view::npos) {
        std::size_t i = from + key.size();
        // Moved past the key before any check, since each `continue` below would otherwise find
        // the same key again without end.
        from = i;
        while (i < text.size() && json_space(text[i])) ++i;
        // Without a colon the word was a value, not a key, as in a layer named "data".
        if (i >= text.size() || text[i] != ':') continue;
        ++i;
        while (i < text.size() && json_space(text[i])) ++i;
        if (i >= text.size() || text[i] != '[') continue;
        std::size_t end = 0;
        std::optional<std::vector<std::uint64_t>> list = digits_list(text, i, end);
        if (!list) continue;
        out.append(text.substr(copied, i - copied));
        out += fmt::format("\"\\u0001tile list {}\"", lifted.lists.size()); // list_marker, as JSON writes it
        lifted.lists.push_back(std::move(*list));
        copied = from = end;
    }
    out.append(text.substr(copied));
    return out;
}

/// The lifted list a marker names, or nullptr for anything else.
const std::vector<std::uint64_t>* lifted_list(const json& data, const TileLists& lifted)
{
    if (!data.is_string()) return nullptr;
    const std::string& text = data.get_ref<const std::string&>();
    // The marker with no number after it is refused as well; it would otherwise read as list 0.
    if (text.size() <= list_marker.size() || text.compare(0, list_marker.size(), list_marker) != 0) return nullptr;
    std::size_t k = 0;
    for (std::size_t i = list_marker.size(); i < text.size(); ++i) {
        // Giving up once k exceeds the number of lists keeps a long run of digits from overflowing
        // it. With two lists, 1 names the second and 2 falls through to nullptr below.
        if (text[i] < '0' || text[i] > '9' || k > lifted.lists.size()) return nullptr;
        k = k * 10 + std::size_t(text[i] - '0');
    }
    return k < lifted.lists.size() ? &lifted.lists[k] : nullptr;
}

/// The bytes that base64 text stands for, into `out`; false when it is not base64.
bool from_base64(std::string_view text, std::string& out)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // One character left over carries 6 bits, too few for a byte, so no valid text has that
    // length.
    if (text.size() % 4 == 1) return false;
    out.clear();
    out.reserve(text.size() * 3 / 4);
    // Only the lowest `held` bits still count. Older ones are shifted off the top of the unsigned
    // number, so they need no clearing. For "AQAAAA==" the first two characters give 0 and 16,
    // twelve bits whose top eight are the byte 1; the whole text gives 1, 0, 0, 0.
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        const int v = value(c);
        // Line breaks and spaces are refused like any other foreign character.
        if (v < 0) return false;
        bits = (bits << 6) | std::uint32_t(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<char>((bits >> held) & 0xff));
        }
    }
    return true;
}

/// The bytes of a layer's cells written as the baker writes them (and Tiled can): 32-bit little-endian numbers,
/// row by row, in base64, deflated with zlib or not at all.
const std::string& packed_cells(const json& node, const json& data, std::size_t cells, const std::string& where)
{
    // A room's layers are all of one size: the bytes of one are kept for the next, and the next room's.
    static thread_local std::string text, inflated;
    // The result refers to one of the two buffers above and lasts until the next call on this
    // thread, so read_tiles unpacks it at once.
    if (node.value("encoding", "") != "base64") damaged(where + ": tile data is encoded as neither a list nor base64");
    if (!data.is_string()) damaged(where + ": base64 tile data is not text");
    if (!from_base64(data.get_ref<const std::string&>(), text)) damaged(where + ": tile data is broken base64");
    const std::string wrong_count = fmt::format("{}: \"data\" must list {} cells", where, cells);
    // Four bytes a cell: a layer of 3 x 2 tiles must come to exactly 24 bytes.
    const std::size_t size = cells * 4;
    const std::string compression = node.value("compression", "");
    if (compression.empty()) {
        if (text.size() != size) damaged(wrong_count);
        return text;
    }
    if (compression != "zlib")
        damaged(fmt::format("{}: tile data compressed by \"{}\", which the game does not read", where, compression));
    inflated.resize(size);
    // Goes in as the room available and comes back as the number of bytes written, which is why it
    // is compared with `size` afterwards.
    uLongf length = static_cast<uLongf>(size);
    const int result = uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length,
                                  reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    if (result == Z_BUF_ERROR && length == size) damaged(wrong_count); // more cells than fit
    if (result != Z_OK) damaged(where + ": tile data does not inflate");
    // The stream ended properly but held too few cells.
    if (length != size) damaged(wrong_count);
    return inflated;
}

// Fills the layer's cells from any of three forms: packed base64, a lifted list, or a JSON array
// that digits_list would not take. All give the same result, row by row: -1 for an empty cell,
// otherwise the tile's number within its own set, counted from 0.
void read_tiles(RoomLayer& layer, const json& node, std::map<std::string, json>& props, const RoomFile& room,
                const std::map<std::string, int>& first_tile, int tile_w, int tile_h, const TileLists& lifted,
                const std::string& where)
{
    if (node.value("type", "") != "tilelayer") damaged(where + ": a tile layer must be a Tiled tile layer");
    RoomTiles& t = layer.tiles;
    t.tileset = take<std::string>(props, "tileset", "", where);
    if (t.tileset.empty()) damaged(where + ": a tile layer names no tile set");
    auto listed = first_tile.find(t.tileset);
    // Tile numbers in the map run on across its sets. If this set starts at 257, the map's 260 is
    // stored as 3.
    const int first = listed == first_tile.end() ? 1 : listed->second;
    t.tile_width = tile_w;
    t.tile_height = tile_h;
    t.columns = whole(node, "width", where);
    t.rows = whole(node, "height", where);
    // The fit must be exact. As the room's sides are positive, this also turns away zero or
    // negative counts before they are cast to an unsigned size.
    if (t.columns * tile_w != room.width || t.rows * tile_h != room.height)
        damaged(fmt::format("{}: {} x {} tiles do not cover the room", where, t.columns, t.rows));
    const json& data = member(node, "data", where);
    const std::size_t cells = static_cast<std::size_t>(t.columns) * static_cast<std::size_t>(t.rows);
    auto take_cell = [&](std::uint64_t value) {
        // The limit keeps the cast to int in range. Zero is exempt from the lower bound that
        // follows because it means an empty cell.
        if (value > 0x0fffffffu) damaged(where + ": a cell is not a tile number");
        const int number = static_cast<int>(value);
        if (number != 0 && number < first)
            damaged(fmt::format("{}: tile {} lies before the first tile {} of {}", where, number, first, t.tileset));
        t.cells.push_back(number == 0 ? -1 : number - first);
    };
    if (node.contains("encoding")) {
        // A large room holds half a million cells, most of them empty: the usual ones take the short way.
        const std::string& bytes = packed_cells(node, data, cells, where);
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        t.cells.resize(cells);
        for (std::size_t i = 0; i < cells; ++i, b += 4) {
            // Joined byte by byte, so the machine's own byte order does not matter: 3, 1, 0, 0 is
            // 259.
            const std::uint32_t v =
                std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
            if (v == 0) {
                t.cells[i] = -1;
            } else if (v <= 0x0fffffffu && static_cast<int>(v) >= first) {
                t.cells[i] = static_cast<int>(v) - first;
            } else {
                // take_cell appends, so the cells are first cut back to those already done. A
                // value that reaches this branch fails one of its checks, so the call throws.
                t.cells.resize(i);
                take_cell(v); // names the fault
            }
        }
        return;
    }
    if (const std::vector<std::uint64_t>* list = lifted_list(data, lifted)) {
        if (list->size() != cells) damaged(fmt::format("{}: \"data\" must list {} cells", where, cells));
        t.cells.reserve(cells);
        for (std::uint64_t value : *list) take_cell(value);
        return;
    }
    if (!data.is_array() || data.size() != cells) damaged(fmt::format("{}: \"data\" must list {} cells", where, cells));
    t.cells.reserve(data.size());
    for (const json& cell : data) {
        // The parser stores whole numbers without a sign as unsigned, so this refuses negatives,
        // fractions and text alike.
        if (!cell.is_number_unsigned()) damaged(where + ": a cell is not a tile number");
        take_cell(cell.get<std::uint64_t>());
    }
}

void read_backdrop(RoomLayer& layer, const json& node, std::map<std::string, json>& props, const std::string& where)
{
    RoomBackdrop& b = layer.backdrop;
    // The picture is named by a custom property; the image Tiled itself keeps for the layer is not
    // read.
    b.sprite = take<std::string>(props, "sprite", "", where);
    if (b.sprite.empty()) damaged(where + ": a backdrop names no sprite");
    b.x = number_or(node, "offsetx", 0, where);
    b.y = number_or(node, "offsety", 0, where);
    b.parallax_x = number_or(node, "parallaxx", 1, where);
    b.parallax_y = number_or(node, "parallaxy", 1, where);
    // A value that is not true or false makes this throw a JSON exception, which load_room_file
    // reports with the path.
    b.tile_x = node.value("repeatx", false);
    b.tile_y = node.value("repeaty", false);
}

void read_objects(RoomLayer& layer, json& node, const std::string& where)
{
    if (node.value("type", "") != "objectgroup") damaged(where + ": instances and pictures must be in an object layer");
    // Called for its check alone. Indexing a missing key on the next line would quietly add a null
    // to the document.
    member(node, "objects", where);
    json& objects = node["objects"];
    if (!objects.is_array()) damaged(where + ": \"objects\" is not a list");
    for (json& o : objects) {
        // An entry that is not an object throws here and ends the load as a JSON error.
        std::string at = fmt::format("{}, object {}", where, o.value("id", 0));
        auto props = properties(o, at);
        double x = number_or(o, "x", 0, at), y = number_or(o, "y", 0, at);
        double angle = -number_or(o, "rotation", 0, at); // Tiled turns clockwise
        double sx = take<double>(props, "scale_x", 1, at), sy = take<double>(props, "scale_y", 1, at);
        // Dropped so that it does not reach the instance as a field.
        props.erase("source_line");
        if (layer.kind == RoomLayerKind::sprites) {
            // Properties a still does not use are discarded with the map, unlike an instance's.
            RoomStill s{
                take<std::string>(props, "sprite", "", at), take<int>(props, "frame", 0, at), x, y, sx, sy, angle,
                take<double>(props, "image_speed", 0, at)};
            if (s.sprite.empty()) damaged(at + ": a still picture names no sprite");
            layer.stills.push_back(std::move(s));
            continue;
        }
        RoomInstance inst;
        // The class may stand under either key; an empty "type" falls through to "class".
        inst.class_name = o.value("type", "");
        if (inst.class_name.empty()) inst.class_name = o.value("class", "");
        if (inst.class_name.empty()) damaged(at + ": an instance without a class");
        inst.name = o.value("name", "");
        inst.x = x;
        inst.y = y;
        inst.scale_x = sx;
        inst.scale_y = sy;
        inst.angle = angle;
        // By now the scales and "source_line" are gone, so the instance gets just the properties
        // not handled here. Nothing may read props after the move.
        inst.fields = std::move(props);
        layer.instances.push_back(std::move(inst));
    }
}

// Takes the document by non-const reference because properties are moved out of it, so a document
// can be read once. Layers keep the file's order.
RoomFile read(json& doc, const TileLists& lifted)
{
    if (!doc.is_object() || doc.value("type", "") != "map") damaged("not a Tiled map");
    if (doc.value("orientation", "") != "orthogonal") damaged("not an orthogonal map");
    RoomFile room;
    const std::string top = "the map";
    int tile_w = whole(doc, "tilewidth", top), tile_h = whole(doc, "tileheight", top);
    int cols = whole(doc, "width", top), rows = whole(doc, "height", top);
    // Checked before the room's size is worked out: 40 x 23 tiles of 16 x 16 px make a room of 640
    // x 368 px.
    if (tile_w <= 0 || tile_h <= 0 || cols <= 0 || rows <= 0 || cols > 4096 || rows > 4096)
        damaged(fmt::format("a room of {} x {} tiles of {} x {} px", cols, rows, tile_w, tile_h));
    room.width = cols * tile_w;
    room.height = rows * tile_h;
    auto props = properties(doc, top);
    room.name = take<std::string>(props, "room", "", top);
    room.view_l = take<int>(props, "view_l", 0, top);
    room.view_top = take<int>(props, "view_top", 0, top);
    // The view defaults to the whole room, so width and height must be set before this.
    room.view_r = take<int>(props, "view_r", room.width, top);
    room.view_bot = take<int>(props, "view_bot", room.height, top);
    const auto first_tile = first_tiles(doc);
    member(doc, "layers", top);
    json& layers = doc["layers"];
    if (!layers.is_array()) damaged("\"layers\" is not a list");
    for (json& node : layers) {
        if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) damaged("a layer without a name");
        RoomLayer layer;
        layer.name = node["name"].get<std::string>();
        std::string where = fmt::format("layer \"{}\"", layer.name);
        auto lp = properties(node, where);
        layer.depth = take<int>(lp, "depth", 0, where);
        layer.visible = node.value("visible", true);
        // Must be settled before the switch, and read_objects looks at it again to tell stills
        // from instances.
        layer.kind = kind_of(take<std::string>(lp, "kind", "", where), node.value("type", ""), where);
        switch (layer.kind) {
        case RoomLayerKind::tiles: read_tiles(layer, node, lp, room, first_tile, tile_w, tile_h, lifted, where); break;
        case RoomLayerKind::backdrop: read_backdrop(layer, node, lp, where); break;
        case RoomLayerKind::instances:
        case RoomLayerKind::sprites: read_objects(layer, node, where); break;
        }
        room.layers.push_back(std::move(layer));
    }
    return room;
}

/// The text of a gzip stream, as the installer writes the rooms; nothing when the stream is broken.
std::optional<std::string> gunzip(std::string_view packed)
{
    z_stream z{};
    // 15 is zlib's largest window, and adding 16 makes it accept a gzip header and nothing else.
    if (inflateInit2(&z, 15 + 16) != Z_OK) return std::nullopt;
    // A first guess at the unpacked size, grown when it fills. The input must not be empty, since
    // doubling zero gains nothing; the caller has already matched two bytes.
    std::string out(packed.size() * 6, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        if (z.total_out == out.size()) out.resize(out.size() * 2);
        // Set anew each round because growing the string may have moved it.
        z.next_out = reinterpret_cast<Bytef*>(out.data() + z.total_out);
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        result = inflate(&z, Z_NO_FLUSH);
    }
    out.resize(z.total_out);
    inflateEnd(&z);
    // A stream cut short stops making progress, which ends the loop with another code, so partial
    // text is not returned.
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

} // namespace

RoomFile load_room_file(const std::filesystem::path& path)
{
    // Binary mode keeps a gzipped room's bytes from being translated.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    // An installed room is kept gzipped; one in the build folder is plain text.
    std::string_view text = whole.view();
    // Declared outside the branch because `text` points into it until parsing is done.
    std::optional<std::string> unpacked;
    if (text.starts_with("\x1f\x8b")) {
        unpacked = gunzip(text);
        if (!unpacked) throw std::runtime_error(fmt::format("{}: broken gzip", path.string()));
        text = *unpacked;
    }
    // Must live until read returns, since the document holds only markers for these lists.
    TileLists lifted;
    json doc = json::parse(lift_tile_lists(text, lifted), nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error(fmt::format("{}: broken JSON", path.string()));
    try {
        RoomFile room = read(doc, lifted);
        // A room without a name of its own takes the file's: cave.json becomes "cave".
        if (room.name.empty()) room.name = path.stem().string();
        return room;
    } catch (const Damage& e) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), e.what()));
    } catch (const json::exception& e) {
        // JSON exceptions are not runtime_errors, so without this handler a field of the wrong
        // type would reach the caller as another type and without the path.
        throw std::runtime_error(fmt::format("{}: {}", path.string(), e.what()));
    }
}

} // namespace rt
