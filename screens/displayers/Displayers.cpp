/*
 * Fills the detail panels of catalog products: stat rows, upgrade tracks, recipe sales, guest
 * effects and bundle offers. A product arrives through DisplayProperty, is cast to the interface
 * or type the panel needs, and is held in a member that later callbacks read again. The upgrade,
 * sales and guest panels subscribe to the upgrade data and redraw through their own Refresh,
 * writing their figures into shared TuftkinSkillStatView rows. The bundle panels instead run a
 * countdown, follow an unlocked count or fill pages, and publish on the event bus when a bundle is
 * opened. Old subscriptions are dropped before new ones are made, so a former product cannot
 * redraw a panel.
 */
#include "screens/displayers/Displayers.h"

#include <algorithm>
#include <cctype>

#include "core/patterns/EventBus.h"
#include "economy/bundles/FurnitureSkinBundle.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/products/SkillData.h"
#include "economy/products/UpgradeData.h"
#include "economy/rewards/RewardData.h"
#include "economy/shop/IapProduct.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/purchase/PurchasableView.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizedUIText.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

using Patterns::EventBus::EventBus;

NH_REGISTER_COMPONENT(TuftkinSkillStatView);
NH_REGISTER_COMPONENT(UpgradeableView);
NH_REGISTER_COMPONENT(FoodStatsView);
NH_REGISTER_COMPONENT(NormalGuestEffectsView);
NH_REGISTER_COMPONENT(BundleableView);
NH_REGISTER_COMPONENT(SkinBundleDisplayer);
NH_REGISTER_COMPONENT(SkinBundleGridDisplayer);

namespace {
// Scene data binds buttons and events to these methods by text, so renaming one here breaks the
// scenes that still use the former name.
void RegisterDisplayerMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("UpgradeableView", "OnPurchaseSucceeded", &UpgradeableView::OnPurchaseSucceeded);
    R::RegisterMethod("BundleableView", "OnOpenBundleClicked", &BundleableView::OnOpenBundleClicked);
    R::RegisterMethod("SkinBundleDisplayer", "OpenBundle", &SkinBundleDisplayer::OpenBundle);
}

constexpr float kBarSeconds = 0.2f;
// The countdown text is rewritten about ten times a second, so a displayed second changes with
// little delay.
constexpr float kCountdownStep = 0.1f;

// An empty string counts as blank too, since all_of holds for an empty range. Taking unsigned char
// matters: isspace is undefined for negative values, which the bytes of non-ASCII text can be
// where char is signed.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The three events of an upgrade track, each calling `refresh` (and `more` first, when given).
template <typename Fn>
void FollowUpgrades(std::vector<platform::ScopedSubscription>& subs, Data::UpgradeData& data, Fn refresh) {
    // The number tells the callback which event fired: 0 for unlocked, 1 for a new level, 2 for
    // progress. The callback is copied into the subscriptions and carries the view's pointer, so
    // the view must clear them before it goes away, as its OnDestroy does.
    subs.emplace_back(data.UpgradeUnlocked.Subscribe([refresh](Data::UpgradeData&) { refresh(0); }));
    subs.emplace_back(data.LevelUpdated.Subscribe([refresh](Data::UpgradeData&) { refresh(1); }));
    subs.emplace_back(data.ProgressChanged.Subscribe([refresh](Data::UpgradeData&) { refresh(2); }));
}
}  // namespace
NH_STATIC_INIT(RegisterDisplayerMethods);

// ---- stat row ----

void TuftkinSkillStatView::SetStat(const std::string& name, const std::string& value, const std::string& upgradeValue) {
    if (_updateName && _txtName) _txtName->SetKey(name);
    // Hiding replaces only the value: with _hideValue set, a value of "120" shows as the
    // indicator, while an upgrade value still appears beside it.
    if (_txtValue) _txtValue->SetText(_hideValue ? _hiddenValueIndicator : value);
    SetUpgradeValues(upgradeValue);
}

