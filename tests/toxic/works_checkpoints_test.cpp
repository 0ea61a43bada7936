// Where a run starts again in the works: each room's checkpoint, which a death and a continued run both come back
// to. For the first two seconds nothing awake stands or walks within half a view of the hero on his own floor, so
// that he has his bearings before the first fight.
#include "core/game_controller.hpp"
#include "works_level.hpp"
#include "world/checkpoints.hpp"

#include <cmath>
#include <string>

namespace toxic {
namespace {

constexpr int bearings = 120;     // two seconds
constexpr double half_view = 192; // what stands nearer is on screen beside him
constexpr double his_floor = 64;  // a step up or down from his feet

class WorksCheckpoints : public WorksLevel {
protected:
    void TearDown() override
    {
        g::mid_start = {};
        WorksLevel::TearDown();
    }
    /// The monsters that come within reach in the first seconds, each once with where and when; empty if none.
    std::string who_comes_near()
    {
        const player* p = rt::first<player>();
        if (!p) return "no hero";
        std::string near;
        for (int n = 0; n < bearings && near.empty(); ++n) {
            h.steps(1);
            rt::each<monster>([&](monster& m) {
                if (m.active && m.hp > 0 && std::abs(m.y - p->y) < his_floor && std::abs(m.x - p->x) < half_view)
                    near += " " + std::string(m.cls().name()) + " at " + std::to_string(static_cast<int>(m.x)) +
                            " after " + std::to_string(n) + " steps, the hero at " +
                            std::to_string(static_cast<int>(p->x)) + ", " + std::to_string(static_cast<int>(p->y));
            });
        }
        return near;
    }
};

TEST_F(WorksCheckpoints, ARestartLandsClearOfEveryMonster)
{
    struct Case {
        const char* room;
        const char* start; // the start point a run began at, which a restart there comes back to; none: the checkpoint
    };
    for (const Case k : {Case{"room_toxic1", nullptr}, Case{"room_toxic2", nullptr}, Case{"room_slime_xl", nullptr},
                         Case{"room_toxic3", nullptr}, Case{"room_toxic3", "toxic_mid_starter"},
                         Case{"room_toxic4", nullptr}, Case{"room_meta_intro", nullptr}}) {
        SCOPED_TRACE(std::string(k.room) + (k.start ? " from the start point" : ""));
        g::mid_start = k.start ? rt::Class::find(k.start) : rt::Class{};
        enter_level(k.room, 30);
        game_controller* run = core::level_controller();
        ASSERT_NE(run, nullptr);
        run->restart = true; // as a death or a continued run brings him back
        h.room(k.room);
        h.steps(1);
        const rt::Instance* back =
            k.start ? rt::Class::find(k.start).first() : static_cast<rt::Instance*>(rt::first<checkpoint_inactive1>());
        ASSERT_NE(back, nullptr);
        ASSERT_NE(rt::first<player>(), nullptr);
        EXPECT_NEAR(rt::first<player>()->x, back->x, 1) << "back where the run starts again";
        EXPECT_EQ(who_comes_near(), "");
    }
}

} // namespace
} // namespace toxic
