// Pictures along the third floor, left in the folder mansion_shots beside the test (run it from the build
// folder) to be looked at.
#include "mansion_yard.hpp"

#include <array>
#include <filesystem>

namespace {

class Floor3Pictures : public MansionYard {
public:
    std::filesystem::path shots = "mansion_shots";
    void SetUp() override
    {
        MansionYard::SetUp();
        g::character = rt::Class::find("hunter"); // the pictures show a real hero
        std::filesystem::create_directories(shots);
        enter("room_mansion3", 3);
    }
    /// The hero at (x, feet) with an area's view (top, bottom, left, right), a while to settle, then a picture.
    void shot(const std::string& name, double x, double feet, std::array<double, 4> view, int settle = 60)
    {
        g::view_top = view[0], g::view_bot = view[1], g::view_l = view[2], g::view_r = view[3];
        put_hero(x, feet);
        h.steps(settle);
        h.screenshot(shots / ("floor3_" + name + ".png"), 2);
    }
};

TEST_F(Floor3Pictures, AlongTheRoute)
{
    shot("01_landing", 330, 1168, {896, 1344, 208, 1440});
    shot("02_landing_fiends", 840, 1168, {896, 1344, 208, 1440}, 330);
    shot("03_great_hall", 1600, 880, {576, 1344, 960, 2432});
    shot("03b_balcony", 2600, 880, {680, 896, 2320, 2704});
    shot("04_attic_roof_storm", 1400, 288, {0, 512, 0, 1872}, 90);
    shot("05_attic", 420, 496, {0, 512, 0, 1872});
    shot("06_west_wing", 700, 1680, {1456, 3320, 32, 1616});
    shot("07_study_hound", 1330, 1872, {1456, 3320, 944, 1408}, 120);
    shot("08_library_pits", 1100, 2304, {1456, 2320, 784, 1632}, 240);
    shot("09_book_covers", 1240, 2112, {1456, 2320, 784, 1628}, 400);
    shot("10_reading_rooms", 1900, 1680, {1344, 2320, 1600, 2224});
    shot("11_gallery", 1700, 3104, {2368, 3120, 1296, 2656}, 300);
    shot("12_cellars", 800, 3392, {3120, 3584, 448, 1488});
    shot("13_way_down", 2250, 3392, {3120, 3584, 448, 2400});
    shot("14_crypt_lift", 300, 3296, {2960, 3312, 64, 448});
}

} // namespace
