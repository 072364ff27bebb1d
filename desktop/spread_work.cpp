// Helper threads taking pieces from one counter.
#include "desktop/spread_work.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace desktop {

namespace {

unsigned usable_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void spread_over_processors(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::size_t helpers = std::min<std::size_t>({usable_processors() - 1, kMaxHelpers, count});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(take);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones there are do the rest
        }
    }
    take();
    for (std::thread& t : threads) t.join();
}

}  // namespace desktop
