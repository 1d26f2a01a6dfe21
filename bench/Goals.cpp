/*
 * Collects goals in one process-wide list as benchmarks run, and compares each value with its
 * bound only when printing.
 */
#include "bench/Goals.h"

#include <fmt/format.h>
#include <vector>

namespace nh::bench {

namespace {
struct Recorded {
    std::string what, figure;
    double value, bound;
    bool atLeast;
};
std::vector<Recorded>& All() {
    static std::vector<Recorded> all;
    return all;
}
}  // namespace

void Goal(const std::string& what, const std::string& figure, double value, double bound, bool atLeast) {
    // The wording alone is the key: two goals sharing it overwrite each other, even when their
    // figures differ.
    for (Recorded& r : All())
        if (r.what == what) {
            r = {what, figure, value, bound, atLeast};
            return;
        }
    All().push_back({what, figure, value, bound, atLeast});
}

int PrintGoals() {
    if (All().empty()) return 0;
    int met = 0;
    fmt::print("\nGoals (read off this run; a loaded machine reads slower):\n");
    for (const Recorded& r : All()) {
        // Reaching the bound exactly counts as met, so 0.5 against at most 0.5 passes; a NaN
        // misses either way.
        const bool ok = r.atLeast ? r.value >= r.bound : r.value <= r.bound;
        met += ok;
        fmt::print("  {:<4} {}: {} {:.4g} ({} {:.4g})\n", ok ? "met" : "MISS", r.what, r.figure, r.value, r.atLeast ? "at least" : "at most", r.bound);
    }
    fmt::print("{} of {} goals met\n", met, All().size());
    return met;
}

}  // namespace nh::bench
