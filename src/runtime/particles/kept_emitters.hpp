// The emitters as a snapshot keeps them: every emitter that exists, where its region lies and what it streams.
// An instance put back by a restore finds the emitter it owned as it was, so whatever it does with one that
// exists goes the same way after a load. The particles in the air stay outside: they decide nothing.
#pragma once
#include <memory>

namespace rt {

struct KeptEmitters;
std::shared_ptr<const KeptEmitters> keep_particle_emitters();
/// Every emitter as it was kept; those made since are gone, and no handle is ever given out twice.
void put_back_particle_emitters(const KeptEmitters& kept);

} // namespace rt
