// Loading sprite sheets: what a good sheet gives, and what a broken one reports.
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace rt;
namespace fs = std::filesystem;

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
    image.row(2)[0] = ega::red, image.row(2)[1] = ega::yellow;
    return image;
}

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
    EXPECT_EQ(d.frame(1)[0], 4);
    EXPECT_EQ(d.frame(1)[5], 12);
    // The precise mask of each frame follows its own pixels.
    EXPECT_FALSE(d.solid(0, 2, 0));
    EXPECT_TRUE(d.solid(1, 2, 0));
    EXPECT_FALSE(d.solid(0, 1, 1));
    EXPECT_FALSE(d.solid(0, 3, 0));
    EXPECT_FALSE(d.solid(0, -1, 0));

    Sprite palette = Sprite::find("spr_sheet_palette");
    ASSERT_TRUE(palette);
    EXPECT_TRUE(sprite_data(palette)->palette);
    EXPECT_EQ(palette_map({palette, 1})[ega::red], ega::yellow);
    EXPECT_FALSE(Sprite::find("spr_sheet_nobody"));
}

TEST(SpriteStore, ReportsTheFileAndWhatIsWrong)
{
    struct Case {
        const char* what;
        std::string json; // written as hero.json
        int png;          // 0 none, 1 good, 2 cut short, 3 with an index outside the colours
        const char* file; // named in the message
        const char* reason;
    };
    std::string good = good_sheet;
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const Case cases[] = {
        {"image missing", good, 0, "hero.json", "hero.png is missing"},
        {"image cut short", good, 2, "hero.png", "damaged"},
        {"index outside the colours", good, 3, "hero.png", "index 37"},
        {"not JSON", "{\"image\": ", 1, "hero.json", "not valid JSON"},
        {"frame outside the sheet", with("[3, 0]]", "[4, 0]]"), 1, "hero.json", "frame 1 lies outside hero.png"},
        {"field missing", with("\"rate\": 12.5, ", ""), 1, "hero.json", "has no \"rate\""},
        {"unknown mask", with("\"precise\"", "\"round\""), 1, "hero.json", "mask"},
        {"name twice", with("spr_sheet_palette", "spr_sheet_hero"), 1, "hero.json", "defined twice"},
    };
    for (const Case& c : cases) {
        SheetFolder folder;
        folder.write("hero.json", c.json);
        const fs::path png = folder.data / "sprites" / "hero.png";
        Image image = sheet_image();
        if (c.png == 3) image.row(3)[5] = 37;
        if (c.png) write_png(png, image);
        if (c.png == 2) fs::resize_file(png, fs::file_size(png) / 2);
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
    fs::remove(empty.data / "sprites");
    EXPECT_THROW(load_sprites(empty.data), std::runtime_error);
}

} // namespace
