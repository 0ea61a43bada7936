#include "runtime/world.hpp"

#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/render_hooks.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>

namespace rt {

void finish_classes();

namespace {

struct RoomEntry {
    std::string name;
    std::optional<RoomPlan> plan;
};

struct Rooms {
    std::vector<RoomEntry> entries;
    std::unordered_map<std::string, int> by_name;
    RoomLoader loader;
    std::unordered_map<std::string, void (*)()> code;
};

Rooms& rooms()
{
    static Rooms r;
    return r;
}

int room_index(std::string_view name, bool add)
{
    Rooms& r = rooms();
    auto it = r.by_name.find(std::string(name));
    if (it != r.by_name.end()) return it->second;
    if (!add) return -1;
    int index = static_cast<int>(r.entries.size());
    r.entries.push_back({std::string(name), std::nullopt});
    r.by_name.emplace(std::string(name), index);
    return index;
}

struct PresetEntry {
    const ClassInfo& (*cls)();
    void (*run)(Instance&);
};

std::unordered_map<std::string, PresetEntry>& presets()
{
    static std::unordered_map<std::string, PresetEntry> table;
    return table;
}

std::vector<Service>& services(Phase p)
{
    static std::vector<Service> lists[3];
    return lists[static_cast<int>(p)];
}

std::vector<DepthItemSource>& depth_sources()
{
    static std::vector<DepthItemSource> list;
    return list;
}

constexpr int cell_size = 64;

const Placement* current_placement = nullptr;

} // namespace

const Placement* placement() { return current_placement; }

const PlacedField* Placement::field(std::string_view field_name) const
{
    for (const PlacedField& f : fields)
        if (f.name == field_name) return &f;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Rooms, presets, services

const std::string& Room::name() const
{
    static const std::string none = "<none>";
    return index_ >= 0 && index_ < static_cast<int>(rooms().entries.size()) ? rooms().entries[index_].name : none;
}

Room Room::find(std::string_view name) { return Room::from_index(room_index(name, false)); }

Room define_room(RoomPlan plan)
{
    int index = room_index(plan.name, true);
    rooms().entries[static_cast<std::size_t>(index)].plan = std::move(plan);
    return Room::from_index(index);
}

void set_room_loader(RoomLoader loader) { rooms().loader = std::move(loader); }
void declare_room(std::string_view name) { room_index(name, true); }

RoomCode::RoomCode(const char* room, void (*code)())
{
    room_index(room, true);
    rooms().code[room] = code;
}

PresetBase::PresetBase(const char* instance_name, const ClassInfo& (*cls)(), void (*run)(Instance&))
{
    presets()[instance_name] = PresetEntry{cls, run};
}

void add_service(Phase phase, Service service) { services(phase).push_back(service); }
void add_depth_items(DepthItemSource source) { depth_sources().push_back(source); }

// ---------------------------------------------------------------------------------------------------------------
// The terrain index: a grid over the room, rebuilt every step; instances outside it wait in an overflow list.

struct World::Grid {
    int left = 0, top = 0, columns = 0, rows = 0;
    std::vector<std::vector<Instance*>> cells;
    std::vector<Instance*> overflow;
    std::vector<Instance*> mobile;

    void reset(int room_width, int room_height)
    {
        left = -4 * cell_size;
        top = -4 * cell_size;
        columns = (room_width + 8 * cell_size) / cell_size + 1;
        rows = (room_height + 8 * cell_size) / cell_size + 1;
        cells.resize(static_cast<std::size_t>(columns * rows));
        for (auto& c : cells) c.clear();
        overflow.clear();
        mobile.clear();
    }

    template <class F> void cells_of(const Box& b, F&& f, bool& outside)
    {
        int c0 = (b.left - left) / cell_size, c1 = (b.right - 1 - left) / cell_size;
        int r0 = (b.top - top) / cell_size, r1 = (b.bottom - 1 - top) / cell_size;
        if (b.left < left || b.top < top || c1 >= columns || r1 >= rows) outside = true;
        c0 = std::max(c0, 0), r0 = std::max(r0, 0);
        c1 = std::min(c1, columns - 1), r1 = std::min(r1, rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) f(cells[static_cast<std::size_t>(r * columns + c)]);
    }

    void insert(Instance* p, const Box& b)
    {
        bool outside = false;
        cells_of(
            b, [&](std::vector<Instance*>& cell) { cell.push_back(p); }, outside);
        if (outside) overflow.push_back(p);
    }
};

// ---------------------------------------------------------------------------------------------------------------
// Snapshots

struct SnapshotData {
    std::vector<std::unique_ptr<Instance>> instances;
    std::vector<LayerData> layers;
    std::vector<std::shared_ptr<void>> globals;
    View view;
    std::int64_t step_index = 0;
    Random generator;
    Room room;
    int room_width = 0, room_height = 0;
    Colour room_background = c_black;
};

Snapshot::Snapshot() = default;
Snapshot::~Snapshot() = default;
Snapshot::Snapshot(Snapshot&&) noexcept = default;
Snapshot& Snapshot::operator=(Snapshot&&) noexcept = default;
bool Snapshot::empty() const { return !data_; }
std::size_t Snapshot::instance_count() const { return data_ ? data_->instances.size() : 0; }

// ---------------------------------------------------------------------------------------------------------------
// World

World& world()
{
    static World w;
    return w;
}

World::World() : grid_(std::make_unique<Grid>())
{
    finish_classes();
    members_.resize(Class::all().size());
    grid_->reset(room_width_, room_height_);
}

World::~World() = default;

Instance* detail::find_live(Id id)
{
    if (id == 0) return nullptr;
    return world().find(id);
}

Instance* World::find(Id id) const
{
    auto it = by_id_.find(id);
    return it != by_id_.end() && it->second->exists() ? it->second : nullptr;
}

void World::index_new(Instance* p)
{
    if (!p->active() || !p->info_->indexed) return;
    if (p->mobile) {
        grid_->mobile.push_back(p);
        return;
    }
    p->grid_box_ = p->box();
    p->in_grid_ = true;
    grid_->insert(p, p->grid_box_);
}

void World::add_instance(Instance* p, Layer layer)
{
    if (members_.size() < Class::all().size()) members_.resize(Class::all().size());
    p->alive_ = true;
    p->layer_ = layer;
    by_id_[p->id_] = p;
    order_.push_back(p);
    for (const ClassInfo* c = p->info_; c; c = c->parent) members_[static_cast<std::size_t>(c->index)].push_back(p);
    p->born_at_ = collisions_running_ ? collision_position_ : 0;
}

Instance* World::create(Class c, double x, double y, Layer layer)
{
    if (!c || !c.info()->make) return nullptr;
    Instance* p = c.info()->make();
    p->info_ = c.info();
    p->id_ = next_id_++;
    p->x = p->xstart = p->xprevious = x;
    p->y = p->ystart = p->yprevious = y;
    add_instance(p, layer_data(layer) ? layer : Layer());
    p->on_create();
    index_new(p);
    return p;
}

Instance* World::create_at_depth(Class c, double x, double y, double depth)
{
    if (!c || !c.info()->make) return nullptr;
    Instance* p = c.info()->make();
    p->info_ = c.info();
    p->id_ = next_id_++;
    p->x = p->xstart = p->xprevious = x;
    p->y = p->ystart = p->yprevious = y;
    p->depth_ = depth;
    add_instance(p, Layer());
    p->on_create();
    index_new(p);
    return p;
}

int World::count(Class c) const
{
    if (!c) return 0;
    int n = 0;
    for (Instance* p : members_[static_cast<std::size_t>(c.info()->index)]) n += p->active();
    return n;
}

Instance* World::first(Class c) const { return nth(c, 0); }

Instance* World::nth(Class c, int n) const
{
    if (!c || n < 0) return nullptr;
    for (Instance* p : members_[static_cast<std::size_t>(c.info()->index)])
        if (p->active() && n-- == 0) return p;
    return nullptr;
}

void World::deactivate(Instance& i)
{
    if (i.exists()) i.deactivated_ = true;
}

void World::activate(Instance& i)
{
    if (!i.exists() || !i.deactivated_) return;
    i.deactivated_ = false;
    if (i.info_->indexed && !i.mobile) {
        i.grid_box_ = i.box();
        i.in_grid_ = true;
        grid_->insert(&i, i.grid_box_);
    }
}

void World::deactivate_region(double left, double top, double width, double height, bool inside, const Instance* except)
{
    for (Instance* p : order_) {
        if (!p->active() || p == except) continue;
        bool meets = p->meets_rectangle(left, top, left + width - 1, top + height - 1);
        if (meets == inside) p->deactivated_ = true;
    }
}

void World::activate_region(double left, double top, double width, double height, bool inside)
{
    for (Instance* p : order_) {
        if (!p->exists() || !p->deactivated_) continue;
        p->deactivated_ = false; // shapes are only known to active instances
        bool meets = p->meets_rectangle(left, top, left + width - 1, top + height - 1);
        p->deactivated_ = true;
        if (meets == inside) activate(*p);
    }
}

void World::activate_all()
{
    for (Instance* p : order_)
        if (p->exists()) activate(*p);
}

// ---- Queries

bool World::query_uses_grid(Class c) const { return c.info()->indexed; }

template <class Test> Instance* World::first_match(Class c, const Box& region, const Instance* except, Test&& test)
{
    if (!c) return nullptr;
    if (query_uses_grid(c)) {
        Instance* best = nullptr;
        ++query_stamp_;
        auto consider = [&](Instance* p) {
            if (p->query_mark_ == query_stamp_) return;
            p->query_mark_ = query_stamp_;
            if (!p->active() || p == except || !p->info_->is_a(c.info())) return;
            if (best && p->id_ > best->id_) return;
            if (test(*p)) best = p;
        };
        bool outside = false;
        grid_->cells_of(
            region,
            [&](std::vector<Instance*>& cell) {
                for (Instance* p : cell) consider(p);
            },
            outside);
        for (Instance* p : grid_->overflow) consider(p);
        for (Instance* p : grid_->mobile) consider(p);
        // Indexed instances that became mobile, or were activated, since the last rebuild.
        return best;
    }
    for (Instance* p : members_[static_cast<std::size_t>(c.info()->index)])
        if (p->active() && p != except && test(*p)) return p;
    return nullptr;
}

namespace {
Box point_region(double x, double y)
{
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    return {ix, iy, ix + 1, iy + 1};
}
Box rect_region(double x1, double y1, double x2, double y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return {static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)), static_cast<int>(std::floor(x2)) + 1,
            static_cast<int>(std::floor(y2)) + 1};
}
} // namespace

