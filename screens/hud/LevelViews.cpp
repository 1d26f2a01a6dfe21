/*
 * Two HUD views follow the progression data held by the economy manager. On enable, each
 * subscribes at once or starts a coroutine that waits until the manager exists and its reputation
 * is loaded. Both ways end in Subscribe, which registers the listener and then passes the present
 * state through the same handler that later events use. The second view adds a progress text and a
 * slider between two level targets. A tap on either publishes a request on the event bus and opens
 * no screen itself.
 */
#include "screens/hud/LevelViews.h"

#include <algorithm>
#include <string>

#include "economy/currencies/EconomyManager.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Culture.h"
#include "platform/system/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "shell/view/TweenUtilities.h"

namespace Fennmoor::Nookhaven::View {

using Patterns::EventBus::EventBus;

NH_REGISTER_COMPONENT(CurrentLevelView);
NH_REGISTER_COMPONENT(CurrentProgressionView);
namespace {
void RegisterLevelMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("CurrentLevelView", "OnOpenStatsClicked", &CurrentLevelView::OnOpenStatsClicked);
    R::RegisterMethod("CurrentProgressionView", "OnOpenStatsClicked", &CurrentProgressionView::OnOpenStatsClicked);
}

// The order matters: the instance is tested before Instance() is dereferenced.
bool EconomyReady() { return EconomyManager::IsInstanceAvailable() && EconomyManager::Instance()->ReputationLoaded(); }

// Waits frame by frame for the economy manager, then for its reputation.
platform::Routine WaitForEconomy() {
    while (!EconomyManager::IsInstanceAvailable()) co_await platform::NextFrame{};
    while (!EconomyManager::Instance()->ReputationLoaded()) co_await platform::NextFrame{};
}

// A number in the general form of the current culture: no group separators, its decimal separator.
std::string LocalNumber(double value) {
    std::string text = platform::ToString(value);
    const std::string& separator = platform::CultureInfo::Current().NumberDecimalSeparator;
    // With a comma as the culture's separator 12.5 becomes "12,5"; a whole number has no dot and
    // passes unchanged.
    if (const auto dot = text.find('.'); dot != std::string::npos && separator != ".") text.replace(dot, 1, separator);
    return text;
}

// Levels count from 0 in the data, so level 0 reads "1". Widening before the addition keeps the
// largest int from overflowing.
std::string LevelText(int level) { return platform::ToString(static_cast<int64_t>(level) + 1); }
}  // namespace
NH_STATIC_INIT(RegisterLevelMethods);

// ---- the level ----

void CurrentLevelView::OnEnable() {
    if (EconomyReady()) Subscribe();
    else StartCoroutine(WaitForReputation());
}

platform::Routine CurrentLevelView::WaitForReputation() {
    co_await WaitForEconomy();
    Subscribe();
}

void CurrentLevelView::Subscribe() {
    Gameplay::ProgressionData& progression = EconomyManager::Instance()->Progression();
    ListenWhileEnabled(progression.LevelUpdated, [this](Gameplay::ProgressionData& data) { OnLevelUpdated(data); });
    // The direct call fills the text now, without waiting for the next LevelUpdated.
    OnLevelUpdated(progression);
}

// A wait cut short by a disable starts again at the next enable.
void CurrentLevelView::OnDisable() { StopAllCoroutines(); }

void CurrentLevelView::OnLevelUpdated(Gameplay::ProgressionData& data) {
    if (_txtLevel) _txtLevel->SetText(LevelText(data.CurrentLevel()));
}

void CurrentLevelView::OnOpenStatsClicked() { EventBus::Instance().PublishEvent(this, Events::View::OpenStatsRequested{}); }

void CurrentLevelView::Deserialize(platform::SceneReader& r) { r.ReadRef("_txtLevel", _txtLevel); }

// ---- the progress ----

float CurrentProgressionView::SliderValue(double progress, double current, double next) {
    // The negated comparison also catches a next target below the current one and a NaN, so the
    // division below always has a positive span.
    if (!(next > current)) return 1.0f;
    // Progress 120 between targets 100 and 250 gives 20 / 150, about 0.13. Progress below the
    // current target gives 0, and progress past the next one gives 1.
    return static_cast<float>(std::clamp((progress - current) / (next - current), 0.0, 1.0));
}

void CurrentProgressionView::OnEnable() {
    if (EconomyReady()) Subscribe();
    else StartCoroutine(WaitForReputation());
}

platform::Routine CurrentProgressionView::WaitForReputation() {
    co_await WaitForEconomy();
    Subscribe();
}

void CurrentProgressionView::Subscribe() {
    Gameplay::ProgressionData& progression = EconomyManager::Instance()->Progression();
    // One handler can serve both events because it redraws everything from the data it is given,
    // whichever event fired.
    auto handler = [this](Gameplay::ProgressionData& data) { OnProgressionUpdated(data); };
    ListenWhileEnabled(progression.LevelUpdated, handler);
    ListenWhileEnabled(progression.ProgressChanged, handler);
    OnProgressionUpdated(progression);
    // Cleared only after the direct call above, so that call places the slider without a tween and
    // the later events animate it.
    _firstUpdate = false;
}

void CurrentProgressionView::OnProgressionUpdated(Gameplay::ProgressionData& data) {
    const double progress = data.CurrentProgress();
    const double next = data.GetNextLevelTarget();
    const double current = data.GetCurrentLevelTarget();
    if (_txtProgression) _txtProgression->SetText(LocalNumber(progress) + "/" + LocalNumber(next));
    if (platform::Slider* slider = _progressSlider.Get()) {
        // A tween still running would go on writing its own values to the slider, so it ends
        // first, even when the value is then set directly.
        platform::Tweens::Kill(slider);
        const float value = SliderValue(progress, current, next);
        if (_firstUpdate) slider->SetValue(value);
        else
            platform::Tweens::Value(slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, value, 0.1f)
                .SetEase(platform::Ease::InOutSine);
    }
    if (_txtLevel) _txtLevel->SetText(LevelText(data.CurrentLevel()));
    // The highest progress drawn so far is kept across a disable. Enabling again with an unchanged
    // 120 therefore does not bounce, while 130 does.
    if (progress > _currentValue) {
        if (_bounceTarget) _bounceTarget->TweenAll();
        _currentValue = progress;
    }
}

void CurrentProgressionView::OnDisable() {
    StopAllCoroutines();
    // Progress may have moved on while the view was disabled, so the next enable has to place the
    // slider directly again.
    _firstUpdate = true;
}

void CurrentProgressionView::OnOpenStatsClicked() { EventBus::Instance().PublishEvent(this, Events::View::OpenStatsRequested{}); }

void CurrentProgressionView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_txtProgression", _txtProgression);
    r.ReadRef("_txtLevel", _txtLevel);
    r.ReadRef("_progressSlider", _progressSlider);
    r.ReadRef("_bounceTarget", _bounceTarget);
}

}  // namespace Fennmoor::Nookhaven::View
