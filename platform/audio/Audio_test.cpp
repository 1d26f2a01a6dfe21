/*
 * Drives mixers and sources through a test world in fixed frames of 0.25 s and checks the state
 * they report. Content comes from JSON assets added to the world, or from clips created in code.
 * The expected numbers follow from the frame count, so changing the frame length changes most of
 * them. A quarter second is exact in binary, which lets positions land precisely on a clip's end.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {

// The two parameters have different values in the Paused snapshot, so a mix-up between them shows.
// The order of the groups matters too, as the tests index the result by it.
constexpr const char* kMixer = R"({"type": "AudioMixer",
    "groups": [{"name": "Master"}, {"name": "SFX", "parent": "Master"}, {"name": "MUSIC", "parent": "Master"}],
    "parameters": {"SFX": 0, "MUSIC": 0},
    "snapshots": [{"name": "Default", "values": {"SFX": 0, "MUSIC": 0}},
                  {"name": "Paused", "values": {"SFX": -20, "MUSIC": -40}}]})";

class AudioTest : public ::testing::Test {
protected:
    testkit::World world;
    void Run(int frames) { world.Step(frames, 0.25); }
    // The asset must be in the world before the load. Each test that needs a mixer calls this
    // once.
    AudioMixer* LoadMixer() {
        world.AddAsset("Audio/Mixer", kMixer);
        return Resources::Load<AudioMixer>("Audio/Mixer");
    }
};

TEST_F(AudioTest, MixerGroupsAndExposedParameters) {
    AudioMixer* mixer = LoadMixer();
    ASSERT_NE(mixer, nullptr);
    auto all = mixer->FindMatchingGroups("");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name(), "Master");
    EXPECT_EQ(all[2]->Path(), "Master/MUSIC");
    // Matches all three because each path holds "Master", the children's as "Master/SFX" and
    // "Master/MUSIC"; "SFX" occurs in only one.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 3u);
    ASSERT_EQ(mixer->FindMatchingGroups("SFX").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("SFX")[0]->audioMixer(), mixer);

    // Starts at 1 so that reading 0 proves the call wrote to it.
    float v = 1;
    EXPECT_TRUE(mixer->GetFloat("MUSIC", v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(mixer->SetFloat("MUSIC", -80));
    EXPECT_TRUE(mixer->GetFloat("MUSIC", v));
    EXPECT_EQ(v, -80);
    // The mixer exposes no such parameter: setting does not create one, and the failed read leaves
    // the caller's variable as it was.
    EXPECT_FALSE(mixer->SetFloat("Voices", -10));
    EXPECT_FALSE(mixer->GetFloat("Voices", v));
    EXPECT_EQ(v, -80);  // untouched
}

TEST_F(AudioTest, SnapshotTransitionMovesParametersOverTime) {
    AudioMixer* mixer = LoadMixer();
    mixer->SetFloat("SFX", -5);  // set by script: no longer follows snapshots
    mixer->FindSnapshot("Paused")->TransitionTo(1);
    EXPECT_EQ(mixer->FindSnapshot("Missing"), nullptr);
    float music = 0, sfx = 0;
    // Two frames are 0.5 s, half of the 1 s transition: MUSIC is halfway from 0 to -40, while SFX
    // holds the value set by hand.
    Run(2);
    mixer->GetFloat("MUSIC", music);
    mixer->GetFloat("SFX", sfx);
    EXPECT_FLOAT_EQ(music, -20);
    EXPECT_EQ(sfx, -5);
    EXPECT_TRUE(mixer->InTransition());
    Run(2);
    mixer->GetFloat("MUSIC", music);
    EXPECT_FLOAT_EQ(music, -40);
    EXPECT_FALSE(mixer->InTransition());
    // The transition kept moving the snapshot value beneath the override, so clearing it shows -20
    // from Paused and not the 0 from before.
    mixer->ClearFloat("SFX");
    mixer->GetFloat("SFX", sfx);
    EXPECT_FLOAT_EQ(sfx, -20);

    // Zero time: at once. Normal update mode follows the time scale; unscaled does not.
    mixer->FindSnapshot("Default")->TransitionTo(0);
    mixer->GetFloat("MUSIC", music);
    EXPECT_EQ(music, 0);
    // With a scale of 0 the scaled delta is 0, so the transition starts but stays at its first
    // value. Switching the mode lets the same transition run on, and four frames complete its 1 s.
    Time::SetTimeScale(0);
    mixer->FindSnapshot("Paused")->TransitionTo(1);
    Run(2);
    mixer->GetFloat("MUSIC", music);
    EXPECT_EQ(music, 0);
    mixer->SetUpdateMode(AudioMixerUpdateMode::UnscaledTime);
    Run(4);
    mixer->GetFloat("MUSIC", music);
    EXPECT_FLOAT_EQ(music, -40);
}

TEST_F(AudioTest, WeightedSnapshotsBlend) {
    AudioMixer* mixer = LoadMixer();
    // Weights 1 and 3 normalise to 0.25 and 0.75, so MUSIC becomes 0 × 0.25 + -40 × 0.75 = -30.
    // Zero seconds applies it without a frame.
    mixer->TransitionToSnapshots({mixer->FindSnapshot("Default"), mixer->FindSnapshot("Paused")}, {1, 3}, 0);
    float music = 0;
    mixer->GetFloat("MUSIC", music);
    EXPECT_FLOAT_EQ(music, -30);
}

TEST_F(AudioTest, SourcePlaysToTheEndOfItsClipOrLoops) {
    auto clip = AudioClip::Create("Tap", 1.0f);
    auto* go = GameObject::Create("Voice");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Run(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // The fourth frame brings the position to exactly 1 s. Reaching the length already counts as
    // the end, so the source stops and rewinds.
    Run(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->SetLoop(true);
    source->SetPitch(2);
    source->Play();
    Run(3);  // 1.5 s of clip at double speed: once round, and half way
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The position must hold through these frames, which shows that the pause keeps it and does
    // not rewind as Stop does.
    Run(2);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, SourceRunsInRealTimeAndHonoursTheListenerPause) {
    auto clip = AudioClip::Create("Music", 10.0f);
    auto* source = GameObject::Create("Voice")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    // Set after the clip, since SetClip rewinds and the clip's 10 s are the limit for the
    // position.
    source->SetTime(2);  // a start position set before playing is kept
    source->Play();
    Time::SetTimeScale(0);
    // One real second passes in four frames and takes the position from 2 to 3, though the game's
    // time stands still.
    Run(4);
    EXPECT_FLOAT_EQ(source->time(), 3);
    AudioListener::SetPause(true);
    Run(4);
    EXPECT_FLOAT_EQ(source->time(), 3);
    // Exempts this source while the listener is still paused, so the next second counts again,
    // from 3 to 4.
    source->SetIgnoreListenerPause(true);
    Run(4);
    EXPECT_FLOAT_EQ(source->time(), 4);
    // Past the end of the 10 s clip, so the position is clamped to its length.
    source->SetTime(50);
    EXPECT_FLOAT_EQ(source->time(), 10);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopEndsThem) {
    testkit::LogCapture logs;
    auto shot = AudioClip::Create("Coin", 0.5f);
    auto* source = GameObject::Create("Voice")->AddComponent<AudioSource>();
    // The source has no clip of its own; a one-shot needs none and still makes it count as
    // playing.
    source->PlayOneShot(shot.get());
    source->PlayOneShot(shot.get(), 0.5f);
    EXPECT_EQ(source->OneShotCount(), 2);
    EXPECT_TRUE(source->isPlaying());
    // Takes 0.5 s from each shot, leaving exactly 0, which is enough to remove it. The volume
    // scale has no effect on how long a shot lasts.
    Run(2);
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(logs.Contains("[AudioSource] PlayOneShot was called with a null clip."));
    source->PlayOneShot(shot.get());
    source->Stop();
    EXPECT_EQ(source->OneShotCount(), 0);
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
    auto clip = AudioClip::Create("Loop", 4.0f);
    auto* go = GameObject::Create("Voice");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    // Deactivating the object reaches the source's OnDisable, which stops it.
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    testkit::LogCapture logs;
    // Play on an inactive source logs a warning and returns before changing any state.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(logs.Contains("[AudioSource] Can not play a disabled audio source."));
}

TEST_F(AudioTest, ClipsAndSourcesFromContent) {
    // The mixer and the clip are added before the scene is loaded, because the source looks both
    // up by path while it is being read.
    world.AddAsset("Audio/Mixer", kMixer);
    world.AddAsset("Audio/Clips/MENU_OPEN", R"({"type": "AudioClip", "length": 0.75})");
    world.AddAsset("Scenes/Voices", R"({"objects": [{"name": "Voice", "components": [{"type": "AudioSource",
        "clip": "Audio/Clips/MENU_OPEN", "volume": 0.5, "loop": true, "priority": 64, "spatialBlend": 1,
        "playOnAwake": true, "output": "Audio/Mixer:SFX"}]}]})");
    auto* clip = Resources::Load<AudioClip>("Audio/Clips/MENU_OPEN");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "MENU_OPEN");
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    // 0.75 s at 44100 samples a second.
    EXPECT_EQ(clip->samples(), 33075);
    SceneManager::LoadSceneNow("Voices");
    auto* source = GameObject::Find("Voice")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), clip);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->priority(), 64);
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup()->Name(), "SFX");
    EXPECT_TRUE(source->isPlaying());  // played on awake
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Activation runs OnEnable again, which plays the clip because playOnAwake is set.
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());  // and on every activation
}

}  // namespace
