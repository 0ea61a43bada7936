// Game objects: instances of classes, with typed fields and virtual hooks.
//
// Every class is one copyable struct deriving, through its parents, from rt::Instance, registered once in its
// .cpp with MK_CLASS(name, parent). Hooks are the virtual on_* functions; each can be called directly on any
// instance. References between instances are handles (rt::Ref) whose ids are never reused.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/layer.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

class Instance;
struct ClassInfo;
struct ClassSetup;

using Id = std::uint64_t;

/// One of an instance's twelve timers, counted in steps. A timer armed at n fires its hook n steps later,
/// whoever armed it and in whichever phase; 0 or less switches it off.
class Timer {
public:
    Timer& operator=(int steps);
    /// Lengthens (or shortens) a running timer without re-arming it.
    Timer& operator+=(int steps);
    Timer& operator-=(int steps) { return *this += -steps; }
    /// Steps left, or -1 when off.
    operator int() const { return left_; }
    bool running() const { return left_ > 0; }
    void cancel() { left_ = -1; }

private:
    friend class World;
    int left_ = -1;
    std::int64_t armed_at_ = -1; // the step in which it was armed: that step does not count
};

constexpr int timer_count = 12;

/// What runs on a new instance before its creation hook, for what the hook reads (a monster's facing): a
/// reference to a callable of `Instance&`, valid for the call it is passed to.
class SetUp {
public:
    SetUp() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, SetUp> && std::is_invocable_v<F&, Instance&>) SetUp(F&& f)
        : callable_(const_cast<void*>(static_cast<const void*>(&f))),
          run_([](void* c, Instance& i) { (*static_cast<std::remove_reference_t<F>*>(c))(i); })
    {
    }
    void operator()(Instance& i) const
    {
        if (run_) run_(callable_, i);
    }

private:
    void* callable_ = nullptr;
    void (*run_)(void*, Instance&) = nullptr;
};

/// Integer box of an instance's shape in room pixels: left and top are the first pixel inside, right and bottom
/// the first pixel outside. The floor an instance stands on is the row `bottom`.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Box&, const Box&) = default;
};

/// A class of game objects, as a small value that fields can hold.
class Class {
public:
    constexpr Class() = default;
    explicit constexpr Class(const ClassInfo* info) : info_(info) {}
    template <class T> static Class of();
    /// The class with that name, or none.
    static Class find(std::string_view name);
    /// Every registered class, in no particular order.
    static const std::vector<const ClassInfo*>& all();

    const std::string& name() const;
    Class parent() const;
    /// This class or a descendant of `ancestor`.
    bool is_a(Class ancestor) const;
    explicit operator bool() const { return info_ != nullptr; }
    friend bool operator==(Class a, Class b) { return a.info_ == b.info_; }
    const ClassInfo* info() const { return info_; }

    /// Creates an instance at a place, on a layer (or at the layer "Instances" when none is given), running the
    /// set-up and then its creation hook. The instance may already be destroyed when this returns.
    Instance* create(double x, double y, Layer layer = {}, SetUp set_up = {}) const;
    Instance* create_at_depth(double x, double y, double depth, SetUp set_up = {}) const;
    /// Live, active instances of this class and its descendants.
    int count() const;
    bool exists() const { return count() > 0; }
    /// The first in creation order, or null.
    Instance* first() const;
    /// The n-th in creation order, or null.
    Instance* nth(int n) const;
    std::vector<Instance*> list() const;

private:
    const ClassInfo* info_ = nullptr;
};

/// What the runtime knows of a class: filled in by MK_CLASS and by the class's optional static setup().
struct ClassInfo {
    using Make = Instance* (*)();
    using Clone = Instance* (*)(const Instance&);
    using Touch = void (*)(Instance& self, Instance& other);

    struct Collision {
        const ClassInfo* with;
        Touch touch;
    };

