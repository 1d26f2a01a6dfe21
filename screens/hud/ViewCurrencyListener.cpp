/*
 * Mirrors one wallet balance into one or more texts. Enabling subscribes to the wallet picked by
 * the currency type; a value reported during that subscription is displayed directly, and later
 * reports start a coroutine that can count up to the new amount. `_currentValue` holds the amount
 * on display, so an interrupted count leaves the starting point for the next one.
 */
#include "screens/hud/ViewCurrencyListener.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "economy/currencies/EconomyManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "shell/view/Extensions.h"
#include "shell/view/TweenUtilities.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(ViewCurrencyListener);

namespace {
// Empty text counts as blank, since the loop finds nothing to reject. The cast is needed because
// isspace is undefined for negative char values, which non-ASCII bytes can have.
bool IsBlank(const std::string& text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

void ViewCurrencyListener::OnEnable() {
    // The flag is up only while subscribing, so a listener call made from inside the subscription
    // is taken as the opening balance and not as a change to animate.
    _justConnected = true;
    EconomyManager* economy = EconomyManager::Instance();
    auto listener = [this](double value) { OnCurrencyChanged(value); };
    switch (_currencyType) {
        case CurrencyType::SoftCurrency: ListenWhileEnabled(economy->SubscribeSoftCurrencyChanged(listener)); break;
        case CurrencyType::HardCurrency: ListenWhileEnabled(economy->SubscribeHardCurrencyChanged(listener)); break;
        case CurrencyType::Reputation: ListenWhileEnabled(economy->SubscribeReputationChanged(listener)); break;
        case CurrencyType::AdTicket: ListenWhileEnabled(economy->SubscribeAdTicketChanged(listener)); break;
        default: platform::Log::Error("Type not suported", Name()); break;
    }
    _justConnected = false;
}

void ViewCurrencyListener::OnDisable() {
    // The wallet listener goes with the disable; only the unknown kind has something to say.
    switch (_currencyType) {
        case CurrencyType::SoftCurrency:
        case CurrencyType::HardCurrency:
        case CurrencyType::Reputation:
        case CurrencyType::AdTicket: break;
        default:
            if (EconomyManager::IsInstanceAvailable()) platform::Log::Error("Type not suported", Name());
            break;
    }
}

void ViewCurrencyListener::OnCurrencyChanged(double value) {
    if (_justConnected) {
        _currentValue = value;
        UpdateText();
        return;
    }
    // Only one count may write to the texts at a time; the new one goes on from the amount the old
    // one last displayed.
    StopAllCoroutines();
    StartCoroutine(UpdateCurrency(value));
}

platform::Routine ViewCurrencyListener::UpdateCurrency(double newValue) {
    // `_currentValue` is -1 before the first report, and a count must not start below zero.
    const double start = std::max(_currentValue, 0.0);
    float elapsed = 0;
    // This comparison has to come before ShowValue, which overwrites `_currentValue` and would
    // hide the rise.
    if (_currentValue < newValue) Bounce();
    // The difference is signed, so drops end here too: 100 to 103 gives 3 and 100 to 40 gives -60,
    // while 100 to 105 gives 5 and counts up.
    if (newValue - _currentValue < 5) {
        ShowValue(newValue);
        co_return;
    }
    // The first pass shows the start value. From 100 to 200 over 0.5 s, the display stands at 120
    // after 0.1 s. A duration of 0 skips the loop and with it the division.
    while (elapsed < _updateDuration) {
        ShowValue(::Extensions::Lerp(start, newValue, elapsed / _updateDuration));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    // The loop ends without having drawn the target itself, so the exact amount is set here.
    ShowValue(newValue);
}

void ViewCurrencyListener::ShowValue(double value) {
    // The floored amount is also what CurrentValue() returns and what the next change is compared
    // with: 12.9 is kept as 12.
    _currentValue = _roundToInt ? std::floor(value) : value;
    UpdateText();
}

void ViewCurrencyListener::UpdateText() {
    // The same bits format to the same text (0 and -0 do not count as the same amount).
    if (!_formatted || std::bit_cast<uint64_t>(_formattedValue) != std::bit_cast<uint64_t>(_currentValue)) {
        _formattedText = ::Extensions::DisplayNumber(_currentValue);
        _formattedValue = _currentValue;
        _formatted = true;
    }
    // The prefix goes onto a copy, so the cached text stays bare for the next call.
    std::string text = _formattedText;
    if (!IsBlank(_prefix)) text = _prefix + text;
    if (_txtCurrency) _txtCurrency->SetText(text);
    for (const auto& t : _texts)
        if (t) t->SetText(text);
}

void ViewCurrencyListener::Bounce() {
    if (_bounceTarget) _bounceTarget->TweenAll();
}

void ViewCurrencyListener::Deserialize(platform::SceneReader& r) {
    r.Read("_prefix", _prefix);
    r.ReadRef("_txtCurrency", _txtCurrency);
    r.ReadRefs("_texts", _texts);
    r.Read("_currencyType", _currencyType);
    r.ReadRef("_bounceTarget", _bounceTarget);
    r.Read("_updateDuration", _updateDuration);
    r.Read("_roundToInt", _roundToInt);
}

}  // namespace Fennmoor::Nookhaven::View
