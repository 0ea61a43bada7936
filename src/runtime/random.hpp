// The world's one seeded generator: the same seed and input give the same game.
#pragma once
#include <cstdint>
#include <initializer_list>

namespace rt {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next();
    /// A real in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    friend bool operator==(const Random&, const Random&) = default;

private:
    std::uint64_t s_[4];
};

/// The generator every rule draws from: the snapshot keeps it, so a quick-load replays the same game.
Random& rng();
/// The generator of effects that decide nothing (particles): what they draw never moves the game's generator,
/// so which of them happen to be alive cannot change what the game does.
Random& effects_rng();
/// Seeds both: the same seed gives the same game and the same effects.
void seed_generators(std::uint64_t seed);

/// A real from 0 up to n (n may be negative).
double random(double n);
/// A real between a and b, in either order.
double random_range(double a, double b);
/// A whole number from 0 to n inclusive (fractions are floored; negative n counts down).
int irandom(double n);
/// A whole number between a and b inclusive, in either order; fractional bounds are floored.
int irandom_range(double a, double b);
/// True with a chance of 1 in n.
bool one_in(double n);

template <class T> T choose(std::initializer_list<T> options)
{
    int i = irandom(static_cast<double>(options.size()) - 1);
    return options.begin()[i];
}

} // namespace rt
