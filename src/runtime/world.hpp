// The world: every instance, the room with its layers and view, and the fixed step that runs them all.
//
// One step: begin step; timers that are due (creation order, then ascending number); step; built-in motion
// (speed, gravity, friction, animation); collisions; end step; draw; then any room change or restore.
#pragma once
#include "runtime/global.hpp"
#include "runtime/instance.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

/// What the camera shows: a 384 x 216 window into the room.
struct View {
    double x = 0, y = 0;
    int width = 384, height = 216;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

/// A value the room's author gave a placed instance.
struct PlacedField {
    std::string name;
    double number = 0; // booleans are 1 and 0
    std::string text;
};

/// A placed instance in a room's plan; its name ties it to preset code.
struct Placement {
    std::string class_name;
    std::string name;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    double image = 0;
    Colour blend = c_white;
    std::vector<PlacedField> fields;
    const PlacedField* field(std::string_view field_name) const;
};

/// While a placed instance runs its creation hook and preset: its placement (null otherwise).
const Placement* placement();

struct LayerPlan {
    LayerData data;
    std::vector<Placement> instances;
};

/// A room's plan: what a room file describes, or what code builds for a test.
struct RoomPlan {
    std::string name;
    int width = 384, height = 216;
    int view_l = 0, view_top = 0, view_r = 384, view_bot = 216; // the camera's bounds as the room starts
    Colour background = c_black;
    std::vector<LayerPlan> layers;
};

/// A room as a value.
class Room {
public:
    constexpr Room() = default;
    static Room find(std::string_view name);
    static constexpr Room from_index(int i)
    {
        Room r;
        r.index_ = i;
        return r;
    }
    int index() const { return index_; }
    const std::string& name() const;
    explicit operator bool() const { return index_ >= 0; }
    friend bool operator==(Room a, Room b) { return a.index_ == b.index_; }

private:
    int index_ = -1;
};

/// Registers a room plan (or replaces one of the same name) and returns its value.
Room define_room(RoomPlan plan);
/// Where room plans come from when a room is first entered: the room files, wired by the game's start-up.
using RoomLoader = std::function<std::optional<RoomPlan>(std::string_view name)>;
void set_room_loader(RoomLoader loader);
/// Names every room the loader knows, so that Room::find works before a room is entered.
void declare_room(std::string_view name);

/// Where a registration was written: its source file and line, taken at the call by the compilers' built-ins,
/// which both of the project's compilers have (the fuzzers' clang lacks the standard library's own type for it).
struct CodePlace {
    const char* file = "";
    int line = 0;
    static constexpr CodePlace here(const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return {file, line};
    }
};

/// Code that runs when a room loads, after the creation hooks of its placed instances. A room has one entry:
/// a second one is kept out and named in `registry_conflicts`, beside the first.
struct RoomCode {
    RoomCode(const char* room, void (*code)(), CodePlace where = CodePlace::here());
};
/// Code tied to one placed instance by its name, run after its creation hook: see MK_PRESET. One entry a name,
/// as for room code.
struct PresetBase {
    PresetBase(const char* instance_name, const ClassInfo& (*cls)(), void (*run)(Instance&), CodePlace where);
};
template <class T, void (*Run)(T&)> struct Preset : PresetBase {
    explicit Preset(const char* instance_name, CodePlace where = CodePlace::here())
        : PresetBase(
              instance_name, &class_info<T>, [](Instance& i) { Run(static_cast<T&>(i)); }, where)
    {
    }
};
/// Every key that room code or presets registered twice, one line each, naming the key and both places
/// (`room_mansion1 has room code in src/a.cpp:12 and in src/b.cpp:40`). The start refuses to go on past one.
const std::vector<std::string>& registry_conflicts();

/// A copy of the world: instances, globals, layers with their stills, the view, the room and the generator.
/// Particles, emitters and voices stay outside, so their handles simply go stale.
struct SnapshotData;
class Snapshot {
public:
    Snapshot();
    ~Snapshot();
    Snapshot(Snapshot&&) noexcept;
    Snapshot& operator=(Snapshot&&) noexcept;
    bool empty() const;
    std::size_t instance_count() const;

private:
    friend class World;
    std::shared_ptr<const SnapshotData> data_;
};

/// Services that run inside the step at fixed places: the input's step before anything, particles and sound
/// after built-in motion.
enum class Phase { before_step, after_motion, after_draw };
using Service = void (*)();
void add_service(Phase phase, Service service);

/// Something that draws at a depth among the layers and instances: particle systems, for one.
struct DepthItem {
    double depth;
    void (*draw)(std::intptr_t arg);
    std::intptr_t arg;
};
using DepthItemSource = void (*)(std::vector<DepthItem>& into);
void add_depth_items(DepthItemSource source);

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- Instances.
    /// A new instance: placed, then the set-up, then its creation hook.
    Instance* create(Class c, double x, double y, Layer layer, SetUp set_up = {});
    Instance* create_at_depth(Class c, double x, double y, double depth, SetUp set_up = {});
    Instance* find(Id id) const;
    /// Live, active instances of a class and its descendants, in creation order.
    template <class F> void each(Class c, F&& f);
    int count(Class c) const;
    Instance* first(Class c) const;
    Instance* nth(Class c, int n) const;
    std::size_t instance_total() const { return order_.size(); }