void TuftkinSkillStatView::SetUpgradeValues(const std::string& upgradeValue) {
    if (!_txtUpgradeValue) return;
    // A blank upgrade value hides the whole text object, so the indicator never stands alone. With
    // the default indicator, "15" shows as "→15".
    const bool shown = !Blank(upgradeValue);
    _txtUpgradeValue->gameObject()->SetActive(shown);
    if (shown) _txtUpgradeValue->SetText(_upgradeIndicator + upgradeValue);
}

void TuftkinSkillStatView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_txtName", _txtName);
    r.ReadRef("_txtValue", _txtValue);
    r.ReadRef("_txtUpgradeValue", _txtUpgradeValue);
    r.Read("_updateName", _updateName);
    r.Read("_hideValue", _hideValue);
    r.Read("_hiddenValueIndicator", _hiddenValueIndicator);
    r.Read("_upgradeIndicator", _upgradeIndicator);
}

// ---- upgrade track ----

void UpgradeableView::Start() {
    if (_purchasable) Listen(_purchasable->Succeeded, [this] { OnPurchaseSucceeded(); });
}

void UpgradeableView::DisplayProperty(ICatalogable* product) { SetUpgradeable(dynamic_cast<IUpgradeable*>(product)); }

void UpgradeableView::SetUpgradeable(IUpgradeable* upgradeable) {
    // Cleared before the new product is held, so the old track stops calling Refresh. With a null
    // product the method ends here, and the texts and bar keep their last content.
    _subscriptions.clear();
    _currentUpgradeable = HoldProduct(dynamic_cast<ICatalogable*>(upgradeable));
    if (!upgradeable) return;
    FollowUpgrades(_subscriptions, upgradeable->UpgradeData(), [this](int which) {
        // Refresh raises UpgradeUnlocked or LevelChanged as well, from the state it finds, so
        // listeners can be called twice for one change and must bear that.
        if (which == 0) UpgradeUnlocked.Invoke();
        if (which == 1) LevelChanged.Invoke();
        Refresh();
    });
    Refresh();
}

void UpgradeableView::OnPurchaseSucceeded() {
    // The product is taken from the held reference, so a success that arrives with nothing shown
    // does nothing.
    auto* upgradeable = dynamic_cast<IUpgradeable*>(_currentUpgradeable.Get());
    if (!upgradeable) return;
    if (_applyUpgrade) {
        // A checking button succeeds without paying: only a spending one may raise the level.
        ButtonPurchase* button = _purchasable ? _purchasable->PurchaseButton() : nullptr;
        // A missing purchase view or button counts as not spending and stops here as well, so
        // Upgrade is reached only behind a button in Confirm mode.
        if (!button || button->Mode() != IPurchaseButton::PurchaseMode::Confirm) {
            platform::Log::Error("[UpgradeableView] " + Name() + " applies upgrades behind a button that does not spend; nothing is upgraded.");
            return;
        }
        upgradeable->UpgradeData().Upgrade();
    } else if (_successAction) {
        // Reached only when _applyUpgrade is off; the action then decides what the purchase does.
        _successAction->Action(dynamic_cast<IPurchaseable*>(upgradeable));
    }
}

// Progress is measured from the current target, not from zero: progress 30 between targets 20 and
// 60 gives 10 / 40 = 0.25. The negated comparison avoids a division by zero for equal targets, and
// also returns full when a target is not a number.
float UpgradeableView::BarFraction(double progress, double currentTarget, double nextTarget) {
    if (!(nextTarget > currentTarget)) return 1.0f;
    return static_cast<float>(std::clamp((progress - currentTarget) / (nextTarget - currentTarget), 0.0, 1.0));
}

void UpgradeableView::SetStats(const Data::SkillData& skill) {
    // Rows are hidden first so that a product with fewer properties leaves none of the former ones
    // visible. With five rows and three properties, the last two stay hidden; properties beyond
    // the last row are not shown.
    for (const auto& row : _stats)
        if (row) row->gameObject()->SetActive(false);
    const auto pairs = skill.GetPropertiesAsText();
    for (size_t i = 0; i < pairs.size() && i < _stats.size(); ++i) {
        // An empty slot uses up its property: the next row still takes the next one, so indexes
        // stay aligned with SetUpgrades.
        if (!_stats[i]) continue;
        // The empty upgrade value hides the one from an earlier refresh; SetUpgrades may fill it
        // again afterwards.
        _stats[i]->SetStat(pairs[i].first, pairs[i].second, "");
        _stats[i]->gameObject()->SetActive(true);
    }
}

