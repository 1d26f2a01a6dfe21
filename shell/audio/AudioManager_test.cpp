/*
 * Checks the audio database lookups and the manager's playback in a simulated world, where time
 * moves only when a test steps it. The database tests use a small written-out database, a content
 * folder that does not exist, and the game's own content. The manager tests share a fixture that
 * loads an audio scene afresh for each test, send requests and then read the voices directly.
 * Coroutines run up to their first wait inside the call that starts them, so some effects are
 * checked before any step and others only after enough frames.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/assets/Addressables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/testing/LogCapture.h"
#include "shell/audio/AudioDatabase.h"
#include "shell/audio/AudioTestScene.h"

using namespace platform;
using namespace Brackenfold::AudioManagement;
using VuvodFramework::AudioManager::ScriptableObjects::AudioDatabase;

namespace {

// Two folders differ only in case, and "Twice" and "hardOnly" each appear in two folders with
// different volumes, so the volume tells which entry a lookup returned.
constexpr const char* kSmallDatabase = R"({"type": "AudioDatabase", "audioFolders": [
    {"dataName": "sfx", "audios": [{"dataName": "Menu_Open", "audioClip": "AudioClips/MENU_OPEN"},
                                   {"dataName": "softCurrencySpent_SFX"}]},
    {"dataName": "Other", "audios": [{"dataName": "Twice"}, {"dataName": "hardOnly"}]},
    {"dataName": "SFX", "audios": [{"dataName": "Twice", "volume": 0.5}, {"dataName": "hardOnly", "volume": 0.25}]}]})";

TEST(AudioDatabaseTest, LookUpsByNameAndByFolderAndName) {
    testkit::World world;
    world.AddAsset("AudioManager/AudioDatabase", kSmallDatabase);
    // By name ignores case; "exists" does not.
    ASSERT_NE(AudioDatabase::GetAudioByAudioName("MENU_OPEN"), nullptr);
    // The stored spelling comes back, not the one asked for; the manager relies on this when it
    // compares names with clips.
    EXPECT_EQ(AudioDatabase::GetAudioByAudioName("MENU_OPEN")->DataName(), "Menu_Open");
    EXPECT_FALSE(AudioDatabase::AudioExistsByName("MENU_OPEN"));
    EXPECT_TRUE(AudioDatabase::AudioExistsByName("Menu_Open"));
    // The earlier folder wins by name; folder names match ignoring case, and both "sfx" folders are searched.
    EXPECT_EQ(AudioDatabase::GetAudioByAudioName("twice")->Volume(), 1.0f);
    EXPECT_NE(AudioDatabase::GetAudioByFolderNameAndAudioName("SFX", "softCurrencySpent_SFX"), nullptr);
    // The first "sfx" folder has no such entry, so the search has to go on to "SFX" with its 0.25.
    // The "hardOnly" in "Other" has the default volume of 1 and would show up here if the folder
    // were ignored.
    EXPECT_EQ(AudioDatabase::GetAudioByFolderNameAndAudioName("sfx", "HARDONLY")->Volume(), 0.25f);
    // "Twice" exists in two other folders, but a lookup by folder does not fall back to them.
    EXPECT_EQ(AudioDatabase::GetAudioByFolderNameAndAudioName("Music", "Twice"), nullptr);
    EXPECT_TRUE(AudioDatabase::AudioExistsByFolderAndAudioName("SFX", "Twice"));
    EXPECT_FALSE(AudioDatabase::AudioExistsByFolderAndAudioName("SFX", "twice"));
    EXPECT_EQ(AudioDatabase::GetAudioByAudioName(""), nullptr);
    // Two entries in each of three folders; names that occur twice are counted twice.
    EXPECT_EQ(AudioDatabase::GetAllAudios().size(), 6u);
    EXPECT_EQ(AudioDatabase::GetAllAudios()[1]->ParentFolder()->DataName(), "sfx");
    EXPECT_TRUE(AudioDatabase::CheckAudioClipsReference());
    // Defaults of an entry written with a name only.
    const auto* bare = AudioDatabase::GetAudioByAudioName("softCurrencySpent_SFX");
    EXPECT_EQ(bare->Priority(), 128);
    EXPECT_FLOAT_EQ(bare->Decrement(), 0.1f);
    EXPECT_EQ(bare->MaxDistance(), 500);
    EXPECT_EQ(bare->CollectionGroup(), ACollectionGroup::SFX);
}

TEST(AudioDatabaseTest, AMissingDatabaseIsLoggedOnEveryUse) {
    testkit::World world("/nonexistent-content");
    testkit::LogCapture log;
    EXPECT_EQ(AudioDatabase::GetAudioByAudioName("MENU_OPEN"), nullptr);
    EXPECT_EQ(AudioDatabase::GetAudioByAudioName("MENU_CLOSE"), nullptr);
    EXPECT_TRUE(log.Contains("AudioDatabase doesn't exist in Assets/Resources_moved/AudioManager/AudioDatabase.asset"));
    // One error for each of the two lookups: the first failure does not silence the second.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(AudioDatabaseTest, TheGameDatabaseHoldsWhatTheGamePlays) {
    testkit::World world;
    for (const char* name : {"MENU_OPEN", "MENU_CLOSE", "hardCurrencyReceived_SFX", "softCurrencyReceived_SFX", "Reputation_Received_SFX",
                             "adTicketReceived", "softCurrencySpent_SFX", "hardCurrencySpent_SFX", "adTicketSpent"}) {
        auto* entry = AudioDatabase::GetAudioByFolderNameAndAudioName("SFX", name);
        // An assertion, not an expectation, because the entry is dereferenced right after.
        ASSERT_NE(entry, nullptr) << name;
        // Voices are matched by clip name: every entry's clip carries the entry's name.
        auto* clip = Addressables::LoadAssetAsync<AudioClip>(entry->AudioClip().RuntimeKey()).WaitForCompletion();
        ASSERT_NE(clip, nullptr) << name;
        // Compared exactly, as TryGetAMusicItem does: a clip whose name differs only in case would
        // play but could not be found by name.
        EXPECT_EQ(clip->Name(), entry->DataName());
    }
    // Covers the whole database, not just the names listed above.
    for (auto* entry : AudioDatabase::GetAllAudios())
        EXPECT_TRUE(Resources::Exists(entry->AudioPath())) << entry->DataName();
}

struct AudioManagerTest : ::testing::Test {
    audiotest::AudioWorld a;
    AudioManagerTest() { a.Load(); }
    AudioClip* Clip(const std::string& name) { return Resources::Load<AudioClip>("AudioClips/" + name); }
    // The load handle is left empty, so these requests give the voices nothing to release. The
    // defaults describe a one-shot that frees its voice when it ends.
    AudioItemConfig Config(const std::string& name, bool clearClip = true, float volume = 1, bool loop = false) {
        return AudioItemConfig("SFX", Clip(name), {}, volume, 0, 1, 500, 128, loop, clearClip, {}, {});
    }
    // The loop flag is false on purpose: music voices must loop all the same, which the
    // replacement test checks.
    AudioItemConfig Music(const std::string& name, float volume = 0.7f) {
        return AudioItemConfig("MUSIC", Clip(name), {}, volume, 0, 1, 500, 128, false, true, {}, {});
    }
};

TEST_F(AudioManagerTest, InitializationCreatesThePoolsRoutedToTheMixerTracks) {
    ASSERT_NE(a.manager, nullptr);
    EXPECT_EQ(a.manager->Pool().size(), 10u);
    EXPECT_EQ(a.manager->MusicSources().size(), 5u);
    EXPECT_EQ(a.manager->AdaptiveMusicSources().size(), 4u);
    EXPECT_FALSE(a.manager->Pool()[0]->SceneObject->activeSelf());
    // Voices are numbered from 0, so the fifth is number 4.
    EXPECT_EQ(a.manager->MusicSources()[4]->SceneObject->Name(), "VuvodMusicItem 4");
    EXPECT_EQ(a.manager->Pool()[0]->Unimportance, std::numeric_limits<float>::max());
    EXPECT_EQ(a.manager->Tracks().size(), 3u);  // Master, SFX, MUSIC
    // An unknown track gives the lowest float, which cannot be mistaken for a volume in decibels.
    EXPECT_EQ(a.manager->GetTrackVolume("Voices"), -std::numeric_limits<float>::max());
    EXPECT_EQ(a.manager->GetAudioGroupFromTrackName("Voices"), nullptr);

    // Ids start at 2 and are shared by the pools.
    EXPECT_EQ(a.manager->PlayOneShotSound(Config("MENU_OPEN")), 2u);
    // The expected ids depend on the order of these calls, since each successful start takes the
    // next number from the one counter.
    EXPECT_EQ(a.manager->PlayMusicWithLoop(Music("Main_Base"), true, 0.1f, 0, 0), 3u);
    EXPECT_EQ(a.manager->PlayAdaptiveSound(Music("Night_Base"), 0, 0, false), 4u);
    EXPECT_EQ(a.manager->Pool()[0]->AudioSource->outputAudioMixerGroup()->Name(), "SFX");
    EXPECT_EQ(a.manager->MusicSources()[0]->AudioSource->outputAudioMixerGroup()->Name(), "MUSIC");
}

TEST_F(AudioManagerTest, WithoutAMixerNothingIsCreatedAndNothingPlays) {
    auto* go = GameObject::Create("Bare");
    auto* bare = go->AddComponent<AudioManager>();
    bare->InitializeAudioManagement();
    EXPECT_TRUE(bare->Pool().empty());
    // Refused because the track table is empty, before a voice is even looked for.
    EXPECT_EQ(bare->PlayOneShotSound(Config("MENU_OPEN")), 0u);
    bare->SetTrackVolume("SFX", -10, 0);  // nothing to do
}

TEST_F(AudioManagerTest, OneShotsTakeFreeVoicesAndEndAfterTheClip) {
    EXPECT_EQ(a.manager->PlayOneShotSound(Config("MENU_OPEN", true, 0)), 0u) << "volume 0 takes no voice";
    EXPECT_EQ(a.manager->PlayOneShotSound(AudioItemConfig("Voices", Clip("MENU_OPEN"), {}, 1, 0, 1, 500, 128, false, true, {}, {})), 0u);
    std::vector<uint64_t> ids;
    // Exactly as many requests as there are voices. Had one of the two refused requests above
    // taken a voice, the last of these would get 0 and the activity check below would fail.
    for (int i = 0; i < 10; ++i) ids.push_back(a.manager->PlayOneShotSound(Config("Roulette_SFX")));
    EXPECT_EQ(a.manager->PlayOneShotSound(Config("Roulette_SFX")), 0u) << "the eleventh is dropped";
    for (uint64_t id : ids) EXPECT_TRUE(a.manager->IsActive(id));
    EXPECT_TRUE(a.manager->Pool()[9]->AudioSource->isPlaying());
    a.world.StepSeconds(2.3);  // the clip is 2.2 s
    for (uint64_t id : ids) EXPECT_FALSE(a.manager->IsActive(id));
    EXPECT_FALSE(a.manager->Pool()[0]->Playing);
    // The request asked for its clip to be cleared, so the voice ends up both free and empty.
    EXPECT_EQ(a.manager->Pool()[0]->AudioSource->clip(), nullptr);
}

TEST_F(AudioManagerTest, AOneShotThatKeepsItsClipStaysTakenAndCanPlayAgain) {
    int finished = 0;
    uint64_t id = a.manager->PlayOneShotSound(
        AudioItemConfig("SFX", Clip("MENU_OPEN"), {}, 1, 0, 1, 500, 128, false, false, [&] { ++finished; }, {}));
    ASSERT_NE(id, 0u);
    a.world.StepSeconds(0.5);
    EXPECT_EQ(finished, 1);
    auto& voice = *a.manager->Pool()[0];
    // The sound is over, yet the voice still counts as taken, because freeing it goes together
    // with clearing the clip.
    EXPECT_TRUE(voice.Playing);
    EXPECT_EQ(voice.AudioSource->clip()->Name(), "MENU_OPEN");
    EXPECT_FALSE(voice.SceneObject->activeSelf());
    a.manager->PlayParentedSound("MENU_OPEN");
    EXPECT_TRUE(voice.SceneObject->activeSelf());
    EXPECT_TRUE(voice.AudioSource->isPlaying());
    // A looping one-shot has no delayed stop; StopSound ends it.
    uint64_t loop = a.manager->PlayOneShotSound(Config("MENU_CLOSE", true, 1, true));
    a.world.StepSeconds(1);
    EXPECT_TRUE(a.manager->IsActive(loop));
    a.manager->StopSound(loop, 0);
    // Even with no delay the stop runs in a coroutine that waits first, so it needs frames to take
    // effect.
    a.world.Step(2);
    EXPECT_FALSE(a.manager->IsActive(loop));
}

TEST_F(AudioManagerTest, MusicReplacementSwitchesTheVoiceAtOnceAndAdditiveMusicStacks) {
    a.manager->PlayMusicWithLoop(Music("Main_Base"), false, 0.1f, 0.1f, 0);
    // Lets the start routine of the first music finish its one-frame wait before the replacement
    // is requested.
    a.world.Step();
    auto& voice0 = *a.manager->MusicSources()[0];
    EXPECT_TRUE(voice0.Playing);
    EXPECT_TRUE(voice0.AudioSource->loop());
    std::vector<AMusicItem*> faded;
    uint64_t id = a.manager->PlayMusicWithLoop(Music("Night_Base", 0.9f), false, 0.1f, 0.1f, 3, [&](AMusicItem* v) { faded.push_back(v); });
    EXPECT_NE(id, 0u);
    ASSERT_EQ(faded.size(), 1u);
    EXPECT_EQ(faded[0], &voice0);
    EXPECT_EQ(voice0.AudioSource->clip()->Name(), "Night_Base");
    // The old music's fade had already taken its first step, from 0.7 to 0.6, when the new request
    // set the voice to its own 0.9.
    EXPECT_FLOAT_EQ(voice0.AudioSource->volume(), 0.9f);
    EXPECT_FLOAT_EQ(voice0.AudioSource->time(), 3);
    EXPECT_FALSE(a.manager->MusicSources()[1]->Playing);
    EXPECT_EQ(a.manager->PlayMusicWithLoop(Music("Night_Base"), false, 0.1f, 0, 100), 0u) << "start beyond the clip";

    // Additive: every request takes another voice, the sixth gets none.
    for (const char* layer : {"Main_Base", "Main_Melody", "Main_Rhythm", "Main_Strings"})
        EXPECT_NE(a.manager->PlayMusicWithLoop(Music(layer), true, 0.1f, 0, 0), 0u);
    a.world.Step();
    // Night_Base and the four layers hold all five voices.
    EXPECT_EQ(a.manager->PlayMusicWithLoop(Music("Night_Pads"), true, 0.1f, 0, 0), 0u);
    for (const auto& v : a.manager->MusicSources()) EXPECT_TRUE(v->AudioSource->isPlaying());
}

TEST_F(AudioManagerTest, StopMusicFadesEveryMusicVoiceOut) {
    a.manager->PlayMusicWithLoop(Music("Main_Base", 1), true, 0.1f, 0, 0);
    a.manager->PlayMusicWithLoop(Music("Main_Melody", 0.5f), true, 0.1f, 0, 0);
    a.world.Step();
    a.manager->StopMusic();
    // No frame has passed: the first step, 1 - 0.1, is taken inside StopMusic itself.
    EXPECT_FLOAT_EQ(a.manager->MusicSources()[0]->AudioSource->volume(), 0.9f);
    EXPECT_FALSE(a.manager->MusicSources()[0]->Playing);
    // At 0.1 every 0.1 s the voice that began at 0.5 is silent after about half a second, while
    // the one from 1 needs about a full second. Short frames keep the rounding of each wait small.
    a.world.StepSeconds(0.75, 0.01);
    EXPECT_FALSE(a.manager->MusicSources()[1]->AudioSource->isPlaying());
    EXPECT_TRUE(a.manager->MusicSources()[0]->AudioSource->isPlaying());
    a.world.StepSeconds(0.6, 0.01);
    EXPECT_FALSE(a.manager->MusicSources()[0]->AudioSource->isPlaying());
    EXPECT_EQ(a.manager->MusicSources()[0]->AudioSource->volume(), 0);
}

TEST_F(AudioManagerTest, AdaptiveLayersWithExitFadesAreReplaced) {
    uint64_t first = a.manager->PlayAdaptiveSound(Music("Main_Base", 1), 0, 2, true);
    auto& voice = *a.manager->AdaptiveMusicSources()[0];
    EXPECT_FLOAT_EQ(a.manager->GetCurrentTimeOfItem(first), 2);
    uint64_t second = a.manager->PlayAdaptiveSound(Music("Main_Melody", 1), first, 0, false);
    // The first layer still counts as playing while it fades, so the new one lands in the second
    // voice.
    EXPECT_EQ(a.manager->AdaptiveMusicSources()[1]->AudioSource->clip()->Name(), "Main_Melody");
    EXPECT_NE(second, 0u);
    a.world.Step(10);
    EXPECT_NEAR(voice.AudioSource->volume(), 0.9f, 0.02f) << "0.01 a step, a step a frame";
    EXPECT_TRUE(voice.Playing);
    // With the ten frames before, this exceeds the roughly 100 steps of 0.01 needed to get from 1
    // to 0.
    a.world.Step(100);
    EXPECT_FALSE(voice.Playing);
    // Without exit fades the voices stay taken: a fifth request gets none.
    for (int i = 0; i < 3; ++i) a.manager->PlayAdaptiveSound(Music("Night_Base", 1), 0, 0, false);
    // The second layer and the three requests just made hold all four voices, including the one
    // freed by the fade.
    EXPECT_EQ(a.manager->PlayAdaptiveSound(Music("Night_Base", 1), 0, 0, false), 0u);
}

TEST_F(AudioManagerTest, TrackVolumesFadeInUnscaledTime) {
    a.manager->SetTrackVolume("MUSIC", -80, 0);
    EXPECT_EQ(a.manager->GetTrackVolume("MUSIC"), -80);
    // With scaled time at a standstill, the fade can advance only if it reads the unscaled frame
    // time.
    Time::SetTimeScale(0);
    a.manager->SetTrackVolume("MUSIC", 0, 2);
    a.world.StepSeconds(1, 0.1);
    // Halfway from -80 to 0. One frame of 0.1 s is worth 4 dB, so the tolerance allows for a
    // single frame more or less.
    EXPECT_NEAR(a.manager->GetTrackVolume("MUSIC"), -40, 4.5);
    // A new fade replaces the running one.
    a.manager->SetTrackVolume("MUSIC", -20, 0);
    // Long enough for the replaced fade to have reached 0 if it were still running.
    a.world.StepSeconds(2, 0.1);
    EXPECT_EQ(a.manager->GetTrackVolume("MUSIC"), -20);
}

TEST_F(AudioManagerTest, NameLookUpsLogUnknownNames) {
    testkit::LogCapture log;
    EXPECT_EQ(a.manager->GetAMusicItemOfCurrentAudioPlayingByName("NoSuchSound"), nullptr);
    EXPECT_TRUE(log.Contains("NO AUDIO WITH NAME NoSuchSound WAS FOUND"));
    EXPECT_EQ(a.manager->GetAMusicItemOfCurrentAudioPlayingByName("MENU_OPEN"), nullptr) << "known but held by no voice";
    a.manager->PlayMusicWithLoop(Music("Main_Base"), true, 0.1f, 0, 0);
    a.world.StepSeconds(1);
    // Asked in lower case: the database finds the entry and its stored spelling then matches the
    // clip.
    EXPECT_NEAR(a.manager->GetCurrentTimeOfMusic("main_base"), 1, 0.05);
    EXPECT_EQ(a.manager->GetAMusicItemOfCurrentAudioPlayingByName("MAIN_BASE"), a.manager->MusicSources()[0].get());
}

TEST_F(AudioManagerTest, TheOldRampOfAMusicChangeNeverStopsTheNewMusic) {
    a.manager->PlayMusicWithLoop(Music("Main_Base", 1), true, 0.1f, 0, 0);
    a.world.Step();
    // Started on the manager and not awaited, so the fade, the load and the ramp up all happen
    // during the steps below.
    a.manager->StartCoroutine(a.manager->ChangeAudioWithInterpolation("Main_Base", "Night_Base", 0.5f));
    // Frames that do not divide the fade time: the old ramp's last step would come after the wait.
    a.world.StepSeconds(1.5, 0.07);
    auto& source = *a.manager->MusicSources()[0]->AudioSource;
    EXPECT_EQ(source.clip()->Name(), "Night_Base");
    EXPECT_TRUE(source.isPlaying());
    // The ramp up gains 0.3 / 0.5 = 0.6 a second, so the time left after the half second of fading
    // brings it to about 0.5; the lower bound leaves room for the load and for frame rounding.
    EXPECT_GT(source.volume(), 0.2f);
}

}  // namespace
