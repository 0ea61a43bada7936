// Types, births, the per-step update and the systems.
#include "runtime/particles/store.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace particle_store {

// One period of a sine in wiggle_period samples, shared by freeze and update. update wraps its
// index with a mask of wiggle_period - 1, which is a true modulo only while the period is a power
// of two.
const std::array<float, wiggle_period> wave = [] {
    std::array<float, wiggle_period> w{};
    for (int k = 0; k < wiggle_period; ++k)
        w[k] = static_cast<float>(std::sin(2 * std::numbers::pi * k / wiggle_period));
    return w;
}();

Store& store()
{
    static Store s;
    return s;
}

namespace {

constexpr double radians = std::numbers::pi / 180;

// The built-in generator: splitmix64, enough for sparks.
std::uint64_t builtin_state = 0x6d69726b686f6c64;
// The shift by 11 keeps the top 53 bits, which a double holds exactly, and the scale of 2^-53
// brings them into 0 up to, but not including, 1.
double builtin_next(void*)
{
    std::uint64_t z = builtin_state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}
ParticleRandom random_next = builtin_next;
void* random_context = nullptr;

// The ends may come in either order: from 5 to 2 with a draw of 0.5 gives 3.5. Equal ends take no
// draw, so a fixed value does not advance the generator.
double between(double a, double b) { return a == b ? a : a + (b - a) * random01(); }

// Wiped on each call, so a write through an empty handle is gone at the next access. A chain of
// setters still works, since it stays on the one reference.
ParticleType& scratch_type()
{
    static ParticleType scratch;
    scratch = ParticleType{};
    return scratch;
}

// Turns a type's traits into the form update reads, with the trigonometry done once instead of per
// particle. It zeroes the live count, so it may only be given a record that no particle holds.
void freeze(Traits& t, const ParticleTraits& v, int type)
{
    t.values = v;
    t.type = type;
    t.live = 0;
    t.speed_incr = static_cast<float>(v.speed_incr);
    t.speed_wiggle = static_cast<float>(v.speed_wiggle);
    t.gx = static_cast<float>(v.gravity_amount * std::cos(v.gravity_dir * radians));
    // Screen y grows downward while angles run counter-clockwise, hence the minus. An amount of
    // 0.5 at 270 degrees gives gy = +0.5, a pull down the screen.
    t.gy = static_cast<float>(-v.gravity_amount * std::sin(v.gravity_dir * radians));
    t.turn_cos = static_cast<float>(std::cos(v.dir_incr * radians));
    t.turn_sin = static_cast<float>(std::sin(v.dir_incr * radians));
    for (int k = 0; k < wiggle_period; ++k) {
        double a = v.dir_wiggle * wave[k] * radians;
        t.wiggle_cos[k] = static_cast<float>(std::cos(a));
        t.wiggle_sin[k] = static_cast<float>(std::sin(a));
    }
    t.orient_incr = static_cast<float>(v.orient_incr);
    t.size_incr = static_cast<float>(v.size_incr);
    t.slows = v.speed_incr != 0;
    t.turns = v.dir_incr != 0;
    t.falls = v.gravity_amount != 0;
    t.wiggles_speed = v.speed_wiggle != 0;
    t.wiggles_dir = v.dir_wiggle != 0;
    t.any_wiggle = t.wiggles_speed || t.wiggles_dir || v.orient_wiggle != 0 || v.size_wiggle != 0;
    t.changes_look = v.orient_incr != 0 || v.size_incr != 0;
    // Drifting particles take the short loop in update, so anything that alters a particle beyond
    // position and age must be ruled out here. A death count need not be: that loop stops before a
    // particle that dies.
    t.drifts = !t.slows && !t.turns && !t.falls && !t.any_wiggle && !t.changes_look && v.step_count == 0;
    t.frames_stamp = 0;
}

} // namespace

double random01()
{
    // Callers scale this and cut it to an integer, so it must stay below 1: 65536 times a draw of
    // 1 would not fit the 16 bits of a start frame.
    double r = random_next(random_context);
    return r >= 0 && r < 1 ? r : 0; // a faulty generator must not put particles out of their ranges
}

// Slots are reused, so the generation must match as well; a handle to an earlier system in the
// same slot finds nothing.
System* find(PartSystem s)
{
    auto& systems = store().systems;
    if (s.slot() >= systems.size()) return nullptr;
    System* sys = systems[s.slot()].get();
    return sys->alive && sys->generation == s.generation() ? sys : nullptr;
}

