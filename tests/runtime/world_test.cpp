#include "fixture.hpp"

#include "runtime/dormant_contacts.hpp"
#include "runtime/numbers.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {
std::vector<std::string> events;
}

/// A body that records its hooks and can be told to destroy itself in any of them.
struct probe : rt::Instance {
    std::string die_in;
    int steps = 0;
    rt::Ref<probe> friend_of;
    void note(const std::string& what)
    {
        events.push_back(what);
        if (die_in == what) destroy();
    }
    void on_create() override
    {
        sprite = fixture::square();
        note("create");
    }
    void on_begin_step() override { note("begin"); }
    void on_timer(int n) override { note("timer" + std::to_string(n)); }
    void on_step() override
    {
        ++steps;
        note("step");
    }
    void on_end_step() override { note("end"); }
    void on_draw() override { note("draw"); }
    void on_destroy() override
    {
        events.push_back("destroy");
        // Others can still find it during its own destruction.
        events.push_back(rt::count<probe>() > 0 ? "counted" : "gone");
    }
    void on_clean_up() override { events.push_back("clean"); }
    void on_room_start() override { note("room start"); }
};
MK_CLASS(probe, rt::Instance)

struct probe_child : probe {};
MK_CLASS(probe_child, probe)

/// Terrain, on the index.
struct block : rt::Instance {
    void on_create() override { sprite = fixture::square(); }
    static void setup(rt::ClassSetup& c) { c.indexed(); }
};
MK_CLASS(block, rt::Instance)

struct block_child : block {};
MK_CLASS(block_child, block)

/// Terrain that says it moves.
struct lift : block {
    void on_create() override
    {
        block::on_create();
        mobile = true;
    }
};
MK_CLASS(lift, block)

struct hit_box : rt::Instance {
    void on_create() override
    {
        sprite = fixture::square();
        timers[0] = 1;
    }
    void on_timer(int) override { destroy(); }
};
MK_CLASS(hit_box, rt::Instance)

/// Takes a hit from every hit box it touches, and makes a second box on its first hit.
struct target : rt::Instance {
    int hits = 0;
    bool spawn_on_hit = false;
    void on_create() override { sprite = fixture::square(); }
    void touch(hit_box&)
    {
        ++hits;
        if (spawn_on_hit && hits == 1) rt::create<hit_box>(x, y);
    }
    static void setup(rt::ClassSetup& c) { c.collides<&target::touch>(); }
};
MK_CLASS(target, rt::Instance)

using World = fixture::World;

TEST_F(World, HooksRunInStepOrder)
{
    events.clear();
    auto* p = rt::create<probe>(0, 0);
    p->timers[3] = 1;
    p->timers[1] = 1;
    steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"create", "begin", "timer1", "timer3", "step", "end", "draw"}));
}

/// Arms its timer 0 at 3 in a chosen phase of its first step, and notes the step in which it fires.
struct alarm_clock : rt::Instance {
    std::string arm_in;
    std::int64_t armed = -1, fired = -1;
    void arm(const char* phase)
    {
        if (arm_in == phase && armed < 0) timers[0] = 3, armed = rt::world().step_index();
    }
    void on_begin_step() override { arm("begin"); }
    void on_step() override { arm("step"); }
    void on_end_step() override { arm("end"); }
    void on_draw() override { arm("draw"); }
    void on_timer(int) override
    {
        fired = rt::world().step_index();
        arm("timer");
    }
};
MK_CLASS(alarm_clock, rt::Instance)

TEST_F(World, TimerFiresNStepsAfterArmingInAnyPhase)
{
    for (const char* phase : {"begin", "step", "end", "draw"}) {
        auto* c = rt::create<alarm_clock>(0, 0);
        c->arm_in = phase;
        steps(5);
        EXPECT_EQ(c->fired - c->armed, 3) << phase;
    }
    auto* t = rt::create<alarm_clock>(0, 0); // re-armed from its own timer hook
    t->arm_in = "timer";
    t->timers[0] = 1;
    steps(1);
    std::int64_t first = t->fired;
    steps(3);
    EXPECT_EQ(t->fired - first, 3);
}

