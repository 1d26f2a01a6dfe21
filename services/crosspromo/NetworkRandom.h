#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/util/SubtractiveGenerator.h"
#include "platform/system/SecureRandom.h"

namespace BrackenfoldCrossPromo {

// The generator of draws made when a reply arrives (which picture, which promoted game). They happen at
// moments the network sets, so they never touch the game's seeded generator: a seeded run plays the same
// whatever the network does. Seeded from the system's entropy on first use; tests may seed it.
class NetworkRandom {
public:
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const double span = static_cast<double>(maxExclusive) - minInclusive;
        const auto offset = static_cast<int64_t>(Generator().NextDouble() * span);
        return static_cast<int32_t>(minInclusive + std::min<int64_t>(offset, static_cast<int64_t>(span) - 1));
    }
    static void Seed(int32_t seed) { _generator.emplace(seed); }

private:
    static Brackenfold::SubtractiveGenerator& Generator() {
        if (!_generator) {
            int32_t seed = 0;
            platform::SecureRandom::Fill(reinterpret_cast<uint8_t*>(&seed), sizeof seed);
            _generator.emplace(seed & 0x7fffffff);
        }
        return *_generator;
    }
    static inline std::optional<Brackenfold::SubtractiveGenerator> _generator;
};

}  // namespace BrackenfoldCrossPromo
