/*
 * Plays music as a set of looping layers whose volumes decide which mix is heard. Selecting a
 * track stops the old track's layers, starts those of the new one, then picks a variant; later
 * variant changes only fade volumes, so the loops keep running. Layers are found again by name in
 * the audio tool, so they must be started before a variant is applied. Random mode is driven from
 * Update, which counts the current variant's playing time and asks for another when it runs out.
 */
#include "shell/audio/LayeredMusicPlayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Random.h"
#include "platform/system/TextCase.h"
#include "platform/tween/Tweens.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::Audio {

NH_REGISTER_ASSET(MusicLayer);
NH_REGISTER_COMPONENT(LayeredMusicPlayer);

void MusicLayer::Read(const platform::AssetReader& r) {
    r.Read("LayerName", LayerName);
    r.Read("SegmentsActive", SegmentsActive);
}

std::vector<std::string> MusicVariant::GetLayers() const {
    std::vector<std::string> names;
    // Null references are skipped, so the result can be shorter than Layers.
    for (const auto& layer : Layers)
        if (layer) names.push_back(layer->LayerName);
    return names;
}

std::string MusicVariant::GetRandomVariant() const {
    if (AllowedRandomVariations.empty()) return {};
    return AllowedRandomVariations[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(AllowedRandomVariations.size())))];
}

MusicVariant* MusicTrack::GetVariant(std::string_view name) const {
    for (const auto& v : Variants)
        if (v->Name == name) return v.get();
    return nullptr;
}

MusicVariant* MusicTrack::GetRandomVariant() const {
    if (Variants.empty()) return nullptr;
    return Variants[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(Variants.size())))].get();
}

// Variants may share layers, and SelectTrack starts one loop per returned name, so duplicates
// would start the same layer twice. Variants with {drums, bass} and {bass, flute} give drums,
// bass, flute.
std::vector<std::string> MusicTrack::GetVariantLayers() const {
    std::vector<std::string> names;
    for (const auto& v : Variants)
        for (const std::string& layer : v->GetLayers())
            if (std::find(names.begin(), names.end(), layer) == names.end()) names.push_back(layer);
    return names;
}

void LayeredMusicPlayer::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.Read("_fadeDuration", _fadeDuration);
    // Without a curve in the scene data the linear default stays in place.
    if (const auto* curve = reader.Raw("_fadeCurve")) platform::AnimationCurve::FromJson(*curve, _fadeCurve);
    reader.ForEachRecord("_tracks", [this](platform::SceneReader& t) {
        auto track = std::make_unique<MusicTrack>();
        t.Read("Name", track->Name);
        t.ForEachRecord("Variants", [&track](platform::SceneReader& v) {
            auto variant = std::make_unique<MusicVariant>();
            v.Read("Name", variant->Name);
            v.Read("MaxDuration", variant->MaxDuration);
            v.Read("AllowedRandomVariations", variant->AllowedRandomVariations);
            if (const auto* layers = v.Raw("Layers"); layers && layers->is_array()) {
                for (const auto& l : *layers) {
                    if (l.is_string()) {
                        // A MusicLayer asset by resource path.
                        variant->Layers.push_back(platform::Resources::Load<MusicLayer>(l.get<std::string>()));
                    } else if (l.is_object()) {
                        // An inline layer, kept as a runtime asset of this player.
                        auto layer = std::make_unique<MusicLayer>();
                        layer->Read(platform::AssetReader(l, layer.get()).Quietly());  // quiet, as scene data is
                        layer->SetName(layer->LayerName);
                        variant->Layers.push_back(layer.get());
                        // Moving the unique_ptr hands over ownership without relocating the layer,
                        // so the reference pushed just before stays valid. It lasts as long as the
                        // variant does.
                        variant->OwnedLayers.push_back(std::move(layer));
                    }
                }
            }
            track->Variants.push_back(std::move(variant));
        });
        _tracks.push_back(std::move(track));
    });
}

void LayeredMusicPlayer::InitializeSingleton() { SetAsPersistentSingleton(); }

namespace {
using Brackenfold::CentrilizedManager::ToolAudioManager;

bool IsBlank(std::string_view text) { return platform::Trim(text).empty(); }
}  // namespace