    void deactivate(Instance& i);
    void activate(Instance& i);
    /// Deactivates (inside true) or activates the instances whose boxes meet, or miss, a rectangle.
    void deactivate_region(double left, double top, double width, double height, bool inside, const Instance* except);
    void activate_region(double left, double top, double width, double height, bool inside);
    void activate_all();

    // ---- Queries. They return the first match in creation order and may leave one instance out.
    Instance* collision_point(Class c, double x, double y, const Instance* except = nullptr);
    Instance* collision_rectangle(Class c, double x1, double y1, double x2, double y2,
                                  const Instance* except = nullptr);
    Instance* collision_line(Class c, double x1, double y1, double x2, double y2, const Instance* except = nullptr);
    Instance* collision_circle(Class c, double x, double y, double r, const Instance* except = nullptr);
    Instance* place(const Instance& self, Class c, double x, double y);
    Instance* nearest(Class c, double x, double y, const Instance* except = nullptr);
    Instance* farthest(Class c, double x, double y, const Instance* except = nullptr);
    std::vector<Instance*> all_at_rectangle(Class c, double x1, double y1, double x2, double y2,
                                            const Instance* except = nullptr);
    std::vector<Instance*> all_touching(const Instance& self, Class c);

    // ---- Rooms.
    /// Enters a room at the end of this step (at once when no step is running).
    void goto_room(Room r);
    void restart_room() { goto_room(room_); }
    Room room() const { return room_; }
    int room_width() const { return room_width_; }
    int room_height() const { return room_height_; }
    Colour room_background() const { return room_background_; }
    /// Runs the game-end hooks; the frame loop stops after this step.
    void end_game();
    bool ended() const { return ended_; }

    // ---- Layers.
    Layer find_layer(std::string_view name) const;
    Layer create_layer(double depth, std::string_view name);
    void destroy_layer(Layer l);
    LayerData* layer_data(Layer l);
    const std::vector<LayerData>& layers() const { return layers_; }

    View view;

    // ---- The step.
    void step();
    std::int64_t step_index() const { return step_index_; }
    /// The phase that is running, for diagnostics.
    const char* phase() const { return phase_; }

    // ---- Snapshots.
    Snapshot snapshot() const;
    /// Puts the world back as it was at the snapshot, at the end of this step (at once when no step runs).
    /// The same snapshot can be restored any number of times.
    void restore(const Snapshot& s);

    /// Removes every instance (clean-up hooks only), layer and room: a fresh world, for tests and start-up.
    void clear();

private:
    friend class Instance;
    friend class Timer;
    struct Grid;

    void add_instance(Instance* i, Layer layer);
    void index_new(Instance* p);
    void remove_dead();
    void enter_room(Room r);
    void run_hook(unsigned hook, void (Instance::*run)());
    void run_timers();
    void run_motion();
    void run_collisions();
    void touch_partners(Instance& self, std::size_t born_from, std::size_t born_to);
    /// all_touching into a list the caller keeps.
    void touching(const Instance& self, Class c, std::vector<Instance*>& out);
    void do_restore_data(const struct SnapshotData& d);
    void draw();
    void rebuild_grid(bool fresh = false);
    void index_contacts();
    bool is_partner_class(const ClassInfo& c) const;
    bool crowd_class(const ClassInfo& c) const;
    void note_contact_change(Instance& p);
    bool query_uses_grid(Class c) const;
    template <class Test> Instance* first_match(Class c, const Box& region, const Instance* except, Test&& test);

