#pragma once
#include <cstdint>

namespace platform {

// The engine's global random generator (xorshift128), seedable for tests. Main thread only.
class Random {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
    };
    static void InitState(int32_t seed);
    static State GetState();
    static void SetState(const State& state);

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static uint32_t NextUInt();

    // The seed for a fresh, independent generator (a shuffle's own): from the system's entropy, or, once
    // SeedNewGenerators has been called, the next of a sequence that seed fixes (a run that is to repeat).
    static uint32_t NewGeneratorSeed();
    static void SeedNewGenerators(uint32_t seed);
};

}  // namespace platform
