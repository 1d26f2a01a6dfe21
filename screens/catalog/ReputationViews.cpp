/*
 * Shows two things about a product: whether it is available, and the size of one of its bonuses.
 * ReputationAvailableView remembers its product and redraws everything in Apply when a product is
 * bound, when the view is enabled and when the availability status changes; disabling drops the
 * subscription but keeps the product. ReputationIncreaserView follows no event: its text dates
 * from the last SetReputationIncreaser, and HideStat and RevealStat switch it between the mask and
 * the value.
 */
#include "screens/catalog/ReputationViews.h"

#include "economy/currencies/EconomyManager.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "economy/shop/IapProduct.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(ReputationAvailableView);
NH_REGISTER_COMPONENT(ReputationIncreaserView);
namespace {
void RegisterReputationMethods() {
    using R = platform::ComponentRegistry;
    // The names are plain strings, so renaming a method does not change the name it is registered
    // under.
    R::RegisterMethod("ReputationIncreaserView", "HideStat", &ReputationIncreaserView::HideStat);
    R::RegisterMethod("ReputationIncreaserView", "RevealStat", &ReputationIncreaserView::RevealStat);
}
}  // namespace
NH_STATIC_INIT(RegisterReputationMethods);

void ReputationAvailableView::SetUnlockable(IUnlockable* unlockable) {
    // Dropped first on both paths, so the previous product can no longer trigger a redraw. With
    // null, Apply is not run and the graphics stay as they were.
    _subscription.Reset();
    if (!unlockable) {
        _currentUnlockable = nullptr;  // a later enable follows nothing
        return;
    }
    // The reference is built from a platform::Object, so the interface pointer is cast across to
    // the object that implements it.
    _currentUnlockable = platform::InterfaceRef<IUnlockable>::FromObject(dynamic_cast<platform::Object*>(unlockable));
    Apply();
    Subscribe();
}

void ReputationAvailableView::Subscribe() {
    // Binding and enabling both come through here; resetting first leaves one handler, not two.
    _subscription.Reset();
    if (IUnlockable* unlockable = _currentUnlockable.Get())
        _subscription = unlockable->UnlockData().AvailableStatusChanged.Subscribe([this](Data::UnlockData&) { Apply(); });
}

void ReputationAvailableView::OnEnable() {
    if (!_currentUnlockable) return;
    Subscribe();
    // Status changes made while the view was disabled were not heard, so the display catches up
    // here.
    Apply();
}

void ReputationAvailableView::Apply() {
    IUnlockable* unlockable = _currentUnlockable.Get();
    if (!unlockable) return;
    Data::UnlockData& data = unlockable->UnlockData();
    // Three rules in order: the status must not be Locked, a bundle the product belongs to must be
    // available too, and an unlocked product counts as available whatever the first two say. For
    // example, status Available with an unavailable bundle gives false, but true once the product
    // is unlocked.
    bool isAvailable = data.Status() != Data::AvailableStatus::Locked;
    if (auto* bundleable = dynamic_cast<IBundleable*>(unlockable); bundleable && bundleable->Bundle())
        isAvailable = isAvailable && bundleable->Bundle()->IsAvailable();
    if (!isAvailable) isAvailable = data.IsUnlocked();

    if (_txtRequiredReputation) {
        if (_showLevel) {
            const int level = EconomyManager::IsInstanceAvailable()
                                  ? EconomyManager::Instance()->Progression().GetLevelByProgress(static_cast<float>(data.ReputationNeeded()))
                                  : 0;
            // The level found is shown one higher, so 4 reads as 5; without an economy manager the
            // text is 1.
            _txtRequiredReputation->SetText(platform::ToString(level + 1));
        } else {
            _txtRequiredReputation->SetText(Extensions::DisplayNumber(data.ReputationNeeded()));
        }
    }
    if (_availableContainer) _availableContainer->SetActive(isAvailable);
    for (const auto& c : _availableContainers)
        if (c) c->SetActive(isAvailable);
    if (_unavailableContainer) _unavailableContainer->SetActive(!isAvailable);
    if (_icon) {
        platform::Color color = _icon->color();
        // Only the alpha changes, so the icon keeps its tint.
        color.a = isAvailable ? 1.f : 0.5f;
        _icon->SetColor(color);
    }
    if (!isAvailable) return;
    // Raised on each Apply with that status, enabling included, not only when the status changes.
    // A product that is unlocked while its status is still Locked looks available but raises
    // neither event.
    if (data.Status() == Data::AvailableStatus::Available) AlreadyDiscovered.Invoke();
    else if (data.Status() == Data::AvailableStatus::JustDiscovered) JustDiscovered.Invoke();
}

