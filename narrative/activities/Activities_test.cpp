/*
 * Checks how activities are found and read: lookups by id and by name, the scene number derived
 * from an id, numbered copy names, and the kinds, characters and points of the fixture database.
 * The database tests first add JSON assets to a test world and then look things up. The tests of
 * names and kinds need no world, since they work on plain arguments and a static table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/dialogue/Character.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace Brackenfold::NarrativeEngine;

namespace {

struct ActivityDatabaseTest : ::testing::Test {
    platform::testkit::World world;

    // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The
    // path is what a scene's list refers to.
    void Activity(const std::string& path, int id, const std::string& name) {
        world.AddAsset(path, R"({"type": "NBasicActivityData", "id": )" + std::to_string(id) + R"(, "dataName": ")" + name + R"("})");
    }
    // activities is itself JSON text, an array of asset paths. The data name is S plus the id, so
    // two scenes given id 3 are both called S3.
    void Scene(const std::string& path, int id, const std::string& activities) {
        world.AddAsset(path, R"({"type": "NBasicSceneData", "id": )" + std::to_string(id) + R"(, "dataName": "S)" + std::to_string(id) +
                                 R"(", "activities": )" + activities + "}");
    }
    void Database(const std::string& scenes) { world.AddAsset("ActivityDatabase/ActivityDatabase", R"({"type": "NActivityDatabase", "scenes": )" + scenes + "}"); }
};

}  // namespace

TEST_F(ActivityDatabaseTest, AnIdIsLookedUpOnlyInTheFirstSceneOfItsBlock) {
    Activity("T/A3005", 3005, "Campfire");
    Activity("T/A4001", 4001, "Stray");  // listed under the wrong scene
    Activity("T/A3007", 3007, "Hidden");  // in the second scene of id 3
    Activity("T/A999", 999, "Zero");
    Activity("T/Aminus1", -1, "Minus");
    Scene("T/S3", 3, R"(["T/A3005", "T/A4001"])");
    Scene("T/S3b", 3, R"(["T/A3007"])");
    Scene("T/S0", 0, R"(["T/A999"])");
    Scene("T/Sminus1", -1, R"(["T/Aminus1"])");
    Database(R"(["T/S3", "T/S3b", "T/S0", "T/Sminus1"])");

    // ASSERT ends the test on a null result; an EXPECT would run on into the dereference below.
    ASSERT_NE(NActivityDatabase::GetActivityById(3005), nullptr);
    EXPECT_EQ(NActivityDatabase::GetActivityById(3005)->FullDataName(), "(3005) Campfire");
    EXPECT_EQ(NActivityDatabase::GetActivityById(4001), nullptr) << "scene 4 does not exist";
    // Stray is in the database, under scene 3, but its id leads to scene 4. The name lookup does
    // no such arithmetic and still reaches it.
    ASSERT_NE(NActivityDatabase::GetActivityByName("Stray"), nullptr);
    EXPECT_EQ(NActivityDatabase::GetActivityByName("Stray")->Id(), 4001);
    EXPECT_EQ(NActivityDatabase::GetActivityById(3007), nullptr) << "only the first scene 3 is searched";
    EXPECT_EQ(NActivityDatabase::GetActivityById(999)->DataName(), "Zero");
    // Minus one rounds down to scene -1; division that cuts toward zero would search scene 0 and
    // miss it.
    EXPECT_EQ(NActivityDatabase::GetActivityById(-1)->DataName(), "Minus");
    EXPECT_EQ(NActivityDatabase::GetSceneByName("S0")->Id(), 0);
    // Both scenes with id 3 count, and so do the activities that no id lookup reaches: 2 + 1 + 1 +
    // 1 = 5.
    EXPECT_EQ(NActivityDatabase::SceneCount(), 4);
    EXPECT_EQ(NActivityDatabase::GetAllActivities().size(), 5u);
}

// C++ integer division cuts toward zero, so negative ids can need one step further down: -1001 /
// 1000 is -1 but belongs to scene -2, while -1000 divides evenly and stays at -1. At the lower
// limit -2147483.648 becomes -2147484.
TEST_F(ActivityDatabaseTest, TheSceneOfAnIdIsItsThousandBlockRoundedDown) {
    const std::vector<std::pair<int32_t, int32_t>> cases{{3005, 3},   {999, 0},     {0, 0},       {-1, -1},          {-1000, -1},
                                                         {-1001, -2}, {2000000999, 2000000}, {INT32_MAX, 2147483}, {INT32_MIN, -2147484}};
    for (const auto& [id, scene] : cases) EXPECT_EQ(NActivityDatabase::SceneIdOf(id), scene) << id;
}

TEST_F(ActivityDatabaseTest, WithoutADatabaseEveryLookupIsEmpty) {
    platform::testkit::LogCapture log;
    EXPECT_EQ(NActivityDatabase::Instance(), nullptr);
    EXPECT_EQ(NActivityDatabase::GetActivityById(1001), nullptr);
    EXPECT_EQ(NActivityDatabase::GetSceneById(1), nullptr);
    EXPECT_EQ(NActivityDatabase::GetActivityByName("Campfire"), nullptr);
    EXPECT_TRUE(NActivityDatabase::Scenes().empty());
    EXPECT_TRUE(log.ContainsSubstring("[NActivityDatabase] There is no activity database"));
}

// The highest number in use decides, not the first gap: with (4) and (2) taken the next is (5).
// The bare name counts as number zero, and a numbered copy alone is enough to force a number, so
// Tent (2) gives Tent (3) although Tent is free. Without a match the name comes back unchanged.
TEST(ActivityNames, AFreeNameNumbersAfterTheLargestTaken) {
    struct Case {
        std::string name;
        std::vector<std::string> taken;
        std::string expected;
    };
    // The last row needs the increment done in more than 32 signed bits, or 2147483647 + 1 would
    // overflow.
    const std::vector<Case> cases{
        {"Tent", {"Tent"}, "Tent (1)"},
        {"Tent", {"Tent (4)", "Tent (2)"}, "Tent (5)"},
        {"Tent", {"Tent (2)"}, "Tent (3)"},
        {"Tent", {"Tent (4)", "Tent"}, "Tent (5)"},
        {"Tent", {"Tent", "Tent (4)"}, "Tent (5)"},
        {"Tent", {"Cabin"}, "Tent"},
        {"Tent", {}, "Tent"},
        // The name is text, not a pattern.
        {"Tent.", {"TentX (2)"}, "Tent."},
        {"Tent (1", {"Tent (1 (3)"}, "Tent (1 (4)"},
        // A number past 32 bits names no copy.
        {"Tent", {"Tent", "Tent (99999999999)"}, "Tent (1)"},
        {"Tent", {"Tent (2147483647)"}, "Tent (2147483648)"},
    };
    for (const Case& c : cases) EXPECT_EQ(NActivityDatabase::ValidateName(c.name, c.taken), c.expected) << c.name << " / " << c.taken.size();
}

TEST_F(ActivityDatabaseTest, TheFixtureReadsItsKindsCharactersAndPoints) {
    nlohmann::json database;
    ASSERT_TRUE(platform::Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
    world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());

    auto* campfire = dynamic_cast<NCharacterActivityData*>(NActivityDatabase::GetActivityById(1001));
    ASSERT_NE(campfire, nullptr);
    EXPECT_EQ(campfire->Type(), &NActivityType::Character);
    EXPECT_EQ(campfire->Scene(), NActivityDatabase::GetSceneById(1));
    EXPECT_EQ(campfire->FlowchartId(), "Campfire");
    EXPECT_TRUE(campfire->HasVuvodCharacter("Pip"));
    EXPECT_FALSE(campfire->HasAnyVuvodCharacter({"Moss", "Fern"}));
    EXPECT_FALSE(campfire->CanBeBackupCharacter()) << "it requires the lantern";

    // The activity lists characters by name, while HasCharacter takes live components; nameText
    // ties the two together.
    auto* moss = platform::GameObject::Create("Moss")->AddComponent<platform::dialogue::Character>();
    moss->nameText = "Moss";
    auto* pip = platform::GameObject::Create("Pip")->AddComponent<platform::dialogue::Character>();
    pip->nameText = "Pip";
    EXPECT_TRUE(campfire->HasCharacter(pip));
    EXPECT_FALSE(campfire->HasCharacter(moss));
    EXPECT_TRUE(campfire->HasAnyCharacter({moss, pip}));
    ASSERT_EQ(campfire->Characters().size(), 1u);
    auto* kettle = dynamic_cast<NCharacterActivityData*>(NActivityDatabase::GetActivityById(2001));
    ASSERT_NE(kettle, nullptr);
    EXPECT_FALSE(kettle->CanBeBackupCharacter()) << "it excludes the pantry";
    // The answer is worked out on each call: dropping the exclusion turns it true, and a second
    // character turns it false again.
    kettle->exclusions.excludedActivities.clear();
    EXPECT_TRUE(kettle->CanBeBackupCharacter());
    kettle->characters.push_back("Pip");
    EXPECT_FALSE(kettle->CanBeBackupCharacter()) << "two characters";

    EXPECT_EQ(NActivityDatabase::GetActivityById(1002)->Type(), &NActivityType::Basic);
    auto* meadow = dynamic_cast<NBackgroundActivityData*>(NActivityDatabase::GetActivityById(1003));
    ASSERT_NE(meadow, nullptr);
    EXPECT_EQ(meadow->Type(), &NActivityType::Background);
    ASSERT_EQ(meadow->pointsData.size(), 1u);
    const platform::Guid first = meadow->pointsData[0].InstanceId();
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(meadow->pointsData[0].InstanceId(), first) << "the GUID is kept from its first read";
    // The lookup hands back the stored element, not a copy, so the pointer is good only while
    // pointsData is not resized.
    EXPECT_EQ(meadow->GetPointDataByGuid(first), &meadow->pointsData[0]);
    EXPECT_EQ(meadow->GetPointDataByGuid(platform::Guid::NewGuid()), nullptr);
    EXPECT_EQ(meadow->pointsData[0].localPosition, (platform::Vector3{1, 2, 0}));
}

TEST(ActivityKinds, TheKindTableNamesEachClassOnce) {
    // The table is static. It is filled here and reset again at the end, so later tests do not
    // inherit it.
    NActivityUtility::Initialize();
    EXPECT_EQ(NActivityUtility::Count(), 4u);
    EXPECT_EQ(NActivityUtility::GetActivityTypeFromSystemType(typeid(NBackgroundActivityData)), &NActivityType::Background);
    EXPECT_EQ(NActivityUtility::GetActivityTypeFromSystemType(typeid(NActivityData)), nullptr);
    EXPECT_EQ(NActivityUtility::GetRequiredActivityInfoByType(&NActivityType::Character)->SystemType(), std::type_index(typeid(NCharacterActivityData)));
    EXPECT_EQ(NActivityUtility::GetSystemTypesFromActivityTypes({&NActivityType::Actor, &NActivityType::Basic}),
              (std::vector<std::type_index>{typeid(NActorActivityData), typeid(NBasicActivityData)}));
    EXPECT_EQ(ZQV_Framework::Enumeration::GetMemberByID<NActivityType>(2), nullptr) << "no kind has id 2";
    EXPECT_EQ(NPrefsDefinitions::INVENTORY_ITEM(12), "INVENTORY_ITEM_12");
    NActivityUtility::Reset();
}