Instance* World::collision_point(Class c, double x, double y, const Instance* except)
{
    return first_match(c, point_region(x, y), except, [&](Instance& p) { return p.contains_point(x, y); });
}

Instance* World::collision_rectangle(Class c, double x1, double y1, double x2, double y2, const Instance* except)
{
    return first_match(c, rect_region(x1, y1, x2, y2), except,
                       [&](Instance& p) { return p.meets_rectangle(x1, y1, x2, y2); });
}

Instance* World::collision_line(Class c, double x1, double y1, double x2, double y2, const Instance* except)
{
    return first_match(c, rect_region(x1, y1, x2, y2), except,
                       [&](Instance& p) { return p.meets_line(x1, y1, x2, y2); });
}

Instance* World::collision_circle(Class c, double x, double y, double r, const Instance* except)
{
    return first_match(c, rect_region(x - r, y - r, x + r, y + r), except,
                       [&](Instance& p) { return p.meets_circle(x, y, r); });
}

Instance* World::place(const Instance& self, Class c, double px, double py)
{
    auto& me = const_cast<Instance&>(self);
    double ox = me.x, oy = me.y;
    me.x = px, me.y = py;
    Box region = me.box();
    Instance* found =
        region.empty() ? nullptr : first_match(c, region, &self, [&](Instance& p) { return me.overlaps(p); });
    me.x = ox, me.y = oy;
    return found;
}