    std::vector<Instance*> order_;                // creation order, destroyed ones until the step ends
    std::vector<std::vector<Instance*>> members_; // by class index: that class and its descendants
    std::unordered_map<Id, Instance*> by_id_;
    std::vector<Instance*> graveyard_;
    std::vector<LayerData> layers_;
    std::unique_ptr<Grid> grid_;
    // The collision pass's broad phase: every instance that some class collides with, filed by its box as the
    // pass begins; what is made, woken or moved during the pass waits in contacts_late_ and is tested directly.
    std::unique_ptr<Grid> contacts_;
    std::vector<Instance*> contacts_late_;
    std::vector<char> partner_class_; // by class index: what the collision pass's index knows of it
    std::vector<Instance*> touch_partners_;
    // Where in layers_ a layer was last found, by its id (checked before use).
    struct LayerSlot {
        std::int32_t id = -1;
        std::uint32_t slot = 0;
    };
    std::array<LayerSlot, 256> layer_slots_{};
    bool contacts_live_ = false;
    Id next_id_ = 1;
    std::int32_t next_layer_id_ = 1;
    std::int64_t step_index_ = 0;
    std::uint32_t query_stamp_ = 0;
    Room room_;
    Room pending_room_;
    bool room_change_ = false;
    std::shared_ptr<const SnapshotData> pending_restore_;
    std::size_t collision_position_ = 0;
    int room_width_ = 384, room_height_ = 216;
    Colour room_background_ = c_black;
    bool stepping_ = false;
    bool ended_ = false;
    bool collisions_running_ = false;
    const char* phase_ = "idle";
    int enumerating_ = 0;
};

/// The one world.
World& world();

template <class F> void World::each(Class c, F&& f)
{
    if (!c) return;
    std::vector<Instance*>& list = members_[static_cast<std::size_t>(c.info()->index)];
    ++enumerating_;
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Instance* p = list[i];
        if (p->active()) f(*p);
    }
    --enumerating_;
}

// ---- Short forms for game code.

template <class T> T* create(double x, double y, Layer layer = {})
{
    return static_cast<T*>(world().create(Class::of<T>(), x, y, layer));
}
/// Creates a T whose `set_up(T&)` runs before its creation hook: `create<imp>(x, y, l, [](imp& m) { ... })`.
template <class T, class F>
requires std::is_invocable_v<F&, T&> T* create(double x, double y, Layer layer, F&& set_up)
{
    auto typed = [&](Instance& i) { set_up(static_cast<T&>(i)); };
    return static_cast<T*>(world().create(Class::of<T>(), x, y, layer, typed));
}
template <class T> T* create_at_depth(double x, double y, double depth)
{
    return static_cast<T*>(world().create_at_depth(Class::of<T>(), x, y, depth));
}
/// Calls f(T&) for every live, active T in creation order; instances made meanwhile wait for the next pass.
template <class T, class F> void each(F&& f)
{
    world().each(Class::of<T>(), [&](Instance& i) { f(static_cast<T&>(i)); });
}
template <class T> int count() { return world().count(Class::of<T>()); }
template <class T> bool exists() { return world().count(Class::of<T>()) > 0; }
template <class T> T* first() { return static_cast<T*>(world().first(Class::of<T>())); }
template <class T> T* collision_point(double x, double y, const Instance* except = nullptr)
{
    return static_cast<T*>(world().collision_point(Class::of<T>(), x, y, except));
}
template <class T> T* collision_rectangle(double x1, double y1, double x2, double y2, const Instance* except = nullptr)
{
    return static_cast<T*>(world().collision_rectangle(Class::of<T>(), x1, y1, x2, y2, except));
}
template <class T> T* collision_line(double x1, double y1, double x2, double y2, const Instance* except = nullptr)
{
    return static_cast<T*>(world().collision_line(Class::of<T>(), x1, y1, x2, y2, except));
}
template <class T> T* collision_circle(double x, double y, double r, const Instance* except = nullptr)
{
    return static_cast<T*>(world().collision_circle(Class::of<T>(), x, y, r, except));
}
template <class T> T* nearest(double x, double y, const Instance* except = nullptr)
{
    return static_cast<T*>(world().nearest(Class::of<T>(), x, y, except));
}
template <class T> T* Instance::place(double px, double py) const
{
    return static_cast<T*>(world().place(*this, Class::of<T>(), px, py));
}
inline View& view() { return world().view; }

} // namespace rt

/// Code that runs when a room loads: MK_ROOM_CODE(room_mansion1) { ... }
#define MK_ROOM_CODE(room_)                                                                                            \
    static void mk_room_code_##room_();                                                                                \
    static const ::rt::RoomCode mk_room_code_reg_##room_{#room_, &mk_room_code_##room_};                               \
    static void mk_room_code_##room_()

/// Code for one placed instance, by its name in the room: MK_PRESET(exit_door, mansion1_door2_1) { self.x += 8; }
/// The instance must be a T; anything else is left alone.
#define MK_PRESET(class_, instance_)                                                                                   \
    static void mk_preset_##instance_(class_& self);                                                                   \
    static const ::rt::Preset<class_, &mk_preset_##instance_> mk_preset_reg_##instance_{#instance_};                   \
    static void mk_preset_##instance_([[maybe_unused]] class_& self)
