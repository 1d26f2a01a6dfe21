#include "screens/shop/DandelionAdView.h"

#include <algorithm>
#include <cmath>

#include "economy/products/CurrencyType.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "platform/ui/RectTransform.h"
#include "screens/popups/PopUpUtilities.h"
#include "screens/shop/AdButton.h"
#include "screens/shop/ShopProgression.h"
#include "shell/view/TweenUtilities.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(DandelionAdView);

namespace {
constexpr auto kRewarded = static_cast<AdsControllerBridge::AdCategory>(0);
void ShowIf(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void DandelionAdView::OnEnable() {
    if (_dandelionContainer) _dandelionContainer->gameObject()->SetActive(false);
    StartCoroutine(Offer());
}

void DandelionAdView::OnDisable() { StopAllCoroutines(); }

bool DandelionAdView::TipsPerMinute(double& tips) const {
    TipsCounter* counter = TipsCounter::GetCounter(_tipsReferenceName);
    if (!counter || !counter->TipsCalculator()) return false;
    tips = counter->TipsCalculator()->GetTipsPerMinute();
    return true;
}

double DandelionAdView::SoftCurrencyReward(float multiplier) const {
    double tips = 0;
    if (!TipsPerMinute(tips)) return 0;
    return std::nearbyint(tips) * multiplier;
}

void DandelionAdView::ChooseOffer() {
    double tips = 0;
    if (!TipsPerMinute(tips)) {
        // Without the counter a soft offer would pay nothing.
        if (!_reportedNoCounter)
            platform::Log::Warning("[DandelionAdView] There is no tips counter \"" + _tipsReferenceName +
                                   "\" to scale the soft-currency offer by; only hard currency is offered.");
        _reportedNoCounter = true;
        _giveHardCurrency = true;
    } else if (_appearances < _grantHardCurrencyAfterAppearances) {
        _giveHardCurrency = platform::Random::Range(0.0f, 1.0f) <= _hardCurrencyProbability;
    } else {
        _giveHardCurrency = true;
    }
    if (_giveHardCurrency) _appearances = 0;
    else ++_appearances;
}

platform::Routine DandelionAdView::Offer() {
    while (!ShopProgression::IsTutorialFinished(MainTutorial)) co_await platform::NextFrame{};
    platform::GameObject* container = _dandelionContainer ? _dandelionContainer->gameObject() : nullptr;
    while (true) {
        ShowIf(container, false);
        if (_dandelionTween) _dandelionTween->TweenAll();
        if (_dandelionContainer && _initialPosition) _dandelionContainer->SetPosition(_initialPosition->position());
        _showingConfirmation = _adWatched = _adClicked = false;
        const float wait = platform::Random::Range(_minTimeToShow, _maxTimeToShow);
        for (float waited = 0; waited < wait;) {
            co_await platform::NextFrame{};
            waited += platform::Time::deltaTime();
        }
        while (ProgressionServices::IsAnyTutorialRunning()) co_await platform::NextFrame{};

        ChooseOffer();
        ShowIf(_hardCurrency.Get(), _giveHardCurrency);
        ShowIf(_softCurrency.Get(), !_giveHardCurrency);
        ShowIf(container, true);
        if (_dandelionTween) _dandelionTween->TweenAll();
        if (_adButton) {
            platform::Ref<DandelionAdView> self(this);
            _adButton->Initialize([self] { if (self) self->OnAdConfirmationTriggered(); },
                                  [self] { if (self) self->OnAdConfirmationClosed(); },
                                  [self] { if (self) self->OnPreAdStarted(); },
                                  [self](bool completed) { if (self) self->OnAdCompleted(completed); },
                                  _giveHardCurrency ? _hardCurrencyAd : _softCurrencyAd, kRewarded);
        }
        const platform::Vector3 from = _initialPosition ? _initialPosition->position() : platform::Vector3{};
        const platform::Vector3 to = _finalPosition ? _finalPosition->position() : from;
        const float u = platform::Random::Range(0.0f, 1.0f);
        const platform::Vector3 line(from.x + (to.x - from.x) * u, from.y, 0);
        if (_referencePosition) _referencePosition->SetPosition(line);

        // The drift: it runs only while the home screen shows and no ticket confirmation is open.
        for (float drift = 0; drift < _durationInSeconds && !_adClicked && !ProgressionServices::IsAnyTutorialRunning();) {
            if (PopUpUtilities::CanOpenPopUp(true) && !_showingConfirmation) {
                const float t = _durationInSeconds > 0 ? std::min(1.0f, drift / _durationInSeconds) : 1.0f;
                if (_dandelionContainer) _dandelionContainer->SetPosition({line.x, from.y + (to.y - from.y) * t, 0});
                drift += platform::Time::deltaTime();
            }
            co_await platform::NextFrame{};
        }
        while (_adClicked && !_adWatched && !ProgressionServices::IsAnyTutorialRunning()) co_await platform::NextFrame{};
        if (_dandelionTween) _dandelionTween->TweenAllReverse();
        co_await platform::WaitForSeconds{1};
    }
}

void DandelionAdView::OnAdCompleted(bool completed) {
    if (completed) {
        const platform::Vector3 at = _dandelionContainer ? _dandelionContainer->position() : transform()->position();
        double amount = 0;
        CurrencyType currency = CurrencyType::HardCurrency;
        if (_giveHardCurrency) {
            amount = platform::Random::Range(_hardCurrencyAmountMin, _hardCurrencyAmountMax + 1);
        } else {
            currency = CurrencyType::SoftCurrency;
            amount = SoftCurrencyReward(platform::Random::Range(_softCurrencyMultiplierMin, _softCurrencyMultiplierMax));
        }
        if (RewardsManager::IsInstanceAvailable()) RewardsManager::Instance()->ClaimReward(amount, currency, {at.x, at.y}, 1);
        else platform::Log::Error("[DandelionAdView] There is no rewards manager to pay the offer's reward.");
    }
    _showingConfirmation = false;
    _adWatched = true;
}

void DandelionAdView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_adButton", _adButton);
    r.ReadRef("_dandelionContainer", _dandelionContainer);
    r.ReadRef("_dandelionTween", _dandelionTween);
    r.ReadRef("_hardCurrency", _hardCurrency);
    r.ReadRef("_softCurrency", _softCurrency);
    r.Read("_durationInSeconds", _durationInSeconds);
    r.ReadRef("_initialPosition", _initialPosition);
    r.ReadRef("_finalPosition", _finalPosition);
    r.ReadRef("_referencePosition", _referencePosition);
    r.Read("_hardCurrencyProbability", _hardCurrencyProbability);
    r.Read("_grantHardCurrencyAfterAppearances", _grantHardCurrencyAfterAppearances);
    r.Read("_minTimeToShow", _minTimeToShow);
    r.Read("_maxTimeToShow", _maxTimeToShow);
    r.Read("_softCurrencyAd", _softCurrencyAd);
    r.Read("_hardCurrencyAd", _hardCurrencyAd);
    r.Read("_hardCurrencyAmountMin", _hardCurrencyAmountMin);
    r.Read("_hardCurrencyAmountMax", _hardCurrencyAmountMax);
    r.Read("_softCurrencyMultiplierMin", _softCurrencyMultiplierMin);
    r.Read("_softCurrencyMultiplierMax", _softCurrencyMultiplierMax);
    r.Read("_tipsReferenceName", _tipsReferenceName);
}

}  // namespace Fennmoor::Nookhaven::View