// Emitters lie in the table by value, so the pointer holds only until the table grows; look it up
// again after creating an emitter.
Emitter* find(PartEmitter e)
{
    auto& emitters = store().emitters;
    if (e.slot() >= emitters.size()) return nullptr;
    Emitter& em = emitters[e.slot()];
    return em.alive && em.generation == e.generation() ? &em : nullptr;
}

// Finds the frozen traits that new particles of a type should hold, or -1 for an unknown type.
// Only the ParticleTraits part is compared: a new speed_min needs no new record, because birth
// reads the ranges from the type itself.
int current_traits(int type)
{
    Store& st = store();
    if (type < 0 || static_cast<std::size_t>(type) >= st.types.size()) return -1;
    TypeEntry& entry = st.types[type];
    if (entry.traits >= 0) {
        // Within one update pass a type is compared once and then taken as unchanged, which spares
        // a full comparison for every child. Outside a pass the comparison is always made.
        if (st.updating && entry.checked == st.pass) return entry.traits;
        if (st.traits[entry.traits]->values == static_cast<const ParticleTraits&>(entry.record)) {
            if (st.updating) entry.checked = st.pass;
            return entry.traits;
        }
    }
    // The type changed since its last births: freeze its new traits, reusing the old ones if nobody holds them.
    int index = entry.traits;
    // A record that still has particles must keep its values for them, so the type moves to
    // another index. The old one is left to release, which frees it with its last particle.
    if (index < 0 || st.traits[index]->live > 0) {
        if (!st.free_traits.empty()) {
            index = static_cast<int>(st.free_traits.back());
            st.free_traits.pop_back();
        } else {
            index = static_cast<int>(st.traits.size());
            st.traits.push_back(std::make_unique<Traits>());
        }
    }
    freeze(*st.traits[index], entry.record, type);
    entry.traits = index;
    if (st.updating) entry.checked = st.pass;
    return index;
}

// Each particle counts once in its record's live total. At zero the index is freed only if the
// type has moved on; the type's current record stays with it, ready for the next births or to be
// refrozen in place.
void release(std::uint32_t index)
{
    Store& st = store();
    Traits& t = *st.traits[index];
    if (--t.live == 0 && st.types[t.type].traits != static_cast<int>(index)) st.free_traits.push_back(index);
}

// Examples: 2.7 gives 2, -0.5 gives 0, and -4 gives one particle when a draw times 4 is below 1, a
// chance of 1 in 4. -1 always gives one. Large counts stop at max_particles.
std::size_t count_of(double count)
{
    double c = std::trunc(count);
    if (c >= 1) return c < double(max_particles) ? static_cast<std::size_t>(c) : max_particles;
    if (c <= -1) return random01() * -c < 1 ? 1 : 0;
    return 0; // zero, a fraction or not a number
}

// Appends one particle and takes a hold on its traits, which release must later give back. The
// pool may reallocate, so no pointer into its arrays survives this call. The order of the draws
// decides what a given seed produces.
void birth(Pool& pool, std::uint32_t traits_index, float x, float y)
{
    Store& st = store();
    Traits& t = *st.traits[traits_index];
    const ParticleType& type = st.types[t.type].record;
    std::size_t i = pool.grow(1);
    ++t.live;
    int lo = std::min(type.life_min, type.life_max), hi = std::max(type.life_min, type.life_max);
    // Both ends are included: for 10 to 12 the draw is scaled by 3 and cut to 0, 1 or 2. The min
    // keeps rounding from stepping past the upper end.
    pool.life[i] = lo == hi ? lo : lo + std::min(hi - lo, static_cast<int>(random01() * (double(hi) - lo + 1)));
    pool.speed[i] = static_cast<float>(between(type.speed_min, type.speed_max));
    double dir = between(type.dir_min, type.dir_max) * radians;
    pool.hx[i] = static_cast<float>(std::cos(dir));
    pool.hy[i] = static_cast<float>(-std::sin(dir));
    pool.angle[i] = static_cast<float>(between(type.orient_min, type.orient_max));
    pool.scale[i] = static_cast<float>(between(type.size_min, type.size_max));
    pool.frame0[i] = t.values.random_frame ? static_cast<std::uint16_t>(random01() * 65536) : 0;
    pool.phase[i] = t.any_wiggle ? static_cast<std::uint8_t>(random01() * wiggle_period) : 0;
    pool.x[i] = x;
    pool.y[i] = y;
    pool.age[i] = 0;
    pool.traits[i] = traits_index;
}