// Pairs the next level's values with the rows by index and ignores their names, so both levels
// must list their properties in the same order. It must run after SetStats, which blanks the
// upgrade values.
void UpgradeableView::SetUpgrades(const Data::SkillData& skill) {
    const auto pairs = skill.GetPropertiesAsText();
    for (size_t i = 0; i < pairs.size() && i < _stats.size(); ++i)
        if (_stats[i]) _stats[i]->SetUpgradeValues(pairs[i].second);
}

void UpgradeableView::Refresh() {
    auto* upgradeable = dynamic_cast<IUpgradeable*>(_currentUpgradeable.Get());
    if (!upgradeable) return;
    Data::UpgradeData& data = upgradeable->UpgradeData();
    const std::string prefix = _showLevelLabel ? Lexmere::Localization::Get("InfoTxtLvl") : std::string();
    // Levels count from zero in the data and from one on screen: level 0 reads as 1 here and as 2
    // for the next level.
    if (_txtCurrentLevel) _txtCurrentLevel->SetText(prefix + std::to_string(data.CurrentLevel() + 1));
    if (_txtNextLevel) _txtNextLevel->SetText(prefix + std::to_string(data.CurrentLevel() + 2));
    Data::UpgradeProgressionData* current = data.GetCurrentLevelData();
    if (_txtSkillDescription && current) _txtSkillDescription->SetText(current->SkillData().SkillDescription());
    // The key is formatted with the next target, and an empty key leaves the text as the scene set
    // it.
    if (_txtUpgradeInstructions && !_upgradeInstructions.empty())
        _txtUpgradeInstructions->SetText(Lexmere::Localization::GetFormat(_upgradeInstructions, {static_cast<double>(data.GetNextLevelTarget())}));
    if (current) SetStats(current->SkillData());
    // A finished track has no next target to measure against, so the text and both bars are set to
    // their full state and the method returns before the purchase and progress steps.
    if (!data.HasNextLevel()) {
        if (_txtCurrentProgress) _txtCurrentProgress->SetText(Lexmere::Localization::Get("MaxLevel"));
        if (_progressBar) {
            // A fill still running from an earlier refresh would overwrite the full value on its
            // next step, so it is stopped first.
            platform::Tweens::Kill(_progressBar.Get());
            _progressBar->SetValue(1);
        }
        if (_progressBarImage) {
            platform::Tweens::Kill(_progressBarImage.Get());
            _progressBarImage->SetFillAmount(1);
        }
        // LevelChanged comes before Maxed, so listeners of Maxed have the last word on shared
        // objects.
        LevelChanged.Invoke();
        Maxed.Invoke();
        return;
    }
    Data::UpgradeProgressionData* next = data.GetNextLevelData();
    // The next level's data is itself what the purchase view sells, so the offer moves on with the
    // track at each refresh.
    if (_purchasable && next) _purchasable->SetPurchasable(next);
    const double nextTarget = data.GetNextLevelTarget();
    if (_txtCurrentProgress) _txtCurrentProgress->SetText(platform::ToString(data.CurrentProgress()) + "/" + platform::ToString(nextTarget));
    const float fraction = BarFraction(data.CurrentProgress(), data.GetCurrentLevelTarget(), nextTarget);
    if (platform::Slider* bar = _progressBar.Get()) {
        platform::Tweens::Kill(bar);
        // The tween's callbacks run after this method has returned, so they hold a reference and
        // test it on every step rather than use the raw pointer.
        platform::Ref<platform::Slider> held(bar);
        // Starts from the slider's present value, so a fill interrupted by new progress goes on
        // from where it stood instead of jumping back.
        platform::Tweens::Value(bar, [held] { return held ? held->value() : 0.0f; }, [held](float v) {
            if (held) held->SetValue(v);
        }, fraction, kBarSeconds);
    }
    if (platform::Image* image = _progressBarImage.Get()) {
        platform::Tweens::Kill(image);
        platform::Tweens::FillAmount(image, fraction, kBarSeconds);
    }
    if (data.HasUpgradeAvailable()) {
        if (next) {
            // Displaying an available upgrade counts as having seen it.
            next->IsNew = false;
            // Upgrade values appear only while an upgrade is available; otherwise the rows stay as
            // SetStats left them.
            if (_showUpgradeValues) SetUpgrades(next->SkillData());
        }
        UpgradeUnlocked.Invoke();
    } else {
        LevelChanged.Invoke();
    }
    // Raised last, on every refresh that finds a next level, and not only when the track leaves
    // its final state.
    NotMaxed.Invoke();
}

