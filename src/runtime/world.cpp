#include "runtime/world.hpp"

#include "runtime/dormant_contacts.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/render_hooks.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

// Checked builds test the collision pass's index against a plain scan on every query it answers.
#if !defined(MK_CHECK_CONTACTS)
#if defined(NDEBUG)
#define MK_CHECK_CONTACTS 0
#else
#define MK_CHECK_CONTACTS 1
#endif
#endif

namespace rt {

void finish_classes();

namespace {

struct RoomEntry {
    std::string name;
    std::optional<RoomPlan> plan;
};

/// Where an entry was registered, as the project names the file.
std::string place_of(const CodePlace& where)
{
    std::string_view file = where.file;
    std::size_t cut = std::string_view::npos;
    for (std::string_view top : {"/src/", "/tests/", "/tools/"})
        if (std::size_t at = file.rfind(top);
            at != std::string_view::npos && (cut == std::string_view::npos || at > cut))
            cut = at;
    if (cut != std::string_view::npos) file.remove_prefix(cut + 1);
    return std::string(file) + ":" + std::to_string(where.line);
}

std::vector<std::string>& conflicts()
{
    static std::vector<std::string> list;
    return list;
}

struct RoomCodeEntry {
    void (*run)();
    std::string place;
};

struct Rooms {
    std::vector<RoomEntry> entries;
    std::unordered_map<std::string, int> by_name;
    RoomLoader loader;
    std::unordered_map<std::string, RoomCodeEntry> code;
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
    std::string place;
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
// Set when the terrain index holds what it must not keep (a freed instance, one filed twice): the next rebuild
// files everything afresh.
bool terrain_refile = true;
// A class with more live members than this is looked up through the collision pass's index.
constexpr std::size_t contacts_worth_it = 24;
// A box spanning more cells than this waits in the index's overflow list.
constexpr int contacts_most_cells = 256;
// How far beyond the room's margin the collision pass's index may reach to file what stands out there, and the
// most cells it may then have; what lies farther is filed along its edge.
constexpr int contacts_reach = 256 * cell_size;
constexpr long contacts_most_grid = 1 << 18;
// What the collision pass's index knows of a class: some class collides with it or an ancestor, and it or a
// descendant is terrain (which stays on the terrain index).
constexpr char partner = 1, holds_terrain = 2;

const Placement* current_placement = nullptr;

struct DormantContacts {
    const ClassInfo* self;
    const ClassInfo* with;
    bool (*dormant)(const Instance&);
};

std::vector<DormantContacts>& dormant_contacts()
{
    static std::vector<DormantContacts> list;
    return list;
}

std::uint64_t candidates_weighed = 0;

} // namespace

void skip_contacts_while(Class self, Class with, bool (*dormant)(const Instance&))
{
    if (!self || !with || !dormant) return;
    for (const DormantContacts& d : dormant_contacts())
        if (d.self == self.info() && d.with == with.info()) return; // the classes' set-up ran again
    dormant_contacts().push_back({self.info(), with.info(), dormant});
}

std::uint64_t contact_candidates() { return candidates_weighed; }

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

RoomCode::RoomCode(const char* room, void (*code)(), CodePlace where)
{
    room_index(room, true);
    auto [it, fresh] = rooms().code.try_emplace(room, RoomCodeEntry{code, place_of(where)});
    if (!fresh)
        conflicts().push_back(std::string(room) + " has room code in " + it->second.place + " and in " +
                              place_of(where));
}

PresetBase::PresetBase(const char* instance_name, const ClassInfo& (*cls)(), void (*run)(Instance&), CodePlace where)
{
    auto [it, fresh] = presets().try_emplace(instance_name, PresetEntry{cls, run, place_of(where)});
    if (!fresh)
        conflicts().push_back(std::string(instance_name) + " has a preset in " + it->second.place + " and in " +
                              place_of(where));
}

const std::vector<std::string>& registry_conflicts() { return conflicts(); }

void add_service(Phase phase, Service service) { services(phase).push_back(service); }
void add_depth_items(DepthItemSource source) { depth_sources().push_back(source); }

// ---------------------------------------------------------------------------------------------------------------
// The indexes: grids of 64-px cells over the room and a margin round it. A box beyond the grid is filed in the
// cells along its edge, and a query beyond it looks there: clamping keeps every pair of boxes that meet in a
// shared cell. Only a box too large to file cell by cell waits in the overflow list, which every query reads.

struct World::Grid {
    int left = 0, top = 0, columns = 0, rows = 0;
    std::vector<std::vector<Instance*>> cells;
    std::vector<std::uint32_t> used; // the cells that hold something: a reset empties only those
    std::vector<Instance*> overflow;
    std::vector<Instance*> mobile;

