/*
 * Drives the runtime's world through room changes, layer edits, snapshots and restores, then
 * checks what instances, globals and handles look like afterwards. Small instance classes act as
 * probes: their hooks write to a shared log, count steps, or ask for a room change, snapshot or
 * restore. One timing rule runs through the tests: such a request takes effect at once between
 * steps, but waits for the end of the step when a hook makes it. Because objects may be gone by
 * then, tests hold ids or Ref handles and look instances up again.
 */
#include "fixture.hpp"
#include "runtime/particles/particles.hpp"

#include <string>
#include <vector>

namespace {
// Outlives a single test, so a test that reads it must clear it first.
std::vector<std::string> log_lines;
}

namespace g {
// Neither global is handed to the snapshot by the tests, yet both are expected back after a
// restore: being declared with MK_GLOBAL is what puts them in it.
MK_GLOBAL(int, test_counter, 0);
MK_GLOBAL(std::vector<double>, test_table, 3, 0.0);
} // namespace g

/// Placed in rooms: notes what it can see while it is being created.
struct marker : rt::Instance {
    std::string tag;
    // Taken inside on_create, so it shows how many markers were already placed when creation hooks
    // began to run.
    int seen_at_create = 0;
    void on_create() override
    {
        sprite = fixture::square();
        seen_at_create = rt::count<marker>();
        log_lines.push_back("create " + std::to_string(static_cast<int>(x)));
    }
    void on_room_start() override { log_lines.push_back("start " + tag); }
    void on_destroy() override { log_lines.push_back("destroy"); }
    void on_clean_up() override { log_lines.push_back("clean " + tag); }
};
MK_CLASS(marker, rt::Instance)

MK_PRESET(marker, marker_second) { self.tag = "preset:" + std::to_string(self.seen_at_create); }

// Tied to the room by its name alone, which must match the plan's name in plan_room().
MK_ROOM_CODE(test_room_plan) { log_lines.push_back("room code " + std::to_string(rt::count<marker>())); }

/// Something with fields of every sort a snapshot must carry.
struct keeper : rt::Instance {
    // Starts at 1 and is raised before it is recorded, so three steps leave history at {2, 3, 4}.
    int state = 1;
    std::vector<int> history;
    rt::Ref<keeper> partner;
    rt::Class spawns;
    std::string label = "start";
    void on_step() override
    {
        ++state;
        history.push_back(state);
        x += 1;
    }
};
MK_CLASS(keeper, rt::Instance)

namespace {

rt::Room plan_room()
{
    rt::RoomPlan plan;
    plan.name = "test_room_plan";
    plan.width = 640;
    rt::LayerPlan layer{rt::LayerData{.name = "Monsters", .depth = 100}, {}};
    layer.instances.push_back({.class_name = "marker", .name = "marker_first", .x = 16});
    layer.instances.push_back({.class_name = "marker", .name = "marker_second", .x = 32});
    // A class nobody defined: the room must still load without it, which is why the counts in the
    // load test stay at 3.
    layer.instances.push_back({.class_name = "no_such_class", .x = 48});
    plan.layers.push_back(layer);
    return rt::define_room(plan);
}

} // namespace

using Rooms = fixture::World;

TEST_F(Rooms, LoadPlacesEveryoneBeforeAnyCreationThenPresetsCodeAndStart)
{
    log_lines.clear();
    auto* traveller = rt::create<marker>(0, 0);
    const rt::Ref<> traveller_kept = traveller; // its memory goes with it: ask the handle
    traveller->persistent = true;
    traveller->tag = "traveller";
    auto* local = rt::create<marker>(0, 0);
    local->tag = "local";
    // Drops the two "create 0" entries, leaving just what the room change itself logs.
    log_lines.clear();
    rt::world().goto_room(plan_room());
    // Three markers are the traveller and the two placed ones; marker_second already counts 3 in
    // its own on_create, hence "preset:3". marker_first has no preset, so its tag stays empty.
    // Leaving the room logs "clean local" but no "destroy".
    EXPECT_EQ(log_lines, (std::vector<std::string>{"clean local", "create 16", "create 32", "room code 3",
                                                   "start traveller", "start ", "start preset:3"}));
    EXPECT_EQ(rt::world().room().name(), "test_room_plan");
    EXPECT_EQ(rt::world().room_width(), 640);
    EXPECT_TRUE(static_cast<bool>(traveller_kept));
    EXPECT_TRUE(rt::find_layer("Monsters"));
    EXPECT_FALSE(rt::find_layer("Instances")); // the old room's layers are gone
}

