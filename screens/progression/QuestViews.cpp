#include "screens/progression/QuestViews.h"

#include <algorithm>
#include <cmath>

#include "core/save/SaveController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/RewardableView.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(QuestItemView);
NH_REGISTER_COMPONENT(QuestsView);
namespace {
void RegisterQuestMethods() { platform::ComponentRegistry::RegisterMethod("QuestItemView", "OnClaimClicked", &QuestItemView::OnClaimClicked); }

IQuest* AsQuest(ICatalogable* product) { return dynamic_cast<IQuest*>(product); }
}  // namespace
NH_STATIC_INIT(RegisterQuestMethods);

// ---- the tile ----

void QuestItemView::DisplayProperty(ICatalogable* product) { LoadQuestData(AsQuest(product)); }

void QuestItemView::LoadQuestData(IQuest* quest) {
    _questSubscription.Reset();
    _claimSubscription.Reset();
    if (_rewardableView) {
        auto* rewardable = dynamic_cast<IRewardable*>(quest);
        _rewardableView->LoadRewardData(rewardable ? &rewardable->RewardableData().RewardData() : nullptr);
    }
    if (!quest) return;
    _quest = quest;
    _questObject = dynamic_cast<platform::Object*>(quest);
    _questSubscription = quest->QuestUpdated.Subscribe([this](IQuest* q) { OnQuestChanged(q); });
    // A claimed level shows the next one (or the claimed state) at once, whether or not the page reorders.
    _claimSubscription = quest->QuestClaimed.Subscribe([this](IQuest* q) { OnQuestChanged(q); });
    Refresh();
}

void QuestItemView::OnQuestChanged(IQuest*) { Refresh(); }

void QuestItemView::Refresh() {
    if (!_quest || (!_questObject && dynamic_cast<platform::Object*>(_quest))) return;
    if (_quest->IsClaimed()) OnQuestClaimed(_quest);
    // Ready as the badges read it (a normalized progress of at least 1): a target of 0 without progress, whose
    // normalized progress is 0 or not a number, is still in progress.
    else if (_quest->Progress() < _quest->Target() || !(_quest->ProgressNormilized() >= 1)) OnQuestUpdated(_quest);
    else OnQuestCompleted(_quest);
}

void QuestItemView::SetAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

void QuestItemView::SetProgressText(double progress, double target) {
    if (_txtProgress) _txtProgress->SetText(::Extensions::DisplayNumber(progress) + "/" + ::Extensions::DisplayNumber(target));
}

void QuestItemView::OnQuestUpdated(IQuest* quest) {
    if (_rewardCanvas) _rewardCanvas->SetAlpha(0.6f);
    if (_checkIndicator) _checkIndicator->SetActive(false);
    if (_rewardContainer) _rewardContainer->SetActive(true);
    if (_buttonClaim) _buttonClaim->gameObject()->SetActive(false);
    SetAll(_enableOnClaimed, false);
    SetAll(_disableOnClaimed, true);
    SetAll(_disableOnReady, true);
    SetAll(_enableOnReady, false);
    if (_progressBar) _progressBar->SetValue(static_cast<float>(quest->ProgressNormilized()));
    SetProgressText(quest->Progress(), quest->Target());
}

void QuestItemView::OnQuestCompleted(IQuest* quest) {
    if (_rewardCanvas) _rewardCanvas->SetAlpha(1);
    SetAll(_enableOnClaimed, false);
    SetAll(_disableOnClaimed, true);
    SetAll(_disableOnReady, false);
    SetAll(_enableOnReady, true);
    if (_progressBar) _progressBar->SetValue(1);
    SetProgressText(quest->Target(), quest->Target());
}

void QuestItemView::OnQuestClaimed(IQuest* quest) {
    if (_rewardCanvas) _rewardCanvas->SetAlpha(1);
    SetAll(_disableOnReady, true);
    SetAll(_enableOnReady, false);
    SetAll(_enableOnClaimed, true);
    SetAll(_disableOnClaimed, false);
    if (_progressBar) _progressBar->SetValue(1);
    SetProgressText(quest->Target(), quest->Target());
}

void QuestItemView::OnClaimClicked() {
    if (!_quest || (!_questObject && dynamic_cast<platform::Object*>(_quest))) return;
    const platform::Vector3 p = _rewardContainer ? _rewardContainer->transform()->position() : transform()->position();
    _quest->ClaimQuest({p.x, p.y});
}

// The button is the tile's child, so the view listens to it rather than the button naming a target.
void QuestItemView::Start() {
    if (_buttonClaim) Listen(_buttonClaim->onClick(), [this] { OnClaimClicked(); });
}

void QuestItemView::OnDisable() {
    _questSubscription.Reset();
    _claimSubscription.Reset();
}

