/*
 * Writes room files into a temporary folder, loads them with rt::load_room_file and checks either
 * the RoomFile that comes back or the words of the std::runtime_error. Most cases start from the
 * one text in small_map and replace a piece of it by exact match, so a change to its wording or
 * spacing also breaks the tests that search for that piece. The last two tests read the baked
 * rooms found beside the program instead, and skip themselves when these are absent.
 */
#include "runtime/room_file.hpp"

#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;

// Fixture that owns a folder for one test, made before it and removed with everything in it
// afterwards. The folder's name also carries the test's name, which is known by the time the
// fixture is built.
class RoomFileTest : public ::testing::Test {
protected:
    // Each test runs in a process of its own, side by side with the others: the folder carries the process.
    fs::path dir = fs::temp_directory_path() / ("room_file_test_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& name, const std::string& text)
    {
        fs::path p = dir / name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anyone loads it. A file of the same name is replaced, which the loops
        // over broken files rely on.
        std::ofstream(p) << text;
        return p;
    }
};

// A small map in the baker's form: a backdrop, a tile layer, still pictures and instances with fields.
const char* small_map = R"({
 "type": "map", "orientation": "orthogonal", "width": 3, "height": 2, "tilewidth": 16, "tileheight": 16,
 "properties": [{"name": "room", "type": "string", "value": "room_small"},
                {"name": "view_l", "type": "int", "value": 16}, {"name": "view_r", "type": "int", "value": 48}],
 "layers": [
  {"type": "imagelayer", "name": "Backdrop sky", "offsetx": 4, "offsety": -8, "parallaxx": 0.25, "parallaxy": 0,
   "repeatx": true, "properties": [{"name": "depth", "type": "int", "value": 1000},
   {"name": "kind", "type": "string", "value": "backdrop"}, {"name": "sprite", "type": "string", "value": "bg_sky"}]},
  {"type": "tilelayer", "name": "Terrain", "width": 3, "height": 2, "data": [0, 0, 5, 1, 2, 3],
   "properties": [{"name": "depth", "type": "int", "value": 500}, {"name": "kind", "type": "string", "value": "tiles"},
   {"name": "tileset", "type": "string", "value": "tls_stone"}]},
  {"type": "objectgroup", "name": "Props", "visible": false, "objects": [
    {"id": 1, "name": "", "type": "", "x": 20, "y": 32, "properties": [{"name": "sprite", "type": "string", "value": "spr_lamp"},
     {"name": "frame", "type": "int", "value": 2}, {"name": "scale_x", "type": "float", "value": -1.0}]}],
   "properties": [{"name": "depth", "type": "int", "value": 520}, {"name": "kind", "type": "string", "value": "sprites"}]},
  {"type": "objectgroup", "name": "Monsters", "objects": [
    {"id": 2, "name": "guard", "type": "cultist1", "x": 40, "y": 15, "rotation": -90, "properties": [
     {"name": "scale_x", "type": "float", "value": 2.5}, {"name": "source_line", "type": "int", "value": 12},
     {"name": "summoned", "type": "bool", "value": true}, {"name": "my_price", "type": "int", "value": 100},
     {"name": "path", "type": "string", "propertytype": "json", "value": "[1,2,3]"}]},
    {"id": 3, "name": "second", "class": "monster_test", "x": 8, "y": 8}],
   "properties": [{"name": "depth", "type": "int", "value": 200}, {"name": "kind", "type": "string", "value": "instances"}]}
 ]})";