void UpgradeableView::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("UpgradeUnlocked", UpgradeUnlocked);
    r.ReadEvent("LevelChanged", LevelChanged);
    r.ReadEvent("Maxed", Maxed);
    r.ReadEvent("NotMaxed", NotMaxed);
    r.Read("_applyUpgrade", _applyUpgrade);
    r.Read("_showLevelLabel", _showLevelLabel);
    r.ReadRef("_txtCurrentLevel", _txtCurrentLevel);
    r.ReadRef("_txtNextLevel", _txtNextLevel);
    r.ReadRef("_txtSkillDescription", _txtSkillDescription);
    r.ReadRef("_txtCurrentProgress", _txtCurrentProgress);
    r.Read("_upgradeInstructions", _upgradeInstructions);
    r.ReadRef("_txtUpgradeInstructions", _txtUpgradeInstructions);
    r.ReadRef("_progressBar", _progressBar);
    r.ReadRef("_progressBarImage", _progressBarImage);
    r.ReadRef("_purchasable", _purchasable);
    r.ReadRef("_successAction", _successAction);
    r.Read("_showUpgradeValues", _showUpgradeValues);
    r.ReadRefs("_stats", _stats);
}

// ---- a recipe's sales ----

void FoodStatsView::SetUpgradeable(IUpgradeable* upgradeable) {
    auto* product = dynamic_cast<ICatalogable*>(upgradeable);
    // The same product keeps its subscriptions and is not redrawn, as those already follow it. A
    // null is let through so that the former product is released.
    if (product && product == _currentUpgradeable.Get()) return;
    _subscriptions.clear();
    _currentUpgradeable = HoldProduct(product);
    if (!upgradeable) return;
    // Which event fired does not matter here: Refresh reads both figures anew.
    FollowUpgrades(_subscriptions, upgradeable->UpgradeData(), [this](int) { Refresh(); });
    Refresh();
}

void FoodStatsView::Refresh() {
    auto* upgradeable = dynamic_cast<IUpgradeable*>(_currentUpgradeable.Get());
    if (!upgradeable) return;
    Data::UpgradeData& data = upgradeable->UpgradeData();
    // The sales figure is the progress of the upgrade track, so the ProgressChanged subscription
    // is what keeps it current.
    if (_numOfSalesStat) _numOfSalesStat->SetStat("Num of sales", Extensions::DisplayNumber(data.CurrentProgress()), "");
    Data::UpgradeProgressionData* current = data.GetCurrentLevelData();
    // Without data for the current level the price reads as that of 0. The empty upgrade value
    // also hides an earlier one, which the next step restores only when an upgrade is available.
    if (_salePriceStat) _salePriceStat->SetStat("Sale price", Extensions::DisplayNumber(current ? current->SkillData().Amount() : 0), "");
    if (_salePriceStat && data.HasNextLevel() && data.HasUpgradeAvailable())
        if (Data::UpgradeProgressionData* next = data.GetNextLevelData())
            _salePriceStat->SetUpgradeValues(Extensions::DisplayNumber(next->SkillData().Amount()));
}

void FoodStatsView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_salePriceStat", _salePriceStat);
    r.ReadRef("_numOfSalesStat", _numOfSalesStat);
}

// ---- a normal guest's effects ----

