// Emitters: a region of a system that bursts and streams particles.
#include "runtime/particles/kept_emitters.hpp"
#include "runtime/particles/store.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace particle_store {
namespace {

// An offset from the centre of a region, from -1 to 1. The bell is the mean of three uniform draws, so it
// never leaves the region; its mirror piles up at the edges.
double offset(RegionDistribution d)
{
    switch (d) {
    case RegionDistribution::linear: return 2 * random01() - 1;
    case RegionDistribution::gaussian: return (random01() + random01() + random01()) * (2.0 / 3) - 1;
    case RegionDistribution::inverse_gaussian: {
        double g = offset(RegionDistribution::gaussian);
        return g >= 0 ? 1 - g : -1 - g;
    }
    }
    return 0;
}

// How far out from the centre of a round region, as a share of the way to the rim. Linear takes the root so
// that the area fills evenly; the bell stays a radius, to cluster.
double radius(RegionDistribution d)
{
    double o = std::abs(offset(d));
    return d == RegionDistribution::gaussian ? o : std::sqrt(o);
}

} // namespace

void region_point(const Emitter& e, double& x, double& y)
{
    if (e.left == e.right && e.top == e.bottom) {
        x = e.left, y = e.top;
        return;
    }
    double cx = (e.left + e.right) / 2, cy = (e.top + e.bottom) / 2;
    double hw = (e.right - e.left) / 2, hh = (e.bottom - e.top) / 2;
    switch (e.shape) {
    case RegionShape::rectangle: {
        double a = offset(e.distribution);
        x = cx + hw * a, y = cy + hh * offset(e.distribution);
        return;
    }
    case RegionShape::ellipse: {
        double angle = 2 * std::numbers::pi * random01();
        double r = radius(e.distribution);
        x = cx + hw * r * std::cos(angle), y = cy + hh * r * std::sin(angle);
        return;
    }
    case RegionShape::diamond: {
        // A point on the rim, corner to corner, then in toward the centre as for the ellipse.
        static constexpr double corners[5][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        double along = 4 * random01();
        int k = std::min(3, static_cast<int>(along));
        double f = along - k, r = radius(e.distribution);
        double rim_x = corners[k][0] + (corners[k + 1][0] - corners[k][0]) * f;
        double rim_y = corners[k][1] + (corners[k + 1][1] - corners[k][1]) * f;
        x = cx + hw * r * rim_x, y = cy + hh * r * rim_y;
        return;
    }
    case RegionShape::line: {
        double f = (offset(e.distribution) + 1) / 2;
        x = e.left + (e.right - e.left) * f, y = e.top + (e.bottom - e.top) * f;
        return;
    }
    }
    x = cx, y = cy;
}

} // namespace particle_store

using namespace particle_store;

PartEmitter particle_emitter_create(PartSystem s)
{
    Store& st = store();
    System* sys = find(s);
    if (!sys) return {};
    std::uint32_t slot;
    if (!st.free_emitters.empty()) {
        slot = st.free_emitters.back();
        st.free_emitters.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(st.emitters.size());
        st.emitters.emplace_back();
    }
    Emitter& e = st.emitters[slot];
    e = Emitter{};
    e.alive = true;
    e.generation = ++st.serial;
    e.system = s.slot();
    sys->emitters.push_back(slot);
    return {slot, e.generation};
}

bool particle_emitter_exists(PartEmitter e) { return find(e) != nullptr; }

void particle_emitter_region(PartEmitter e, double left, double right, double top, double bottom, RegionShape shape,
                             RegionDistribution distribution)
{
    Emitter* em = find(e);
    if (!em) return;
    em->left = left, em->right = right, em->top = top, em->bottom = bottom;
    em->shape = shape, em->distribution = distribution;
}

void particle_emitter_burst(PartEmitter e, PartType type, double count)
{
    Emitter* em = find(e);
    if (!em) return;
    std::size_t k = count_of(count);
    int traits = k ? current_traits(type.id()) : -1;
    if (traits < 0) return;
    Pool& pool = store().systems[em->system]->pool;
    k = std::min(k, max_particles - std::min(max_particles, pool.n));
    for (std::size_t j = 0; j < k; ++j) {
        double x, y;
        region_point(*em, x, y);
        birth(pool, static_cast<std::uint32_t>(traits), static_cast<float>(x), static_cast<float>(y));
    }
}

void particle_emitter_stream(PartEmitter e, PartType type, double count)
{
    if (Emitter* em = find(e)) em->stream_type = type, em->stream_count = count;
}

void particle_emitter_clear(PartEmitter e)
{
    if (Emitter* em = find(e)) em->stream_type = PartType{}, em->stream_count = 0;
}

void particle_emitter_destroy(PartEmitter e)
{
    Emitter* em = find(e);
    if (!em) return;
    auto& list = store().systems[em->system]->emitters;
    list.erase(std::find(list.begin(), list.end(), e.slot()));
    em->alive = false;
    store().free_emitters.push_back(e.slot());
}

void particle_emitters_destroy_all(PartSystem s)
{
    System* sys = find(s);
    if (!sys) return;
    Store& st = store();
    for (std::uint32_t slot : sys->emitters) {
        st.emitters[slot].alive = false;
        st.free_emitters.push_back(slot);
    }
    sys->emitters.clear();
}

struct KeptEmitters {
    std::vector<Emitter> emitters;
    std::vector<std::uint32_t> free;
    std::vector<std::vector<std::uint32_t>> of_system; // each system's emitters, by its slot
};

std::shared_ptr<const KeptEmitters> keep_particle_emitters()
{
    const Store& st = store();
    auto kept = std::make_shared<KeptEmitters>();
    kept->emitters = st.emitters;
    kept->free = st.free_emitters;
    for (const auto& sys : st.systems) kept->of_system.push_back(sys->emitters);
    return kept;
}

void put_back_particle_emitters(const KeptEmitters& kept)
{
    Store& st = store();
    const std::size_t now = st.emitters.size(), then = kept.emitters.size();
    if (now < then) st.emitters.resize(then);
    std::copy(kept.emitters.begin(), kept.emitters.end(), st.emitters.begin());
    st.free_emitters = kept.free;
    // Slots made since stay in the table, free, with their generations: their handles stay stale.
    for (std::size_t slot = then; slot < now; ++slot) {
        st.emitters[slot].alive = false;
        st.free_emitters.push_back(static_cast<std::uint32_t>(slot));
    }
    for (std::size_t i = 0; i < st.systems.size(); ++i)
        st.systems[i]->emitters = i < kept.of_system.size() ? kept.of_system[i] : std::vector<std::uint32_t>{};
    // The emitters of a system gone since go with it.
    for (std::size_t slot = 0; slot < then; ++slot) {
        Emitter& e = st.emitters[slot];
        if (!e.alive || (e.system < st.systems.size() && st.systems[e.system]->alive)) continue;
        e.alive = false;
        st.free_emitters.push_back(static_cast<std::uint32_t>(slot));
    }
}

} // namespace rt