    /// The room and a margin of four cells round it.
    static Box room_area(int room_width, int room_height)
    {
        return {-4 * cell_size, -4 * cell_size, room_width + 4 * cell_size, room_height + 4 * cell_size};
    }

    void reset(int room_width, int room_height) { reset_to(room_area(room_width, room_height)); }

    /// Empty, and covering `area` from its top-left corner in whole cells.
    void reset_to(const Box& area)
    {
        for (std::uint32_t k : used) cells[k].clear();
        used.clear();
        left = area.left;
        top = area.top;
        columns = (area.right - area.left) / cell_size + 1;
        rows = (area.bottom - area.top) / cell_size + 1;
        if (cells.size() < static_cast<std::size_t>(columns * rows))
            cells.resize(static_cast<std::size_t>(columns * rows));
        overflow.clear();
        mobile.clear();
    }

    /// Calls f(cell index) for the cells a box covers, those along the grid's edge standing for all beyond it.
    template <class F> void cells_of(const Box& b, F&& f) const
    {
        auto column = [&](long x) { return static_cast<int>(std::clamp((x - left) / cell_size, 0L, columns - 1L)); };
        auto row = [&](long y) { return static_cast<int>(std::clamp((y - top) / cell_size, 0L, rows - 1L)); };
        const int c0 = column(b.left), c1 = column(static_cast<long>(b.right) - 1);
        const int r0 = row(b.top), r1 = row(static_cast<long>(b.bottom) - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) f(static_cast<std::uint32_t>(r * columns + c));
    }

    /// Calls f for whatever may meet the region: the cells it covers, the overflow list and `extra`. An instance
    /// can come more than once.
    template <class F> void visit(const Box& region, const std::vector<Instance*>& extra, F&& f)
    {
        cells_of(region, [&](std::uint32_t k) {
            for (Instance* p : cells[k]) f(p);
        });
        for (Instance* p : overflow) f(p);
        for (Instance* p : extra) f(p);
    }

    void insert(Instance* p, const Box& b)
    {
        cells_of(b, [&](std::uint32_t k) {
            if (cells[k].empty()) used.push_back(k);
            cells[k].push_back(p);
        });
    }

    /// Whether a box spans more than `most` cells (a zone over half the room), which wait in the overflow list
    /// instead of filling every cell.
    static bool too_large(const Box& b, int most)
    {
        const long columns_spanned = (static_cast<long>(b.right) - b.left) / cell_size + 2;
        const long rows_spanned = (static_cast<long>(b.bottom) - b.top) / cell_size + 2;
        return columns_spanned * rows_spanned > most;
    }