Instance* World::nearest(Class c, double x, double y, const Instance* except)
{
    Instance* best = nullptr;
    double best_d = 0;
    each(c, [&](Instance& p) {
        if (&p == except) return;
        double d = point_distance(x, y, p.x, p.y);
        if (!best || d < best_d) best = &p, best_d = d;
    });
    return best;
}

Instance* World::farthest(Class c, double x, double y, const Instance* except)
{
    Instance* best = nullptr;
    double best_d = 0;
    each(c, [&](Instance& p) {
        if (&p == except) return;
        double d = point_distance(x, y, p.x, p.y);
        if (!best || d > best_d) best = &p, best_d = d;
    });
    return best;
}

std::vector<Instance*> World::all_at_rectangle(Class c, double x1, double y1, double x2, double y2,
                                               const Instance* except)
{
    std::vector<Instance*> out;
    each(c, [&](Instance& p) {
        if (&p != except && p.meets_rectangle(x1, y1, x2, y2)) out.push_back(&p);
    });
    return out;
}

std::vector<Instance*> World::all_touching(const Instance& self, Class c)
{
    std::vector<Instance*> out;
    if (!c) return out;
    Box region = self.box();
    if (region.empty()) return out;
    if (query_uses_grid(c)) {
        ++query_stamp_;
        auto consider = [&](Instance* p) {
            if (p->query_mark_ == query_stamp_) return;
            p->query_mark_ = query_stamp_;
            if (p->active() && p != &self && p->info_->is_a(c.info()) && self.overlaps(*p)) out.push_back(p);
        };
        bool outside = false;
        grid_->cells_of(
            region,
            [&](std::vector<Instance*>& cell) {
                for (Instance* p : cell) consider(p);
            },
            outside);
        for (Instance* p : grid_->overflow) consider(p);
        for (Instance* p : grid_->mobile) consider(p);
        std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->id() < b->id(); });
        return out;
    }
    for (Instance* p : members_[static_cast<std::size_t>(c.info()->index)]) {
        if (!p->active() || p == &self) continue;
        Box b = p->box(); // most candidates are far away: their box alone rules them out
        if (b.left >= region.right || region.left >= b.right || b.top >= region.bottom || region.top >= b.bottom)
            continue;
        if (self.overlaps(*p)) out.push_back(p);
    }
    return out;
}

