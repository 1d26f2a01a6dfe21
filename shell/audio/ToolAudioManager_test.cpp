/*
 * Checks the audio tool against a real audio manager, from stored volume levels to voices, clip
 * reference counts and the components built on top of it. A test sets up its preferences or
 * database first where it needs them, then loads the world, makes requests and calls Loads() to
 * let the clips arrive, because a play request has no voice before that. Clip reference counts
 * show who holds a load, and stepping the world lets sounds end and intervals pass. The slider and
 * effect player tests drive their components as the user interface would.
 */
#include <gtest/gtest.h>

#include "platform/assets/Addressables.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Slider.h"
#include "shell/audio/AudioSettingsComponents.h"
#include "shell/audio/AudioTestScene.h"

using namespace platform;
using namespace Brackenfold::AudioManagement;
using namespace Brackenfold::CentrilizedManager;

namespace {

// The world is not loaded here: a test calls a.Load() itself, which leaves room to run without an
// audio manager.
struct ToolAudioManagerTest : ::testing::Test {
    audiotest::AudioWorld a;
    float Db(const char* track) { return a.manager->GetTrackVolume(track); }
};

TEST(ToolAudioManagerLevels, InitAppliesTheStoredLevelsReadWithinRange) {
    struct Case {
        const char* music;  // null: not stored
        const char* sfx;
        float musicDb, sfxDb;
    };
    // With level * 80 - 80, 0.5 gives -40 and 0.25 gives -60. Out-of-range values are clamped
    // first: 3 counts as 1 and gives 0, -1 counts as 0 and gives -80.
    for (const auto& [music, sfx, musicDb, sfxDb] : {Case{nullptr, nullptr, 0, 0}, Case{"0.5", "0.25", -40, -60}, Case{"3", "-1", 0, -80}}) {
        audiotest::AudioWorld w;
        if (music) Preferences::SetFloat("MUSIC", std::stof(music));
        if (sfx) Preferences::SetFloat("SFX", std::stof(sfx));
        // Loaded after the preferences are written, since Init reads them only once, during
        // loading.
        w.Load();
        EXPECT_FLOAT_EQ(w.manager->GetTrackVolume("MUSIC"), musicDb) << (music ? music : "none");
        EXPECT_FLOAT_EQ(w.manager->GetTrackVolume("SFX"), sfxDb) << (sfx ? sfx : "none");
        EXPECT_FLOAT_EQ(w.tool->GetVolumeForTrack(ACollectionGroup::SFX), sfxDb);
        // Read as Init reads it: absent is 1, kept within [0, 1].
        EXPECT_FLOAT_EQ(w.tool->GetVolumeLevelForTrack(ACollectionGroup::SFX), (sfxDb + 80) / 80);
    }
}

TEST_F(ToolAudioManagerTest, NormalizedLevelsAreDecibels) {
    a.Load();
    a.tool->SetNormalizedVolumeLevelForTrack(ACollectionGroup::MUSIC, 0.1f, 0);
    // 20 * log10(0.1) = -20. The 0 below is raised to 0.0001 first, which gives -80 rather than
    // minus infinity.
    EXPECT_NEAR(Db("MUSIC"), -20, 1e-4);
    a.tool->SetNormalizedVolumeLevelForTrack(ACollectionGroup::MUSIC, 0, 0);
    EXPECT_NEAR(Db("MUSIC"), -80, 1e-4);
}

TEST_F(ToolAudioManagerTest, OneShotsByNameAndByFolderAndName) {
    a.Load();
    // The database spells it softCurrencySpent_SFX, so this also shows that names match regardless
    // of case.
    a.tool->PlaySoundOneShotByNameAndFolder("sfx", "SOFTCURRENCYSPENT_SFX");
    a.tool->PlaySoundOneShotByNameAndFolder("Music", "softCurrencySpent_SFX");  // not in that folder
    AudioTask task = a.tool->PlaySoundOneShotByName("menu_open");
    EXPECT_FALSE(task.IsDone()) << "waits for the clip";
    a.Loads();
    ASSERT_TRUE(task.IsDone());
    // Ids are not pool positions: id 3 belongs to the voice in slot 1.
    EXPECT_EQ(task.Result(), 3u);
    EXPECT_EQ(a.manager->Pool()[0]->AudioSource->clip()->Name(), "softCurrencySpent_SFX");
    EXPECT_EQ(a.manager->Pool()[1]->AudioSource->clip()->Name(), "MENU_OPEN");
    // Still free, so the request with the wrong folder took no voice.
    EXPECT_FALSE(a.manager->Pool()[2]->Playing);
    EXPECT_EQ(Addressables::ReferenceCount("AudioClips/MENU_OPEN"), 1);
    a.world.StepSeconds(1);
    EXPECT_EQ(Addressables::ReferenceCount("AudioClips/MENU_OPEN"), 0) << "the voice gave its clip back";
    // Needs no Loads(): an unknown name gives a task that is already done.
    EXPECT_EQ(a.tool->PlaySoundOneShotByName("NoSuchSound").Result(), 0u);
}

TEST_F(ToolAudioManagerTest, WithoutAnAudioManagerNothingPlays) {
    auto* tool = GameObject::Create("Lone")->AddComponent<ToolAudioManager>();
    tool->Init();
    AudioTask task = tool->PlaySoundWithLoopByName("Main_Base");
    // Done without any loading, because the missing manager is noticed before the routine starts.
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 0u);
    EXPECT_EQ(tool->GetAudioSourceOfAudioPlayingByName("Main_Base"), nullptr);
}