void QuestItemView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_checkIndicator", _checkIndicator);
    r.ReadRef("_buttonClaim", _buttonClaim);
    r.ReadRef("_progressBar", _progressBar);
    r.ReadRef("_txtProgress", _txtProgress);
    r.ReadRef("_rewardContainer", _rewardContainer);
    r.ReadRef("_rewardCanvas", _rewardCanvas);
    r.ReadRef("_rewardableView", _rewardableView);
    r.ReadRefs("_disableOnReady", _disableOnReady);
    r.ReadRefs("_enableOnReady", _enableOnReady);
    r.ReadRefs("_disableOnClaimed", _disableOnClaimed);
    r.ReadRefs("_enableOnClaimed", _enableOnClaimed);
}

// ---- the page's order ----

void QuestsView::OnItemsLoaded(const std::vector<ProductCatalogViewItem*>& items) {
    ItemsLoaded.Invoke(items);
    _items.clear();
    for (ProductCatalogViewItem* item : items) _items.emplace_back(item);
    Unsubscribe();
    Subscribe();
    Reorder();
}

void QuestsView::Unsubscribe() { _subscriptions.clear(); }

void QuestsView::Subscribe() {
    _readUnder = {};
    _tilesUnder = {};
    _loadedQuests.clear();
    _loadedProducts.clear();
    for (const auto& item : _items) {
        IQuest* quest = item ? AsQuest(item->CurrentProduct()) : nullptr;
        if (!quest) continue;  // every tile of the page shows a quest
        auto reorder = [this](IQuest* q) { OnQuestUpdated(q); };
        _subscriptions.push_back(quest->QuestClaimed.Subscribe(reorder));
        _subscriptions.push_back(quest->QuestUpdated.Subscribe(reorder));
        _subscriptions.push_back(quest->QuestLoaded.Subscribe(reorder));
        _subscriptions.push_back(quest->QuestResetted.Subscribe(reorder));
        _loadedQuests.push_back(quest);
        _loadedProducts.push_back(dynamic_cast<ICatalogable*>(quest));
    }
}

void QuestsView::OnQuestUpdated(IQuest*) { Reorder(); }

void QuestsView::Reorder() {
    // A tile's redraw can make its quest raise again; that order is already being made.
    if (_reordering) return;
    _reordering = true;
    const ReadUnder now = Now();
    if (!(_readUnder.kept && _readUnder == now)) Order(now);
    // Only tiles whose quest moved are bound again: a tile that keeps its quest redraws itself on its changes.
    // Tiles found showing their quests stay so until a tile is bound or an object destroyed.
    const TilesUnder tiles{true, ProductCatalogViewItem::Bindings(), platform::Object::Destroyed()};
    if (!(_tilesUnder == tiles)) {
        bool bound = false;
        for (size_t i = 0; i < _items.size() && i < _loadedQuests.size(); ++i) {
            ProductCatalogViewItem* item = _items[i].Get();
            if (item && item->CurrentProduct() != _loadedProducts[i]) {
                item->SetGameProduct(_loadedProducts[i], nullptr);
                bound = true;
            }
        }
        _tilesUnder = bound ? TilesUnder{} : tiles;
    }
    _reordering = false;
}

QuestsView::ReadUnder QuestsView::Now() {
    using Brackenfold::VuvodFramework::SaveController;
    return {true, IQuest::Changes(), SaveController::ValuesVersion(), SaveController::DefinitionsVersion(), platform::Object::Destroyed()};
}

void QuestsView::Order(const ReadUnder& now) {
    // Each quest's progress and claim are read once, not at every comparison.
    _order.clear();
    bool follow = true, numbers = true;
    for (size_t i = 0; i < _loadedQuests.size(); ++i) {
        _order.push_back({_loadedQuests[i]->IsClaimed(), _loadedQuests[i]->ProgressNormilized(), _loadedQuests[i], _loadedProducts[i]});
        follow = follow && _loadedQuests[i]->FollowsChanges();
        numbers = numbers && !std::isnan(_order.back().progress);
    }
    // Sorted without a not-a-number, the order is one that sorting the same values again keeps.
    _readUnder = now;
    _readUnder.kept = follow && numbers;
    // An order that sorting would keep is left as it is: the quests of one report all raise, each with the
    // same values, and only the first of them moves anything.
    bool settled = true;
    for (size_t i = 0; i < _order.size() && settled; ++i) {
        if (std::isnan(_order[i].progress)) settled = false;
        else if (i > 0 && _order[i - 1].claimed && !_order[i].claimed) settled = false;
        else if (i > 0 && _order[i - 1].claimed == _order[i].claimed && _order[i].progress > _order[i - 1].progress) settled = false;
    }
    if (!settled) {
        // Stable, so quests of equal progress keep catalog order; a claimed quest goes last whatever its progress.
        std::stable_sort(_order.begin(), _order.end(), [](const Ranked& a, const Ranked& b) { return a.progress > b.progress; });
        std::stable_partition(_order.begin(), _order.end(), [](const Ranked& r) { return !r.claimed; });
        for (size_t i = 0; i < _order.size(); ++i) {
            _loadedQuests[i] = _order[i].quest;
            _loadedProducts[i] = _order[i].product;
        }
        _tilesUnder = {};
    }
}

}  // namespace Fennmoor::Nookhaven::View
