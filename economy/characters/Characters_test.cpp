/*
 * Tests characters as they are loaded from JSON content, started and saved, then the effects of
 * guests, the spawning of special visitors and the lookup of skin colours. The fixture builds a
 * world with a settable clock, installs the save variables and starts the save manager. The record
 * tests put text in the store, call Initialize, and read back the character, its events or the
 * store. The text has to be stored first, because Initialize is what reads it. A loaded asset is
 * reused until the resources are unloaded.
 */
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SkinColorSettings.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/products/ProductTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

// The link between character and store: the content names it as `_saveGUID`, and the fixture
// installs a variable under the same id.
const std::string kRecord = producttest::Id('d', 1);

// A manager whose skill runs 10 s after a 30 s cooldown; its record lives in "CharactersProgress".
std::string Manager(const std::string& guid = kRecord) {
    // The progression asks for 5 progress to reach level 1 and 20 to reach level 2. Level 2 has
    // neither duration nor cooldown, which serves the tests of missing times. An empty `guid`
    // makes a character with no variable to save to.
    return R"({"type":"CharacterData","_nameData":{"_name":"Owl"},
        "_unlockData":{"_saveGUID":")" + guid + R"(","_inventoryName":"Managers","_inventoryItemName":"Owl"},
        "_upgradeData":{"_progression":{"keys":[{"time":0,"value":0},{"time":5,"value":1},{"time":20,"value":2}]},
          "_progressionData":[{"_skillData":{"_duration":10,"_coolDown":30}},{"_skillData":{"_duration":10,"_coolDown":30}},
                              {"_skillData":{"_duration":0,"_coolDown":0}}]}})";
}

struct CharactersTest : ::testing::Test {
    testkit::World world;
    CharactersTest() {
        producttest::Content()
            .Inventory("Managers", {"Owl"})
            .Inventory("Guests", {"Fox", "Raccoon"})
            .Record(kRecord, "CharactersProgress", "Owl")
            .Install(world);
        world.AddAsset("Characters/Owl", Manager());
        // Follows the installed content, so that the record's variable is known when the manager
        // starts.
        SaveManager::Initialize();
    }
    // Repeated calls give the same character, which lets a test call Initialize and check the
    // result through separate calls.
    CharacterData* Owl() { return Resources::Load<CharacterData>("Characters/Owl"); }
    // The fallback is empty text, so "" in a test means that nothing was written.
    std::string Stored() { return SaveManager::GetPersistentVariable<std::string>(*Guid::TryParse(kRecord), std::string()); }
    void Store(const std::string& text) { SaveManager::SetPersistentVariable(*Guid::TryParse(kRecord), text); }
    // A record of a manager in use whose skill last finished `secondsAgo` before now.
    std::string InUseFinishedAgo(double secondsAgo, int status = 1) {
        // Taken from the world's clock, the one the character reads. Start and finish get the same
        // time since re-phasing looks at the finish alone, and the default status is Executing so
        // that a change to Cooling shows.
        const int64_t finished = (world.clock().UtcNow() - TimeSpan::FromSeconds(secondsAgo)).Ticks();
        return R"({"CurrentLevel":0,"CurrentProgress":0.0,"IsInUse":true,"SkillProgress":{"LastTimeSkillStarted":)" +
               std::to_string(finished) + R"(,"LastTimeSkillFinished":)" + std::to_string(finished) +
               R"(,"CurrentStatus":)" + std::to_string(status) + "}}";
    }
};

}  // namespace