TEST(ToolAudioManagerMusic, TheRequestedEntrysStepFadesTheReplacedMusic) {
    // A step of 0 falls back to 0.1, so the old music goes from 1 to 0.9; a step of 0.05 is used
    // as given and leaves 0.95.
    for (const auto& [decrement, expected] : {std::pair{0.0f, 0.9f}, std::pair{0.05f, 0.95f}}) {
        audiotest::AudioWorld w;
        // A database of its own, so that the step of Night_Base is the only thing that differs
        // between the two runs.
        w.world.AddAsset("AudioManager/AudioDatabase", R"({"type": "AudioDatabase", "audioFolders": [{"dataName": "Music", "audios": [
            {"dataName": "Main_Base", "audioClip": "AudioClips/Main_Base", "collectionGroup": "MUSIC"},
            {"dataName": "Night_Base", "audioClip": "AudioClips/Night_Base", "collectionGroup": "MUSIC", "delay": 1, "decrement": )" +
                                                         std::to_string(decrement) + R"(}]}]})");
        w.Load();
        w.tool->PlaySoundWithLoopByName("Main_Base", true);
        // Main_Base must have its voice before the next request, or there would be nothing to
        // fade.
        w.Loads();
        // The replaced voice's fade-out has taken its first step when it is handed on.
        std::vector<float> faded;
        w.tool->PlaySoundWithLoopByName("Night_Base", false, [&](AMusicItem* v) { faded.push_back(v->AudioSource->volume()); });
        w.Loads();
        ASSERT_EQ(faded.size(), 1u);
        EXPECT_FLOAT_EQ(faded[0], expected) << decrement;
    }
}

TEST_F(ToolAudioManagerTest, StoppingALayerFreesItsMusicVoice) {
    a.Load();
    const std::vector<std::string> first{"Main_Base", "Main_Melody", "Main_Rhythm", "Main_Strings", "Night_Base"};
    for (const auto& layer : first) a.tool->PlaySoundWithLoopByName(layer, true);
    a.Loads();
    // Five additive layers hold the music voices, so the sixth finds none. Its task still
    // completes, with id 0, so a routine waiting on it is not stuck.
    AudioTask sixth = a.tool->PlaySoundWithLoopByName("Night_Piano", true);
    a.Loads();
    EXPECT_TRUE(sixth.IsDone());
    EXPECT_EQ(sixth.Result(), 0u);
    for (const auto& layer : first) a.tool->StopCurrentAudioPlaying(layer, true);
    // The clip is given back by the stop itself, with no step of the world in between.
    EXPECT_EQ(Addressables::ReferenceCount("AudioClips/Main_Base"), 0);
    std::vector<AudioTask> again;
    // Again five at once, which works only if all the earlier voices were freed.
    for (const char* layer : {"Night_Piano", "Night_Pads", "Main_Base", "Main_Melody", "Main_Rhythm"})
        again.push_back(a.tool->PlaySoundWithLoopByName(layer, true));
    a.Loads();
    for (const auto& task : again) EXPECT_NE(task.Result(), 0u);
    ASSERT_NE(a.tool->GetAudioSourceOfAudioPlayingByName("night_pads"), nullptr);
    EXPECT_TRUE(a.tool->GetAudioSourceOfAudioPlayingByName("night_pads")->isPlaying());
}

