// Prints and reads back every one of the 2^32 float bit patterns. Takes
// minutes, so it is run by hand (a Release build), never by ctest.
// Exit status 0 when every pattern round-trips, 1 otherwise.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "float_roundtrip.h"

namespace {

constexpr std::uint64_t all_patterns = std::uint64_t{1} << 32;
constexpr std::uint64_t chunk = std::uint64_t{1} << 20;
constexpr int failures_shown = 20;

struct Tally {
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> failed{0};
    std::mutex print_lock;
};

void check_chunks(Tally& tally)
{
    for (;;) {
        const std::uint64_t first = tally.next.fetch_add(chunk);
        if (first >= all_patterns)
            return;
        for (std::uint64_t p = first; p < first + chunk; ++p) {
            const auto bits = static_cast<std::uint32_t>(p);
            if (sheet::roundtrip::float_text_round_trips(bits))
                continue;
            if (tally.failed.fetch_add(1) < failures_shown) {
                const std::lock_guard lock(tally.print_lock);
                std::printf("FAIL 0x%08x prints \"%s\"\n", static_cast<unsigned>(bits),
                            sheet::number_text(std::bit_cast<float>(bits)).c_str());
            }
        }
    }
}

}  // namespace

int main()
{
    sheet::set_default_floating_point_environment();
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const auto start = std::chrono::steady_clock::now();

    Tally tally;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(check_chunks, std::ref(tally));
    for (std::thread& w : workers)
        w.join();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::uint64_t failed = tally.failed.load();
    std::printf("%llu float bit patterns checked on %u threads in %.1f s: %llu failed\n",
                static_cast<unsigned long long>(all_patterns), threads, seconds,
                static_cast<unsigned long long>(failed));
    return failed == 0 ? 0 : 1;
}