void NormalGuestEffectsView::DisplayProperty(ICatalogable* product) {
    _currentProduct = HoldProduct(product);
    _subscription.Reset();
    if (auto* upgradeable = dynamic_cast<IUpgradeable*>(product)) {
        // Only level changes are followed, because the rows depend on whether a next level exists
        // and not on progress within a level.
        _subscription = platform::ScopedSubscription(upgradeable->UpgradeData().LevelUpdated.Subscribe([this](Data::UpgradeData&) { Refresh(); }));
        Refresh();
    }
}

void NormalGuestEffectsView::Refresh() {
    if (_generalEffect) _generalEffect->SetStat(General, Undefined, "");
    if (_regularEffect) _regularEffect->SetStat(Regular, Undefined, "");
    auto* guest = dynamic_cast<NormalGuestData*>(_currentProduct.Get());
    if (!guest) return;
    if (_generalEffect) _generalEffect->SetStat(General, guest->GeneralGuestEffect().GetDescription(), "");
    // The regular effect shows once the guest's track is complete.
    if (_regularEffect && !guest->UpgradeData().HasNextLevel()) _regularEffect->SetStat(Regular, guest->RegularGuestEffect().GetDescription(), "");
}

void NormalGuestEffectsView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_generalEffect", _generalEffect);
    r.ReadRef("_regularEffect", _regularEffect);
}

// ---- a timed bundle offer ----

IapProduct* BundleableView::Bundle() const {
    auto* bundleable = dynamic_cast<IBundleable*>(_bundleable.Get());
    return bundleable ? bundleable->Bundle() : nullptr;
}

void BundleableView::DisplayProperty(ICatalogable* product) {
    auto* bundleable = dynamic_cast<IBundleable*>(product);
    IapProduct* bundle = bundleable ? bundleable->Bundle() : nullptr;
    if (bundle) {
        _bundleable = HoldProduct(product);
        if (bundle->TempType() != TemporalType::None) {
            TemporalFound.Invoke();
            // A running countdown is left alone, since it asks for the bundle again on each step
            // and so picks up the new product by itself.
            if (_txtRemainingTime && gameObject()->activeInHierarchy() && !_updating) StartCountdown();
            if (bundle->IsAvailable()) BundleAvailable.Invoke();
            else BundleUnavailable.Invoke();
        } else {
            TemporalNotFound.Invoke();
        }
        // The temporal events are raised before the bundle events in both branches, so handlers of
        // the latter act last.
        BundleableFound.Invoke();
    } else {
        TemporalNotFound.Invoke();
        BundleableNotFound.Invoke();
    }
    // Set even when no bundle was found; it tells OnEnable that a product has been displayed since
    // the view was last disabled.
    _loaded = true;
}

void BundleableView::StartCountdown() {
    // Stopping earlier routines first keeps two countdowns from writing to the same text.
    StopAllCoroutines();
    StartCoroutine(Countdown());
}

platform::Routine BundleableView::Countdown() {
    _updating = true;
    while (true) {
        IapProduct* bundle = Bundle();
        if (!bundle) co_return;
        // The time left is asked for anew on each step rather than counted down, so delays between
        // steps do not add up.
        const platform::TimeSpan remaining = bundle->GetTimedProductRemainingTime();
        if (remaining.Ticks() <= 0) {
            // Writes a zero span, so a remaining time that has already passed never shows as
            // negative.
            if (_txtRemainingTime) _txtRemainingTime->SetText(Extensions::DisplayTimeStandard(platform::TimeSpan()));
            co_return;
        }
        if (_txtRemainingTime) _txtRemainingTime->SetText(Extensions::DisplayTimeStandard(remaining));
        co_await platform::WaitForSeconds{kCountdownStep};
    }
}

void BundleableView::OnEnable() {
    IapProduct* bundle = Bundle();
    // Covers a product displayed while the object was inactive: DisplayProperty could not start
    // the countdown then, so it starts here once the view is enabled.
    if (bundle && _loaded && !_updating && bundle->TempType() != TemporalType::None && _txtRemainingTime) StartCountdown();
}

void BundleableView::OnDisable() {
    _loaded = false;
    // Lets a later DisplayProperty or OnEnable start the countdown again, as both refuse while
    // this is set.
    _updating = false;
}

