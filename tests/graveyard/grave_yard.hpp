// The graveyard's monsters' and pieces' yard: the flat yard, walled at both ends.
#pragma once
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"
#include "world/world_fixture.hpp"

#include <filesystem>
#include <string>
#include <utility>

namespace grave {

/// The exit door placed under `name`, if the room has one.
inline const exit_door* door(const char* name) { return static_cast<const exit_door*>(rt::Class::find(name).first()); }

/// One of the mission's own rooms, entered and given `settle` steps as a run comes into it; a pause of the
/// monsters that a test leaves is lifted after it.
class BurialRoom : public fixture::Yard {
public:
    BurialRoom(const char* room, int settle) : room_(room), settle_(settle) {}
    void SetUp() override
    {
        Yard::SetUp();
        g::current_mission = 3;
        enter(room_, settle_);
    }
    void TearDown() override
    {
        g::monster_pause = false;
        Yard::TearDown();
    }

private:
    const char* room_;
    int settle_;
};

class GraveYard : public fixture::FlatYard {
public:
    GraveYard() { end_walls = true; }

    /// The flat yard walled at both ends; the view may not go right of `view_r` (the room's width when 0).
    template <class F> void lay(const std::string& room, int width, double hero_x, F&& more, int view_r = 0)
    {
        this->view_r = view_r;
        FlatYard::lay(room, width, hero_x, std::forward<F>(more));
    }
    void lay(const std::string& room, int width = 1600, double hero_x = 200)
    {
        lay(room, width, hero_x, [](fixture::Plan&) {});
    }
    /// A T (a monster or any marker of one) with its feet on the ground, facing `side`.
    template <class T> T& stand(double x, double side = 1)
    {
        return make<T>(x, standing_on(rt::Class::of<T>(), ground), side);
    }
    template <class T> T& make(double x, double y, double side = 1)
    {
        return *static_cast<T*>(
            rt::Class::of<T>().create(x, y, monsters(), [&](rt::Instance& fresh) { fresh.xscale = side; }));
    }
    /// Stands the hero with its feet on the ground at x.
    void hero_at(double x) { put(x, ground - 16); }
    /// A picture of the view for looking at, where the build keeps them.
    void shot([[maybe_unused]] const std::string& name)
    {
#ifdef MK_GRAVEYARD_SHOTS
        const auto out = std::filesystem::path(MK_GRAVEYARD_SHOTS);
        std::filesystem::create_directories(out);
        h.screenshot(out / name, 2);
#endif
    }
};

} // namespace grave