TEST_F(ToolAudioManagerTest, TheSliderSetsTheVolumeAndStoresItsPositionOnRelease) {
    a.Load();
    Preferences::SetFloat("MUSIC", 0.25f);
    auto* go = GameObject::Create("MusicSlider");
    auto* slider = go->AddComponent<Slider>();
    // Differs from the stored 0.25, so the check below proves that the control moved the slider.
    slider->SetValueWithoutNotify(0);
    auto* control = go->AddComponent<AudioSliderControl>();
    a.world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The slider spans 70 dB: 0.25 * 70 - 70 = -52.5, and 0.5 gives -35.
    EXPECT_FLOAT_EQ(Db("MUSIC"), 0.25f * 70 - 70);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Db("MUSIC"), -35);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MUSIC"), 0.25f) << "stored only on release";
    PointerEventData e;
    control->OnPointerUp(e);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MUSIC"), 0.5f);
    control->useOptimizedVolume = true;
    control->OnSlideValueChange(0.5f);
    // The optimized curve is lower in the middle: 0.5 lands where the plain one puts 0.25. At 0
    // both end at -70.
    EXPECT_FLOAT_EQ(Db("MUSIC"), -52.5f);
    control->OnSlideValueChange(0);
    EXPECT_FLOAT_EQ(Db("MUSIC"), -70);

    // First run: the effects slider stores 1.
    auto* sfx = GameObject::Create("SfxSlider");
    sfx->AddComponent<Slider>();
    sfx->AddComponent<AudioSliderControl>()->_audioChannel = ACollectionGroup::SFX;
    a.world.Step();
    // The default of -1 tells a stored 1 from a missing value.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SFX", -1), 1);
    EXPECT_FLOAT_EQ(Db("SFX"), 0);
}

TEST_F(ToolAudioManagerTest, EffectPlayersKeepTheirIntervalAndTurn) {
    a.Load();
    a.world.StepSeconds(1);
    auto* player = GameObject::Create("Tap")->AddComponent<Fennmoor::Nookhaven::SfxPlayer>();
    player->_playSpan = 0.5f;
    player->_useVariants = true;
    player->_sfxVariants = {"MENU_OPEN", "MENU_CLOSE", "Tap_SFX"};
    // The playing voice with the highest id, ids being higher for later sounds; 0 and an empty
    // name when nothing plays.
    auto newest = [&] {
        const AudioPoolItem* last = nullptr;
        for (const auto& voice : a.manager->Pool())
            if (voice->Playing && (!last || voice->ID > last->ID)) last = voice.get();
        return last ? std::pair{last->ID, last->AudioSource->clip()->Name()} : std::pair<uint64_t, std::string>{0, ""};
    };
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
        player->PlaySfx();
        a.Loads();
        played.push_back(newest().second);
        const uint64_t id = newest().first;
        a.world.StepSeconds(0.3);
        player->PlaySfx();  // within the interval: ignored
        a.Loads();
        // Not an equality: the voice may have ended during the 0.3 seconds, and then an older one
        // or none is the newest.
        EXPECT_LE(newest().first, id);
        // Brings the wait to 0.3 + 0.2 = 0.5, the full span, so the next round's first call is
        // accepted.
        a.world.StepSeconds(0.2);
    }
    // The ignored calls do not use up a turn: the variants come in order, and the fourth sound
    // starts over at the first.
    EXPECT_EQ(played, (std::vector<std::string>{"MENU_OPEN", "MENU_CLOSE", "Tap_SFX", "MENU_OPEN"}));
}

}  // namespace