/// Leaves for another room from its step hook, and goes on working there.
struct leaver : rt::Instance {
    rt::Room to;
    bool ran_on = false;
    void on_step() override
    {
        if (!to) return;
        rt::world().goto_room(to);
        ran_on = rt::world().room() != to; // still in the old room until the step ends
        // The leaver is persistent and steps on in the new room; without this it would ask for the
        // change again on every step.
        to = rt::Room();
    }
};
MK_CLASS(leaver, rt::Instance)

TEST_F(Rooms, RoomChangeRequestedInAStepHappensAtItsEnd)
{
    rt::Room next = plan_room();
    auto* l = rt::create<leaver>(0, 0);
    l->to = next;
    l->persistent = true;
    // Held by Ref because the keeper goes with the old room; the leaver may stay a raw pointer
    // since it is persistent.
    rt::Ref<keeper> local = rt::create<keeper>(0, 0);
    fixture::World::steps(1);
    EXPECT_EQ(rt::world().room(), next);
    EXPECT_TRUE(l->ran_on);
    EXPECT_FALSE(local); // left behind with the old room
    EXPECT_EQ(rt::count<leaver>(), 1);
}

TEST_F(Rooms, LayersAreFoundMadeMovedAndHidden)
{
    rt::Layer a = rt::layer_or_create("Aftereffects", 50);
    // An existing layer is returned as it is: the 10 is ignored and the depth stays 50.
    EXPECT_EQ(rt::layer_or_create("Aftereffects", 10), a);
    EXPECT_EQ(rt::layer_depth(a), 50);
    auto* k = rt::create<keeper>(0, 0, a);
    const rt::Ref<> k_kept = k; // its memory goes with it: ask the handle
    EXPECT_EQ(k->depth(), 50);
    // An instance on a layer takes its depth from that layer, so moving the layer moves it too.
    rt::set_layer_depth(a, 70);
    EXPECT_EQ(k->depth(), 70);
    k->set_depth(-5); // off its layer
    EXPECT_FALSE(k->layer());
    EXPECT_EQ(k->depth(), -5);
    k->set_layer(a);
    EXPECT_EQ(k->depth(), 70);
    rt::destroy_layer(a);
    EXPECT_FALSE(a);
    EXPECT_FALSE(static_cast<bool>(k_kept)); // it went with its layer
}

TEST_F(Rooms, SnapshotRestoresTheMomentAnyNumberOfTimes)
{
    auto* a = rt::create<keeper>(10, 20);
    auto* b = rt::create<keeper>(30, 40);
    a->partner = b;
    a->spawns = rt::Class::of<marker>();
    a->timers[4] = 10;
    rt::Layer stains = rt::create_layer(200, "Stains");
    rt::add_still(stains, rt::Still{.x = 5, .y = 6});
    g::test_counter = 7;
    g::test_table[1] = 2.5;
    rt::view().x = 123;
    // Three steps bring a to x = 13 and its timer from 10 to 7, the values expected after each
    // restore.
    fixture::World::steps(3);
    const rt::Id a_id = a->id();
    rt::Snapshot shot = rt::world().snapshot();
    // Must be the first draw after the snapshot, to compare with the first draw after each
    // restore.
    const double rnd_before = rt::random(1);
    const auto a_history = a->history;

    for (int attempt = 0; attempt < 3; ++attempt) {
        fixture::World::steps(5);
        b->destroy();
        // Uses up a fresh id in each pass. Counted one by one, a, b and these three take a_id to
        // a_id + 4, so the id made after the loop must be greater.
        rt::create<keeper>(0, 0);
        rt::add_still(stains, rt::Still{});
        g::test_counter = 99;
        g::test_table.push_back(1);
        rt::view().x = 0;
        rt::world().restore(shot);

        // Found again by id, since a pointer from before the restore need not be valid any more.
        auto* ra = rt::Ref<keeper>::from_id(a_id).get();
        ASSERT_NE(ra, nullptr);
        EXPECT_EQ(ra->history, a_history);
        EXPECT_EQ(ra->x, 13);
        EXPECT_EQ(ra->timers[4], 7);
        EXPECT_TRUE(ra->partner);
        EXPECT_EQ(ra->partner->y, 40);
        EXPECT_EQ(ra->spawns, rt::Class::of<marker>());
        EXPECT_EQ(rt::count<keeper>(), 2);
        EXPECT_EQ(rt::layer_data(rt::find_layer("Stains"))->stills.size(), 1u);
        EXPECT_EQ(g::test_counter, 7);
        EXPECT_EQ(g::test_table, (std::vector<double>{0, 2.5, 0}));
        EXPECT_EQ(rt::view().x, 123);
        EXPECT_EQ(rt::random(1), rnd_before); // the generator is part of the moment
        // The next pass destroys b, so both pointers must name the restored objects.
        a = ra;
        b = ra->partner.get();
    }
    // Ids are never handed out twice, even after a restore.
    EXPECT_GT(rt::create<keeper>(0, 0)->id(), a_id + 4);
}