    void insert_bounded(Instance* p, const Box& b, int most)
    {
        if (too_large(b, most))
            overflow.push_back(p);
        else
            insert(p, b);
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

World::World() : grid_(std::make_unique<Grid>()), contacts_(std::make_unique<Grid>())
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
    if (contacts_live_) {
        p->contact_late_ = true;
        contacts_late_.push_back(p);
    }
}

Instance* World::create(Class c, double x, double y, Layer layer, SetUp set_up)
{
    if (!c || !c.info()->make) return nullptr;
    Instance* p = c.info()->make();
    p->info_ = c.info();
    p->id_ = next_id_++;
    p->x = p->xstart = p->xprevious = x;
    p->y = p->ystart = p->yprevious = y;
    add_instance(p, layer_data(layer) ? layer : Layer());
    set_up(*p);
    p->on_create();
    index_new(p);
    return p;
}

Instance* World::create_at_depth(Class c, double x, double y, double depth, SetUp set_up)
{
    if (!c || !c.info()->make) return nullptr;
    Instance* p = c.info()->make();
    p->info_ = c.info();
    p->id_ = next_id_++;
    p->x = p->xstart = p->xprevious = x;
    p->y = p->ystart = p->yprevious = y;
    p->depth_ = depth;
    add_instance(p, Layer());
    set_up(*p);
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
    if (contacts_live_ && !i.contact_late_) {
        i.contact_late_ = true;
        contacts_late_.push_back(&i);
    }
    if (i.info_->indexed && !i.mobile) {
        i.grid_box_ = i.box();
        i.in_grid_ = true;
        grid_->insert(&i, i.grid_box_);
        terrain_refile = true; // filed twice now: the next step files everything afresh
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
        // Indexed instances that became mobile, or were activated, since the last rebuild are tested directly.
        grid_->visit(region, grid_->mobile, consider);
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
    touching(self, c, out);
    return out;
}

void World::touching(const Instance& self, Class c, std::vector<Instance*>& out)
{
    out.clear();
    if (!c) return;
    const std::vector<Instance*>& members = members_[static_cast<std::size_t>(c.info()->index)];
    if (members.empty()) return;
    const Box region = self.box();
    if (region.empty()) return;
    // Most candidates are far away: their box alone rules them out.
    auto meets = [&](Instance* p) {
        const Box b = p->box();
        return b.left < region.right && region.left < b.right && b.top < region.bottom && region.top < b.bottom &&
               self.overlaps_at(region, *p, b);
    };
    // Terrain is found through its index; a crowd through the collision pass's (what moved since is tested directly).
    Grid* index = nullptr;
    const std::vector<Instance*>* direct = nullptr;
    if (query_uses_grid(c))
        index = grid_.get(), direct = &grid_->mobile;
    else if (contacts_live_ && members.size() > contacts_worth_it && crowd_class(*c.info()))
        index = contacts_.get(), direct = &contacts_late_;
    if (!index) {
        candidates_weighed += members.size();
        for (Instance* p : members)
            if (p->active() && p != &self && meets(p)) out.push_back(p);
        return;
    }
    ++query_stamp_;
    // A crowd is of a few kinds: the last kind's answer is kept.
    const ClassInfo* last_kind = nullptr;
    bool last_is = false;
    index->visit(region, *direct, [&](Instance* p) {
        ++candidates_weighed;
        if (p->query_mark_ == query_stamp_) return;
        p->query_mark_ = query_stamp_;
        if (!p->active() || p == &self) return;
        if (p->info_ != last_kind) last_kind = p->info_, last_is = last_kind->is_a(c.info());
        if (last_is && meets(p)) out.push_back(p);
    });
    // In creation order; a handful as a rule, sorted by insertion.
    auto earlier = [](const Instance* a, const Instance* b) { return a->id() < b->id(); };
    if (out.size() > 16) {
        std::sort(out.begin(), out.end(), earlier);
    } else {
        for (std::size_t i = 1; i < out.size(); ++i)
            for (std::size_t j = i; j > 0 && earlier(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    }
#if MK_CHECK_CONTACTS
    if (index == contacts_.get()) {
        // The index is only as good as what it was told: a hook that moved an instance other than the pair it
        // was called for leaves it filed where it stood. Checked builds compare with the plain scan.
        std::vector<Instance*> scanned;
        for (Instance* p : members)
            if (p->active() && p != &self && meets(p)) scanned.push_back(p);
        if (scanned != out) {
            std::fprintf(stderr, "collision index: %s found %zu of class %s where a scan finds %zu\n",
                         self.cls().name().c_str(), out.size(), c.name().c_str(), scanned.size());
            std::abort();
        }
    }
#endif
}

void World::rebuild_grid(bool fresh)
{
    // Terrain seldom changes. While every piece stands where it was filed, the moving ones are those listed and
    // nothing filed has been freed or filed twice, the index answers as a new one would (queries pass over what
    // went inactive), and it is kept.
    auto still_true = [&] {
        if (terrain_refile || grid_->columns != (room_width_ + 8 * cell_size) / cell_size + 1 ||
            grid_->rows != (room_height_ + 8 * cell_size) / cell_size + 1)
            return false;
        const std::vector<Instance*>& mobile = grid_->mobile;
        std::size_t k = 0;
        for (Instance* p : order_) {
            if (!p->active() || !p->info_->indexed) continue;
            if (p->mobile) {
                if (k == mobile.size() || mobile[k++] != p) return false;
            } else if (!p->in_grid_ || p->box() != p->grid_box_) {
                return false;
            }
        }
        return k == mobile.size();
    };
    if (!fresh && still_true()) return;
    terrain_refile = false;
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
    const std::int32_t id = layer.id();
    if (id < 0) return nullptr;
    // Every drawn instance asks for its layer each frame: where a layer was last found is remembered by its id,
    // and checked, since layers come and go with rooms, restores and destruction (ids are never reused).
    LayerSlot& memo = layer_slots_[static_cast<std::size_t>(id) % layer_slots_.size()];
    if (memo.id == id && memo.slot < layers_.size() && layers_[memo.slot].id == id) return &layers_[memo.slot];
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].id == id) {
            memo = {id, static_cast<std::uint32_t>(i)};
            return &layers_[i];
        }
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
    // The partners' list is kept from call to call: a crowd asks for thousands a step.
    std::vector<Instance*>& partners = touch_partners_;
    for (const ClassInfo::Collision& c : self.info_->collisions) {
        if (!self.active()) return;
        auto asleep = [&](const DormantContacts& d) {
            return d.with == c.with && self.info_->is_a(d.self) && d.dormant(self);
        };
        if (std::any_of(dormant_contacts().begin(), dormant_contacts().end(), asleep)) continue;
        touching(self, Class(c.with), partners);
        for (Instance* q : partners) {
            if (!self.active()) return;
            if (q->active() && q->born_at_ >= born_from && q->born_at_ <= born_to) {
                c.touch(self, *q);
                note_contact_change(self);
                note_contact_change(*q);
            }
        }
    }
}

bool World::is_partner_class(const ClassInfo& c) const
{
    const auto k = static_cast<std::size_t>(c.index);
    return k < partner_class_.size() && (partner_class_[k] & partner);
}

bool World::crowd_class(const ClassInfo& c) const
{
    const auto k = static_cast<std::size_t>(c.index);
    return k < partner_class_.size() && partner_class_[k] == partner;
}

void World::index_contacts()
{
    const std::vector<const ClassInfo*>& classes = Class::all();
    if (partner_class_.size() != classes.size()) {
        std::vector<char> named(classes.size(), 0);
        for (const ClassInfo* c : classes)
            for (const ClassInfo::Collision& with : c->collisions)
                named[static_cast<std::size_t>(with.with->index)] = 1;
        partner_class_.assign(classes.size(), 0);
        for (const ClassInfo* c : classes)
            for (const ClassInfo* a = c; a; a = a->parent) {
                if (named[static_cast<std::size_t>(a->index)])
                    partner_class_[static_cast<std::size_t>(c->index)] |= partner;
                if (c->indexed) partner_class_[static_cast<std::size_t>(a->index)] |= holds_terrain;
            }
    }
    contacts_late_.clear();
    static std::vector<Instance*> filed; // kept from step to step for its storage
    filed.clear();
    // The grid reaches as far as what it files, within bounds: monsters parked or thrown out of the room keep
    // cells of their own rather than one crowded edge.
    const Box room = Grid::room_area(room_width_, room_height_);
    Box area = room;
    for (Instance* p : order_) {
        p->in_contacts_ = p->contact_late_ = false;
        if (!p->active() || p->info_->indexed || !is_partner_class(*p->info_)) continue;
        p->contact_box_ = p->box();
        const Box& b = p->contact_box_;
        if (b.empty()) continue;
        p->in_contacts_ = true;
        filed.push_back(p);
        if (Grid::too_large(b, contacts_most_cells)) continue;
        area = {std::min(area.left, b.left), std::min(area.top, b.top), std::max(area.right, b.right),
                std::max(area.bottom, b.bottom)};
    }
    auto within = [&](int reach) {
        return Box{std::max(area.left, room.left - reach), std::max(area.top, room.top - reach),
                   std::min(area.right, room.right + reach), std::min(area.bottom, room.bottom + reach)};
    };
    area = within(contacts_reach);
    const long cells = (static_cast<long>(area.right - area.left) / cell_size + 1) *
                       (static_cast<long>(area.bottom - area.top) / cell_size + 1);
    if (cells > contacts_most_grid) area = within(16 * cell_size); // strays at both ends: the room comes first
    contacts_->reset_to(area);
    for (Instance* p : filed) contacts_->insert_bounded(p, p->contact_box_, contacts_most_cells);
}

void World::note_contact_change(Instance& p)
{
    // The usual answer first: it stands where the index filed it.
    if (p.in_contacts_ && !p.contact_late_ && p.box() == p.contact_box_) return;
    // A hook moved or reshaped one of the pair: the index no longer knows where it stands.
    if (p.contact_late_ || !p.active() || p.info_->indexed || !is_partner_class(*p.info_)) return;
    const Box now = p.box();
    if (p.in_contacts_ ? now == p.contact_box_ : now.empty()) return;
    p.contact_late_ = true;
    contacts_late_.push_back(&p);
}

void World::run_collisions()
{
    constexpr std::size_t everyone = ~std::size_t(0);
    collisions_running_ = true;
    index_contacts();
    contacts_live_ = true;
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
    contacts_live_ = false;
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
    // Deeper first, then layers before instances before the rest, then by id, then as listed. The sort moves
    // small keys: a crowd puts thousands of items in it each frame.
    struct Key {
        std::uint64_t depth; // ascending as the depth descends
        std::uint64_t order;
        std::uint32_t kind, at;
    };
    static std::vector<Key> keys;
    keys.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double d = -items[i].depth + 0.0; // + 0.0: -0 and 0 are one depth
        const auto bits = std::bit_cast<std::uint64_t>(d);
        keys[i] = {bits >> 63 ? ~bits : bits | std::uint64_t(1) << 63, items[i].order,
                   static_cast<std::uint32_t>(items[i].kind), static_cast<std::uint32_t>(i)};
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.order < b.order;
    });
    static std::vector<Item> sorted;
    sorted.clear();
    for (const Key& k : keys) sorted.push_back(items[k.at]);
    items.swap(sorted);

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
        if (p->info_->indexed) terrain_refile = true;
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
    if (auto code = all.code.find(entry.name); code != all.code.end()) code->second.run();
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
