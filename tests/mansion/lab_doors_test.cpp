// The lab doors of the arena: door codes read one digit every 120 steps, a door asked while open opens again
// once it has shut, a final opening stays open, and each door sends its three lab hands out toward the middle
// but for the second.
#include "content/mansion/levels/lab_doors.hpp"
#include "content/mansion/monsters/cultist_lab.hpp"
#include "lab.hpp"

#include <vector>

namespace {

class LabDoors : public Lab {
public:
    void SetUp() override
    {
        Lab::SetUp();
        quiet();
        put_hero(192);
        control = rt::first<scientist_door_control>();
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->doors(), 4);
    }
    scientist_lab_door& door(int d) { return *control->door_list[static_cast<std::size_t>(d - 1)].get(); }
    scientist_door_control* control = nullptr;
};

TEST_F(LabDoors, AFinalCodeAsksItsDoorsInTurnAndTheyStayOpen)
{
    control->door_code = 12034;
    control->door_final = true;
    step();
    EXPECT_EQ(control->door_code, 0);
    EXPECT_EQ(door(1).timers[scientist_lab_door::open_request], 1);
    EXPECT_EQ(door(2).timers[scientist_lab_door::open_request], 121);
    EXPECT_EQ(door(3).timers[scientist_lab_door::open_request], 361);
    EXPECT_EQ(door(4).timers[scientist_lab_door::open_request], 481);
    // Each opens (60 steps lit, 8 per frame), lets out three (30, 90, 150) and stays open, its light off.
    steps(481 + 60 + 8 * 6 + 150 + 30);
    for (int d = 1; d <= 4; ++d) {
        EXPECT_FALSE(door(d).closed) << d;
        EXPECT_EQ(door(d).image, door(d).frame_count() - 1) << d;
        EXPECT_FALSE(door(d).light.get()->on) << d;
        EXPECT_EQ(door(d).cultists_left, 0) << d << ": all three are out";
    }
    // Twelve came out; how many are still about by now depends on where the first ones wandered.
    EXPECT_GE(rt::count<cultist_lab>() + rt::count<cultist_lab_appear1>(), 10);
}

TEST_F(LabDoors, ADoorOpensAndLetsItsHandsOutOnTime)
{
    // Lit at once, opening 60 steps later at 8 a frame; its hands 30, 90 and 150 steps after it is fully open,
    // and the first frame of its shutting 120 after the last.
    scientist_lab_door& d = door(1);
    const int last = d.frame_count() - 1;
    control->door_code = 1;
    int t = 0, lit = -1, first_frame = -1, open = -1, shutting = -1;
    std::vector<int> releases;
    for (int seen = 0; t < 600 && shutting < 0; ++t) {
        step();
        if (lit < 0 && d.light.get()->on) lit = t;
        if (first_frame < 0 && d.image >= 1) first_frame = t;
        if (open < 0 && d.image >= last) open = t;
        const int made = rt::count<cultist_lab_appear1>() + rt::count<cultist_lab>();
        if (made > seen) releases.push_back(t), seen = made;
        if (open >= 0 && d.image < last) shutting = t;
    }
    ASSERT_GE(lit, 0);
    EXPECT_EQ(first_frame - lit, 60);
    EXPECT_EQ(open - first_frame, 8 * (last - 1));
    EXPECT_EQ(releases, (std::vector<int>{open + 30, open + 90, open + 150}));
    EXPECT_EQ(shutting - (open + 150), 120);
}

TEST_F(LabDoors, ADoorAskedWhileOpenOpensAgainOnceShut)
{
    std::vector<bool> states{door(1).closed};
    auto watch = [&] {
        if (door(1).closed != states.back()) states.push_back(door(1).closed);
    };
    control->door_code = 1;
    step();
    for (int i = 0; i < 200; ++i) step(), watch();
    ASSERT_FALSE(door(1).closed);
    control->door_code = 1; // again, while it is still open
    for (int i = 0; i < 1000; ++i) step(), watch();
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(LabDoors, TheSecondOfEachThreeFacesAway)
{
    std::vector<double> facings;
    control->door_code = 1; // door 1, left of the middle
    for (int i = 0; i < 400; ++i) {
        step();
        rt::each<cultist_lab_appear1>([&](cultist_lab_appear1& m) {
            if (facings.size() < 3 && m.timers[monster_appear::wake] >= 0 && m.frame == 0 && !m.active)
                facings.push_back(m.xscale);
        });
    }
    EXPECT_EQ(facings, (std::vector<double>{1, -1, 1}));
}

} // namespace
