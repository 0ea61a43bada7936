/*
 * Helper threads and the caller take indices from one atomic counter until it reaches n;
 * exceptions are stored per index and rethrown only after every thread has joined.
 */
#include "runtime/files/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace rt {

namespace {
// Enough to hide the waits for the disk and the decoders' setup without crowding a shared machine.
constexpr unsigned most_threads = 6;
} // namespace

void for_each_at_once(std::size_t n, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(n);
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            try {
                work(i);
            } catch (...) {
                // An exception leaving a thread would end the program; stored here, it also lets
                // the remaining indices run.
                failures[i] = std::current_exception();
            }
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The caller is a worker too: with n = 10 and 8 cores, min(10, 6) - 1 = 5 helpers start.
    const std::size_t helpers = std::min<std::size_t>(n, std::min(cores, most_threads)) - (n > 0 ? 1 : 0);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(run);
    run();
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

} // namespace rt
