/*
 * Plays tracks of layered music through a whole audio world and checks which layers sound, how
 * loud they are and which variant is current. The fixture loads a scene with the player in it; the
 * tests then select tracks or variants and call a.Loads() so that pending clips arrive and voices
 * start. Voice counts and Layer() lookups are meaningful only after that. Fades and random changes
 * also need the world stepped, since they depend on passing time.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/system/Random.h"
#include "shell/audio/AudioTestScene.h"
#include "shell/audio/LayeredMusicPlayer.h"

using namespace platform;
using Fennmoor::Nookhaven::Audio::LayeredMusicPlayer;

namespace {

// Track "Main": four layers over three variants; track "Two": two layers, "Three": three.
constexpr const char* kPlayer = R"(,{"name": "Music", "components": [{"type": "LayeredMusicPlayer", "_fadeDuration": 1, "_tracks": [
    {"Name": "Main", "Variants": [
        {"Name": "A", "MaxDuration": 30, "Layers": [{"LayerName": "Main_Base"}, {"LayerName": "Main_Strings"}], "AllowedRandomVariations": ["B"]},
        {"Name": "B", "MaxDuration": 30, "Layers": [{"LayerName": "Main_Base"}, {"LayerName": "Main_Rhythm"}], "AllowedRandomVariations": ["A", "C"]},
        {"Name": "C", "MaxDuration": 30, "Layers": [{"LayerName": "Main_Melody"}, {"LayerName": "Main_Rhythm"}], "AllowedRandomVariations": ["A"]}]},
    {"Name": "Two", "Variants": [{"Name": "Only", "Layers": [{"LayerName": "Night_Base"}, {"LayerName": "Night_Pads"}]}]},
    {"Name": "Three", "Variants": [{"Name": "Only", "Layers": [{"LayerName": "Night_Base"}, {"LayerName": "Night_Pads"}, {"LayerName": "Night_Piano"}]}]}]}]})";

struct LayeredMusicTest : ::testing::Test {
    audiotest::AudioWorld a;
    LayeredMusicPlayer* player = nullptr;
    LayeredMusicTest() {
        a.Load(kPlayer);
        // Fetched after Load, because the player is a component of the scene text passed to it.
        player = LayeredMusicPlayer::Instance();
    }
    int PlayingVoices() {
        int n = 0;
        for (const auto& v : a.manager->MusicSources()) n += v->Playing ? 1 : 0;
        return n;
    }
    // Null when no voice plays the name; the tests dereference it unchecked, so they call it once
    // the layers are loaded.
    AudioSource* Layer(const char* name) { return a.tool->GetAudioSourceOfAudioPlayingByName(name); }
};

TEST_F(LayeredMusicTest, SelectingATrackStartsEachLayerOnceAndTurnsRandomOn) {
    ASSERT_EQ(player->Tracks().size(), 3u);
    // The union of the variants' layers by first appearance: A gives Main_Base and Main_Strings, B
    // adds Main_Rhythm, C adds Main_Melody.
    EXPECT_EQ(player->Tracks()[0]->GetVariantLayers(), (std::vector<std::string>{"Main_Base", "Main_Strings", "Main_Rhythm", "Main_Melody"}));
    player->SelectTrack("Main", "");
    EXPECT_TRUE(player->IsRandomEnabled());
    ASSERT_NE(player->CurrentVariant(), nullptr);
    a.Loads();
    EXPECT_EQ(PlayingVoices(), 4);
    // The first variant silenced nothing: the layers had no voices yet.
    for (const char* layer : {"Main_Base", "Main_Strings", "Main_Rhythm", "Main_Melody"}) EXPECT_FLOAT_EQ(Layer(layer)->volume(), 0.7f) << layer;

    // The same track again starts nothing and only changes the variant.
    player->SelectTrack("Main", "C");
    EXPECT_FALSE(player->IsRandomEnabled());
    a.Loads();
    EXPECT_EQ(PlayingVoices(), 4);
    EXPECT_EQ(player->CurrentVariant()->Name, "C");
    // Just past the scene's fade duration of 1, so the volumes have reached their targets.
    a.world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Layer("Main_Base")->volume(), 0);
    EXPECT_FLOAT_EQ(Layer("Main_Strings")->volume(), 0);
    EXPECT_FLOAT_EQ(Layer("Main_Melody")->volume(), 1) << "raised to 1, not to the entry's volume";
    EXPECT_FLOAT_EQ(Layer("Main_Rhythm")->volume(), 1);

    // An unknown variant only switches random mode off; an unknown track changes nothing.
    player->SetIsRandomEnabled(true);
    player->PlayVariant("Nope");
    EXPECT_FALSE(player->IsRandomEnabled());
    EXPECT_EQ(player->CurrentVariant()->Name, "C");
    player->SelectTrack("Nope", "A");
    EXPECT_EQ(player->CurrentTrack()->Name, "Main");
}

TEST_F(LayeredMusicTest, RandomModeMovesOnAfterMaxDurationOfScaledTime) {
    player->SelectTrack("Main", "A");
    a.Loads();
    player->SetIsRandomEnabled(true);
    Time::SetTimeScale(0);
    // Forty unscaled seconds exceed A's MaxDuration of 30, so a timer on unscaled time would have
    // moved on.
    a.world.StepSeconds(40, 0.25);
    EXPECT_EQ(player->CurrentVariant()->Name, "A") << "no scaled time passes";
    Time::SetTimeScale(1);
    a.world.StepSeconds(29, 0.1);
    EXPECT_EQ(player->CurrentVariant()->Name, "A");
    // 29 + 1.5 = 30.5 seconds crosses the limit of 30. The playing time restarts with the new
    // variant, leaving about 0.5 for the last check.
    a.world.StepSeconds(1.5, 0.1);
    EXPECT_EQ(player->CurrentVariant()->Name, "B") << "A allows only B";
    EXPECT_LT(player->CurrentPlayingTime(), 1.5f);
}

TEST_F(LayeredMusicTest, SwitchingTracksFreesAndRetakesTheMusicVoices) {
    player->SelectTrack("Three", "Only");
    a.Loads();
    EXPECT_EQ(PlayingVoices(), 3);
    // Both tracks name Night_Base and Night_Pads, so going back and forth must neither leave an
    // old voice playing nor double a shared layer.
    player->SelectTrack("Two", "Only");
    a.Loads();
    EXPECT_EQ(PlayingVoices(), 2);
    player->SelectTrack("Three", "Only");
    a.Loads();
    EXPECT_EQ(PlayingVoices(), 3);
    for (const char* layer : {"Night_Base", "Night_Pads", "Night_Piano"}) EXPECT_TRUE(Layer(layer)->isPlaying()) << layer;
}

}  // namespace