TEST_F(RoomFileTest, ReadsEveryKindOfLayerInOrder)
{
    rt::RoomFile room = rt::load_room_file(write("room_small.json", small_map));
    EXPECT_EQ(room.name, "room_small");
    // The map counts in tiles and the room in pixels: 3 tiles of 16 are 48 wide, and 2 are 32
    // high.
    EXPECT_EQ(room.width, 48);
    EXPECT_EQ(room.height, 32);
    EXPECT_EQ(room.view_l, 16);
    EXPECT_EQ(room.view_r, 48);
    EXPECT_EQ(room.view_bot, 32); // missing bounds are the whole room
    ASSERT_EQ(room.layers.size(), 4u);

    const rt::RoomLayer& sky = room.layers[0];
    EXPECT_EQ(sky.kind, rt::RoomLayerKind::backdrop);
    EXPECT_EQ(sky.depth, 1000);
    EXPECT_EQ(sky.backdrop.sprite, "bg_sky");
    EXPECT_DOUBLE_EQ(sky.backdrop.x, 4);
    EXPECT_DOUBLE_EQ(sky.backdrop.y, -8);
    EXPECT_DOUBLE_EQ(sky.backdrop.parallax_x, .25);
    EXPECT_TRUE(sky.backdrop.tile_x);
    // The map gives only "repeatx"; a missing "repeaty" means no repeating that way.
    EXPECT_FALSE(sky.backdrop.tile_y);

    const rt::RoomTiles& tiles = room.layers[1].tiles;
    EXPECT_EQ(tiles.tileset, "tls_stone");
    EXPECT_EQ(tiles.at(0, 0), -1); // 0 in the file is no tile
    EXPECT_EQ(tiles.at(2, 0), 4);  // a cell is the tile set's frame + 1
    // Cells run row by row, so column 0 of row 1 is the fourth number in the list: 1 in the file,
    // frame 0 here.
    EXPECT_EQ(tiles.at(0, 1), 0);

    const rt::RoomLayer& props = room.layers[2];
    EXPECT_FALSE(props.visible);
    ASSERT_EQ(props.stills.size(), 1u);
    EXPECT_EQ(props.stills[0].sprite, "spr_lamp");
    EXPECT_EQ(props.stills[0].frame, 2);
    EXPECT_DOUBLE_EQ(props.stills[0].scale_x, -1);

    const auto& insts = room.layers[3].instances;
    ASSERT_EQ(insts.size(), 2u);
    EXPECT_EQ(insts[0].class_name, "cultist1");
    EXPECT_EQ(insts[0].name, "guard");
    EXPECT_DOUBLE_EQ(insts[0].x, 40);
    EXPECT_DOUBLE_EQ(insts[0].scale_x, 2.5);
    // The file gives only scale_x; a scale that is missing is 1.
    EXPECT_DOUBLE_EQ(insts[0].scale_y, 1);
    EXPECT_DOUBLE_EQ(insts[0].angle, 90);  // counter-clockwise, where the file turns clockwise
    // Of the five properties, scale_x and source_line are taken out, which leaves summoned,
    // my_price and path.
    EXPECT_EQ(insts[0].fields.size(), 3u); // scale and source line are not fields
    EXPECT_EQ(insts[0].fields.at("summoned"), true);
    EXPECT_EQ(insts[0].fields.at("my_price"), 100);
    // The file holds this value as a string; its propertytype of "json" makes the loader parse it
    // into a real list.
    EXPECT_EQ(insts[0].fields.at("path"), nlohmann::json::parse("[1,2,3]"));
    EXPECT_EQ(insts[1].class_name, "monster_test"); // "class" is read where "type" is missing
}

// A room painted with two themes: the second tile set numbers its tiles on from its firstgid, and a flame
// placed as dressing plays its frames.
TEST_F(RoomFileTest, TileLayersCountFromTheirOwnTileSet)
{
    // A copy that every replace below changes for good, so the last step works on the map with
    // both tile sets already in it.
    std::string map = small_map;
    auto replace = [&](const std::string& from, const std::string& to) {
        // The first match is the one replaced. The assertion leaves only the lambda when the text
        // is not found, so the test itself runs on with the map unchanged.
        auto at = map.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        map.replace(at, from.size(), to);
    };
    // Puts the tile sets ahead of the layers and a new tile layer in front of the others. Each
    // earlier layer moves up by one: the stone terrain is now at index 2 and the props at 3.
    replace("\"layers\": [", R"("tilesets": [{"firstgid": 1, "name": "tls_stone", "tilecount": 300},
                                 {"firstgid": 301, "name": "tls_wood", "tilecount": 300}],
 "layers": [
  {"type": "tilelayer", "name": "Terrain tls_wood", "width": 3, "height": 2, "data": [301, 0, 0, 0, 0, 305],
   "properties": [{"name": "depth", "type": "int", "value": 500}, {"name": "kind", "type": "string", "value": "tiles"},
   {"name": "tileset", "type": "string", "value": "tls_wood"}]},)");
    replace(R"({"name": "frame", "type": "int", "value": 2},)",
            R"({"name": "frame", "type": "int", "value": 2}, {"name": "image_speed", "type": "float", "value": 1.0},)");
    rt::RoomFile room = rt::load_room_file(write("room_two.json", map));
    ASSERT_EQ(room.layers.size(), 5u);
    const rt::RoomTiles& wood = room.layers[0].tiles;
    EXPECT_EQ(wood.tileset, "tls_wood");
    EXPECT_EQ(wood.at(0, 0), 0);
    EXPECT_EQ(wood.at(1, 0), -1);
    // 305 in the file less the firstgid of 301 is frame 4. Had the layer counted from 1, it would
    // read as 304.
    EXPECT_EQ(wood.at(2, 1), 4);
    EXPECT_EQ(room.layers[2].tiles.at(2, 0), 4); // the first tile set still counts from 1
    EXPECT_DOUBLE_EQ(room.layers[3].stills[0].image_speed, 1);

    // 300 is the last tile of tls_stone. Less 301 it would come out as -1, the very value for an
    // empty cell, so the loader has to refuse it and not let the tile vanish without a word.
    replace("[301, 0, 0, 0, 0, 305]", "[301, 0, 0, 0, 0, 300]");
    try {
        rt::load_room_file(write("room_two.json", map));
        // Reached only when nothing was thrown, so a load that succeeds by mistake fails the test.
        ADD_FAILURE() << "a tile of another tile set was read as one of tls_wood";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("tile 300 lies before the first tile 301 of tls_wood"), std::string::npos)
            << e.what();
    }
}

