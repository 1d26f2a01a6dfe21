/*
 * Keeps one process-wide xorshift state that the draws advance, and apart from it an atomic
 * counter that yields seeds for separate generators. A repeatable run has to fix both, since
 * InitState does not touch the counter and SeedNewGenerators does not touch the state.
 */
#include "platform/system/Random.h"

#include <atomic>
#include <chrono>
#include <random>

namespace platform {
namespace {
Random::State Seeded(int32_t seed) {
    // Spreads the seed over the four words (a linear congruential sequence, as common engines do).
    Random::State s{};
    uint32_t x = static_cast<uint32_t>(seed);
    s.s0 = x;
    s.s1 = s.s0 * 1812433253u + 1;
    s.s2 = s.s1 * 1812433253u + 1;
    s.s3 = s.s2 * 1812433253u + 1;
    // NextUInt only shifts and xors, so from four zero words it would return zero for ever.
    if ((s.s0 | s.s1 | s.s2 | s.s3) == 0) s.s0 = 1;
    return s;
}
Random::State& G() {
    static Random::State state =
        Seeded(static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}
}  // namespace

namespace {
std::atomic<bool> g_newGeneratorsSeeded{false};
std::atomic<uint32_t> g_newGeneratorSeed{0};
}  // namespace

uint32_t Random::NewGeneratorSeed() {
    if (!g_newGeneratorsSeeded.load()) return std::random_device{}();
    // A Weyl step mixed through a finaliser: distinct, well-spread seeds from one starting value.
    uint32_t z = g_newGeneratorSeed.fetch_add(0x9E3779B9u) + 0x9E3779B9u;
    // Each xor-shift and each odd multiplication can be undone, so different counter values never
    // end in the same seed.
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

void Random::SeedNewGenerators(uint32_t seed) {
    // The seed is stored before the flag, so a thread that sees the flag set also sees the seed.
    g_newGeneratorSeed.store(seed);
    g_newGeneratorsSeeded.store(true);
}

void Random::InitState(int32_t seed) { G() = Seeded(seed); }
Random::State Random::GetState() { return G(); }
void Random::SetState(const State& s) { G() = s; }

uint32_t Random::NextUInt() {
    State& s = G();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The width is taken in 64 bits because the full int range does not fit in 32. For Range(-5,
    // 5) the span is 10, and a draw of 23 leaves 3 and returns -2. An empty range has returned
    // above without using up a draw.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFF) / static_cast<float>(0x7FFFFF); }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace platform
