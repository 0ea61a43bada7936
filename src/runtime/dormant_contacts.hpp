// Contacts that nothing would see: an instance out of play may leave some of its collision hooks unrun, so that
// a crowd waiting beyond the view costs the collision pass nothing but its place in the index.
#pragma once
#include "runtime/instance.hpp"

#include <cstdint>

namespace rt {

/// While `dormant` answers true for an instance of `self` (or a descendant), the collision pass runs none of its
/// hooks with `with` and looks for no partners for them. Others still find it: it stays in the index.
void skip_contacts_while(Class self, Class with, bool (*dormant)(const Instance&));

/// How many candidates the collision pass has weighed since the program started, for tests of its cost.
std::uint64_t contact_candidates();

} // namespace rt
