#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/Asset.h"
#include "platform/render2d/AnimationCurve.h"
#include "platform/render2d/Vector.h"

namespace Fennmoor::Nookhaven::Audio {

// One layer of a piece: the audio-database entry whose clip it is.
class MusicLayer : public platform::Asset {
public:
    void Read(const platform::AssetReader& reader) override;
    std::string LayerName;
    // Authored with the layer; the player does not read it.
    std::vector<platform::Vector2> SegmentsActive;
};

// A mix of a track: the layers heard in it, how long random mode keeps it, and where it may move next.
class MusicVariant {
public:
    std::string Name;
    float MaxDuration = 0;
    std::vector<platform::Ref<MusicLayer>> Layers;
    std::vector<std::string> AllowedRandomVariations;
    // Layers written inline in scene data, owned here.
    std::vector<std::unique_ptr<MusicLayer>> OwnedLayers;

    std::vector<std::string> GetLayers() const;
    // One of AllowedRandomVariations at random; empty when there are none.
    std::string GetRandomVariant() const;
};

class MusicTrack {
public:
    std::string Name;
    std::vector<std::unique_ptr<MusicVariant>> Variants;

    MusicVariant* GetVariant(std::string_view name) const;
    // Null when the track has no variants.
    MusicVariant* GetRandomVariant() const;
    // Every variant's layer names, each once, in order of first appearance.
    std::vector<std::string> GetVariantLayers() const;
};

// The game's layered background music, a persistent scene singleton. Selecting a track starts all its
// layers at once (additive looping music through the audio tool, so they stay in step); a variant
// lets some be heard and fades the others out. In random mode it moves on to an allowed variant once
// the current one has played for its MaxDuration of scaled time.
//
// Scene data: "_fadeDuration", "_fadeCurve" (curve JSON), "_tracks": [{"Name", "Variants": [{"Name",
// "MaxDuration", "Layers": [{"LayerName"} or a MusicLayer resource path], "AllowedRandomVariations"}]}].
class LayeredMusicPlayer : public Fennmoor::Framework::Utilities::Patterns::SceneSingleton<LayeredMusicPlayer> {
public:
    void Deserialize(platform::SceneReader& reader) override;
    void Update() override;

    void SelectTrack(std::string_view name, std::string_view variant);
    void PlayVariant(std::string_view name);
    void PlayRandomVariant();
    bool IsRandomEnabled() const { return _isRandomEnabled; }
    void SetIsRandomEnabled(bool value) {
        _isRandomEnabled = value;
        _currentPlayingTime = 0;
    }

    MusicTrack* CurrentTrack() const { return _currentTrack; }
    MusicVariant* CurrentVariant() const { return _currentVariant; }
    float CurrentPlayingTime() const { return _currentPlayingTime; }
    std::vector<std::unique_ptr<MusicTrack>>& Tracks() { return _tracks; }
    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

protected:
    void InitializeSingleton() override;

private:
    void StopCurrentTrack();
    void SelectVariant(MusicVariant* variant);

    float _fadeDuration = 1;
    platform::AnimationCurve _fadeCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<std::unique_ptr<MusicTrack>> _tracks;
    MusicTrack* _currentTrack = nullptr;
    MusicVariant* _currentVariant = nullptr;
    float _currentPlayingTime = 0;
    bool _isRandomEnabled = false;
};

}  // namespace Fennmoor::Nookhaven::Audio