// An unknown track name changes nothing. Naming the current track keeps its loops running and
// changes only the variant; a blank or whitespace-only variant turns random mode on.
void LayeredMusicPlayer::SelectTrack(std::string_view name, std::string_view variant) {
    auto it = std::find_if(_tracks.begin(), _tracks.end(), [name](const auto& t) { return t->Name == name; });
    if (it == _tracks.end()) return;
    MusicTrack* track = it->get();
    if (track != _currentTrack) {
        // Must run before _currentTrack is reassigned, because it reads that pointer to know which
        // layers to stop.
        StopCurrentTrack();
        _currentTrack = track;
        // A null variant makes SelectVariant set the opening mix at once instead of fading, and
        // lets random mode choose from all of the track's variants.
        _currentVariant = nullptr;
        if (ToolAudioManager* audio = Vuvod::AudioManager())
            for (const std::string& layer : track->GetVariantLayers()) audio->PlaySoundWithLoopByName(layer, true);
    }
    if (IsBlank(variant)) PlayRandomVariant();
    else PlayVariant(variant);
}

// Stops only layers that the audio tool reports a source for. _currentTrack itself is left set,
// and the caller replaces it.
void LayeredMusicPlayer::StopCurrentTrack() {
    if (!_currentTrack) return;
    ToolAudioManager* audio = Vuvod::AudioManager();
    if (!audio) return;
    for (const std::string& layer : _currentTrack->GetVariantLayers())
        if (audio->GetAudioSourceOfAudioPlayingByName(layer)) audio->StopCurrentAudioPlaying(layer, true);
}

// Random mode goes off even when the name matches no variant; the mix then stays as it was.
void LayeredMusicPlayer::PlayVariant(std::string_view name) {
    _isRandomEnabled = false;
    if (_currentTrack) SelectVariant(_currentTrack->GetVariant(name));
}

// The first pick may be any variant of the track, later ones come from the current variant's
// allowed list. A name that matches nothing yields null, which SelectVariant ignores.
void LayeredMusicPlayer::PlayRandomVariant() {
    _isRandomEnabled = true;
    if (!_currentTrack) return;
    if (!_currentVariant) SelectVariant(_currentTrack->GetRandomVariant());
    else SelectVariant(_currentTrack->GetVariant(_currentVariant->GetRandomVariant()));
}

// Reselecting the current variant returns before the playing time is reset. If a random pick lands
// on the same variant, Update therefore tries again on the next frame.
void LayeredMusicPlayer::SelectVariant(MusicVariant* variant) {
    if (!variant || variant == _currentVariant) return;
    ToolAudioManager* audio = Vuvod::AudioManager();
    const std::vector<std::string> heard = variant->GetLayers();
    std::vector<std::string> silenced;
    // Collects the track's layers that the new variant lacks. For a track of drums, bass and
    // flute, a variant with drums and bass silences flute.
    for (const std::string& layer : _currentTrack->GetVariantLayers())
        if (std::find(heard.begin(), heard.end(), layer) == heard.end()) silenced.push_back(layer);
    auto fade = [this](platform::AudioSource* source, float to) {
        // Ends any earlier fade on this source, so two tweens never pull its volume in different
        // directions.
        platform::Tweens::Kill(source);
        // The easing function runs after this method has returned, so it holds its own copy of the
        // curve rather than reaching back into the player.
        const platform::AnimationCurve curve = _fadeCurve;
        platform::Tweens::Fade(source, to, _fadeDuration).SetEase([curve](float t) { return curve.Evaluate(t); });
    };
    if (audio) {
        // On a track's first variant the unwanted layers are muted immediately, otherwise the
        // whole set would be audible during a fade. Heard layers keep the volume they started
        // with.
        if (!_currentVariant) {
            for (const std::string& layer : silenced)
                if (platform::AudioSource* source = audio->GetAudioSourceOfAudioPlayingByName(layer)) {
                    platform::Tweens::Kill(source);
                    source->SetVolume(0);
                }
        } else {
            // Sources already at their target volume get no new tween.
            for (const std::string& layer : silenced)
                if (platform::AudioSource* source = audio->GetAudioSourceOfAudioPlayingByName(layer); source && source->volume() > 0)
                    fade(source, 0);
            for (const std::string& layer : heard)
                if (platform::AudioSource* source = audio->GetAudioSourceOfAudioPlayingByName(layer); source && source->volume() < 1)
                    fade(source, 1);
        }
    }
    // Recorded even without an audio tool, so the variant state and random timing still advance.
    _currentVariant = variant;
    _currentPlayingTime = 0;
}

void LayeredMusicPlayer::Update() {
    if (!_isRandomEnabled || !_currentVariant) return;
    _currentPlayingTime += platform::Time::deltaTime();
    // With a MaxDuration of 8, a frame that takes the time from 7.99 to 8.01 triggers the change.
    // A successful change restarts the count at 0, dropping the extra 0.01.
    if (_currentPlayingTime >= _currentVariant->MaxDuration) PlayRandomVariant();
}

}  // namespace Fennmoor::Nookhaven::Audio
