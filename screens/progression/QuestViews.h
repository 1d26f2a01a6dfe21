#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/catalog/ItemPropertyDisplayer.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "screens/progression/IQuest.h"
#include "shell/view/ProgressBar.h"

namespace Fennmoor::Nookhaven::View {

class ProductCatalogViewItem;
class RewardableView;

// A quest's tile facet: the in-progress, ready and claimed states of one daily quest or achievement, and
// its claim.
//
// Scene data: {"type": "QuestItemView", "_checkIndicator", "_buttonClaim", "_progressBar", "_txtProgress",
// "_rewardContainer", "_rewardCanvas", "_rewardableView": paths, "_disableOnReady", "_enableOnReady", "_disableOnClaimed",
// "_enableOnClaimed": [paths]}. A click of the claim button claims the quest. The reward view shows the
// quest's reward (and nothing while the tile shows no quest).
class QuestItemView : public ItemPropertyDisplayer {
public:
    void DisplayProperty(ICatalogable* product) override;
    void LoadQuestData(IQuest* quest);
    void OnQuestChanged(IQuest* quest);
    void OnQuestUpdated(IQuest* quest);
    void OnQuestCompleted(IQuest* quest);
    void OnQuestClaimed(IQuest* quest);
    void OnClaimClicked();
    IQuest* Quest() const { return _quest; }

    void Start() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Refresh();
    void SetProgressText(double progress, double target);
    static void SetAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active);

    platform::Ref<platform::GameObject> _checkIndicator;
    platform::Ref<platform::Button> _buttonClaim;
    platform::Ref<Fennmoor::View::ProgressBar> _progressBar;
    platform::Ref<platform::TextGraphic> _txtProgress;
    platform::Ref<platform::GameObject> _rewardContainer;
    platform::Ref<platform::CanvasGroup> _rewardCanvas;
    platform::Ref<RewardableView> _rewardableView;
    std::vector<platform::Ref<platform::GameObject>> _disableOnReady, _enableOnReady, _disableOnClaimed, _enableOnClaimed;
    IQuest* _quest = nullptr;
    platform::Ref<platform::Object> _questObject;  // the quest's asset, so a freed quest is not followed
    platform::ScopedSubscription _questSubscription;
    platform::ScopedSubscription _claimSubscription;  // a claim moves an achievement on to its next target
};

// Orders the quest page's tiles: unclaimed quests first, most advanced first (equal ones in catalog order),
// claimed ones last; any change of a shown quest orders them again.
//
// Scene data: {"type": "QuestsView", "ItemsLoaded": [persistent calls]}.
class QuestsView : public CatalogItemsLoadedAction {
public:
    void OnItemsLoaded(const std::vector<ProductCatalogViewItem*>& items) override;
    void Subscribe();
    void Unsubscribe();
    void Reorder();
    void OnQuestUpdated(IQuest* quest);
    const std::vector<IQuest*>& LoadedQuests() const { return _loadedQuests; }

    void OnDisable() override { Unsubscribe(); }

private:
    std::vector<IQuest*> _loadedQuests;
    std::vector<ICatalogable*> _loadedProducts;  // the same quests, in the same order, as tiles show them
    std::vector<platform::Ref<ProductCatalogViewItem>> _items;
    std::vector<platform::ScopedSubscription> _subscriptions;
    bool _reordering = false;
    struct Ranked {
        bool claimed;
        double progress;
        IQuest* quest;
        ICatalogable* product;  // the quest as its tile shows it
    };
    std::vector<Ranked> _order;  // kept between orders, so that ordering allocates nothing
    // What the last order was read under, when every quest follows IQuest::Changes() and none read as
    // not-a-number: while it holds, the order stands (the quests of one report each ask for it).
    struct ReadUnder {
        bool kept = false;
        uint64_t changes = 0, values = 0, definitions = 0, destroyed = 0;
        bool operator==(const ReadUnder&) const = default;
    } _readUnder;
    // When the tiles were last found showing the page's order, without a binding since.
    struct TilesUnder {
        bool kept = false;
        uint64_t bindings = 0, destroyed = 0;
        bool operator==(const TilesUnder&) const = default;
    } _tilesUnder;
    static ReadUnder Now();
    void Order(const ReadUnder& now);
};

}  // namespace Fennmoor::Nookhaven::View