TEST_F(RoomFileTest, DamageNamesTheFileAndTheFault)
{
    std::string map = small_map;
    // Works on a copy each time, so every case differs from the sound map in one place only. Where
    // a piece occurs more than once, the first is changed.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = map;
        auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        std::string text, words;
    };
    // Each case breaks one thing and gives words that the message must contain. The tile lists get
    // the most attention: too few cells or none, negative, fractional and oversized numbers, one
    // too long even for 64 bits, and text that is not JSON at all, such as a leading zero, a
    // trailing comma or a missing bracket.
    const Case cases[] = {
        {"{\"type\": \"map\", ", "broken JSON"},
        {with("\"type\": \"map\"", "\"type\": \"tileset\""), "not a Tiled map"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, 5]"), "layer \"Terrain\": \"data\" must list 6 cells"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, -5, 1, 2, 3]"), "a cell is not a tile number"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, 5.5, 1, 2, 3]"), "a cell is not a tile number"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, 5, 1, 2, 268435456]"), "a cell is not a tile number"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, 5, 1, 2, 123456789012345678901]"),
         "a cell is not a tile number"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, 05, 1, 2, 3]"), "broken JSON"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, 5, 1, 2, 3,]"), "broken JSON"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": [0, 0, 5, 1, 2, 3"), "broken JSON"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": []"), "layer \"Terrain\": \"data\" must list 6 cells"},
        {with("\"data\": [0, 0, 5, 1, 2, 3]", "\"data\": \"\\u0001tile list 0\""),
         "layer \"Terrain\": \"data\" must list 6 cells"},
        {with("\"tilewidth\": 16", "\"tilewidth\": \"16\""), "\"tilewidth\" is not a whole number"},
        {with("\"type\": \"cultist1\"", "\"type\": \"\""), "object 2: an instance without a class"},
        {with("\"value\": \"[1,2,3]\"", "\"value\": \"[1,2\""), "property path holds broken JSON"},
        {with("\"value\": \"tiles\"", "\"value\": \"voxels\""), "unknown layer kind \"voxels\""},
        {with("{\"name\": \"depth\", \"type\": \"int\", \"value\": 200}", "{\"name\": \"depth\", \"value\": \"deep\"}"),
         "layer \"Monsters\": property depth has the wrong type"},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file, so the folder holds only the latest.
        fs::path p = write("room_bad.json", c.text);
        try {
            rt::load_room_file(p);
            ADD_FAILURE() << "no error for " << c.words;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            // The message has to carry the full path followed by a colon, as well as the fault.
            EXPECT_NE(what.find(p.string() + ": "), std::string::npos) << what;
            EXPECT_NE(what.find(c.words), std::string::npos) << what;
        }
    }
    // A file that cannot be opened is reported through the same type of exception as a damaged
    // one.
    EXPECT_THROW(rt::load_room_file(dir / "room_missing.json"), std::runtime_error);
}