void World::rebuild_grid(bool fresh)
{
    grid_->reset(room_width_, room_height_);
    for (Instance* p : order_) {
        if (fresh) p->in_grid_ = false;
        if (!p->active() || !p->info_->indexed) continue;
        if (p->mobile) {
            grid_->mobile.push_back(p);
            continue;
        }
        Box b = p->box();
        if (p->in_grid_ && b != p->grid_box_ && !p->grid_box_.empty()) {
            // Terrain that moves on its own is tested directly from now on.
            p->mobile = true;
            grid_->mobile.push_back(p);
            continue;
        }
        p->grid_box_ = b;
        p->in_grid_ = true;
        grid_->insert(p, b);
    }
}

// ---- Layers

Layer World::find_layer(std::string_view name) const
{
    for (const LayerData& l : layers_)
        if (l.name == name) return Layer::from_id(l.id);
    return Layer();
}

Layer World::create_layer(double depth, std::string_view name)
{
    LayerData l;
    l.id = next_layer_id_++;
    l.name = name.empty() ? "layer_" + std::to_string(l.id) : std::string(name);
    l.depth = depth;
    layers_.push_back(std::move(l));
    return Layer::from_id(layers_.back().id);
}

void World::destroy_layer(Layer layer)
{
    auto it = std::find_if(layers_.begin(), layers_.end(), [&](const LayerData& l) { return l.id == layer.id(); });
    if (it == layers_.end()) return;
    double depth = it->depth;
    layers_.erase(it);
    // What stood on the layer goes with it, as at a room change: clean-up only.
    for (Instance* p : order_)
        if (p->exists() && p->layer_ == layer) {
            p->destroying_ = true;
            p->on_clean_up();
            p->destroyed_ = true;
            p->depth_ = depth;
            graveyard_.push_back(p);
        }
}