void ReputationAvailableView::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("JustDiscovered", JustDiscovered);
    r.ReadEvent("AlreadyDiscovered", AlreadyDiscovered);
    r.ReadRef("_availableContainer", _availableContainer);
    r.ReadRefs("_availableContainers", _availableContainers);
    r.ReadRef("_unavailableContainer", _unavailableContainer);
    r.ReadRef("_txtRequiredReputation", _txtRequiredReputation);
    r.Read("_showLevel", _showLevel);
    r.ReadRef("_icon", _icon);
}

// Both conditions must hold to hide the bonus. A product that lacks either interface fails that
// half of the test, so its bonus is shown.
bool FurnitureReputationStatRevealCondition::ShouldRevealStat(IReputationIncreaser* increaser) {
    auto* purchaseable = dynamic_cast<IPurchaseable*>(increaser);
    auto* unlockable = dynamic_cast<IUnlockable*>(increaser);
    const bool unpriced = purchaseable && purchaseable->PurchaseData().CurrencyType() == CurrencyType::None;
    const bool locked = unlockable && !unlockable->UnlockData().IsUnlocked();
    return !(unpriced && locked);
}

void ReputationIncreaserView::DisplayProperty(ICatalogable* product) {
    // A product without reputation data leaves the view as it was.
    if (auto* increaser = dynamic_cast<IReputationIncreaser*>(product)) SetReputationIncreaser(increaser);
}

// The increaser must not be null, as its data is read directly; both callers here check first.
void ReputationIncreaserView::SetReputationIncreaser(IReputationIncreaser* increaser) {
    _reputationIncreaser = platform::InterfaceRef<IReputationIncreaser>::FromObject(dynamic_cast<platform::Object*>(increaser));
    const Data::ReputationData& data = increaser->ReputationData();
    auto plus = [](double value) { return "+" + Extensions::DisplayNumber(value); };
    // Fractions read as percentages, in the float text the guests' effects use too.
    auto percent = [](float value) { return "+" + platform::ToString(value * 100.f) + "%"; };
    // These defaults also cover a property value that matches no case: the object is switched off
    // with an empty text. In the cases below, a Tips value of 0 hides the object, while a
    // VisitsConversion of 0.25 shows +25%.
    bool shown = false;
    std::string text;
    switch (_reputationProperty) {
        case ReputationProperty::Reputation: shown = data.ReputationIncrease() > 0; text = plus(data.ReputationIncrease()); break;
        case ReputationProperty::Tips: shown = data.TipsIncrease() > 0; text = plus(data.TipsIncrease()); break;
        case ReputationProperty::ExtraIncome: shown = data.ExtraIncome() > 0; text = plus(data.ExtraIncome()); break;
        case ReputationProperty::Storage: shown = data.StorageAmount() > 0; text = plus(data.StorageAmount()); break;
        case ReputationProperty::VisitsConversion: shown = data.VisitsConversion() > 0; text = percent(data.VisitsConversion()); break;
        case ReputationProperty::FishingSkills: shown = data.FishingSkills() > 0; text = percent(data.FishingSkills()); break;
    }
    gameObject()->SetActive(shown);
    if (_txtProperty) _txtProperty->SetText(text);
    // Comes last because it overwrites the text just written. It does not touch the object's
    // active state, so a bonus above 0 shows as the mask and one of 0 stays hidden.
    if (_revealCondition && !_revealCondition->ShouldRevealStat(increaser)) HideStat();
}

// The product stays remembered, which is what lets RevealStat bring the value back.
void ReputationIncreaserView::HideStat() {
    if (_txtProperty) _txtProperty->SetText(HiddenStatText);
}

void ReputationIncreaserView::RevealStat() {
    if (IReputationIncreaser* increaser = _reputationIncreaser.Get()) {
        auto condition = std::move(_revealCondition);  // shown as it is, whatever the condition says
        SetReputationIncreaser(increaser);
        // Put back so that the next product shown is tested again.
        _revealCondition = std::move(condition);
    }
}

void ReputationIncreaserView::Deserialize(platform::SceneReader& r) {
    r.Read("_reputationProperty", _reputationProperty);
    r.ReadRef("_txtProperty", _txtProperty);
    // Without a condition, each bonus is shown unmasked.
    r.ReadRecord("_revealCondition", [this, &r](platform::SceneReader& s) {
        std::string type;
        s.Read("type", type);
        if (type == "FurnitureReputationStatRevealCondition") _revealCondition = std::make_unique<FurnitureReputationStatRevealCondition>();
        else platform::Log::Error("[ReputationIncreaserView] Unknown reveal condition \"" + type + "\" on \"" + r.Owner()->Name() + "\"; none is used.");
    });
}

}  // namespace Fennmoor::Nookhaven::View