TEST_F(World, TimersCanBeReadLengthenedAndCancelledByOthers)
{
    events.clear();
    auto* p = rt::create<probe>(0, 0);
    rt::Ref<rt::Instance> base = p;
    base->timers[5] = 2;
    EXPECT_EQ(base->timers[5], 2);
    base->timers[5] += 3;
    steps(4);
    EXPECT_EQ(p->timers[5], 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "timer5"), 0);
    steps(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "timer5"), 1);
    p->timers[7] = 1;
    p->timers[7].cancel();
    steps(2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "timer7"), 0);
}

TEST_F(World, StaleHandlesArePolledWrittenThroughAndDestroyed)
{
    rt::Ref<probe> stale = rt::create<probe>(5, 5);
    stale->destroy();
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);
    stale->x = 99;        // lands nowhere
    stale->timers[0] = 5; // harmless
    stale.destroy();      // nothing to destroy
    stale->destroy();     // nor here
    steps(2);             // its memory has gone
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale->x, 0); // a scratch object, not the dead one
    EXPECT_EQ(rt::count<probe>(), 0);
    rt::Ref<probe> wrong_type = rt::Ref<probe>::from_id(rt::create<block>(0, 0)->id());
    EXPECT_FALSE(wrong_type);
}

TEST_F(World, SelfDestructionInsideEveryHookIsClean)
{
    for (const char* hook : {"create", "begin", "timer0", "step", "end", "draw"}) {
        events.clear();
        struct maker {};
        auto* p = rt::world().create(rt::Class::of<probe>(), 0, 0, {});
        static_cast<probe*>(p)->die_in = hook;
        p->timers[0] = 1;
        if (std::string(hook) == "create") {
            // The hook has run already; make one that dies while being created.
            rt::Instance* q = rt::create<probe_child>(0, 0);
            static_cast<probe*>(q)->die_in = "step";
        }
        steps(3);
        EXPECT_EQ(std::count(events.begin(), events.end(), "destroy"), std::string(hook) == "create" ? 1 : 1) << hook;
        EXPECT_EQ(std::count(events.begin(), events.end(), "counted"), 1) << hook;
        rt::world().clear();
        SetUp();
    }
}

TEST_F(World, SetUpRunsBeforeTheCreationHook)
{
    // What a creation reads is set first: here, that it is to destroy itself as it is created.
    events.clear(); // what earlier tests left
    probe* typed = rt::create<probe>(5, 0, {}, [](probe& fresh) {
        events.push_back("set-up at " + std::to_string(static_cast<int>(fresh.x)));
        fresh.die_in = "create";
    });
    EXPECT_EQ(events, (std::vector<std::string>{"set-up at 5", "create", "destroy", "counted", "clean"}));
    EXPECT_FALSE(typed->exists());
    EXPECT_EQ(rt::count<probe>(), 0);

    events.clear();
    rt::Instance* by_class = rt::Class::of<probe_child>().create(
        0, 0, {}, [](rt::Instance& fresh) { events.push_back(fresh.is<probe_child>() ? "set-up child" : "?"); });
    EXPECT_EQ(events, (std::vector<std::string>{"set-up child", "create"}));
    EXPECT_TRUE(by_class->exists());
}

TEST_F(World, CreatingAndDestroyingWhileEnumerating)
{
    for (int i = 0; i < 50; ++i) rt::create<probe>(i, 0);
    int seen = 0;
    rt::each<probe>([&](probe& p) {
        ++seen;
        if (seen % 2) p.destroy();                                                    // itself
        if (auto* next = rt::world().nth(rt::Class::of<probe>(), 1)) next->destroy(); // someone ahead
        rt::create<probe>(0, 0); // made meanwhile: waits for the next pass
    });
    EXPECT_LE(seen, 50);
    int alive = rt::count<probe>();
    steps(1);
    EXPECT_EQ(rt::count<probe>(), alive);
}

