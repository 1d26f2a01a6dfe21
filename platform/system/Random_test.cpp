#include "platform/system/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using platform::Random;

// A fixed seed repeats a run: the global draws and the seeds handed to fresh generators come again in order.
TEST(Random, ASeedRepeatsTheDrawsAndTheSeedsOfNewGenerators) {
    auto draw = [](uint32_t seed) {
        Random::InitState(static_cast<int32_t>(seed));
        Random::SeedNewGenerators(seed);
        std::vector<uint32_t> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint32_t>(Random::Range(0, 1000)));
            out.push_back(Random::NewGeneratorSeed());
        }
        return out;
    };
    const auto first = draw(7);
    EXPECT_EQ(first, draw(7));
    EXPECT_NE(first, draw(8));
    std::set<uint32_t> seeds;
    for (size_t i = 1; i < first.size(); i += 2) seeds.insert(first[i]);
    EXPECT_EQ(seeds.size(), 4u) << "each new generator gets a seed of its own";
}
