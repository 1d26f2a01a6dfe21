/*
 * Connects scene objects to game audio: a settings slider that drives a channel's volume, a sound
 * effect trigger, and a mixer snapshot switch. The slider's path runs from the value event through
 * a decibel conversion to the audio tool, while the preference is written on first start and on
 * pointer release. The effect trigger passes a time gate, picks a clip or name, then plays through
 * the audio tool or a local source. The audio tool is looked up through Vuvod at the moment of
 * use, and a null result skips the call.
 */
#include "shell/audio/AudioSettingsComponents.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/system/Random.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::CentrilizedManager {

using Brackenfold::AudioManagement::ToString;

NH_REGISTER_COMPONENT(AudioSliderControl);

void AudioSliderControl::Deserialize(platform::SceneReader& reader) {
    reader.Read("useOptimizedVolume", useOptimizedVolume);
    reader.Read("_audioChannel", _audioChannel);
    reader.Read("fadeTime", fadeTime);
    reader.ReadRef("statusImage", statusImage);
    reader.ReadAsset("onSprite", onSprite);
    reader.ReadAsset("offSprite", offSprite);
    reader.Read("overrideColors", overrideColors);
    reader.Read("offValue", offValue);
    reader.Read("minValue", minValue);
    reader.Read("maxValue", maxValue);
}

// The listener is attached before the slider gets its starting value, so a change event raised by
// that assignment already reaches OnSlideValueChange.
void AudioSliderControl::Start() {
    _slider = GetComponent<platform::Slider>();
    if (!_slider) return;
    _listener = _slider->onValueChanged().AddListener([this](float v) { OnSlideValueChange(v); });
    const std::string key = ToString(_audioChannel);
    if (platform::Preferences::HasKey(key)) {
        // Kept within [0, 1] as every stored level is.
        _slider->SetValue(ToolAudioManager::StoredLevel(_audioChannel));
    } else {
        _slider->SetValue(1);
        // Stores what the slider reports after the assignment, so the preference matches the
        // position it really holds.
        platform::Preferences::SetFloat(key, _slider->value());
        platform::Log::Info("The value: " + platform::ToString(_slider->value()));
        // Called directly so that a first run sets the channel's volume without depending on
        // SetValue to raise an event.
        OnSlideValueChange(_slider->value());
    }
    updateStatusIcon();
}

void AudioSliderControl::OnDestroy() {
    if (_slider) _slider->onValueChanged().RemoveListener(_listener);
}

void AudioSliderControl::OnSlideValueChange(float value) {
    const float range = static_cast<float>(maxValue - minValue);
    float decibels = std::clamp(value, 0.0f, 1.0f) * range + static_cast<float>(minValue);
    // The optimized curve squares the position, so 0.5 gives 0.25 * 70 - 70 = -52.5. Exactly 0
    // takes offValue instead, which lets the muted level differ from minValue.
    if (useOptimizedVolume)
        decibels = value == 0 ? static_cast<float>(offValue) : std::min(value * value, 1.0f) * range + static_cast<float>(minValue);
    if (ToolAudioManager* audio = Vuvod::AudioManager()) audio->SetVolumeLevelForTrack(_audioChannel, decibels, 0);
    updateStatusIcon();
}

// Saves the raw slider position, not decibels, because Start feeds the stored number back into the
// slider. Dragging changes the volume without writing preferences until release.
void AudioSliderControl::OnPointerUp(platform::PointerEventData&) {
    if (_slider) platform::Preferences::SetFloat(ToString(_audioChannel), _slider->value());
}

void AudioSliderControl::updateStatusIcon() {
    if (!statusImage || !onSprite || !offSprite || !_slider) return;
    // Only an exact 0 counts as off; a position of 0.01 still shows the on sprite.
    const bool on = _slider->value() != 0;
    statusImage->SetSprite(on ? onSprite.Get() : offSprite.Get());
    if (overrideColors) statusImage->SetColor(on ? onColor : offColor);
}

}  // namespace Brackenfold::CentrilizedManager

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(SfxPlayer);
NH_REGISTER_COMPONENT(AudioMixerController);
// Makes these methods callable by component and method name. The snapshot wrapper returns false
// without acting when its argument does not hold a string.
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("SfxPlayer", "PlaySfx", &SfxPlayer::PlaySfx);
    platform::ComponentRegistry::RegisterMethod("AudioMixerController", "TransitionToSnapshot",
                                                [](platform::Component& c, const platform::MethodArg& arg) {
                                                    const auto* name = std::get_if<std::string>(&arg);
                                                    if (!name) return false;
                                                    static_cast<AudioMixerController&>(c).TransitionToSnapshot(*name);
                                                    return true;
                                                });
});

