#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Event.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "shell/audio/ACollectionGroup.h"

namespace Brackenfold::CentrilizedManager {

// A settings slider for one channel: moving it sets the channel's mixer volume, letting go stores its
// position (0..1) under the channel's name.
class AudioSliderControl : public platform::Behaviour, public platform::IPointerUpHandler {
public:
    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnSlideValueChange(float value);
    void updateStatusIcon();

    bool useOptimizedVolume = false;
    Brackenfold::AudioManagement::ACollectionGroup _audioChannel = Brackenfold::AudioManagement::ACollectionGroup::MUSIC;
    float fadeTime = 0;
    platform::Ref<platform::Image> statusImage;
    platform::Ref<platform::Sprite> onSprite, offSprite;
    bool overrideColors = false;
    platform::Color onColor = platform::Color::white(), offColor = platform::Color::white();
    int offValue = -70;
    int minValue = -70;
    int maxValue = 0;

private:
    platform::Ref<platform::Slider> _slider;
    platform::EventHandle _listener;
};

}  // namespace Brackenfold::CentrilizedManager

namespace Fennmoor::Nookhaven {

enum class PlayType { OneShot = 0 };

// Plays a named effect through the audio tool (or on its own source), at most once per _playSpan.
class SfxPlayer : public platform::Behaviour {
public:
    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void PlaySfx();
    void PlayOneShot();
    void PlayUsingBFAudioManager();
    void PlayHere();
    bool UseDefaultPlayer() const { return !_useBFAudioManager; }
    bool UseSingleTrack() const { return !_useVariants; }

    bool _subscribeToButton = false;
    bool _useBFAudioManager = true;
    bool _useVariants = false;
    bool _playRandomly = false;
    std::string _sfxFolder = "SFX";
    std::string _sfxName;
    std::vector<std::string> _sfxVariants;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _singleClip;
    std::vector<platform::Ref<platform::AudioClip>> _clipVariants;
    PlayType _playType = PlayType::OneShot;
    float _playSpan = 0;
    double _lastPlayedTime = 0;
    int _currentVariant = 0;

private:
    // The variant index to play next (random or in turn); -1 for an empty list.
    int NextVariant(size_t count);
    platform::Ref<platform::Button> _button;
    platform::EventHandle _click;
};

// Moves the mixer to a named snapshot (bound in scene data).
class AudioMixerController : public platform::Behaviour {
public:
    void Deserialize(platform::SceneReader& reader) override;
    void TransitionToSnapshot(const std::string& name);

    platform::Ref<platform::AudioMixer> _mixer;
    float _transitionDuration = 0;
};

}  // namespace Fennmoor::Nookhaven
