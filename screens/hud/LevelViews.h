#pragma once
#include "core/patterns/EventBus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class TweenUtilities;

namespace Fennmoor::Nookhaven::Gameplay {
class ProgressionData;
}

namespace Fennmoor::Nookhaven::View {

// The player level as text (counted from 1 on screen). It starts following the level once the economy
// has computed reputation; a tap asks for the statistics screen (OpenStatsRequested).
//
// Scene data: {"type": "CurrentLevelView", "_txtLevel": text path}. Its button binds "OnOpenStatsClicked".
class CurrentLevelView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    void OnOpenStatsClicked();
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine WaitForReputation();
    void Subscribe();
    void OnLevelUpdated(Gameplay::ProgressionData& data);

    platform::Ref<platform::TextGraphic> _txtLevel;
};

// The player level, the progress text ("120/250") and a slider over the current level's span of
// reputation. The slider jumps on the first update after each enable and tweens afterwards; a rise of
// progress bounces. At the last level the bar is full.
//
// Scene data: {"type": "CurrentProgressionView", "_txtProgression", "_txtLevel": text paths,
// "_progressSlider": slider path, "_bounceTarget": TweenUtilities path}. Its button binds "OnOpenStatsClicked".
class CurrentProgressionView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    void OnOpenStatsClicked();
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

    // The slider's place for the progress between the current and the next level's targets: full when
    // the two are equal (the last level), and within [0, 1].
    static float SliderValue(double progress, double current, double next);

private:
    platform::Routine WaitForReputation();
    void Subscribe();
    void OnProgressionUpdated(Gameplay::ProgressionData& data);

    platform::Ref<platform::TextGraphic> _txtProgression;
    platform::Ref<platform::TextGraphic> _txtLevel;
    platform::Ref<platform::Slider> _progressSlider;
    platform::Ref<::TweenUtilities> _bounceTarget;
    double _currentValue = 0;
    bool _firstUpdate = true;
};

}  // namespace Fennmoor::Nookhaven::View