// Makes room for k particles and returns the index of the first. The arrays are longer than n and
// the new entries hold leftovers, so the caller must fill every field.
std::size_t Pool::grow(std::size_t k)
{
    std::size_t first = n;
    n += k;
    if (n > x.size()) {
        std::size_t cap = std::max<std::size_t>({n, x.size() * 2, 256});
        for (auto* v : {&x, &y, &speed, &hx, &hy, &angle, &scale}) v->resize(cap);
        age.resize(cap), life.resize(cap), traits.resize(cap), frame0.resize(cap), phase.resize(cap);
    }
    return first;
}

// Appends the particles of another pool and empties it, keeping its arrays for reuse. The holds on
// traits move along with the particles, so no live count changes.
void Pool::take(Pool& o)
{
    if (o.n == 0) return;
    std::size_t at = grow(o.n);
    auto copy = [&](auto& to, const auto& from) { std::copy_n(from.begin(), o.n, to.begin() + at); };
    copy(x, o.x), copy(y, o.y), copy(speed, o.speed), copy(hx, o.hx), copy(hy, o.hy), copy(angle, o.angle);
    copy(scale, o.scale), copy(age, o.age), copy(life, o.life), copy(traits, o.traits), copy(frame0, o.frame0);
    copy(phase, o.phase);
    o.n = 0;
}

namespace {

// Children go to the nursery so that the pool's arrays stay put while the update walks them.
void make_children(double count, PartType type, float x, float y, std::size_t live)
{
    Store& st = store();
    std::size_t k = count_of(count);
    if (k == 0) return;
    int traits = current_traits(type.id());
    if (traits < 0) return;
    // The limit counts the pool as it stood when the pass began, including those that died since,
    // plus the children so far. The inner min keeps the unsigned subtraction from wrapping.
    k = std::min(k, max_particles - std::min(max_particles, live + st.nursery.n));
    for (std::size_t j = 0; j < k; ++j) birth(st.nursery, static_cast<std::uint32_t>(traits), x, y);
}

// Advances each particle by one step and packs the survivors toward the front: w, the write index,
// never passes i, so nothing unread is overwritten. Children join at the end and first move in the
// next pass.
void update(System& sys)
{
    Store& st = store();
    Pool& p = sys.pool;
    ++st.pass;
    st.updating = true;
    st.nursery.n = 0;
    const std::size_t n = p.n;
    // Children go to the nursery, so these arrays stay put for the whole pass.
    float *px = p.x.data(), *py = p.y.data(), *pspeed = p.speed.data(), *phx = p.hx.data(), *phy = p.hy.data();
    float *pangle = p.angle.data(), *pscale = p.scale.data();
    std::int32_t *page = p.age.data(), *plife = p.life.data();
    std::uint32_t* ptraits = p.traits.data();
    std::uint16_t* pframe0 = p.frame0.data();
    std::uint8_t* pphase = p.phase.data();
    std::size_t w = 0;
    // No real index equals this, so the first particle loads its traits. The pointer stays good
    // while children add records, because each record is allocated on its own.
    std::uint32_t last = ~0u;
    Traits* t = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        if (ptraits[i] != last) last = ptraits[i], t = st.traits[last].get();
        if (t->drifts && w == i) {
            // A run of one type that only drifts and ages, and nothing before it has died: moved in place, up to
            // the first that dies, which the full update below takes. The death curtain's trails are such a run.
            std::size_t end = i;
            while (end < n && ptraits[end] == last && page[end] + 1 < plife[end]) ++end;
            for (std::size_t k = i; k < end; ++k) {
                px[k] += pspeed[k] * phx[k];
                py[k] += pspeed[k] * phy[k];
                ++page[k];
            }
            // An empty run means that the particle at i dies in this step and falls through to the
            // full update. Otherwise i stops one short, since the loop's own increment brings it
            // to end.
            if (end > i) {
                w = end;
                i = end - 1;
                continue;
            }
        }
        float x = px[i], y = py[i], s = pspeed[i], hx = phx[i], hy = phy[i];
        int age = page[i];

        // Move: the wiggles ride on top of the speed and direction without changing them.
        if (t->any_wiggle) {
            int k = (age + pphase[i]) & (wiggle_period - 1);
            float ms = t->wiggles_speed ? std::max(0.0f, s + t->speed_wiggle * wave[k]) : s;
            float c = t->wiggle_cos[k], sn = t->wiggle_sin[k];
            // Turns the heading counter-clockwise on a screen whose y grows downward: (1, 0)
            // turned by 90 degrees becomes (0, -1), which is up.
            x += ms * (hx * c + hy * sn);
            y += ms * (hy * c - hx * sn);
        } else {
            x += s * hx;
            y += s * hy;
        }
        // Change for the next step.
        if (t->slows) s = std::max(0.0f, s + t->speed_incr);
        if (t->turns) {
            float c = t->turn_cos, sn = t->turn_sin, nx = hx * c + hy * sn;
            hy = hy * c - hx * sn;
            hx = nx;
        }
        if (t->falls) {
            // Gravity adds to the velocity as a vector, which is then split into speed and unit
            // heading again: speed 3 to the right with gy = 4 gives speed 5 and heading (0.6,
            // 0.8). Near zero speed the old heading stays, which avoids a division by zero.
            float vx = s * hx + t->gx, vy = s * hy + t->gy;
            s = std::sqrt(vx * vx + vy * vy);
            if (s > 1e-9f) hx = vx / s, hy = vy / s;
        }
        float angle = pangle[i], scale = pscale[i];
        if (t->changes_look) angle += t->orient_incr, scale += t->size_incr;

        // The particle still counts as live here, so making children cannot refreeze its traits
        // before the death fields are read below.
        if (t->values.step_count != 0) make_children(t->values.step_count, t->values.step_type, x, y, n);
        // A life of 3 dies in its third update, after moving; a life of 1 or less dies in its
        // first.
        if (++age >= plife[i]) {
            if (t->values.death_count != 0) make_children(t->values.death_count, t->values.death_type, x, y, n);
            release(last); // `t` stays allocated; no later particle of this pass holds it if it was freed
            continue;
        }
        // Survivors close ranks, oldest first.
        px[w] = x, py[w] = y, pspeed[w] = s, phx[w] = hx, phy[w] = hy, pangle[w] = angle, pscale[w] = scale;
        page[w] = age, plife[w] = plife[i], ptraits[w] = ptraits[i], pframe0[w] = pframe0[i], pphase[w] = pphase[i];
        ++w;
    }
    p.n = w;
    // The count must be cut to the survivors first, because the children are appended at n. This
    // may reallocate the pool, so the array pointers above end here.
    p.take(st.nursery);
    st.updating = false;
}