    std::string name;
    const ClassInfo* parent = nullptr;
    Make make = nullptr;
    Clone clone = nullptr;
    void (*setup)(ClassSetup&) = nullptr;
    /// Terrain: indexed on a grid so that hundreds of probes a step stay cheap.
    bool indexed = false;
    std::vector<Collision> collisions; // own and inherited, after finish()
    unsigned hooks = ~0u;              // which optional hooks the class overrides (Hook bits)
    int index = -1;                    // dense, for per-class tables
    int depth = 0;                     // distance from the root
    bool finished = false;

    bool is_a(const ClassInfo* ancestor) const;
};

/// Optional hooks that the step skips for classes that do not override them (walls have none).
enum Hook : unsigned {
    hook_begin_step = 1,
    hook_step = 2,
    hook_end_step = 4,
    hook_draw_gui = 8,
    hook_animation_end = 16,
    hook_outside_view = 32,
};
template <class T> constexpr unsigned hooks_of();

/// What a class's static setup() may declare.
struct ClassSetup {
    ClassInfo& info;
    /// Calls `touch` on every step of contact with an instance of Other (or a descendant).
    template <auto Touch> void collides()
    {
        using Traits = touch_traits<decltype(Touch)>;
        add(&class_info_of<typename Traits::other>(), [](Instance& self, Instance& other) {
            (static_cast<typename Traits::self&>(self).*Touch)(static_cast<typename Traits::other&>(other));
        });
    }
    /// Instances of this class (and its descendants) are terrain: indexed for fast queries.
    void indexed() { info.indexed = true; }

    template <class T> static const ClassInfo& class_info_of();

private:
    template <class F> struct touch_traits;
    template <class S, class O> struct touch_traits<void (S::*)(O&)> {
        using self = S;
        using other = O;
    };
    void add(const ClassInfo* with, ClassInfo::Touch touch);
};

/// The class record of T; defined for each class by MK_CLASS.
template <class T> const ClassInfo& class_info();

template <class T> const ClassInfo& ClassSetup::class_info_of() { return class_info<T>(); }
template <class T> Class Class::of() { return Class(&class_info<T>()); }

