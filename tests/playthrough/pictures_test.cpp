// Whether anyone looks at the picture never changes the game. A step draws its picture only when someone reads it,
// yet the game reads its own last picture (blood piles up where blood already shows): a room of each mission is
// played twice from one seed, once with every step's picture read and once with none, and the world must be the
// same after every step.
#include "journey.hpp"
#include "mission.hpp"

#include "core/save_file.hpp"
#include "effects/blood_splatter.hpp"
#include "hub/hub_stats.hpp"
#include "runtime/files/files.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/random.hpp"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

/// The world after one step, in parts, so that a difference says where it lies.
struct Moment {
    std::size_t instances, stills, record;
    rt::Random generator;
    bool operator==(const Moment&) const = default;
};

/// What the step service writes into, and whether it reads each picture.
std::vector<Moment>* moments = nullptr;
bool read_pictures = false;
std::size_t most_blood = 0; // the most blood decals the room has held

std::size_t blood_left();

Moment moment()
{
    std::string instances;
    rt::world().each(rt::Class::of<rt::Instance>(), [&](rt::Instance& i) {
        instances += fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", i.cls().name(), i.x, i.y, i.hspeed, i.vspeed,
                                 i.sprite.name(), i.image, i.xscale, i.angle, i.alpha, i.visible);
    });
    std::string stills = fmt::format("view {} {}\n", rt::view().x, rt::view().y);
    for (const rt::LayerData& l : rt::world().layers())
        for (const rt::Still& s : l.stills)
            stills += fmt::format("{} {} {} {} {} {}\n", l.name, s.sprite.name(), s.image, s.x, s.y, s.angle);
    const std::hash<std::string> hash;
    return {hash(instances), hash(stills), hash(core::save_text()), rt::rng()};
}

void after_draw()
{
    if (!moments) return;
    // As a screenshot does, and by the way a test reads the picture just drawn.
    if (read_pictures) (void)rt::last_picture(), (void)rt::picture();
    moments->push_back(moment());
    most_blood = std::max(most_blood, blood_left());
}

std::size_t blood_left()
{
    std::size_t n = 0;
    for (const rt::LayerData& l : rt::world().layers())
        for (const rt::Still& s : l.stills) n += s.sprite == spr_blood_splat_e1;
    return n;
}

struct Case {
    const char* room;
    int mission;
    route::Route (*route)(bool everything);
};

const Case cases[] = {{"room_mansion1", 1, mission::routes::mansion1},
                      {"room_toxic1", 2, mission::routes::toxic1},
                      {"room_graveyard1", 3, mission::routes::graveyard1}};

/// What a game left: every step's world, and how far it came.
struct Played {
    std::vector<Moment> moments;
    bool crossed = false;
    std::size_t blood = 0;
    int windows = 0;
};

class Pictures : public journey::Journey, public ::testing::WithParamInterface<Case> {
protected:
    /// From a new game into the room, and through it by its route.
    Played play(bool with_pictures)
    {
        Played played;
        moments = &played.moments;
        read_pictures = with_pictures;
        most_blood = 0;
        const Case& c = GetParam();
        into_room(hub::hunter, c.room, -1, c.mission);
        played.crossed = !HasFatalFailure() && route::play(*p, c.route(false));
        moments = nullptr;
        played.blood = most_blood;
        played.windows = p->windows();
        return played;
    }
};

// The game is split in two at the start, so that both go on from one state: this process reads every picture,
// its copy reads none and hands back what it saw through a file.
TEST_P(Pictures, ReadOrNotLeaveTheGameAsItWas)
{
    static const bool added = (rt::add_service(rt::Phase::after_draw, &after_draw), true);
    (void)added;
    const std::filesystem::path handed = h->save_dir().parent_path() / fmt::format("unseen_{}.bin", ::getpid());
    std::fflush(nullptr);
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        // The copy saves its game in a folder of its own.
        const std::filesystem::path own = h->save_dir().string() + "_unseen";
        std::filesystem::create_directories(own);
        bool ok = rt::set_user_folder(own);
        const Played unseen = play(false);
        std::ofstream out(handed, std::ios::binary);
        const std::size_t n = unseen.moments.size();
        out.write(reinterpret_cast<const char*>(&n), sizeof n);
        out.write(reinterpret_cast<const char*>(unseen.moments.data()), std::streamsize(n * sizeof(Moment)));
        out.write(reinterpret_cast<const char*>(&unseen.blood), sizeof unseen.blood);
        ok = ok && unseen.crossed && bool(out);
        out.close();
        std::filesystem::remove_all(own);
        std::_Exit(ok ? 0 : 1);
    }
    const Played seen = play(true);
    int status = 0;
    ::waitpid(copy, &status, 0);
    EXPECT_TRUE(seen.crossed) << p->failure();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game that read no picture crossed the room";
    Played unseen;
    {
        std::ifstream in(handed, std::ios::binary);
        std::size_t n = 0;
        in.read(reinterpret_cast<char*>(&n), sizeof n);
        unseen.moments.resize(n);
        in.read(reinterpret_cast<char*>(unseen.moments.data()), std::streamsize(n * sizeof(Moment)));
        in.read(reinterpret_cast<char*>(&unseen.blood), sizeof unseen.blood);
        ASSERT_TRUE(in) << "what the game that read no picture saw";
    }
    std::filesystem::remove(handed);

    EXPECT_GT(seen.blood, 0u) << "blood fell, and so the game read its pictures";
    EXPECT_EQ(unseen.blood, seen.blood);
    for (std::size_t i = 0; i < std::min(seen.moments.size(), unseen.moments.size()); ++i) {
        const Moment &a = seen.moments[i], &b = unseen.moments[i];
        ASSERT_EQ(a.instances, b.instances) << "the instances differ after step " << i;
        ASSERT_EQ(a.stills, b.stills) << "the stills or the view differ after step " << i;
        ASSERT_EQ(a.record, b.record) << "the run's record differs after step " << i;
        ASSERT_TRUE(a.generator == b.generator) << "the generator drew otherwise by step " << i;
    }
    EXPECT_EQ(unseen.moments.size(), seen.moments.size()) << "the two games took as many steps";
    RecordProperty("steps", static_cast<int>(seen.moments.size()));
    RecordProperty("blood", static_cast<int>(seen.blood));
    RecordProperty("windows", seen.windows);
}

INSTANTIATE_TEST_SUITE_P(Missions, Pictures, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.room).substr(5); });

} // namespace
