/*
 * Checks the random blocks against known sequences, exact stored texts and a clock that moves only
 * when told to. Most block tests write a record to the preferences or start without one, build a
 * block, and compare its seed, step and date with what the record and the clock imply. A block
 * reads its record once, during construction, so the record has to be in place before Make is
 * called. Expected draws come from listed samples or from a second SubtractiveGenerator with the
 * same seed.
 */
#include "core/util/VuvodRandom.h"

#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Brackenfold::SubtractiveGenerator;
using Brackenfold::VuvodRandom;
using Block = VuvodRandom::Block;

namespace {

// The prefix that SavedData adds, followed by the block key used in Make.
const std::string kKey = "RandomBlock_Activities";

// Spells out the compact text in its fixed member order, so comparing with it also checks the
// storage format.
std::string Stored(int32_t seed, int32_t step, const std::string& date) {
    return "{\"seed\":" + std::to_string(seed) + ",\"lastStep\":" + std::to_string(step) + ",\"lastRegenerationDate\":\"" + date + "\"}";
}

struct VuvodRandomTest : ::testing::Test {
    testkit::World world;
    // The game clock follows the fake device clock, set to 2024-01-01 12:30.
    void SetUp() override { world.clock().SetUtc(DateTime(2024, 1, 1, 12, 30, 0)); }
    // Uses the same key each time, so blocks made within one test share one stored record. The
    // constructor writes reached before Make returns.
    Block Make(TimeSpan span, bool& reached, bool everyStep = false) { return Block("Activities", span, reached, everyStep); }
};

}  // namespace

TEST(SubtractiveGeneratorTest, SamplesMatchTheKnownSequences) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> samples;
    };
    const std::vector<Case> cases = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
        {961425548, {1523859890, 58521196, 1199050000, 135289186}},  // the third needs 32-bit wrap-around
    };
    for (const Case& c : cases) {
        SubtractiveGenerator generator(c.seed);
        std::vector<int32_t> got;
        for (size_t i = 0; i < c.samples.size(); ++i) got.push_back(generator.Sample());
        EXPECT_EQ(got, c.samples) << "seed " << c.seed;
    }
    // The smallest integer seeds like the largest; a negative seed like its absolute value.
    EXPECT_EQ(SubtractiveGenerator(INT32_MIN).Sample(), SubtractiveGenerator(INT32_MAX).Sample());
    EXPECT_EQ(SubtractiveGenerator(-1).Sample(), 534011718);
}

TEST_F(VuvodRandomTest, AFirstRunRegeneratesAndStoresTheRecord) {
    // Starts as the opposite of the expected value, so the check proves that the constructor wrote
    // it.
    bool reached = false;
    // Fixes the platform's random state, from which the block draws the digits of its seed.
    Random::InitState(7);
    Block block = Make(TimeSpan::FromHours(1), reached);
    EXPECT_TRUE(reached);
    EXPECT_GE(block.Seed(), 100000000);
    EXPECT_LE(block.Seed(), 999999999);
    EXPECT_EQ(block.LastStep(), 0);
    EXPECT_EQ(block.LastRegenerationDate(), DateTime(2024, 1, 1, 12, 30, 0));
    EXPECT_EQ(Preferences::GetString(kKey), Stored(block.Seed(), 0, "2024-01-01 12:30:00.0000000"));
    // The regeneration date is the current time, so the full hour is left.
    EXPECT_EQ(block.LeftTimeForRegeneration(), TimeSpan::FromHours(1));
    EXPECT_EQ(block.Data().Key(), kKey);

    // Every draw counts a step and stores it.
    SubtractiveGenerator expected(block.Seed());
    EXPECT_EQ(block.Next(), expected.Sample());
    EXPECT_EQ(Preferences::GetString(kKey), Stored(block.Seed(), 1, "2024-01-01 12:30:00.0000000"));
}