/// The root of every class. Its fields are the ones the runtime itself reads: position, motion, look, timers.
class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = default;
    virtual ~Instance() = default;

    // ---- Hooks. Each can be called directly, on any instance, any number of times.
    virtual void on_create() {}
    virtual void on_begin_step() {}
    virtual void on_timer(int n) {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    /// Draws the instance; the default draws its sprite as it stands.
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_gui() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_game_end() {}
    virtual void on_animation_end() {}
    virtual void on_outside_view() {}
    /// Game logic of destruction (score, loot, doors). Not run by a room change or a restore.
    virtual void on_destroy() {}
    /// Frees what the instance owns (emitters, surfaces). Run by destruction, room change and restore alike.
    virtual void on_clean_up() {}
    /// The numbered operations by which instances command each other.
    virtual void on_user(int n) {}

    // ---- Identity.
    Id id() const { return id_; }
    Class cls() const { return Class(info_); }
    template <class T> bool is() const { return info_ && info_->is_a(&class_info<T>()); }
    bool is(Class c) const { return info_ && c && info_->is_a(c.info()); }
    /// Not destroyed and part of the world (deactivated instances still exist).
    bool exists() const { return alive_ && !destroyed_; }
    bool active() const { return exists() && !deactivated_; }
    /// Runs the destruction and clean-up hooks once; the instance runs on to the end of its current hook, queries
    /// stop seeing it at once, and its memory goes after the step.
    void destroy();

    // ---- Position and motion. Speeds are pixels per step.
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;
    double xstart = 0, ystart = 0;
    double hspeed = 0, vspeed = 0;
    double gravity = 0, gravity_direction = 270;
    double friction = 0;
    double speed() const;
    double direction() const;
    void set_speed(double s);
    void set_direction(double d);
    void motion_set(double direction, double speed);
    void motion_add(double direction, double speed);

    // ---- Look. `image` is the frame (wrapping), `image_speed` multiplies the sprite's own rate. A class sets its
    // usual sprite in its constructor, so that a placed instance has its shape before any creation hook runs.
    Sprite sprite;
    Sprite mask; // shape used for collisions; the sprite's when empty
    double image = 0;
    double image_speed = 1;
    double xscale = 1, yscale = 1;
    double angle = 0;
    double alpha = 1;
    Colour blend = c_white;
    bool visible = true;
    /// Crosses room changes.
    bool persistent = false;
    /// Terrain that moves (lifts, gates, moving walls) says so in its creation hook: it is then tested directly
    /// rather than through the terrain index. Terrain found moved without saying so is made mobile at the next step.
    bool mobile = false;

    int frame_count() const;
    /// Draws the sprite with the instance's own frame, place, scales, angle, blend and alpha.
    void draw_self() const;

    // ---- Layers and depth: an instance on a layer has its depth; setting a depth takes it off the layer.
    Layer layer() const { return layer_; }
    void set_layer(Layer l);
    double depth() const;
    void set_depth(double d);

    std::array<Timer, timer_count> timers;

    // ---- Shape and contact.
    /// Asked many times a step for each instance, so the usual answer, the box last worked out, is inline.
    Box box() const
    {
        const BoxMemo& m = box_memo_;
        if (m.x == x && m.y == y && m.xscale == xscale && m.yscale == yscale && m.angle == angle &&
            m.sprite == sprite.id() && m.mask == mask.id() && m.sprites == detail::sprite_table_version) [[likely]]
            return m.box;
        return remember_box();
    }
    /// Box and shape tests at the current place.
    bool contains_point(double px, double py) const;
    bool meets_rectangle(double x1, double y1, double x2, double y2) const;
    bool meets_line(double x1, double y1, double x2, double y2) const;
    bool meets_circle(double cx, double cy, double r) const;
    bool overlaps(const Instance& other) const;
    /// The first instance of T that this instance's shape would touch if it stood at (px, py).
    template <class T> T* place(double px, double py) const;
    template <class T> bool place_meeting(double px, double py) const { return place<T>(px, py) != nullptr; }
    Instance* place(Class c, double px, double py) const;

    /// Creation order and identity of this instance in the world: set by the runtime only.
private:
    friend class World;
    friend struct ClassSetup;
    friend class Timer;
    const ClassInfo* info_ = nullptr;
    Id id_ = 0;
    Layer layer_;
    double depth_ = 0;
    bool alive_ = false;       // registered in the world
    bool destroying_ = false;  // destruction hooks running
    bool destroyed_ = false;   // invisible to queries; freed after the step
    bool deactivated_ = false; // hooks, timers, drawing and queries stopped; fields readable
    bool was_in_view_ = true;  // for on_outside_view
    mutable std::uint32_t query_mark_ = 0;
    std::size_t born_at_ = 0; // collision pass position at creation, for instances made by collision hooks
    Box grid_box_;            // where the terrain index last put it
    bool in_grid_ = false;
    Box contact_box_;             // where the collision pass's index put it
    bool in_contacts_ = false;    // filed in that index
    bool contact_late_ = false;   // made, woken, moved or reshaped since: the pass tests it directly
    double motion_direction_ = 0; // kept while the speed is 0
    /// The last box worked out and what it was worked out from: asked again and again in a step, a box is only
    /// worked out anew when the place, scales, angle, sprite or mask changed.
    struct BoxMemo {
        double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;
        std::int32_t sprite = -2, mask = -2;
        std::uint32_t sprites = 0; // the sprite table's version
        Box box;
    };
    mutable BoxMemo box_memo_;
    Box remember_box() const;
    Box work_out_box() const;
    /// overlaps() for boxes the caller has already worked out.
    bool overlaps_at(const Box& mine, const Instance& other, const Box& theirs) const;
};