// Runs after update, so streamed particles stay at their birth point until the next step. A
// negative count works as a chance: -5 makes one in about every fifth step.
void stream(System& sys)
{
    Store& st = store();
    for (std::uint32_t slot : sys.emitters) {
        const Emitter& e = st.emitters[slot];
        if (e.stream_count == 0) continue;
        particle_emitter_burst(PartEmitter(slot, e.generation), e.stream_type, e.stream_count);
    }
}

// Dropping the particles must still release their traits. No death children are made.
void remove_all(System& sys)
{
    Pool& p = sys.pool;
    for (std::size_t i = 0; i < p.n; ++i) release(p.traits[i]);
    p.n = 0;
}

} // namespace
} // namespace particle_store

using namespace particle_store;

PartType::operator bool() const { return id_ >= 0 && static_cast<std::size_t>(id_) < store().types.size(); }

// Writes go straight to the record; the next births notice the difference in current_traits.
ParticleType* PartType::operator->() const
{
    return *this ? &store().types[static_cast<std::size_t>(id_)].record : &scratch_type();
}

PartType particle_type_create()
{
    Store& st = store();
    st.types.emplace_back();
    return PartType::from_id(static_cast<int>(st.types.size() - 1));
}

int particle_type_count() { return static_cast<int>(store().types.size()); }

// A null generator brings back the built-in one and drops the context.
void set_particle_random(ParticleRandom next, void* context)
{
    random_next = next ? next : builtin_next;
    random_context = next ? context : nullptr;
}

void particles_seed(std::uint64_t seed)
{
    builtin_state = seed;
    set_particle_random(builtin_next, nullptr);
}