LayerData* World::layer_data(Layer layer)
{
    if (layer.id() < 0) return nullptr;
    for (LayerData& l : layers_)
        if (l.id == layer.id()) return &l;
    return nullptr;
}

Layer::operator bool() const { return world().layer_data(*this) != nullptr; }
Layer find_layer(std::string_view name) { return world().find_layer(name); }
Layer layer_or_create(std::string_view name, double depth)
{
    Layer l = world().find_layer(name);
    return l ? l : world().create_layer(depth, name);
}
Layer create_layer(double depth, std::string_view name) { return world().create_layer(depth, name); }
void destroy_layer(Layer l) { world().destroy_layer(l); }
LayerData* layer_data(Layer l) { return world().layer_data(l); }
double layer_depth(Layer l)
{
    LayerData* d = world().layer_data(l);
    return d ? d->depth : 0;
}
void set_layer_depth(Layer l, double depth)
{
    if (LayerData* d = world().layer_data(l)) d->depth = depth;
}
void set_layer_visible(Layer l, bool visible)
{
    if (LayerData* d = world().layer_data(l)) d->visible = visible;
}
int add_still(Layer l, const Still& still)
{
    LayerData* d = world().layer_data(l);
    if (!d) return -1;
    d->stills.push_back(still);
    return static_cast<int>(d->stills.size()) - 1;
}

// ---- The step

void World::step()
{
    stepping_ = true;
    ++step_index_;
    for (Service s : services(Phase::before_step)) s();
    rebuild_grid();
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* p = order_[i];
        if (p->active()) p->xprevious = p->x, p->yprevious = p->y;
    }

    phase_ = "begin step";
    run_hook(hook_begin_step, &Instance::on_begin_step);

    phase_ = "timers";
    run_timers();

    phase_ = "step";
    run_hook(hook_step, &Instance::on_step);

    phase_ = "motion";
    run_motion();
    for (Service s : services(Phase::after_motion)) s();

    phase_ = "collisions";
    run_collisions();

    phase_ = "end step";
    run_hook(hook_end_step, &Instance::on_end_step);

    phase_ = "draw";
    draw();
    for (Service s : services(Phase::after_draw)) s();

    phase_ = "room change";
    if (pending_restore_ || room_change_) {
        if (pending_restore_) {
            auto pending = std::move(pending_restore_);
            pending_restore_.reset();
            room_change_ = false;
            do_restore_data(*pending);
        } else {
            room_change_ = false;
            enter_room(pending_room_);
        }
    }
    remove_dead();
    stepping_ = false;
    phase_ = "idle";
}

void World::run_hook(unsigned hook, void (Instance::*run)())
{
    // Instances made during the phase wait for the next step.
    for (std::size_t i = 0, n = order_.size(); i < n; ++i)
        if (Instance* p = order_[i]; p->active() && (p->info_->hooks & hook)) (p->*run)();
}

void World::run_timers()
{
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        Instance* p = order_[i];
        for (int t = 0; t < timer_count && p->active(); ++t) {
            Timer& timer = p->timers[static_cast<std::size_t>(t)];
            if (timer.left_ <= 0 || timer.armed_at_ == step_index_) continue;
            if (--timer.left_ == 0) {
                timer.left_ = -1;
                p->on_timer(t);
            }
        }
    }
}