TEST_F(CharactersTest, AFirstRunWritesNothingUntilTheFirstChangeThenTheRecordInDeclaredOrder) {
    // Set before the character is loaded, because a new record takes both skill times from the
    // clock.
    world.clock().SetUtc(DateTime(2025, 3, 1, 12, 0, 0));
    CharacterData* owl = Owl();
    std::vector<std::string> events;
    owl->CharacterUnlocked.Subscribe([&](CharacterData&) { events.push_back("unlocked"); });
    owl->UseStateChanged.Subscribe([&](CharacterData& c) { events.push_back(c.UseData().IsInUse() ? "in use" : "idle"); });
    owl->Initialize();
    // The use holder calls as soon as it is subscribed to, and Initialize then raises
    // CharacterUnlocked itself. The event therefore does not prove that the character is unlocked.
    EXPECT_EQ(events, (std::vector<std::string>{"idle", "unlocked"}));
    EXPECT_EQ(owl->UpgradeData().CurrentLevel(), 0);
    // The "idle" call did reach SaveState, but the character did not count as initialized yet.
    EXPECT_EQ(Stored(), "");

    owl->UpgradeData().Upgrade();
    const std::string ticks = std::to_string(DateTime(2025, 3, 1, 12, 0, 0).Ticks());
    EXPECT_EQ(Stored(), R"({"CurrentLevel":1,"CurrentProgress":0.0,"IsInUse":false,"SkillProgress":{"LastTimeSkillStarted":)" +
                            ticks + R"(,"LastTimeSkillFinished":)" + ticks + R"(,"CurrentStatus":0}})");
    owl->UseData().SetIsInUse(true);
    owl->UnlockData().SetUnlocked();
    EXPECT_EQ(events.back(), "unlocked");
    EXPECT_NE(Stored().find(R"("IsInUse":true)"), std::string::npos);
}

TEST_F(CharactersTest, AStoredRecordRoundTripsAndAnIdleCharacterKeepsItsSkillTimes) {
    // The finish lies 100000000 ticks, or 10 s, after the start. The text is laid out just as
    // ToJson writes it, so it can be compared whole.
    const std::string text =
        R"({"CurrentLevel":1,"CurrentProgress":7.5,"IsInUse":false,"SkillProgress":{"LastTimeSkillStarted":638000000000000000,"LastTimeSkillFinished":638000000100000000,"CurrentStatus":1}})";
    Store(text);
    CharacterData* owl = Owl();
    int unlocked = 0;
    // Subscribed before Initialize, which is when a restored progress past its target would be
    // announced.
    owl->UpgradeData().UpgradeUnlocked.Subscribe([&](Data::UpgradeData&) { ++unlocked; });
    owl->Initialize();
    EXPECT_EQ(owl->UpgradeData().CurrentLevel(), 1);
    EXPECT_EQ(owl->UpgradeData().CurrentProgress(), 7.5);
    EXPECT_EQ(unlocked, 0);  // 7.5 is below the next target 20
    // Still Executing because the character is not in use; re-phasing would have made it Cooling.
    EXPECT_EQ(owl->SkillStatus(), SkillStatus::Executing);
    EXPECT_EQ(owl->LastTimeSkillFinished().Ticks(), 638000000100000000);
    EXPECT_EQ(Stored(), text);  // restoring writes nothing
    EXPECT_EQ(owl->SaveData().ToJson(), text);
}

TEST_F(CharactersTest, AManagerInUseIsRephasedIntoItsCooldownAtLoad) {
    // 85 s after the last finish: 2.125 cycles of 40 s, phase 0.125 is in the cooldown share 0.75, so 5 s
    // of the 30 s cooldown have run.
    Store(InUseFinishedAgo(85));
    CharacterData* owl = Owl();
    int statusEvents = 0;
    owl->SkillStatusChanged.Subscribe([&](CharacterData&) { ++statusEvents; });
    owl->Initialize();
    EXPECT_EQ(owl->SkillStatus(), SkillStatus::Cooling);
    // The stored status was Executing, and the one event is the change to Cooling made during
    // Initialize.
    EXPECT_EQ(statusEvents, 1);
    EXPECT_NEAR((world.clock().UtcNow() - owl->LastTimeSkillFinished()).TotalSeconds(), 5.0, 1e-6);
    EXPECT_NEAR(owl->SkillCooldownRemaining(), 5.0f / 30.0f, 1e-5);
}