void SfxPlayer::Deserialize(platform::SceneReader& reader) {
    reader.Read("_subscribeToButton", _subscribeToButton);
    reader.Read("_useBFAudioManager", _useBFAudioManager);
    reader.Read("_useVariants", _useVariants);
    reader.Read("_playRandomly", _playRandomly);
    reader.Read("_sfxFolder", _sfxFolder);
    reader.Read("_sfxName", _sfxName);
    reader.Read("_sfxVariants", _sfxVariants);
    reader.ReadRef("_audioSource", _audioSource);
    reader.ReadAsset("_singleClip", _singleClip);
    std::vector<std::string> clips;
    // The existing list is replaced only when the scene supplies one. Positions follow the scene's
    // order, which in-turn playback depends on.
    if (reader.Read("_clipVariants", clips)) {
        _clipVariants.clear();
        for (const std::string& path : clips) _clipVariants.push_back(platform::Resources::Load<platform::AudioClip>(path));
    }
    reader.Read("_playType", _playType);
    reader.Read("_playSpan", _playSpan);
}

void SfxPlayer::Awake() {
    if (!_subscribeToButton) return;
    _button = GetComponent<platform::Button>();
    if (_button) _click = _button->onClick().AddListener([this] { PlaySfx(); });
}

void SfxPlayer::OnDestroy() {
    if (_button) _button->onClick().RemoveListener(_click);
}

// Uses unscaled real time, so pausing or slowing the game does not stretch the gap. With a span of
// 0.5, a call 0.3 seconds after the last accepted one is dropped and does not extend the wait.
void SfxPlayer::PlaySfx() {
    const double now = platform::Time::realtimeSinceStartupAsDouble();
    if (now - _lastPlayedTime < _playSpan) return;
    // Stamped before playback is attempted, so a call that finds nothing to play still starts a
    // new span.
    _lastPlayedTime = now;
    if (_playType == PlayType::OneShot) PlayOneShot();
}

void SfxPlayer::PlayOneShot() {
    if (_useBFAudioManager) PlayUsingBFAudioManager();
    else PlayHere();
}

int SfxPlayer::NextVariant(size_t count) {
    if (count == 0) return -1;
    if (_playRandomly) return platform::Random::Range(0, static_cast<int32_t>(count));
    // Wrapping before use keeps the index valid even if the list has become shorter since the last
    // call. With three entries the turns run 0, 1, 2, 0.
    const int index = _currentVariant % static_cast<int>(count);
    _currentVariant = (index + 1) % static_cast<int>(count);
    return index;
}

// With variants on, an empty list plays nothing; _sfxName is not used as a fallback.
void SfxPlayer::PlayUsingBFAudioManager() {
    std::string name = _sfxName;
    if (_useVariants) {
        const int index = NextVariant(_sfxVariants.size());
        if (index < 0) return;
        name = _sfxVariants[static_cast<size_t>(index)];
    }
    if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByNameAndFolder(_sfxFolder, name);
}

// Needs an assigned source. Variants replace _singleClip entirely, and a null clip is skipped.
void SfxPlayer::PlayHere() {
    if (!_audioSource) return;
    platform::AudioClip* clip = _singleClip.Get();
    if (_useVariants) {
        const int index = NextVariant(_clipVariants.size());
        if (index < 0) return;
        clip = _clipVariants[static_cast<size_t>(index)].Get();
    }
    if (clip) _audioSource->PlayOneShot(clip);
}

void AudioMixerController::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_mixer", _mixer);
    reader.Read("_transitionDuration", _transitionDuration);
}

// An unknown snapshot name leaves the mixer as it is.
void AudioMixerController::TransitionToSnapshot(const std::string& name) {
    if (!_mixer) return;
    if (platform::AudioMixerSnapshot* snapshot = _mixer->FindSnapshot(name)) snapshot->TransitionTo(_transitionDuration);
}

}  // namespace Fennmoor::Nookhaven