TEST_F(World, ClassesCountAndEnumerateChildrenInCreationOrder)
{
    auto* a = rt::create<probe>(0, 0);
    auto* b = rt::create<probe_child>(0, 0);
    auto* c = rt::create<probe>(0, 0);
    std::vector<rt::Instance*> order;
    rt::each<probe>([&](probe& p) { order.push_back(&p); });
    EXPECT_EQ(order, (std::vector<rt::Instance*>{a, b, c}));
    EXPECT_EQ(rt::count<probe_child>(), 1);
    EXPECT_EQ(rt::Class::find("probe_child"), rt::Class::of<probe_child>());
    EXPECT_TRUE(rt::Class::of<probe_child>().is_a(rt::Class::of<probe>()));
    EXPECT_FALSE(rt::Class::of<probe>().is_a(rt::Class::of<probe_child>()));
    EXPECT_EQ(rt::Class::of<probe>().nth(1), b);
    rt::world().deactivate(*b);
    EXPECT_EQ(rt::count<probe>(), 2);
    EXPECT_TRUE(rt::Ref<probe>(b)); // fields stay readable
    rt::world().activate(*b);
    EXPECT_EQ(rt::count<probe>(), 3);
}

TEST_F(World, DeactivationStopsHooksAndTimers)
{
    events.clear();
    auto* p = rt::create<probe>(0, 0);
    p->timers[0] = 2;
    rt::world().deactivate(*p);
    steps(5);
    EXPECT_EQ(events, std::vector<std::string>{"create"});
    rt::world().activate(*p);
    steps(2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "timer0"), 1);
}

TEST_F(World, BoxEdgesAndQueries)
{
    auto* b = rt::create<block>(32, 48);
    EXPECT_EQ(b->box(), (rt::Box{32, 48, 48, 64}));
    struct Case {
        double x, y;
        bool hit;
    };
    for (Case c : {Case{32, 48, true}, {47.9, 63.9, true}, {48, 50, false}, {40, 64, false}, {31.9, 50, false}})
        EXPECT_EQ(rt::collision_point<block>(c.x, c.y) != nullptr, c.hit) << c.x << "," << c.y;
    // Rectangles include both corners, in either order, and may have no height: the row `bottom` is the floor.
    EXPECT_TRUE(rt::collision_rectangle<block>(47, 48, 20, 48));
    EXPECT_FALSE(rt::collision_rectangle<block>(10, 64, 60, 64));
    EXPECT_TRUE(rt::collision_rectangle<block>(10, 63, 31.5, 70) == nullptr);
    EXPECT_TRUE(rt::collision_line<block>(40, 0, 40, 100));
    EXPECT_FALSE(rt::collision_line<block>(0, 0, 100, 100)); // passes the corner (48, 48), just outside
    EXPECT_FALSE(rt::collision_line<block>(0, 64, 100, 64));
    EXPECT_TRUE(rt::collision_circle<block>(40, 70, 6.5));
    EXPECT_FALSE(rt::collision_circle<block>(40, 70, 5.5));
    // The caller can leave itself out; the first match is the first made.
    auto* second = rt::create<block_child>(32, 48);
    EXPECT_EQ(rt::collision_point<block>(40, 50), b);
    EXPECT_EQ(rt::collision_point<block>(40, 50, b), second);
    EXPECT_EQ(rt::collision_point<block_child>(40, 50), second);
}

TEST_F(World, ShapesScaleMirrorRotateAndRound)
{
    auto* w = rt::create<block>(100, 100);
    w->xscale = -2; // mirrored: reaches left of the origin
    EXPECT_EQ(w->box(), (rt::Box{68, 100, 100, 116}));
    w->xscale = 1;
    w->angle = 45; // turned about its top-left origin: a diamond centred near (111.3, 100)
    EXPECT_TRUE(w->contains_point(111, 100));
    EXPECT_FALSE(w->contains_point(101, 109)); // inside the unturned box, outside the turned one
    EXPECT_EQ(w->box(), (rt::Box{100, 88, 123, 112}));
    auto* d = rt::create<probe>(300, 300);
    d->sprite = fixture::disc();
    EXPECT_TRUE(d->contains_point(300, 300));
    EXPECT_FALSE(d->contains_point(293, 293)); // a corner of its box
    EXPECT_TRUE(d->meets_circle(310, 300, 3));
}