TEST_F(CharactersTest, AManagerStoppedInARunOfItsSkillCountsARandomShareOfTheCooldown) {
    // 110 s: phase 0.75 is not below the share 0.75, so a draw in [0.1, 0.7] of the cooldown has run.
    Store(InUseFinishedAgo(110));
    // Seeded twice: first to learn the draw, then again so that the character draws the same
    // number. Nothing else may draw in between.
    Random::InitState(1234);
    const float draw = Random::Range(0.1f, 0.7f);
    Random::InitState(1234);
    CharacterData* owl = Owl();
    owl->Initialize();
    const double elapsed = (world.clock().UtcNow() - owl->LastTimeSkillFinished()).TotalSeconds();
    EXPECT_NEAR(elapsed, draw * 30.0, 1e-4);
    // The bounds are 0.1 and 0.7 of the 30 s cooldown, with a margin for float rounding.
    EXPECT_GE(elapsed, 3.0 - 1e-4);
    EXPECT_LE(elapsed, 21.0 + 1e-4);
    EXPECT_EQ(owl->SkillStatus(), SkillStatus::Cooling);
}

TEST_F(CharactersTest, UnreadableOrPartialRecordsStartFromANewRecord) {
    {
        Store("{not json");
        testkit::LogCapture log;
        CharacterData* owl = Owl();
        owl->Initialize();
        EXPECT_TRUE(log.ContainsSubstring("cannot be read"));
        EXPECT_TRUE(owl->IsInitialized());
        EXPECT_EQ(owl->UpgradeData().CurrentLevel(), 0);
        EXPECT_EQ(owl->SkillStatus(), SkillStatus::None);
    }
    // Missing and mistyped members keep the new record's values.
    Resources::UnloadAll();
    // The assets were unloaded just before, so Owl() builds a new character instead of returning
    // the one from the block above. "yes" is not a boolean and leaves IsInUse false, while the
    // level beside it is still taken.
    Store(R"({"CurrentLevel":2,"IsInUse":"yes"})");
    CharacterData* owl = Owl();
    owl->Initialize();
    EXPECT_EQ(owl->UpgradeData().CurrentLevel(), 2);
    EXPECT_FALSE(owl->UseData().IsInUse());
    // Exact equality relies on the world's clock standing still since Initialize.
    EXPECT_EQ(owl->LastTimeSkillFinished(), world.clock().UtcNow());
}

TEST_F(CharactersTest, SkillSharesOfALevelWithoutCooldownOrDurationAreFinite) {
    CharacterData* owl = Owl();
    owl->Initialize();
    // A new record counts from its creation: 15 s are 15 / 30 = 0.5 of the cooldown and 15 / 10 =
    // 1.5 of the duration, which is not capped at 1.
    world.clock().Advance(TimeSpan::FromSeconds(15));
    EXPECT_FLOAT_EQ(owl->SkillCooldownRemaining(), 0.5f);
    EXPECT_FLOAT_EQ(owl->SkillExecutionRemainig(), 1.5f);
    owl->UpgradeData().SetCurrentLevel(2);  // duration 0, cooldown 0
    EXPECT_EQ(owl->SkillCooldownRemaining(), 1.0f);
    EXPECT_EQ(owl->SkillExecutionRemainig(), 0.0f);
}

// Two ways to have no variable: an id that was never installed, and no id at all. Each has its own
// message, and in both cases the upgrade must hold in memory.
TEST_F(CharactersTest, SavingWithoutAVariableIsLoggedAndPlayGoesOn) {
    world.AddAsset("Characters/Lost", Manager(producttest::Id('d', 9)));
    world.AddAsset("Characters/Nameless", Manager(""));
    testkit::LogCapture log;
    auto* lost = Resources::Load<CharacterData>("Characters/Lost");
    lost->Initialize();
    lost->UpgradeData().Upgrade();
    EXPECT_TRUE(log.Contains("Save variable not found ManagersOwl " + producttest::Id('d', 9)));
    auto* nameless = Resources::Load<CharacterData>("Characters/Nameless");
    nameless->Initialize();
    nameless->UpgradeData().Upgrade();
    EXPECT_TRUE(log.Contains("No save variable available"));
    EXPECT_EQ(nameless->UpgradeData().CurrentLevel(), 1);
}