namespace {

/// Moves a picture's frame on by one step of its sprite's rate; true when it wrapped past either end.
bool play(double& image, double image_speed, Sprite sprite)
{
    const SpriteData* shape = sprite_data(sprite);
    if (!shape || shape->frame_count <= 0) return false;
    image += image_speed * shape->rate / 60.0;
    const double frames = shape->frame_count;
    if (image < frames && image >= 0) return false;
    image = std::fmod(image, frames);
    if (image < 0) image += frames;
    return true;
}

} // namespace

void World::run_motion()
{
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        Instance* p = order_[i];
        if (!p->active()) continue;
        if (p->friction != 0 || p->gravity != 0) {
            if (p->friction != 0) {
                double s = p->speed();
                p->set_speed(s > 0 ? std::max(0.0, s - p->friction) : 0);
            }
            if (p->gravity != 0) p->motion_add(p->gravity_direction, p->gravity);
        }
        p->x += p->hspeed;
        p->y += p->vspeed;

        if (p->image_speed != 0 && play(p->image, p->image_speed, p->sprite) && (p->info_->hooks & hook_animation_end))
            p->on_animation_end();
    }
    for (LayerData& l : layers_) // flames and other dressing that plays its frames
        for (Still& s : l.stills)
            if (s.image_speed != 0) play(s.image, s.image_speed, s.sprite);
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        Instance* p = order_[i];
        if (!p->active() || !(p->info_->hooks & hook_outside_view)) continue;
        Box b = p->box();
        bool inside = b.right > view.x && b.left < view.right() && b.bottom > view.y && b.top < view.bottom();
        if (!inside && p->was_in_view_) p->on_outside_view();
        p->was_in_view_ = inside;
    }
}

void World::touch_partners(Instance& self, std::size_t born_from, std::size_t born_to)
{
    for (const ClassInfo::Collision& c : self.info_->collisions) {
        if (!self.active()) return;
        std::vector<Instance*> partners = all_touching(self, Class(c.with));
        for (Instance* q : partners) {
            if (!self.active()) return;
            if (q->active() && q->born_at_ >= born_from && q->born_at_ <= born_to) c.touch(self, *q);
        }
    }
}

void World::run_collisions()
{
    constexpr std::size_t everyone = ~std::size_t(0);
    collisions_running_ = true;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        collision_position_ = i + 1;
        Instance* p = order_[i];
        // What its own hooks make meets it in the catch-up below, whichever handler made it.
        if (p->active() && !p->info_->collisions.empty()) touch_partners(*p, 0, i);
    }
    // Whatever collision hooks made gets its pass: against the instances whose turn came before it was made,
    // and on its own turn against everything. A few rounds cover what those passes make in turn.
    std::size_t first_new = n;
    for (int round = 0; round < 4 && first_new < order_.size(); ++round) {
        const std::size_t end = order_.size();
        collision_position_ = order_.size() + 1; // made from here on: the next round
        for (std::size_t i = 0; i < first_new; ++i) {
            Instance* p = order_[i];
            if (!p->active() || p->info_->collisions.empty()) continue;
            if (round == 0)
                touch_partners(*p, i + 1, n); // made during its own turn or a later one
            else
                touch_partners(*p, first_new + 1, first_new + 1);
        }
        for (std::size_t i = first_new; i < end; ++i) {
            Instance* p = order_[i];
            if (p->active() && !p->info_->collisions.empty()) touch_partners(*p, 0, everyone);
        }
        for (std::size_t i = end; i < order_.size(); ++i) order_[i]->born_at_ = end + 1;
        first_new = end;
    }
    for (std::size_t i = n; i < order_.size(); ++i) order_[i]->born_at_ = 0;
    collisions_running_ = false;
}