TEST_F(RoomFileTest, PackedTileDataReadsAsTheListAndItsDamageIsNamed)
{
    const std::string plain = "\"data\": [0, 0, 5, 1, 2, 3]";
    // Replaces the whole "data" entry, key included, so a case can also set "encoding" and
    // "compression" beside it.
    auto packed = [&](const std::string& data) {
        std::string text = small_map;
        return text.replace(text.find(plain), plain.size(), data);
    };
    for (const std::string data :
         {R"("encoding": "base64", "compression": "zlib", "data": "eNpjYIAAViBmBGImIGYGYgAAkAAM")",
          R"("encoding": "base64", "data": "AAAAAAAAAAAFAAAAAQAAAAIAAAADAAAA")"}) {
        // The room is a temporary that ends with this statement; t is a copy of its tiles and
        // stays valid.
        const rt::RoomTiles t = rt::load_room_file(write("room_packed.json", packed(data))).layers[1].tiles;
        // The same cells as the plain list gives, each one less than in the file: 0 becomes -1 and
        // 5 becomes 4.
        EXPECT_EQ(t.cells, (std::vector<int>{-1, -1, 4, 0, 1, 2})) << data;
    }
    struct Case {
        std::string data, words;
    };
    // The cases fail at different stages: at the name of the encoding or compression, in the
    // base64, in the inflating, or at the end, when the number of cells does not fit the layer.
    const Case cases[] = {
        {R"("encoding": "base64", "compression": "zlib", "data": "eNpjYIAAViBmBGImIGYGYhYgBgAA0AAQ")",
         "\"data\" must list 6 cells"},
        {R"("encoding": "base64", "compression": "zlib", "data": "eNpjYIAAViBmBGImIAYAAGAACQ==")",
         "\"data\" must list 6 cells"},
        {R"("encoding": "base64", "compression": "zlib", "data": "eNpjYIAAViBmBGImIGYG")",
         "tile data does not inflate"},
        {R"("encoding": "base64", "compression": "zlib", "data": "eNpj*IAAViBmBGImIGYGYgAAkAAM")",
         "tile data is broken base64"},
        {R"("encoding": "base64", "compression": "zstd", "data": "AAAA")", "tile data compressed by \"zstd\""},
        {R"("encoding": "base64", "data": "AAAAAAAA")", "\"data\" must list 6 cells"},
        {R"("encoding": "csv", "data": "0,0,5,1,2,3")", "tile data is encoded as neither a list nor base64"},
    };
    for (const Case& c : cases) {
        try {
            rt::load_room_file(write("room_packed.json", packed(c.data)));
            ADD_FAILURE() << "no error for " << c.data;
        } catch (const std::runtime_error& e) {
            // The fault must follow directly after the layer's name, so a message that names
            // another layer or none fails.
            EXPECT_NE(std::string(e.what()).find("layer \"Terrain\": " + c.words), std::string::npos) << e.what();
        }
    }
}

