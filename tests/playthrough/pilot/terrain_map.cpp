#include "terrain_map.hpp"

#include "combat/terrain_classes.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "runtime/world.hpp"
#include "world/deadly_hazards.hpp"
#include "world/water.hpp"

#include <algorithm>

namespace pilot {

void BoxField::clear(int width, int height)
{
    columns_ = std::max(1, (width + cell - 1) / cell + 2);
    rows_ = std::max(1, (height + cell - 1) / cell + 2);
    boxes_.clear();
    cells_.assign(static_cast<std::size_t>(columns_ * rows_), {});
}

void BoxField::add(const rt::Box& b)
{
    if (b.empty()) return;
    const auto index = static_cast<std::uint32_t>(boxes_.size());
    boxes_.push_back(b);
    // Boxes outside the room are filed in the border cells, so that they still meet what reaches out there.
    auto column = [&](int x) { return std::clamp(x / cell + 1, 0, columns_ - 1); };
    auto row = [&](int y) { return std::clamp(y / cell + 1, 0, rows_ - 1); };
    for (int r = row(b.top); r <= row(b.bottom - 1); ++r)
        for (int c = column(b.left); c <= column(b.right - 1); ++c)
            cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(index);
}

const rt::Box* BoxField::meets(int x1, int y1, int x2, int y2) const
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (reach_) {
        rt::Box& r = *reach_;
        r = r.empty() ? rt::Box{x1, y1, x2 + 1, y2 + 1}
                      : rt::Box{std::min(r.left, x1), std::min(r.top, y1), std::max(r.right, x2 + 1),
                                std::max(r.bottom, y2 + 1)};
    }
    auto column = [&](int x) { return std::clamp(x / cell + 1, 0, columns_ - 1); };
    auto row = [&](int y) { return std::clamp(y / cell + 1, 0, rows_ - 1); };
    // Each cell lists its boxes in the order they were filed, so a cell's first box that meets is its earliest,
    // and none after the earliest found so far can be the first. A box met again in another cell changes nothing.
    std::uint32_t first = nobody;
    for (int r = row(y1); r <= row(y2); ++r)
        for (int c = column(x1); c <= column(x2); ++c)
            for (std::uint32_t i : cells_[static_cast<std::size_t>(r * columns_ + c)]) {
                if (i >= first) break;
                const rt::Box& b = boxes_[i];
                if (b.left <= x2 && x1 < b.right && b.top <= y2 && y1 < b.bottom) {
                    first = i;
                    break;
                }
            }
    return first == nobody ? nullptr : &boxes_[first];
}

namespace {

constexpr std::size_t changes_kept = 256; // more boxes changed than this, and everything counts as changed

std::uint64_t mix(std::uint64_t h, std::int64_t v)
{
    h ^= static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

/// Where a deadly pool kills: its surface, and for a deep pool everything below it, which it fills.
rt::Box deadly_reach(const toxic_acid& a, int room_height)
{
    rt::Box b = a.box();
    if (a.draw_deep) b.bottom = std::max(b.bottom, room_height);
    return b;
}

} // namespace

void TerrainMap::read_world()
{
    const std::string room(rt::world().room().name());
    const bool same_room = room == room_ && width == rt::world().room_width() && height == rt::world().room_height();
    width = rt::world().room_width();
    height = rt::world().room_height();
    room_ = room;
    walls.clear(width, height);
    platforms.clear(width, height);
    deadly.clear(width, height);
    std::vector<Filed> filed;
    auto file = [&](BoxField& field, int number, rt::Instance& owner, const rt::Box& b) {
        field.add(b);
        filed.push_back({number, owner.id(), b});
    };
    rt::each<wall>([&](wall& w) { file(walls, 0, w, w.box()); });
    rt::each<platform>([&](platform& p) { file(platforms, 1, p, p.box()); });
    rt::each<deadly_hazard>([&](deadly_hazard& d) { file(deadly, 2, d, d.box()); });
    rt::each<water_hazard>([&](water_hazard& w) { file(deadly, 2, w, w.box()); });
    rt::each<toxic_acid>([&](toxic_acid& a) {
        if (a.deadly_hazard) file(deadly, 2, a, deadly_reach(a, height));
    });
    signature = world_signature();

    // What changed: a box whose owner filed it in that field last time, in the same place, did not.
    std::sort(filed.begin(), filed.end());
    changed.clear();
    all_changed = !same_room;
    for (auto a = filed_.begin(), b = filed.begin(); !all_changed && (a != filed_.end() || b != filed.end());) {
        if (b == filed.end() || (a != filed_.end() && *a < *b))
            changed.push_back((a++)->box);
        else if (a == filed_.end() || *b < *a)
            changed.push_back((b++)->box);
        else
            ++a, ++b;
        all_changed = changed.size() > changes_kept;
    }
    if (all_changed) changed.clear();
    filed_ = std::move(filed);
    static std::uint64_t reads = 0;
    read_before = read;
    read = ++reads;
}

std::uint64_t TerrainMap::world_signature()
{
    std::uint64_t h = 1469598103934665603ULL;
    auto add = [&](rt::Instance& i) {
        const rt::Box b = i.box();
        h = mix(mix(mix(mix(h, b.left), b.top), b.right), b.bottom);
    };
    rt::each<wall>(add);
    rt::each<platform>(add);
    // A deadly pool that rises moves the ground that kills with it.
    rt::each<toxic_acid>([&](toxic_acid& a) {
        if (!a.deadly_hazard) return;
        const rt::Box b = deadly_reach(a, rt::world().room_height());
        h = mix(mix(mix(mix(h, b.left), b.top), b.right), b.bottom);
    });
    return h;
}

} // namespace pilot