void World::draw()
{
    struct Item {
        double depth;
        int kind; // 0 layer content, 1 instance, 2 extra
        std::uint64_t order;
        const void* what;
        DepthItem extra;
    };
    static std::vector<Item> items;
    static std::vector<DepthItem> extras;
    items.clear();
    extras.clear();
    for (const LayerData& l : layers_)
        if (l.visible) items.push_back({l.depth, 0, static_cast<std::uint64_t>(l.id), &l, {}});
    for (Instance* p : order_) {
        if (!p->active() || !p->visible) continue;
        const LayerData* l = p->layer_.id() >= 0 ? layer_data(p->layer_) : nullptr;
        if (l && !l->visible) continue;
        items.push_back({l ? l->depth : p->depth_, 1, p->id_, p, {}});
    }
    for (DepthItemSource source : depth_sources()) source(extras);
    for (const DepthItem& e : extras) items.push_back({e.depth, 2, 0, nullptr, e});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth; // deeper first
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.order < b.order;
    });

    render::frame_begin(room_background_, view.x, view.y);
    for (const Item& it : items) {
        switch (it.kind) {
        case 0: render::draw_layer(*static_cast<const LayerData*>(it.what), view.x, view.y); break;
        case 1: {
            auto* p = const_cast<Instance*>(static_cast<const Instance*>(it.what));
            if (p->active()) p->on_draw();
            break;
        }
        default: it.extra.draw(it.extra.arg); break;
        }
    }
    render::gui_begin();
    for (const Item& it : items) {
        if (it.kind != 1) continue;
        auto* p = const_cast<Instance*>(static_cast<const Instance*>(it.what));
        if (p->active() && (p->info_->hooks & hook_draw_gui)) p->on_draw_gui();
    }
    render::frame_end();
}

void World::remove_dead()
{
    bool any = !graveyard_.empty();
    if (!any) return;
    auto dead = [](Instance* p) { return p->destroyed_; };
    order_.erase(std::remove_if(order_.begin(), order_.end(), dead), order_.end());
    for (auto& list : members_) list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    for (Instance* p : graveyard_) {
        auto it = by_id_.find(p->id_);
        if (it != by_id_.end() && it->second == p) by_id_.erase(it);
        delete p;
    }
    graveyard_.clear();
    rebuild_grid(); // the index must not keep what has just been freed
}

// ---- Rooms

void World::goto_room(Room r)
{
    if (!r) return;
    pending_room_ = r;
    room_change_ = true;
    if (!stepping_) {
        room_change_ = false;
        enter_room(r);
        remove_dead();
    }
}

void World::end_game()
{
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i]->exists()) order_[i]->on_game_end();
    ended_ = true;
}

void World::enter_room(Room r)
{
    Rooms& all = rooms();
    if (r.index() < 0 || r.index() >= static_cast<int>(all.entries.size())) return;
    RoomEntry& entry = all.entries[static_cast<std::size_t>(r.index())];
    if (!entry.plan && all.loader) entry.plan = all.loader(entry.name);
    if (!entry.plan) return;

    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i]->exists()) order_[i]->on_room_end();
    struct Kept {
        Instance* who;
        std::string layer;
        double depth;
    };
    std::vector<Kept> kept;
    for (Instance* p : order_) {
        if (!p->exists()) continue;
        if (p->persistent) {
            const LayerData* l = layer_data(p->layer_);
            kept.push_back({p, l ? l->name : std::string(), l ? l->depth : p->depth_});
            continue;
        }
        p->destroying_ = true;
        p->on_clean_up();
        p->destroyed_ = true;
        graveyard_.push_back(p);
    }

    const RoomPlan& plan = *entry.plan;
    room_ = r;
    room_width_ = plan.width;
    room_height_ = plan.height;
    room_background_ = plan.background;
    view.x = view.y = 0;
    layers_.clear();
    for (const LayerPlan& lp : plan.layers) {
        LayerData d = lp.data;
        d.id = next_layer_id_++;
        layers_.push_back(std::move(d));
    }
    for (const Kept& k : kept)
        if (!k.layer.empty()) k.who->layer_ = layer_or_create(k.layer, k.depth);

    // Every placed instance gets its place and shape first; then, in placement order, its creation and preset.
    struct Placed {
        Instance* who;
        const Placement* plan;
    };
    std::vector<Placed> placed;
    for (std::size_t li = 0; li < plan.layers.size(); ++li) {
        Layer layer = Layer::from_id(layers_[li].id);
        for (const Placement& pl : plan.layers[li].instances) {
            Class c = Class::find(pl.class_name);
            if (!c || !c.info()->make) continue;
            Instance* p = c.info()->make();
            p->info_ = c.info();
            p->id_ = next_id_++;
            p->x = p->xstart = p->xprevious = pl.x;
            p->y = p->ystart = p->yprevious = pl.y;
            p->xscale = pl.xscale;
            p->yscale = pl.yscale;
            p->angle = pl.angle;
            p->image = pl.image;
            p->blend = pl.blend;
            add_instance(p, layer);
            placed.push_back({p, &pl});
        }
    }
    rebuild_grid();
    auto& preset_table = presets();
    for (const Placed& pl : placed) {
        if (!pl.who->exists()) continue;
        current_placement = pl.plan;
        pl.who->on_create();
        if (pl.who->exists() && !pl.plan->name.empty()) {
            auto it = preset_table.find(pl.plan->name);
            if (it != preset_table.end() && pl.who->info_->is_a(&it->second.cls())) it->second.run(*pl.who);
        }
        current_placement = nullptr;
        index_new(pl.who);
    }
    if (auto code = all.code.find(entry.name); code != all.code.end()) code->second();
    rebuild_grid(true);
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (order_[i]->active()) order_[i]->on_room_start();
}

