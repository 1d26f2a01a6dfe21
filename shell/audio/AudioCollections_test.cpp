/*
 * Checks the clip collections on small in-memory assets, first loaded directly and then through
 * managers read from a scene. The fixture fills a new world before each test, so the paths used in
 * both tests resolve to its assets. Log capture starts right before the step under test, because
 * exact lines and counts are compared.
 */
#include "shell/audio/AudioCollections.h"

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::AudioManagement;

namespace {
struct CollectionsTest : ::testing::Test {
    testkit::World world;
    CollectionsTest() {
        // An asset's name is the last part of its path, which is why the tests expect "Meow" and
        // not "Clips/Meow".
        world.AddAsset("Clips/Meow", R"({"type": "AudioClip", "length": 1})");
        world.AddAsset("Clips/Purr", R"({"type": "AudioClip", "length": 2})");
        world.AddAsset("Audio/Cats", R"({"type": "AudioCollection", "audioGroup": 0, "priority": 64,
                                         "audioClips": ["Clips/Meow", "Clips/Purr"]})");
        // Sets no field beyond the type, so the test sees the class defaults: group MUSIC and no
        // clips.
        world.AddAsset("Audio/Empty", R"({"type": "MusicCollection"})");
    }
};
}  // namespace

TEST_F(CollectionsTest, ClipsByIndexNameAndChance) {
    auto* cats = Resources::Load<AudioCollection>("Audio/Cats");
    ASSERT_NE(cats, nullptr);
    EXPECT_EQ(cats->audioGroup, ACollectionGroup::SFX);
    EXPECT_EQ(cats->priority, 64);
    EXPECT_FLOAT_EQ(cats->volume, 1);
    EXPECT_EQ((*cats)[1]->Name(), "Purr");
    // The list holds two clips, so 2 is the first index past its end.
    EXPECT_EQ((*cats)[2], nullptr);
    EXPECT_EQ((*cats)[-1], nullptr);
    EXPECT_EQ(cats->clipByName("Meow")->Name(), "Meow");
    EXPECT_EQ(cats->clipByName(""), nullptr);
    // The draw is random and either clip is right, so only its presence is checked.
    EXPECT_NE(cats->audioClip(), nullptr);
    auto* empty = Resources::Load<MusicCollection>("Audio/Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->audioGroup, ACollectionGroup::MUSIC);
    EXPECT_EQ(empty->audioClip(), nullptr);
    EXPECT_EQ((*empty)[0], nullptr);
    EXPECT_EQ(empty->GetMusicByName("x"), nullptr);
    auto derived = AudioCollectionUtilities::GetAllDerivedTypes<BaseAudioCollection>();
    // Compares the whole list in registry order: registering another asset type derived from
    // BaseAudioCollection means extending it.
    EXPECT_EQ(derived, (std::vector<std::string>{"AudioCollection", "MusicCollection"}));
    testkit::LogCapture log;
    EXPECT_FALSE(AudioCollectionUtilities::CreateAudioCollectionWithName("Cats", "AudioCollection"));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Cats", "AudioCollection"}));
}

TEST_F(CollectionsTest, ManagersReadTheirDictionariesFromTheScene) {
    // Key 1 is SFX, which leaves Miaus without an entry. The "cats" key is repeated with equal
    // values, showing that the key alone makes it an error.
    world.AddAsset("Scenes/Collections", R"({"objects": [{"name": "Audio", "components": [
        {"type": "AudioCollectionManager",
         "_audioCollection": {"keys": [1], "values": ["Audio/Cats"]},
         "audioCollectionsDictionary": {"keys": ["cats", "cats"], "values": ["Audio/Cats", "Audio/Cats"]}},
        {"type": "MusicCollectionManager", "_musicCollection": {"keys": ["purr"], "values": ["Clips/Purr"]}}]}]})");
    testkit::LogCapture log;
    SceneManager::LoadSceneNow("Collections");
    auto* audio = GameObject::Find("Audio");
    auto* collections = audio->GetComponent<AudioCollectionManager>();
    EXPECT_EQ(collections->GetCollectionByName(ACollectionType::SFX)->Name(), "Cats");
    EXPECT_EQ(collections->GetCollectionByName(ACollectionType::Miaus), nullptr);
    // A repeated key is a content error: logged, the dictionary left empty.
    EXPECT_EQ(collections->GetAudioFromCollection("cats"), nullptr);
    // Exactly one error: the other two dictionaries load cleanly beside the rejected one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(audio->GetComponent<MusicCollectionManager>()->GetMusicByName("purr")->Name(), "Purr");
}
