/*
 * Two xoshiro256** generators, one for the game and one for effects, both seeded from a single
 * number, with helpers that turn the game generator's draws into reals, whole numbers and chances.
 */
#include "runtime/random.hpp"

#include <cmath>

namespace rt {
namespace {

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void Random::reseed(std::uint64_t seed)
{
    // splitmix advances its argument by reference, so the four words come from successive states
    // rather than repeating one value.
    for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next()
{
    // xoshiro256**
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9, t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

Random& rng()
{
    static Random generator;
    return generator;
}

Random& effects_rng()
{
    static Random generator;
    return generator;
}

void seed_generators(std::uint64_t seed)
{
    rng().reseed(seed);
    effects_rng().reseed(~seed); // a sequence of its own
}

double random(double n) { return rng().unit() * n; }

double random_range(double a, double b) { return a + rng().unit() * (b - a); }

int irandom_range(double a, double b)
{
    long lo = static_cast<long>(std::floor(std::min(a, b))), hi = static_cast<long>(std::floor(std::max(a, b)));
    // The 1 makes the upper bound reachable and keeps equal bounds from dividing by zero: 0 to 2.7
    // gives 0, 1 or 2.
    std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
    return static_cast<int>(lo + static_cast<long>(rng().next() % span));
}

int irandom(double n) { return irandom_range(0, n); }

bool one_in(double n) { return n <= 1 || rng().unit() * n < 1; }

} // namespace rt