void BundleableView::OnOpenBundleClicked() {
    IapProduct* bundle = Bundle();
    if (!bundle) {
        platform::Log::Warning("[BundleableView] " + Name() + " shows no bundle; nothing is opened.");
        return;
    }
    // A bundle whose reward holds furniture skins opens through its own event; other bundles open
    // the shop at the bundles category, with this bundle passed along.
    if (bundle->RewardableData().RewardData().SkinBundle())
        EventBus::Instance().PublishEvent(this, Events::Gameplay::OpenFurnitureBundleTriggered(bundle));
    else
        EventBus::Instance().PublishEvent(this, Events::View::OpenIAPShopRequested(Events::View::ShopCategory::Bundles, bundle));
}

void BundleableView::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("BundleAvailable", BundleAvailable);
    r.ReadEvent("BundleUnavailable", BundleUnavailable);
    r.ReadEvent("BundleableFound", BundleableFound);
    r.ReadEvent("BundleableNotFound", BundleableNotFound);
    r.ReadEvent("TemporalFound", TemporalFound);
    r.ReadEvent("TemporalNotFound", TemporalNotFound);
    r.ReadRef("_txtRemainingTime", _txtRemainingTime);
}

// ---- a skin bundle on sale ----

void SkinBundleDisplayer::ShowCount(int count) {
    // Shows the count over the bundle's total, such as "3/8". The total comes from _currentBundle,
    // which must therefore be set before this is called.
    if (_txtUnlockedCount && _currentBundle)
        _txtUnlockedCount->SetText(std::to_string(count) + "/" + std::to_string(_currentBundle->GetBundleCount()));
}

void SkinBundleDisplayer::DisplayProperty(ICatalogable* product) {
    _subscription.Reset();
    // Both members are replaced before the checks below, so a product without a skin bundle leaves
    // no earlier bundle for ShowCount to use.
    _currentBundle = nullptr;
    _currentProduct = dynamic_cast<IapProduct*>(product);
    IapProduct* shop = _currentProduct.Get();
    if (!shop) return;
    FurnitureSkinBundle* bundle = shop->RewardableData().RewardData().SkinBundle();
    if (!bundle) return;
    _currentBundle = bundle;
    // OnDisable drops this subscription, so after the view is enabled again the count follows
    // changes only from the next DisplayProperty on.
    _subscription = platform::ScopedSubscription(bundle->UnlockedCountChanged.Subscribe([this](int count) { ShowCount(count); }));
    // Nested displayers receive the skin bundle, not the shop product that sells it.
    for (const auto& displayer : _propertyDisplayers)
        if (displayer) displayer->DisplayProperty(bundle);
    ShowCount(bundle->GetUnlockedCount());
}

void SkinBundleDisplayer::OpenBundle() {
    EventBus::Instance().PublishEvent(this, Events::Gameplay::OpenFurnitureBundleTriggered(_currentProduct.Get()));
}

void SkinBundleDisplayer::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_propertyDisplayers", _propertyDisplayers);
    r.ReadRef("_txtUnlockedCount", _txtUnlockedCount);
}

// ---- a bundle's skins by zone ----

void SkinBundleGridDisplayer::DisplayProperty(ICatalogable* product) {
    auto* bundle = dynamic_cast<FurnitureSkinBundle*>(product);
    if (!bundle) return;
    // Pages and zones are matched by position, and the shorter list sets the limit: three pages
    // and five zones show the first three zones. Pages beyond the last zone are not touched.
    const size_t n = std::min(_catalogs.size(), bundle->SkinsByZone().size());
    const auto& byZone = bundle->SkinsIndexedByZone();
    for (size_t i = 0; i < byZone.size() && i < n; ++i) {
        ProductsCatalogView* page = _catalogs[i].Get();
        // An empty page slot leaves its zone out; the zones after it keep their own pages.
        if (!page) continue;
        page->SetCatalog(byZone[i].second, nullptr);
        if (page->Grid()) page->Grid()->SetMessageAfterColumn(0);
    }
}

void SkinBundleGridDisplayer::Deserialize(platform::SceneReader& r) { r.ReadRefs("_catalogs", _catalogs); }

}  // namespace Fennmoor::Nookhaven::View