TEST_F(World, TerrainIndexAgreesWithScanAndFollowsMoves)
{
    for (int i = 0; i < 60; ++i) rt::create<block>(i * 16, 200 + (i % 3) * 16);
    steps(1);
    auto* declared = rt::create<lift>(0, 0);
    declared->x = 500, declared->y = 400;
    EXPECT_EQ(rt::collision_point<block>(505, 405), declared);
    auto* undeclared = rt::create<block>(0, 600);
    steps(1);
    undeclared->x = 700; // found moved at the next step, and tested directly from then on
    steps(1);
    EXPECT_TRUE(undeclared->mobile);
    EXPECT_EQ(rt::collision_point<block>(705, 605), undeclared);
    for (int y = 190; y < 260; y += 3)
        for (int x = -5; x < 970; x += 7) {
            rt::Instance* scan = nullptr;
            rt::each<block>([&](block& b) {
                if (!scan && b.contains_point(x, y)) scan = &b;
            });
            ASSERT_EQ(rt::collision_point<block>(x, y), scan) << x << "," << y;
        }
}

TEST_F(World, CollisionHooksFireEveryStepOfContact)
{
    auto* t = rt::create<target>(100, 100);
    struct lasting : hit_box {};
    auto* box = rt::create<hit_box>(104, 104);
    box->timers[0] = 3; // gone in the timer phase of the third step: two steps of contact
    steps(5);
    EXPECT_EQ(t->hits, 2);
}

/// Swings once: a one-step hit box made in its step hook.
struct swinger : rt::Instance {
    bool swung = false;
    void on_step() override
    {
        if (!swung) rt::create<hit_box>(x, y), swung = true;
    }
};
MK_CLASS(swinger, rt::Instance)

TEST_F(World, HitBoxMadeInAnyHookGetsOnePass)
{
    // The first target's hit makes a second box during the collision pass, after its own turn: the catch-up
    // pass delivers that box to it once, and the later target meets both boxes in the ordinary pass.
    auto* first = rt::create<target>(100, 100);
    first->spawn_on_hit = true;
    auto* second = rt::create<target>(100, 100);
    rt::create<swinger>(100, 100);
    steps(1);
    EXPECT_EQ(first->hits, 2);
    EXPECT_EQ(second->hits, 2);
    steps(3);
    EXPECT_EQ(first->hits, 2);
    EXPECT_EQ(second->hits, 2);
    EXPECT_EQ(rt::count<hit_box>(), 0);
}

/// One of a crowd: notes each contact with another and, when told, sends that one elsewhere or makes a newcomer.
struct jostler : rt::Instance {
    static inline std::vector<std::pair<rt::Id, rt::Id>> contacts;
    bool sends = false, makes = false;
    double to_x = 0, to_y = 0;
    void on_create() override { sprite = fixture::square(); }
    void touch(jostler& other)
    {
        contacts.emplace_back(id(), other.id());
        if (sends) other.x = to_x, other.y = to_y, sends = false;
        if (makes) rt::create<jostler>(to_x, to_y), makes = false;
    }
    static void setup(rt::ClassSetup& c) { c.collides<&jostler::touch>(); }
};
MK_CLASS(jostler, rt::Instance)

TEST_F(World, ACrowdMeetsEveryPairThatOverlapsInCreationOrder)
{
    // Clumps and loners, some off the room's edges, some far beyond them (parked, thrown, lost), some boxes wide
    // enough to span the room.
    std::vector<jostler*> crowd;
    for (int i = 0; i < 300; ++i) {
        auto* j = rt::create<jostler>(rt::irandom_range(-80, 1100), rt::irandom_range(-60, 560));
        if (i % 50 == 7) j->xscale = 70;
        if (i % 90 == 11) j->yscale = -3;
        crowd.push_back(j);
    }
    for (const auto& [x, y] : {std::pair{-1000, -1000}, {-3000, 200}, {4000, 4000}, {900, 90000}, {-200000, -50}})
        for (int i = 0; i < 12; ++i)
            crowd.push_back(rt::create<jostler>(x + rt::irandom_range(0, 40), y + rt::irandom_range(0, 40)));
    std::vector<std::pair<rt::Id, rt::Id>> expected;
    for (jostler* a : crowd)
        for (jostler* b : crowd) {
            const rt::Box p = a->box(), q = b->box();
            if (a != b && p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom)
                expected.emplace_back(a->id(), b->id());
        }
    ASSERT_GT(expected.size(), 150u);
    jostler::contacts.clear();
    steps(1);
    EXPECT_EQ(jostler::contacts, expected);
}

