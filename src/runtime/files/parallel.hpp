// Reading many data files at once: the start-up decodes hundreds of pictures and sounds, each on its own.
#pragma once
#include <cstddef>
#include <functional>

namespace rt {

/// Runs `work(i)` for every i below `n`, spread over a few threads, and returns when all are done. The work of
/// one index must not touch another's. When any throw, the exception of the lowest index is thrown here, as
/// a loop in order would have thrown it.
void for_each_at_once(std::size_t n, const std::function<void(std::size_t)>& work);

} // namespace rt
