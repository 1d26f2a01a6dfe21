/*
 * Exercises the path from authored asset text to an actor's index, its configurations and its
 * outfit by date. The fixture writes assets as JSON into a test world, and the tests read them
 * back through ActorConfigurationHelper and Resources. The order of steps matters: the helper
 * builds its lookup maps at the first lookup and keeps them, so an index added later stays unseen
 * until Init rebuilds them. Assets must therefore exist before the lookup that needs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/actors/ActorConfigurationHelper.h"
#include "narrative/actors/ActorDressData.h"
#include "narrative/actors/ActorVisualConfiguration.h"
#include "platform/dialogue/Character.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace Brackenfold::NarrativeEngine;
using Data::CharacterVisualConfigurationData;
using Scriptable::ActorVisualConfiguration;
using Utils::ActorConfigurationHelper;
using platform::DateTime;

namespace {

struct ActorsTest : ::testing::Test {
    platform::testkit::World world;

    // The relations text is pasted in as raw JSON, so it must be a whole array. An empty character
    // string makes an index that can be found by actor name but not through a speaking character.
    void Index(const std::string& assetName, const std::string& actor, const std::string& character, const std::string& relations = "[]") {
        world.AddAsset("ActorConfigurations/" + assetName, R"({"type": "ActorVisualConfiguration", "characterName": ")" + actor +
                                                              R"(", "character": ")" + character + R"(", "configurationsData": )" +
                                                              relations + "}");
    }
    // The folder is the asset name of the index, not the actor name; the two merely coincide in
    // these tests. The influence is fixed at 4096, which the chunk test later expects to read as
    // ClothHat.
    void Configuration(const std::string& index, const std::string& name, int id, const std::string& chunks = "[]") {
        world.AddAsset("ActorConfigurationsData/" + index + "/" + name,
                       R"({"type": "CharacterVisualConfigurationData", "id": )" + std::to_string(id) + R"(, "influence": 4096,
                           "configurationName": ")" + name + R"(", "configurationChunks": )" + chunks + "}");
    }
    // The game object and the character text get the same name, so a test needs one string to
    // match a speaker with the character named in an index.
    static platform::dialogue::Character* Speaker(const std::string& name) {
        auto* character = platform::GameObject::Create(name)->AddComponent<platform::dialogue::Character>();
        character->nameText = name;
        return character;
    }
    // Keeps order and duplicates, so the comparisons below check both.
    static std::vector<std::string> Names(const std::vector<CharacterVisualConfigurationData*>& list) {
        std::vector<std::string> names;
        for (auto* data : list) names.push_back(data->configurationName);
        return names;
    }
};

}  // namespace

TEST_F(ActorsTest, TheFirstIndexLoadedForAnActorServesItsNameAndItsCharacter) {
    Index("A_Pip", "Pip", "Pip");
    // Same actor and same character as A_Pip, so both maps get a duplicate key; the first asset
    // loaded has to win in each.
    Index("B_Pip", "Pip", "Pip");
    Index("C_Moss", "Moss", "");
    ActorVisualConfiguration* pip = ActorConfigurationHelper::GetConfigurationForActor("Pip");
    ASSERT_NE(pip, nullptr);
    EXPECT_EQ(pip->Name(), "A_Pip");
    // This speaker is created after the first lookup built the maps, so it has to be matched by
    // name rather than by an instance known at that time.
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor(Speaker("Pip")), pip);
    // Holds while Pip is the sole speaker created; the Moss speaker must therefore come later.
    EXPECT_EQ(pip->Character(), platform::dialogue::Character::CachedCharacters().front());
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor("Moss")->Name(), "C_Moss");
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor(Speaker("Moss")), nullptr) << "Moss names no character";
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor("Fern"), nullptr);
    // The cast names the overload that takes a character; a null one gives null like an unknown
    // actor.
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor(static_cast<platform::dialogue::Character*>(nullptr)), nullptr);
}

TEST_F(ActorsTest, LookupsBuildTheMapsOnceAndInitBuildsThemAgainWhileOneIsEmpty) {
    Index("A_Moss", "Moss", "");  // no character: the character map stays empty
    ASSERT_NE(ActorConfigurationHelper::GetConfigurationForActor("Moss"), nullptr);
    Index("B_Fern", "Fern", "");
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor("Fern"), nullptr) << "the maps exist: a lookup builds nothing";
    ActorConfigurationHelper::Init();
    EXPECT_NE(ActorConfigurationHelper::GetConfigurationForActor("Fern"), nullptr) << "the character map was empty";

    Index("C_Pip", "Pip", "Pip");
    // The character map is still empty here, since neither Moss nor Fern names a character. This
    // Init thus rebuilds, finds Pip and leaves entries in both maps, which is what makes the next
    // Init keep them.
    ActorConfigurationHelper::Init();
    Index("D_Rue", "Rue", "Rue");
    ActorConfigurationHelper::Init();
    EXPECT_EQ(ActorConfigurationHelper::GetConfigurationForActor("Rue"), nullptr) << "both maps hold entries: Init keeps them";
}

TEST_F(ActorsTest, ConfigurationsAreFoundByNameIdAndWord) {
    // Five relations but three data assets follow: BigHat is listed under ids 1 and 4, and HatGone
    // has no data.
    Index("Pip", "Pip", "Pip", R"([{"configName": "BigHat", "configId": 1}, {"configName": "Cap", "configId": 2},
        {"configName": "hat_red", "configId": 3}, {"configName": "BigHat", "configId": 4}, {"configName": "HatGone", "configId": 5}])");
    Configuration("Pip", "BigHat", 1);
    Configuration("Pip", "Cap", 2);
    Configuration("Pip", "hat_red", 3);
    ActorVisualConfiguration* pip = ActorConfigurationHelper::GetConfigurationForActor("Pip");
    ASSERT_NE(pip, nullptr);

    EXPECT_EQ(pip->GetDataByName("Cap")->id, 2);
    EXPECT_EQ(pip->GetDataById(3)->configurationName, "hat_red");
    // An id leads to a name and the name to the data, so id 4 returns the BigHat asset although
    // that asset carries id 1.
    EXPECT_EQ(pip->GetDataById(4)->configurationName, "BigHat") << "id 4 names BigHat too";
    EXPECT_EQ(pip->GetDataByName("Scarf"), nullptr);
    EXPECT_EQ(pip->GetDataById(9), nullptr);

    platform::testkit::LogCapture log;
    EXPECT_EQ(pip->GetDataByName("HatGone"), nullptr) << "named, but no data at its path";
    EXPECT_TRUE(log.Contains("[ActorVisualConfiguration] The configuration \"HatGone\" of Pip has no data at "
                             "\"ActorConfigurationsData/Pip/HatGone\"; it is skipped."));
    // The match ignores case and follows the relations: BigHat comes twice for its two ids, Cap
    // does not contain the word, and HatGone contains it but is skipped for lack of data.
    EXPECT_EQ(Names(pip->GetConfigurationSetByNameIncidences("hat")), (std::vector<std::string>{"BigHat", "hat_red", "BigHat"}));
    // Every name contains the empty string, yet an empty word selects nothing instead of
    // everything.
    EXPECT_TRUE(pip->GetConfigurationSetByNameIncidences("").empty());
    // Here each data asset appears once: id 4 adds no second BigHat, unlike in the word search
    // above.
    EXPECT_EQ(Names(pip->GetCharacterVisualConfigList()), (std::vector<std::string>{"BigHat", "Cap", "hat_red"}));
}

TEST_F(ActorsTest, ChunksReadTheirSpritesPartsAndAUnitScaleWhenNoneIsAuthored) {
    Index("Pip", "Pip", "Pip", R"([{"configName": "Coat", "configId": 7}])");
    // The first chunk omits scale and enabled, its extra object omits the scale, and the second
    // chunk authors both, so defaults and authored values are checked side by side.
    Configuration("Pip", "Coat", 7, R"([
        {"targetSceneObjectName": "Body", "sortingOrder": 3, "positionOffSet": [0.5, 1, 0], "color": {"R": 0.5, "A": 0.25},
         "extraObjects": [{"sortingOrder": 4}]},
        {"targetSceneObjectName": "Arm", "localScale": [2, 2, 1], "enabled": false}])");
    CharacterVisualConfigurationData* coat = ActorConfigurationHelper::GetConfigurationForActor("Pip")->GetDataById(7);
    ASSERT_NE(coat, nullptr);
    ASSERT_EQ(coat->configurationChunks.size(), 2u);
    const VisualConfigurationChunkData& body = coat->configurationChunks[0];
    EXPECT_EQ(body.targetSceneObjectName, "Body");
    EXPECT_EQ(body.sortingOrder, 3);
    EXPECT_FLOAT_EQ(body.positionOffSet.y, 1);
    EXPECT_EQ(body.localScale, platform::Vector3(1, 1, 1));
    EXPECT_TRUE(body.enabled);
    // G and B are omitted and stay 1, so a partly authored colour changes just the channels it
    // names.
    EXPECT_EQ(body.color.GetColor(), platform::Color(0.5f, 1, 1, 0.25f));
    ASSERT_EQ(body.extraObjects.size(), 1u);
    EXPECT_EQ(body.extraObjects[0].localScale, platform::Vector3(1, 1, 1));
    EXPECT_EQ(coat->configurationChunks[1].localScale, platform::Vector3(2, 2, 1));
    EXPECT_FALSE(coat->configurationChunks[1].enabled);
    EXPECT_TRUE(HasFlag(coat->influence, BodyConfigMask::ClothHat));
}

TEST_F(ActorsTest, TheFirstDressEventHoldingTheDateGivesTheOutfit) {
    world.AddAsset("Dress/Everyday", R"({"type": "ActorDressData", "visualConfigNames": ["Coat", "Cap"]})");
    world.AddAsset("Dress/Winter", R"({"type": "ActorDressData", "visualConfigNames": ["Scarf"]})");
    world.AddAsset("Dress/Party", R"({"type": "ActorDressData", "visualConfigNames": ["BigHat"]})");
    // Months count from 0 here: 11 holds for the December date below and not for the June ones.
    const std::string december = R"({"eventName": "Winter", "dressData": "Dress/Winter",
        "dateModifier": {"groups": [{"lapseFlags": 2, "internalMonth": {"mode": 0, "lapse": [11]}}]}})";
    // Weekdays count from Monday as 0, so 4 is Friday.
    const std::string fridays = R"({"eventName": "Party", "dressData": "Dress/Party",
        "dateModifier": {"groups": [{"lapseFlags": 8, "internalWeekDay": {"mode": 0, "lapse": [4]}}]}})";
    // The event name differs from the dress asset's name, which lets the checks below tell that
    // Name() is that of the dress data.
    const std::string always = R"({"eventName": "Always", "dressData": "Dress/Party", "dateModifier": {"groups": []}})";
    world.AddAsset("Dress/Pip", R"({"type": "ActorDressDataCollection", "defaultDressData": "Dress/Everyday",
        "dressDataEvents": [)" + december + "," + fridays + "]}");
    // The unrestricted event stands before the December one, so December's outfit is never reached
    // for this actor.
    world.AddAsset("Dress/Moss", R"({"type": "ActorDressDataCollection", "defaultDressData": "Dress/Everyday",
        "dressDataEvents": [)" + always + "," + december + "]}");
    auto* pip = platform::Resources::Load<ActorDressDataCollection>("Dress/Pip");
    auto* moss = platform::Resources::Load<ActorDressDataCollection>("Dress/Moss");
    ASSERT_NE(pip, nullptr);
    ASSERT_NE(moss, nullptr);

    const DateTime juneFriday(2024, 6, 7);
    const DateTime juneMonday(2024, 6, 10);
    const DateTime decemberFriday(2024, 12, 6);
    EXPECT_EQ(pip->GetCurrentEvent(juneFriday)->Name(), "Party") << "the second event holds";
    // With no event holding, the default dress data is returned rather than null.
    EXPECT_EQ(pip->GetCurrentEvent(juneMonday)->VisualConfigNames(), (std::vector<std::string>{"Coat", "Cap"})) << "none holds";
    EXPECT_EQ(pip->GetCurrentEvent(decemberFriday)->Name(), "Winter") << "both hold: the first wins";
    EXPECT_EQ(moss->GetCurrentEvent(decemberFriday)->Name(), "Party") << "an event without groups holds first";
    EXPECT_TRUE(pip->DressDataEvents()[1].IsAvailable(juneFriday));
}