/// One of a crowd that can be told to sleep: while asleep it looks for no partners, though they find it.
struct sleeper : rt::Instance {
    static inline std::vector<std::pair<rt::Id, rt::Id>> contacts;
    bool asleep = false;
    void on_create() override { sprite = fixture::square(); }
    void touch(sleeper& other) { contacts.emplace_back(id(), other.id()); }
    static void setup(rt::ClassSetup& c)
    {
        c.collides<&sleeper::touch>();
        rt::skip_contacts_while(rt::Class::of<sleeper>(), rt::Class::of<sleeper>(),
                                [](const rt::Instance& i) { return static_cast<const sleeper&>(i).asleep; });
    }
};
MK_CLASS(sleeper, rt::Instance)

TEST_F(World, ACrowdCostsTheSameInsideTheRoomAndFarOutOfIt)
{
    // The candidates one collision pass weighs for a crowd on a floor: as it stands, moved far beyond the room's
    // edge, and asleep.
    std::vector<sleeper*> crowd;
    for (int i = 0; i < 400; ++i) crowd.push_back(rt::create<sleeper>(40 + i * 2.5, 300 + (i % 4) * 8));
    auto weighed = [] {
        const std::uint64_t before = rt::contact_candidates();
        sleeper::contacts.clear();
        rt::world().step();
        return rt::contact_candidates() - before;
    };
    const std::uint64_t inside = weighed();
    const std::size_t pairs = sleeper::contacts.size();
    ASSERT_GT(pairs, 1000u);
    for (sleeper* s : crowd) s->x -= 6000;
    EXPECT_LE(weighed(), inside * 3 / 2) << "out of the room";
    EXPECT_EQ(sleeper::contacts.size(), pairs);
    for (sleeper* s : crowd) s->asleep = true;
    EXPECT_EQ(weighed(), 0u) << "asleep";
    EXPECT_TRUE(sleeper::contacts.empty());
    // One awake among the sleepers still meets those it overlaps; they do not meet it.
    crowd[200]->asleep = false;
    weighed();
    EXPECT_FALSE(sleeper::contacts.empty());
    for (const auto& [self, other] : sleeper::contacts) EXPECT_EQ(self, crowd[200]->id());
}

TEST_F(World, ACrowdMeetsWhatAHookMovedOrMadeAtOnce)
{
    for (int i = 0; i < 100; ++i) rt::create<jostler>(i * 40, 400); // a crowd, each alone
    auto* sender = rt::create<jostler>(100, 100);
    auto* sent = rt::create<jostler>(104, 104);
    auto* maker = rt::create<jostler>(300, 100);
    rt::create<jostler>(304, 100);
    auto* far = rt::create<jostler>(900, 200);
    sender->sends = true, sender->to_x = 904, sender->to_y = 204;
    maker->makes = true, maker->to_x = 896, maker->to_y = 196;
    jostler::contacts.clear();
    steps(1);
    auto met = [](const rt::Instance* a, rt::Id b) {
        return std::count(jostler::contacts.begin(), jostler::contacts.end(), std::pair{a->id(), b}) == 1;
    };
    const rt::Id newcomer = rt::Class::of<jostler>().list().back()->id();
    EXPECT_TRUE(met(sender, sent->id()));
    EXPECT_FALSE(met(sent, sender->id())) << "sent away before its own turn";
    EXPECT_TRUE(met(sent, far->id()));
    EXPECT_TRUE(met(far, sent->id())) << "found where the hook put it";
    EXPECT_TRUE(met(far, newcomer)) << "made by a hook before its turn";
}

/// Notes its name when it is drawn.
struct painter : rt::Instance {
    std::string name;
    void on_draw() override { events.push_back(name); }
};
MK_CLASS(painter, rt::Instance)