TEST_F(CharactersTest, GuestsReportTheirEffectsAndDescriptions) {
    world.AddAsset("Characters/Fox", R"({"type":"NormalGuestData",
        "_unlockData":{"_inventoryName":"Guests","_inventoryItemName":"Fox"},
        "_upgradeData":{"_progression":{"keys":[{"time":0,"value":0},{"time":3,"value":1}]}},
        "_generalGuestEffect":{"Effect":1,"Amount":0.25},"_regularGuestEffect":{"Effect":1,"Amount":0.5}})");
    auto* fox = Resources::Load<NormalGuestData>("Characters/Fox");
    using E = NormalGuestData::Effect;
    auto effects = fox->GetCurrentEffects();
    ASSERT_EQ(effects.size(), 1u);
    effects.push_back({E::TipsMultiplier, 2});  // a new list each call
    EXPECT_EQ(fox->GetCurrentEffects().size(), 1u);
    // The kind pushed onto the copy above did not reach the guest, and a kind the guest lacks
    // reads as 0.
    EXPECT_EQ(fox->GetEffectValue(E::TipsMultiplier), 0);
    EXPECT_FALSE(fox->HasEffect(E::ExtraIncome));

    fox->UpgradeData().Upgrade();  // the last level: a regular guest
    ASSERT_EQ(fox->GetCurrentEffects().size(), 2u);
    // Both effects are of the same kind. The first match is returned, so the value is 0.25,
    // neither the regular 0.5 nor the sum 0.75.
    EXPECT_EQ(fox->GetEffectValue(E::IncreasedMovingSpeed), 0.25f);  // the general effect comes first

    struct Case {
        E effect;
        float amount;
        std::string text;
    };
    // Speeds and income are fractions shown as percent, so 0.125 reads 12.5%, while the tips
    // factor and the room service count appear as they are. Takes food to go ignores its amount,
    // and a value outside the enum reads like None.
    for (const Case& c : std::vector<Case>{{E::IncreasedMovingSpeed, 0.25f, "Walks 25% faster"},
                                           {E::IncreasedEatingSpeed, 0.125f, "Eats 12.5% faster"},
                                           {E::ExtraIncome, 0.1f, "Pays 10% extra"},
                                           {E::TipsMultiplier, 1.5f, "Tips x1.5"},
                                           {E::ConsecutiveRoomService, 3, "Orders room service 3 times in a row"},
                                           {E::FoodToGo, 9, "Takes food to go"},
                                           {E::None, 1, "No special effect"},
                                           {static_cast<E>(42), 1, "No special effect"}})
        EXPECT_EQ((NormalGuestData::GuestEffect{c.effect, c.amount}.GetDescription()), c.text) << static_cast<int>(c.effect);
}

namespace {
// Gives the answer the test sets, so the condition can be switched while time and chance stay the
// same.
struct Condition : Asset, ISpecialSpawnCondition {
    bool answer = true;
    bool ShouldSpawn() override { return answer; }
};
}  // namespace