// Takes the first dead slot before growing the table. Generations come from the serial shared with
// emitters, so no two handles match.
PartSystem particle_system_create(double depth)
{
    Store& st = store();
    std::uint32_t slot = 0;
    while (slot < st.systems.size() && st.systems[slot]->alive) ++slot;
    if (slot == st.systems.size()) st.systems.push_back(std::make_unique<System>());
    System& sys = *st.systems[slot];
    sys = System{};
    sys.alive = true;
    sys.generation = ++st.serial;
    sys.depth = depth;
    return {slot, sys.generation};
}

// The emitters go while the system is alive, since their removal looks it up by handle. The
// particles release their traits before the pool is dropped, or those live counts would never
// reach zero.
void particle_system_destroy(PartSystem s)
{
    System* sys = find(s);
    if (!sys) return;
    particle_emitters_destroy_all(s);
    remove_all(*sys);
    sys->alive = false;
    sys->pool = Pool{};
}

bool particle_system_exists(PartSystem s) { return find(s) != nullptr; }

void particle_system_depth(PartSystem s, double depth)
{
    if (System* sys = find(s)) sys->depth = depth;
}

double particle_system_get_depth(PartSystem s)
{
    System* sys = find(s);
    return sys ? sys->depth : 0;
}

void particle_system_visible(PartSystem s, bool visible)
{
    if (System* sys = find(s)) sys->visible = visible;
}

void particle_system_frozen(PartSystem s, bool frozen)
{
    if (System* sys = find(s)) sys->frozen = frozen;
}

bool particle_system_is_frozen(PartSystem s)
{
    System* sys = find(s);
    return sys && sys->frozen;
}

void particle_system_offset(PartSystem s, double x, double y)
{
    if (System* sys = find(s)) sys->offset_x = x, sys->offset_y = y;
}

void particle_system_clear(PartSystem s)
{
    if (System* sys = find(s)) remove_all(*sys);
}

int particle_emitter_count()
{
    int n = 0;
    for (const Emitter& e : store().emitters) n += e.alive;
    return n;
}

int particle_count(PartSystem s)
{
    System* sys = find(s);
    return sys ? static_cast<int>(sys->pool.n) : 0;
}

// Steps one system on request, even a frozen one; only particles_step skips those.
void particle_system_update(PartSystem s)
{
    System* sys = find(s);
    if (!sys) return;
    update(*sys);
    stream(*sys);
}

void particles_burst(PartSystem s, double x, double y, PartType type, double count)
{
    System* sys = find(s);
    if (!sys) return;
    std::size_t k = count_of(count);
    int traits = k ? current_traits(type.id()) : -1;
    if (traits < 0) return;
    k = std::min(k, max_particles - std::min(max_particles, sys->pool.n));
    for (std::size_t j = 0; j < k; ++j)
        birth(sys->pool, static_cast<std::uint32_t>(traits), static_cast<float>(x), static_cast<float>(y));
}

void particles_step()
{
    Store& st = store();
    for (std::size_t slot = 0; slot < st.systems.size(); ++slot) {
        System& sys = *st.systems[slot];
        if (!sys.alive || sys.frozen) continue;
        update(sys);
        stream(sys);
    }
}

// Refills one shared list, so the reference shows new contents after the next call. Hidden systems
// are included.
const std::vector<SystemAtDepth>& particle_systems_by_depth()
{
    Store& st = store();
    st.by_depth.clear();
    for (std::size_t slot = 0; slot < st.systems.size(); ++slot) {
        const System& sys = *st.systems[slot];
        if (sys.alive) st.by_depth.push_back({sys.depth, PartSystem(static_cast<std::uint32_t>(slot), sys.generation)});
    }
    std::sort(st.by_depth.begin(), st.by_depth.end(), [](const SystemAtDepth& a, const SystemAtDepth& b) {
        // Greater depth comes first, and equal depths go by age. Generations are unique, so the
        // order is the same on every call.
        return a.depth != b.depth ? a.depth > b.depth : a.system.generation() < b.system.generation();
    });
    return st.by_depth;
}

// Types are dropped too and ids start again from 0, so types must be created anew after a reset.
void particles_reset()
{
    Store& st = store();
    std::uint32_t serial = st.serial; // generations go on rising, so handles from before stay stale
    ParticleCanvas* canvas = st.canvas;
    st = Store{};
    st.serial = serial;
    st.canvas = canvas;
}

} // namespace rt