TEST_F(World, TheDeepestDrawsFirstThenTheEarliestMade)
{
    // Depths either side of 0 and ties (0 and -0 are one depth), on layers and off them; a layer destroyed
    // before the others are asked for moves them in the world's list of layers.
    const rt::Layer gone = rt::create_layer(10, "gone_test");
    const rt::Layer back = rt::create_layer(50, "back_test"), front = rt::create_layer(-20, "front_test");
    auto paint = [](const char* name, double depth, rt::Layer on = {}) {
        auto* p = on ? rt::create<painter>(0, 0, on) : rt::create_at_depth<painter>(0, 0, depth);
        p->name = name;
    };
    paint("a", 0);
    paint("b", 0, back);
    paint("c", -0.0);
    paint("d", 1e9);
    paint("e", 0, front);
    paint("f", -20);
    paint("g", 50);
    paint("h", -1e-300);
    paint("i", 1e-300);
    paint("lost", 0, gone);
    steps(1);
    rt::destroy_layer(gone);
    rt::set_layer_depth(front, 60);
    events.clear();
    steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"d", "e", "b", "g", "i", "a", "c", "h", "f"}));
}

TEST_F(World, PlaceMeetingTestsTheShapeElsewhere)
{
    auto* wall = rt::create<block>(100, 100);
    auto* body = rt::create<probe>(60, 100);
    EXPECT_FALSE(body->place_meeting<block>(body->x, body->y));
    EXPECT_EQ(body->place<block>(90, 100), wall);
    EXPECT_FALSE(body->place_meeting<block>(84, 100)); // right edge 100 is outside
    EXPECT_EQ(body->x, 60);
}

TEST_F(World, MotionGravityFrictionAndAnimation)
{
    auto* p = rt::create<probe>(0, 0);
    p->motion_set(0, 2);
    p->gravity = 0.5;
    steps(2);
    EXPECT_DOUBLE_EQ(p->x, 4);
    EXPECT_DOUBLE_EQ(p->y, 1.5); // 0.5 then 1.0
    // Animation: 15 frames a second at image speed 1 is a quarter frame a step; 4 frames wrap.
    auto* a = rt::create<probe>(0, 0);
    a->image_speed = 2;
    steps(8);
    EXPECT_DOUBLE_EQ(a->image, 0);
    a->image_speed = -1;
    steps(1);
    EXPECT_DOUBLE_EQ(a->image, 3.75);
    // Dressing left on a layer plays the same way when it has an image speed (a flame) and holds still without.
    rt::Layer props = rt::create_layer(520, "Props");
    rt::add_still(props, rt::Still{.sprite = fixture::square(), .image = 1, .image_speed = 1});
    rt::add_still(props, rt::Still{.sprite = fixture::square(), .image = 2});
    steps(14);
    const auto& stills = rt::layer_data(props)->stills;
    EXPECT_DOUBLE_EQ(stills[0].image, 0.5); // 1 + 14 quarters, past the fourth frame
    EXPECT_DOUBLE_EQ(stills[1].image, 2);
}

TEST_F(World, NumbersFollowTheGamesRules)
{
    EXPECT_EQ(rt::div(-7, 2), -3);
    EXPECT_EQ(rt::div(7.5, 2), 3);
    EXPECT_EQ(rt::round(0.5), 0);
    EXPECT_EQ(rt::round(1.5), 2);
    EXPECT_EQ(rt::round(-2.5), -2);
    EXPECT_EQ(rt::round(2.6), 3);
    EXPECT_EQ(rt::wrap(-1, 4), 3);
    EXPECT_EQ(rt::wrap_frame(-0.5, 4), 3);
    EXPECT_DOUBLE_EQ(rt::point_direction(0, 0, 0, -10), 90);
    EXPECT_DOUBLE_EQ(rt::angle_difference(10, 350), 20);
    rt::rng().reseed(7);
    for (int i = 0; i < 200; ++i) {
        int r = rt::irandom_range(5.7, 2.2); // reversed and fractional bounds
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 5);
        double f = rt::random_range(3, -3);
        EXPECT_GE(f, -3);
        EXPECT_LE(f, 3);
    }
}
