// Loading sprite sheets: what a good sheet gives, and what a broken one reports.
#include "runtime/data.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace rt;
namespace fs = std::filesystem;

// The process id keeps test programs running side by side apart. Within one process the path is
// the same each time, so two of these must not be alive together, and the destructor must clear
// the folder for the next.
struct SheetFolder {
    fs::path data = fs::temp_directory_path() / ("mk_sheets_" + std::to_string(::getpid()));

    SheetFolder() { fs::create_directories(data / "sprites"); }
    ~SheetFolder() { fs::remove_all(data); }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(data / "sprites" / name) << text;
    }
};

// A 6 x 4 sheet: two 3 x 2 frames of a figure on the top row, a 2 x 2 palette below.
Image sheet_image()
{
    Image image(6, 4, clear);
    const Ink top[2][6] = {{1, 2, clear, 4, 5, 6}, {7, clear, 9, 10, 11, 12}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) image.row(y)[x] = top[y][x];
    // The palette frame at (0, 2). The rest of the two lower rows stays clear and belongs to no
    // frame.
    image.row(2)[0] = ega::red, image.row(2)[1] = ega::yellow;
    return image;
}

// Rewrites the size in a PNG's header (and the header's checksum), leaving the pixels as they were.
void claim_size(const fs::path& png, std::uint32_t width, std::uint32_t height)
{
    // Opened for reading as well as writing, because writing alone would empty the file.
    std::fstream f(png, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char header[17]; // "IHDR" and its 13 bytes, after the 8-byte signature and the 4-byte length
    f.seekg(12);
    f.read(reinterpret_cast<char*>(header), sizeof header);
    for (int i = 0; i < 4; ++i) {
        // PNG numbers have their high byte first: 46341 is 0xB505 and becomes 0, 0, 181, 5. The
        // width starts at 4, after "IHDR", and the height at 8.
        header[4 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        header[8 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    // Covers the chunk's type and data but not its length. With a stale checksum, a reader that
    // checks it would stop there and not get to the size.
    std::uint32_t crc = 0xffffffff; // the PNG checksum, bit by bit
    for (unsigned char byte : header) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xedb88320 ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xffffffff;
    unsigned char crc_bytes[4];
    for (int i = 0; i < 4; ++i) crc_bytes[i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    // Goes back to the start of the chunk type; a file stream also needs a seek between reading
    // and writing. The new checksum then lands right behind the 13 data bytes.
    f.seekp(12);
    f.write(reinterpret_cast<const char*>(header), sizeof header);
    f.write(reinterpret_cast<const char*>(crc_bytes), sizeof crc_bytes);
}

// The error cases below edit this text by searching for exact pieces of it, so a change in
// spelling or spacing here must be made there too.
const char* good_sheet = R"({"image": "hero.png", "sprites": [
    {"name": "spr_sheet_hero", "width": 3, "height": 2, "origin": [1, 2], "box": [0, 0, 3, 2], "mask": "precise",
     "rate": 12.5, "frames": [[0, 0], [3, 0]]},
    {"name": "spr_sheet_palette", "width": 2, "height": 1, "origin": [0, 0], "box": [0, 0, 2, 1], "mask": "box",
     "rate": 0, "frames": [[0, 2]], "palette": true}]})";

TEST(SpriteStore, LoadsEverySheetOfTheFolder)
{
    SheetFolder folder;
    write_png(folder.data / "sprites" / "hero.png", sheet_image());
    folder.write("hero.json", good_sheet);
    load_sprites(folder.data);

    Sprite hero = Sprite::find("spr_sheet_hero");
    ASSERT_TRUE(hero);
    const SpriteData& d = *sprite_data(hero);
    EXPECT_EQ(d.width, 3);
    EXPECT_EQ(d.height, 2);
    EXPECT_EQ(d.origin_x, 1);
    EXPECT_EQ(d.origin_y, 2);
    EXPECT_EQ(d.box_right, 3);
    EXPECT_EQ(d.mask, MaskKind::precise);
    EXPECT_DOUBLE_EQ(d.rate, 12.5);
    ASSERT_EQ(d.frame_count, 2);
    // Frame 1 starts at column 3 of the sheet, so its rows are 4, 5, 6 and 10, 11, 12, stored one
    // after the other.
    EXPECT_EQ(d.frame(1)[0], 4);
    EXPECT_EQ(d.frame(1)[5], 12);
    // The precise mask of each frame follows its own pixels.
    EXPECT_FALSE(d.solid(0, 2, 0));
    // The same spot differs by frame: (2, 0) is clear in frame 0 but holds 6 in frame 1. Spots
    // outside the frame, such as x = 3 or -1, are not solid.
    EXPECT_TRUE(d.solid(1, 2, 0));
    EXPECT_FALSE(d.solid(0, 1, 1));
    EXPECT_FALSE(d.solid(0, 3, 0));
    EXPECT_FALSE(d.solid(0, -1, 0));

    Sprite palette = Sprite::find("spr_sheet_palette");
    ASSERT_TRUE(palette);
    EXPECT_TRUE(sprite_data(palette)->palette);
    // The palette's first column holds the colour to replace and column 1 its replacement, so red
    // turns into yellow.
    EXPECT_EQ(palette_map({palette, 1})[ega::red], ega::yellow);
    EXPECT_FALSE(Sprite::find("spr_sheet_nobody"));
}

// The frames are cut from the sheet's picture when first asked for, for every sprite of that sheet at once; a
// picture gone or changed since the start ends the game by its name.
TEST(SpriteStore, CutsASheetWhenOneOfItsSpritesIsFirstUsed)
{
    SheetFolder folder;
    const fs::path png = folder.data / "sprites" / "hero.png";
    write_png(png, sheet_image());
    folder.write("hero.json", good_sheet);
    load_sprites(folder.data);
    const SpriteData& hero = *sprite_data(Sprite::find("spr_sheet_hero"));
    const SpriteData& palette = *sprite_data(Sprite::find("spr_sheet_palette"));
    EXPECT_TRUE(hero.pixels.empty() && palette.pixels.empty()) << "nothing is cut before it is used";
    // Asking for a mask is a first use as well, and cuts the sheet: two frames of 3 x 2 make 12
    // pixels.
    EXPECT_TRUE(hero.solid(0, 0, 0));
    EXPECT_EQ(hero.pixels.size(), 12u);
    EXPECT_EQ(palette.pixels, (std::vector<Ink>{ega::red, ega::yellow})) << "the sheet's other sprites come along";

    fs::remove(png);
    EXPECT_EQ(hero.frame(1)[5], 12) << "what is cut stays";

    struct Case {
        const char* what;
        int png; // 0 gone, 1 too small for the frames
        const char* reason;
    };
    for (const Case& c : {Case{"the picture is gone", 0, "cannot be opened"},
                          Case{"the picture shrank", 1, "no longer holds the frames of sprite \"spr_sheet_hero\""}}) {
        // The picture must be whole while load_sprites reads it and change only afterwards, or the
        // error would come from loading instead of cutting. Loading the same names again is no
        // duplicate; that counts within one load.
        write_png(png, sheet_image());
        load_sprites(folder.data);
        fs::remove(png);
        // Frame 1 needs columns 3 to 5, and this picture ends at column 3.
        if (c.png == 1) write_png(png, Image(4, 4, clear));
        try {
            sprite_data(Sprite::find("spr_sheet_hero"))->frame(0);
            ADD_FAILURE() << c.what << ": the frames were cut";
        } catch (const DataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("hero.png"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(SpriteStore, ReportsTheFileAndWhatIsWrong)
{
    struct Case {
        const char* what;
        std::string json; // written as hero.json
        int png;          // 0 none, 1 good, 2 cut short, 3 with an index outside the colours, 4 a huge header
        const char* file; // named in the message
        const char* reason;
    };
    std::string good = good_sheet;
    // Replaces the first match only. If the text is not found, replace throws std::out_of_range,
    // so a stale pattern cannot pass unnoticed.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // A frame at x = 4 needs columns 4 to 6 of a sheet that ends at 5. 46341 is the smallest side
    // whose square, 2147488281, no longer fits a signed 32-bit integer, so a size check done in
    // int would overflow.
    const Case cases[] = {
        {"image missing", good, 0, "hero.json", "hero.png is missing"},
        {"image cut short", good, 2, "hero.png", "damaged"},
        {"index outside the colours", good, 3, "hero.png", "index 37"},
        {"not JSON", "{\"image\": ", 1, "hero.json", "not valid JSON"},
        {"frame outside the sheet", with("[3, 0]]", "[4, 0]]"), 1, "hero.json", "frame 1 lies outside hero.png"},
        {"two billion pixels", with("\"width\": 3, \"height\": 2", "\"width\": 46341, \"height\": 46341"), 1,
         "hero.json", "is larger than hero.png"},
        {"a picture header of two billion pixels", good, 4, "hero.png", "larger than any picture"},
        {"field missing", with("\"rate\": 12.5, ", ""), 1, "hero.json", "has no \"rate\""},
        {"unknown mask", with("\"precise\"", "\"round\""), 1, "hero.json", "mask"},
        {"name twice", with("spr_sheet_palette", "spr_sheet_hero"), 1, "hero.json", "defined twice"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that no hero.png from the case before hides a missing one.
        SheetFolder folder;
        folder.write("hero.json", c.json);
        const fs::path png = folder.data / "sprites" / "hero.png";
        Image image = sheet_image();
        // Lies in no sprite's frame, so the error shows that loading checks the whole picture and
        // not just the parts in use.
        if (c.png == 3) image.row(3)[5] = 37;
        if (c.png) write_png(png, image);
        // Damage to the file has to come after write_png, while the bad index above goes into the
        // image before it.
        if (c.png == 2) fs::resize_file(png, fs::file_size(png) / 2);
        if (c.png == 4) claim_size(png, 46341, 46341);
        try {
            load_sprites(folder.data);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
    SheetFolder empty;
    // A missing sprites folder must be an error, not a load of zero sprites.
    fs::remove(empty.data / "sprites");
    EXPECT_THROW(load_sprites(empty.data), std::runtime_error);
}

} // namespace