/// Asks for a restore from inside its step: it runs to the end of the step first.
struct rewinder : rt::Instance {
    const rt::Snapshot* shot = nullptr;
    bool ran_on = false;
    void on_step() override
    {
        if (!shot) return;
        rt::world().restore(*shot);
        ran_on = true; // still here: the restore waits for the end of the step
    }
};
MK_CLASS(rewinder, rt::Instance)

TEST_F(Rooms, RestoreAskedInAHookWaitsForTheEndOfTheStep)
{
    auto* k = rt::create<keeper>(0, 0);
    rt::Snapshot shot = rt::world().snapshot();
    auto* r = rt::create<rewinder>(0, 0);
    // The snapshot is only pointed to, so it must live until the step ends and the restore is
    // carried out.
    r->shot = &shot;
    const rt::Id kid = k->id(), rid = r->id();
    fixture::World::steps(1);
    EXPECT_FALSE(rt::Ref<rewinder>::from_id(rid)); // made after the snapshot
    EXPECT_EQ(rt::Ref<keeper>::from_id(kid)->x, 0);
}

/// Asks for a snapshot from inside its step, once, between two keepers: one has stepped, the other not yet.
struct saver : rt::Instance {
    rt::Snapshot* into = nullptr;
    void on_step() override
    {
        if (!into) return;
        *into = rt::world().snapshot();
        // Cleared before the step ends, so the snapshot holds a saver with nothing left to do and
        // a restored one does not save again.
        into = nullptr;
    }
};
MK_CLASS(saver, rt::Instance)

TEST_F(Rooms, ASnapshotAskedInAHookIsTakenAsTheStepEndsSoTheStepAfterARestoreIsTheOneThatFollowed)
{
    auto* first = rt::create<keeper>(0, 0);
    rt::Snapshot shot;
    rt::create<saver>(0, 0)->into = &shot;
    auto* second = rt::create<keeper>(0, 0);
    const rt::Id first_id = first->id(), second_id = second->id();
    // Both keepers end this step with history {2}, and the snapshot is taken there. The next step
    // gives {2, 3}, which one step after the restore must give again. Taken in mid-step, it would
    // have left second one entry short.
    fixture::World::steps(1);
    fixture::World::steps(1);
    const std::int64_t next = rt::world().step_index();
    const auto first_then = first->history, second_then = second->history;
    fixture::World::steps(4);
    rt::world().restore(shot);
    fixture::World::steps(1);
    EXPECT_EQ(rt::world().step_index(), next);
    EXPECT_EQ(rt::Ref<keeper>::from_id(first_id)->history, first_then);
    EXPECT_EQ(rt::Ref<keeper>::from_id(second_id)->history, second_then) << "no hook runs twice, none is left out";
}

/// Owns a particle emitter from its creation to its clean-up, as monsters do.
struct smoker : rt::Instance {
    // Shared by all smokers; it must be set before the first one is created, because on_create
    // makes its emitter in it.
    inline static rt::PartSystem system;
    rt::PartEmitter se;
    void on_create() override { se = rt::particle_emitter_create(system); }
    void on_clean_up() override { rt::particle_emitter_destroy(se); }
};
MK_CLASS(smoker, rt::Instance)

TEST_F(Rooms, AnInstancePutBackByARestoreOwnsItsEmitterAsItWasAndOneMadeSinceIsGone)
{
    // Emitters are counted across the whole runtime, so leftovers from another test would spoil
    // the count of 1 below.
    rt::particles_reset();
    smoker::system = rt::particle_system_create();
    auto* kept = rt::create<smoker>(0, 0);
    const rt::Id kept_id = kept->id();
    const rt::PartEmitter before = kept->se;
    rt::Snapshot shot = rt::world().snapshot();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Copies the handle, as its owner will be gone after the restore.
        const rt::PartEmitter since = rt::create<smoker>(0, 0)->se;
        fixture::World::steps(3);
        rt::world().restore(shot);
        const smoker* back = rt::Ref<smoker>::from_id(kept_id).get();
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(rt::particle_emitter_exists(back->se)) << "the emitter its owner's clean-up freed is back";
        EXPECT_TRUE(back->se == before);
        EXPECT_FALSE(rt::particle_emitter_exists(since));
        EXPECT_EQ(rt::particle_emitter_count(), 1);
    }
    const rt::PartEmitter fresh = rt::create<smoker>(0, 0)->se;
    EXPECT_FALSE(fresh == before) << "no handle is given out twice";
    rt::particles_reset();
}