TEST_F(RoomFileTest, AGzippedRoomReadsAsItsTextAndABrokenOneIsNamed)
{
    // As the installer keeps the rooms.
    z_stream z{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer in place
    // of its own.
    ASSERT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound needs the stream set up just before. With an output buffer of that size, a
    // single deflate call with Z_FINISH is sure to reach the end.
    std::string text = small_map, packed(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(text.data());
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = static_cast<uInt>(packed.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Cuts off the unused rest of the buffer, which would otherwise be written to the file as zero
    // bytes after the gzip stream.
    packed.resize(z.total_out);
    deflateEnd(&z);
    // The name still ends in .json, so the loader cannot tell a packed room by its extension.
    const rt::RoomFile room = rt::load_room_file(write("room_small.json", packed));
    EXPECT_EQ(room.name, "room_small");
    EXPECT_EQ(room.layers[1].tiles.cells, (std::vector<int>{-1, -1, 4, 0, 1, 2}));
    EXPECT_EQ(room.layers[3].instances[0].fields.at("my_price"), 100);
    // Half of the stream keeps the gzip header, so the file is still taken for gzip and fails only
    // when its data ends too soon.
    const fs::path cut = write("room_cut.json", packed.substr(0, packed.size() / 2));
    try {
        rt::load_room_file(cut);
        ADD_FAILURE() << "no error for a cut gzip stream";
    } catch (const std::runtime_error& e) {
        // Here the whole message is compared, so nothing may be added to it.
        EXPECT_EQ(std::string(e.what()), cut.string() + ": broken gzip");
    }
}

TEST_F(RoomFileTest, TileListsReadTheSameHoweverTheyAreSpaced)
{
    std::string map = small_map;
    const std::string plain = "\"data\": [0, 0, 5, 1, 2, 3]";
    // The third text adds a nested "data" list under another key of the layer, which must not be
    // taken for the layer's own tiles.
    for (const std::string spaced : {"\"data\":[0,0,5,1,2,3]", "\"data\" :\n [\n  0,\n  0,\r\n\t5 , 1,2,\n3\n ]",
                                     "\"data\": [0, 0, 5, 1, 2, 3], \"more\": {\"data\": [7]}"}) {
        std::string text = map;
        text.replace(text.find(plain), plain.size(), spaced);
        const rt::RoomTiles t = rt::load_room_file(write("room_spaced.json", text)).layers[1].tiles;
        EXPECT_EQ(t.cells, (std::vector<int>{-1, -1, 4, 0, 1, 2})) << spaced;
    }
}

// The test room as the build baked it, found beside this program's build folder.
TEST(BakedRoom, TestRoomLoads)
{
    // Resolves the running program through Linux's /proc, then goes up from its folder to the one
    // above: a program at build/tests/name looks in build/data/rooms. The current directory plays
    // no part.
    fs::path data = fs::canonical("/proc/self/exe").parent_path().parent_path() / "data" / "rooms" / "room_test.json";
    if (!fs::exists(data)) GTEST_SKIP() << "no baked test room at " << data;
    rt::RoomFile room = rt::load_room_file(data);
    EXPECT_EQ(room.name, "room_test");
    EXPECT_EQ(room.view_r, room.width);
    bool hero = false, walls = false, terrain = false;
    // Starts above any depth expected, so the first layer passes; after that, depths may repeat
    // but not rise, which keeps the layers ordered from back to front.
    int last_depth = 1 << 30;
    for (const rt::RoomLayer& layer : room.layers) {
        EXPECT_LE(layer.depth, last_depth) << layer.name;
        last_depth = layer.depth;
        // Each flag is gathered over all layers, so one match anywhere is enough and later layers
        // cannot unset it.
        terrain |= layer.kind == rt::RoomLayerKind::tiles && layer.name == "Terrain" && !layer.tiles.tileset.empty();
        for (const rt::RoomInstance& i : layer.instances) {
            hero |= i.class_name == "player_position" && layer.name == "Players";
            walls |= i.class_name == "wall_stable" && i.scale_x > 1;
        }
    }
    EXPECT_TRUE(hero);
    EXPECT_TRUE(walls);
    EXPECT_TRUE(terrain);
}

// Every baked room's tile layers read as tiles of their own tile set, and the level rooms' terrain is there.
TEST(BakedRoom, EveryTileLayerHoldsTilesOfItsOwnSet)
{
    const fs::path rooms = fs::canonical("/proc/self/exe").parent_path().parent_path() / "data" / "rooms";
    if (!fs::exists(rooms)) GTEST_SKIP() << "no baked rooms at " << rooms;
    int layers = 0, with_terrain = 0;
    for (const auto& entry : fs::directory_iterator(rooms)) {
        if (entry.path().extension() != ".json") continue;
        const rt::RoomFile room = rt::load_room_file(entry.path());
        std::ifstream in(entry.path());
        std::map<std::string, int> tile_count;
        // Reads the file a second time as plain JSON for the size of each tile set, which the
        // loaded cells are checked against. This parse does not unpack gzip, so the rooms here
        // must be plain text.
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (const nlohmann::json& set : doc["tilesets"])
            tile_count[set["name"].get<std::string>()] = set["tilecount"].get<int>();
        int terrain = 0;
        for (const rt::RoomLayer& layer : room.layers) {
            if (layer.kind != rt::RoomLayerKind::tiles) continue;
            // Checked before the lookup, because operator[] on a map would add a missing name with
            // a count of 0.
            ASSERT_TRUE(tile_count.contains(layer.tiles.tileset)) << entry.path() << " " << layer.tiles.tileset;
            const int count = tile_count[layer.tiles.tileset];
            for (int cell : layer.tiles.cells) {
                // -1 is an empty cell and the last frame is one below the count: a set of 300
                // tiles allows 0 to 299. A tile read against the wrong set would tend to land
                // outside that.
                ASSERT_TRUE(cell >= -1 && cell < count) << entry.path() << " " << layer.name << ": " << cell;
                terrain += layer.name == "Terrain" && cell >= 0;
            }
            ++layers;
        }
        // Counts rooms, not cells or layers: one filled cell in a layer named Terrain is enough.
        with_terrain += terrain > 0;
    }
    // The minimum counts keep the test from passing on an empty folder, where none of the checks
    // above would run.
    EXPECT_GT(layers, 10);
    EXPECT_GT(with_terrain, 30);
}

} // namespace