TEST_F(CharactersTest, SpecialVisitorsWaitTheMinimumTimeThenTakeAnEvenChance) {
    world.AddAsset("Characters/Raccoon", R"({"type":"SpecialGuestData","_minTimeToAppear":20})");
    auto* raccoon = Resources::Load<SpecialGuestData>("Characters/Raccoon");
    // These three are the class's own defaults; the content gives only the minimum time.
    EXPECT_EQ(raccoon->ActiveDuration(), 60);
    EXPECT_EQ(raccoon->HitsToLeave(), 10);
    EXPECT_TRUE(raccoon->AutoRepel());

    // A seed whose next draw passes the even chance, and one whose draw does not.
    auto seedWhere = [](bool passes) {
        // Searches for a seed by its first draw instead of fixing a number, so the test does not
        // depend on which values a given seed yields.
        for (int seed = 1;; ++seed) {
            Random::InitState(seed);
            if ((Random::Value() > 0.5f) == passes) return seed;
        }
    };
    const int pass = seedWhere(true), fail = seedWhere(false);
    const float now = Time::realtimeSinceStartup();
    // Seeded anew before each call, since a call may use up a draw and shift the next one.
    Random::InitState(pass);
    EXPECT_FALSE(raccoon->ShouldSpawn(now));  // right after the last appearance, whatever the draw
    Random::InitState(pass);
    // The argument is the time of the last appearance; 20 s back just meets the authored minimum,
    // so the limit itself counts as long enough.
    EXPECT_TRUE(raccoon->ShouldSpawn(now - 20));
    Random::InitState(fail);
    EXPECT_FALSE(raccoon->ShouldSpawn(now - 20));

    Condition condition;
    condition.answer = false;
    raccoon->SetSpawnCondition(&condition);
    Random::InitState(pass);
    // Time and chance both pass here, so the refusal comes from the condition alone.
    EXPECT_FALSE(raccoon->ShouldSpawn(now - 20));
    condition.answer = true;
    Random::InitState(pass);
    EXPECT_TRUE(raccoon->ShouldSpawn(now - 20));
}

TEST_F(CharactersTest, SkinColoursAndParticlesAreFoundByName) {
    world.AddAsset("Skins/Colors", R"({"type":"SkinColorSettings","_colors":[{"Name":"Roof","ColorA":"#FF0000"},
        {"Name":"Roof","ColorA":"#00FF00"}],"_particles":[{"Name":"Smoke"}]})");
    auto* colors = Resources::Load<SkinColorSettings>("Skins/Colors");
    // Two entries are named Roof, and the first one, red, wins.
    EXPECT_EQ(colors->GetColor("Roof").ColorA.r, 1.f);
    // An unknown name gives an empty entry with a fully transparent colour rather than an error,
    // so callers can tell a miss by the empty Name.
    EXPECT_EQ(colors->GetColor("Door").Name, "");
    EXPECT_EQ(colors->GetColor("Door").ColorA.a, 0.f);
    EXPECT_EQ(colors->GetParticle("Smoke").Name, "Smoke");
    EXPECT_EQ(colors->GetParticle("Fire").Particles.Get(), nullptr);
}

TEST_F(CharactersTest, StoredLevelsOutsideTheLevelsAreClampedToThem) {
    // The texts take the three paths of ReadWhole: unsigned, floating point and signed. 1e300 is
    // first saturated to the int32_t maximum, then the upgrade holder clamps it to the top level
    // 2; -3 passes the reader and is raised to 0.
    for (const auto& [level, expected] : {std::pair{"2147483647", 2}, {"1e300", 2}, {"-3", 0}}) {
        SCOPED_TRACE(level);
        Store(std::string(R"({"CurrentLevel":)") + level + R"(,"CurrentProgress":0.0,"IsInUse":false})");
        testkit::LogCapture log;
        // The same character starts again in each round, so this also covers repeated Initialize
        // calls.
        Owl()->Initialize();
        EXPECT_EQ(Owl()->UpgradeData().CurrentLevel(), expected);
        EXPECT_TRUE(log.ContainsSubstring("[UpgradeData] The stored level"));
        ASSERT_NE(Owl()->UpgradeData().GetNextLevelData(), nullptr);
        Owl()->UpgradeData().Upgrade();
        // Had 2147483647 been kept as the level, this one upgrade would have overflowed it.
        EXPECT_LE(Owl()->UpgradeData().CurrentLevel(), 3);
    }
}
