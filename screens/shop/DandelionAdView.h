#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class TweenUtilities;
namespace platform {
class RectTransform;
}
namespace Fennmoor::Nookhaven::AdsControllerBridge {
enum class AdType : int32_t;
}

namespace Fennmoor::Nookhaven::View {

class AdButton;

// The home screen's floating offer: once the main tutorial is over, at random intervals a seed drifts up
// the screen along a line drawn between two marks; tapping it offers a rewarded ad that pays hard currency
// (at least every third offer) or soft currency scaled by the tips income. The drift holds while a popup
// or a ticket confirmation is open, so it lasts its full time of visible drifting.
//
// Scene data: {"type": "DandelionAdView", "_adButton", "_dandelionContainer", "_dandelionTween",
// "_hardCurrency", "_softCurrency", "_initialPosition", "_finalPosition", "_referencePosition": paths,
// "_durationInSeconds": 15, "_hardCurrencyProbability": 0.3, "_grantHardCurrencyAfterAppearances": 2,
// "_minTimeToShow": 60, "_maxTimeToShow": 300, "_softCurrencyAd", "_hardCurrencyAd": placements,
// "_hardCurrencyAmountMin": 2, "_hardCurrencyAmountMax": 5, "_softCurrencyMultiplierMin": 50,
// "_softCurrencyMultiplierMax": 70, "_tipsReferenceName": "ReceptionCounter"}.
class DandelionAdView : public platform::Behaviour {
public:
    static constexpr const char* MainTutorial = "Main";

    void OnAdConfirmationTriggered() { _showingConfirmation = true; }
    void OnAdConfirmationClosed() { _showingConfirmation = false; }
    void OnPreAdStarted() { _adClicked = true; }
    void OnAdCompleted(bool completed);

    bool IsShowingHardCurrency() const { return _giveHardCurrency; }
    int Appearances() const { return _appearances; }
    // The soft offer's pay: the reference counter's tips a minute, rounded half to even, times the multiplier.
    double SoftCurrencyReward(float multiplier) const;

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Offer();
    // Draws the next offer's kind and counts it.
    void ChooseOffer();
    // The tips a minute of the reference counter; none when there is no such counter.
    bool TipsPerMinute(double& tips) const;

    platform::Ref<AdButton> _adButton;
    platform::Ref<platform::RectTransform> _dandelionContainer;
    platform::Ref<TweenUtilities> _dandelionTween;
    platform::Ref<platform::GameObject> _hardCurrency, _softCurrency;
    float _durationInSeconds = 15;
    platform::Ref<platform::RectTransform> _initialPosition, _finalPosition, _referencePosition;
    float _hardCurrencyProbability = 0.3f;
    int _grantHardCurrencyAfterAppearances = 2;
    float _minTimeToShow = 60, _maxTimeToShow = 300;
    AdsControllerBridge::AdType _softCurrencyAd{}, _hardCurrencyAd{};
    int _hardCurrencyAmountMin = 2, _hardCurrencyAmountMax = 5;
    float _softCurrencyMultiplierMin = 50, _softCurrencyMultiplierMax = 70;
    std::string _tipsReferenceName = "ReceptionCounter";
    bool _adWatched = false, _adClicked = false, _showingConfirmation = false, _giveHardCurrency = false;
    int _appearances = 0;
    bool _reportedNoCounter = false;
};

}  // namespace Fennmoor::Nookhaven::View