TEST_F(VuvodRandomTest, AStoredSeedIsKeptUntilItExpiresAndSetSeedStepReplaysIt) {
    // 12:10 plus one hour is 13:10, which is 40 minutes after the clock's 12:30.
    Preferences::SetString(kKey, Stored(961425548, 7, "2024-01-01 12:10:00.0000000"));
    bool reached = true;
    Block block = Make(TimeSpan::FromHours(1), reached);
    EXPECT_FALSE(reached);
    EXPECT_EQ(block.Seed(), 961425548);
    EXPECT_EQ(block.LastStep(), 7);
    EXPECT_EQ(block.LeftTimeForRegeneration(), TimeSpan::FromMinutes(40));

    // The generator starts from the seed; the caller replays the recorded step itself.
    EXPECT_EQ(block.Next(), 1523859890);
    EXPECT_EQ(block.LastStep(), 8);
    // Rewinds and replays two draws, so the next two are the third and fourth samples of this
    // seed, and the stored step ends at 4.
    block.SetSeedStep(2);
    EXPECT_EQ(block.LastStep(), 2);
    EXPECT_EQ(block.Next(), 1199050000);
    EXPECT_EQ(block.Next(), 135289186);
    EXPECT_EQ(Preferences::GetString(kKey), Stored(961425548, 4, "2024-01-01 12:10:00.0000000"));

    // Any mix of draws takes one sample each, so replaying by step count restores the stream.
    block.SetSeedStep(0);
    block.Value();
    block.Range(3, 9);
    block.Next(50);
    // The three draws before this one took one sample each, whatever their kind, so this value
    // comes from the fourth sample, 135289186, or about 0.063.
    double fourth = block.Value();
    block.SetSeedStep(3);
    EXPECT_EQ(block.Value(), fourth);
    EXPECT_DOUBLE_EQ(fourth, 135289186 * (1.0 / 2147483647));

    // Past the expiry on the game clock, the next block regenerates.
    world.clock().Advance(TimeSpan::FromMinutes(41));
    Block later = Make(TimeSpan::FromHours(1), reached);
    EXPECT_TRUE(reached);
    EXPECT_NE(later.Seed(), 961425548);
    EXPECT_EQ(later.LastStep(), 0);
    EXPECT_EQ(later.LastRegenerationDate(), DateTime(2024, 1, 1, 13, 11, 0));
}