// ---- Snapshots

Snapshot World::snapshot() const
{
    Snapshot s;
    auto data = std::make_shared<SnapshotData>();
    SnapshotData& d = *data;
    d.instances.reserve(order_.size());
    for (Instance* p : order_)
        if (p->exists()) d.instances.emplace_back(p->info_->clone(*p));
    d.layers = layers_;
    for (const GlobalSlot& g : global_slots()) d.globals.push_back(g.save(g.address));
    d.view = view;
    d.step_index = step_index_;
    d.generator = rng();
    d.room = room_;
    d.room_width = room_width_;
    d.room_height = room_height_;
    d.room_background = room_background_;
    s.data_ = std::move(data);
    return s;
}

void World::restore(const Snapshot& s)
{
    if (!s.data_) return;
    pending_restore_ = s.data_;
    if (!stepping_) {
        pending_restore_ = nullptr;
        do_restore_data(*s.data_);
        remove_dead();
    }
}

void World::do_restore_data(const SnapshotData& d)
{
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Instance* p = order_[i];
        if (!p->exists()) continue;
        p->destroying_ = true;
        p->on_clean_up();
        p->destroyed_ = true;
        graveyard_.push_back(p);
    }
    remove_dead();
    layers_ = d.layers;
    const auto& slots = global_slots();
    for (std::size_t i = 0; i < slots.size() && i < d.globals.size(); ++i)
        slots[i].load(slots[i].address, d.globals[i].get());
    view = d.view;
    step_index_ = d.step_index;
    rng() = d.generator;
    room_ = d.room;
    room_width_ = d.room_width;
    room_height_ = d.room_height;
    room_background_ = d.room_background;
    for (const auto& saved : d.instances) {
        Instance* p = saved->info_->clone(*saved);
        p->alive_ = true;
        by_id_[p->id_] = p;
        order_.push_back(p);
        for (const ClassInfo* c = p->info_; c; c = c->parent) members_[static_cast<std::size_t>(c->index)].push_back(p);
    }
    rebuild_grid(true);
}

void World::clear()
{
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Instance* p = order_[i];
        if (!p->exists()) continue;
        p->destroying_ = true;
        p->on_clean_up();
        p->destroyed_ = true;
        graveyard_.push_back(p);
    }
    remove_dead();
    layers_.clear();
    view = View();
    room_ = Room();
    room_change_ = false;
    pending_restore_ = nullptr;
    room_width_ = 384, room_height_ = 216;
    room_background_ = c_black;
    ended_ = false;
    grid_->reset(room_width_, room_height_);
}

} // namespace rt