namespace detail {
Instance* find_live(Id id);
template <class T> T& sink()
{
    static T nothing;
    nothing = T();
    return nothing;
}
} // namespace detail

/// A handle to an instance. Looking up a stale handle gives null; writing through one lands in a scratch
/// object of the right type, so that stale handles can be polled, written through and destroyed without harm.
template <class T = Instance> class Ref {
public:
    constexpr Ref() = default;
    Ref(const T* p) : id_(p ? p->id() : 0) {}
    static Ref from_id(Id id)
    {
        Ref r;
        r.id_ = id;
        return r;
    }
    template <class U>
    requires std::is_base_of_v<T, U> Ref(Ref<U> other) : id_(other.id()) {}

    /// The instance, if it still exists and is a T (deactivated instances included).
    T* get() const
    {
        Instance* p = detail::find_live(id_);
        if constexpr (std::is_same_v<T, Instance>)
            return p;
        else
            return p && p->is<T>() ? static_cast<T*>(p) : nullptr;
    }
    T* operator->() const
    {
        T* p = get();
        return p ? p : &detail::sink<T>();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    Id id() const { return id_; }
    void destroy() const
    {
        if (T* p = get()) p->destroy();
    }
    void reset() { id_ = 0; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

private:
    Id id_ = 0;
};

void register_class(ClassInfo& info);

template <class T>
concept has_setup = requires(ClassSetup& s)
{
    T::setup(s);
};
template <class T> void run_setup(ClassSetup& s)
{
    if constexpr (has_setup<T>) T::setup(s);
}

template <class T> constexpr unsigned hooks_of()
{
    unsigned h = 0;
    if (!std::is_same_v<decltype(&T::on_begin_step), void (Instance::*)()>) h |= hook_begin_step;
    if (!std::is_same_v<decltype(&T::on_step), void (Instance::*)()>) h |= hook_step;
    if (!std::is_same_v<decltype(&T::on_end_step), void (Instance::*)()>) h |= hook_end_step;
    if (!std::is_same_v<decltype(&T::on_draw_gui), void (Instance::*)()>) h |= hook_draw_gui;
    if (!std::is_same_v<decltype(&T::on_animation_end), void (Instance::*)()>) h |= hook_animation_end;
    if (!std::is_same_v<decltype(&T::on_outside_view), void (Instance::*)()>) h |= hook_outside_view;
    return h;
}

} // namespace rt

/// Registers a class: MK_CLASS(imp, monster) in imp.cpp. The root of a family names rt::Instance.
#define MK_CLASS(name_, parent_)                                                                                       \
    static_assert(std::is_base_of_v<parent_, name_>, #name_ " must derive from " #parent_);                            \
    template <> const ::rt::ClassInfo& ::rt::class_info<name_>()                                                       \
    {                                                                                                                  \
        static ::rt::ClassInfo info = [] {                                                                             \
            ::rt::ClassInfo i;                                                                                         \
            i.name = #name_;                                                                                           \
            i.parent = &::rt::class_info<parent_>();                                                                   \
            i.make = []() -> ::rt::Instance* { return new name_(); };                                                  \
            i.clone = [](const ::rt::Instance& from) -> ::rt::Instance* {                                              \
                return new name_(static_cast<const name_&>(from));                                                     \
            };                                                                                                         \
            i.hooks = ::rt::hooks_of<name_>();                                                                         \
            if constexpr (::rt::has_setup<name_>) i.setup = &::rt::run_setup<name_>;                                   \
            return i;                                                                                                  \
        }();                                                                                                           \
        return info;                                                                                                   \
    }                                                                                                                  \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool mk_registered_##name_ =                                                                \
        (::rt::register_class(const_cast<::rt::ClassInfo&>(::rt::class_info<name_>())), true);                         \
    }