TEST_F(VuvodRandomTest, ExpiryCases) {
    struct Case {
        std::string name;
        std::string savedDate;
        TimeSpan span;
        bool regenerates;
    };
    // The clock reads 12:30 throughout. Saved 12:00 plus one hour leaves 30 minutes and keeps the
    // seed; saved 11:30 plus one hour leaves exactly zero, which already counts as expired. A
    // future or smallest date regenerates however long the span is.
    const std::vector<Case> cases = {
        {"within the span", "2024-01-01 12:00:00.0000000", TimeSpan::FromHours(1), false},
        {"exactly at the end", "2024-01-01 11:30:00.0000000", TimeSpan::FromHours(1), true},
        {"zero span (forced reload)", "2024-01-01 12:30:00.0000000", TimeSpan::Zero(), true},
        {"saved date in the future", "2024-01-02 00:00:00.0000000", TimeSpan::FromDays(30), true},
        {"never regenerated", "0001-01-01 00:00:00.0000000", TimeSpan::FromDays(30), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::SetString(kKey, Stored(123456789, 5, c.savedDate));
        bool reached = false;
        Block block = Make(c.span, reached);
        EXPECT_EQ(reached, c.regenerates);
        EXPECT_EQ(block.Seed() != 123456789, c.regenerates);
        // A regeneration resets the step, while a kept seed also keeps its stored 5.
        EXPECT_EQ(block.LastStep(), c.regenerates ? 0 : 5);
    }
}

TEST_F(VuvodRandomTest, TheOtherConstructorsMeasureFromTheSavedDate) {
    Preferences::SetString(kKey, Stored(123456789, 0, "2024-01-01 12:00:00.0000000"));
    bool reached = true;
    DateTime seen;
    Block byFunction("Activities", [&](DateTime saved) {
        seen = saved;
        return TimeSpan::FromHours(2);
    }, reached, false);
    EXPECT_EQ(seen, DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_FALSE(reached);
    EXPECT_EQ(byFunction.TimeBetweenRegeneration(), TimeSpan::FromHours(2));

    // The saved date is still 12:00, since the block before it did not regenerate. The span
    // becomes one hour, of which 30 minutes are left.
    Block byDate("Activities", DateTime(2024, 1, 1, 13, 0, 0), reached, false);
    EXPECT_FALSE(reached);
    EXPECT_EQ(byDate.LeftTimeForRegeneration(), TimeSpan::FromMinutes(30));
    // 12:15 gives a span of 15 minutes from 12:00, which ran out before 12:30.
    Block expired("Activities", DateTime(2024, 1, 1, 12, 15, 0), reached, false);
    EXPECT_TRUE(reached);
}

TEST_F(VuvodRandomTest, ExpiryDuringARunChangesTheSavedSeedOnlyWhenCheckedEveryStep) {
    bool reached = false;
    Block everyStep = Make(TimeSpan::FromMinutes(10), reached, true);
    const int32_t firstSeed = everyStep.Seed();
    // A separate generator on the first seed shows what the running stream gives after the stored
    // seed has changed.
    SubtractiveGenerator oldStream(firstSeed);
    EXPECT_EQ(everyStep.Next(), oldStream.Sample());
    // Eleven minutes pass against a span of ten, so the check within the next draw finds the seed
    // expired.
    world.clock().Advance(TimeSpan::FromMinutes(11));
    // The draw regenerates the saved seed but goes on with the running stream.
    EXPECT_EQ(everyStep.Next(), oldStream.Sample());
    EXPECT_NE(everyStep.Seed(), firstSeed);
    EXPECT_EQ(everyStep.LastStep(), 0);
    EXPECT_EQ(everyStep.LastRegenerationDate(), DateTime(2024, 1, 1, 12, 41, 0));
    // The new seed is used from the next SetSeedStep.
    everyStep.SetSeedStep(0);
    EXPECT_EQ(everyStep.Next(), SubtractiveGenerator(everyStep.Seed()).Sample());

    // Clears the record of the first block, so the next one starts with a seed and date of its
    // own.
    Preferences::DeleteAll();
    Block onlyAtStart = Make(TimeSpan::FromMinutes(10), reached, false);
    const int32_t seed = onlyAtStart.Seed();
    world.clock().Advance(TimeSpan::FromMinutes(11));
    onlyAtStart.Next();
    // The seed is past its ten minutes here too, but without the check at each step a draw only
    // counts.
    EXPECT_EQ(onlyAtStart.Seed(), seed);
    EXPECT_EQ(onlyAtStart.LastStep(), 1);
}

TEST_F(VuvodRandomTest, DrawRanges) {
    // Stored 30 minutes before the clock's time with a span of one hour, so seed 1 is kept and the
    // samples are known.
    Preferences::SetString(kKey, Stored(1, 0, "2024-01-01 12:00:00.0000000"));
    bool reached = false;
    Block block = Make(TimeSpan::FromHours(1), reached);
    // Seed 1 samples 534011718, 237820880, 1002897798, ...
    EXPECT_EQ(block.Range(5, 5), 5);
    EXPECT_EQ(block.LastStep(), 1);
    // 237820880 / 2147483647 is about 0.111, times 10 about 1.11, cut to 1.
    EXPECT_EQ(block.Next(10), static_cast<int>(237820880 * (1.0 / 2147483647) * 10));
    // 1002897798 / 2147483647 is about 0.467, times 20 about 9.34, cut to 9, so the result is -1.
    EXPECT_EQ(block.Range(-10, 10), -10 + static_cast<int>(1002897798 * (1.0 / 2147483647) * 20));
    EXPECT_THROW(block.Next(-1), std::invalid_argument);
    EXPECT_EQ(block.LastStep(), 4);  // counted before the failure
    // The span is 2 - 3 = -1, and the error comes from Next.
    EXPECT_THROW(block.Range(3, 2), std::invalid_argument);
    for (int i = 0; i < 200; ++i) {
        double v = block.Value();
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
        int r = block.Range(-3, 4);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 4);
    }
}

TEST_F(VuvodRandomTest, ACorruptStoredBlockIsLoggedAndRegenerated) {
    // Each text fails at a different check: not JSON, not an object, a seed that is a string, a
    // step beyond 32 bits, and a date that can't be parsed although both numbers are good.
    const std::vector<std::string> texts = {
        "not json", "[1, 2]", R"({"seed": "x", "lastStep": 0})", R"({"seed": 5, "lastStep": 99999999999})",
        R"({"seed": 5, "lastStep": 0, "lastRegenerationDate": "yesterday"})"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        testkit::LogCapture logs;
        Preferences::SetString(kKey, text);
        bool reached = false;
        Block block = Make(TimeSpan::FromHours(1), reached);
        EXPECT_TRUE(reached);
        EXPECT_GE(block.Seed(), 100000000);
        // Exactly one line, because the block loads its record once and then works from memory.
        ASSERT_EQ(logs.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(logs.ContainsSubstring("[VuvodRandom] The stored random block \"RandomBlock_Activities\" is corrupt"));
        // Regeneration replaces the corrupt text with a complete record.
        EXPECT_EQ(Preferences::GetString(kKey), Stored(block.Seed(), 0, "2024-01-01 12:30:00.0000000"));
    }
}

TEST_F(VuvodRandomTest, TheRegistryHoldsOneBlockPerKey) {
    EXPECT_EQ(VuvodRandom::GetBlock("Activities"), nullptr);
    bool reached = false;
    auto first = std::make_shared<Block>("Activities", TimeSpan::FromHours(1), reached, false);
    VuvodRandom::SetBlock(first);
    EXPECT_EQ(VuvodRandom::GetBlock("Activities"), first);
    auto second = std::make_shared<Block>("Activities", TimeSpan::FromHours(1), reached, false);
    // first set this flag to true, so false shows that the second constructor wrote it. It found
    // the record stored by first with the full hour left.
    EXPECT_FALSE(reached);  // shares the stored seed of the first
    EXPECT_EQ(second->Seed(), first->Seed());
    VuvodRandom::SetBlock(second);
    EXPECT_EQ(VuvodRandom::GetBlock("Activities"), second);
}
