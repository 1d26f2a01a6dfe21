/*
 * Lights the quest badges while a finished quest is still unclaimed, on the HUD button over all
 * quests and on a tab over its own. Both notifiers attach one rescan to the quests' events, so no
 * handler decides anything from the event itself. The HUD listener first waits in a coroutine for
 * the quest source; the tab reads its quests from the tab controller right away.
 */
#include "screens/badges/QuestBadges.h"

#include "platform/engine/ComponentRegistry.h"
#include "screens/badges/QuestsSource.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"
#include "screens/progression/IQuest.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(QuestsNotificationListener);
NH_REGISTER_COMPONENT(QuestsTabNotifier);

namespace {
template <typename Fn>
void FollowQuest(platform::Listeners& following, IQuest* quest, Fn evaluate) {
    // The callable is copied into the handler, so it may outlive this call. The quest argument is
    // ignored because any change leads to a full rescan.
    auto handler = [evaluate](IQuest*) { evaluate(); };
    following.Listen(quest->QuestUpdated, handler);
    following.Listen(quest->QuestClaimed, handler);
    following.Listen(quest->QuestResetted, handler);
    following.Listen(quest->QuestLoaded, handler);
}
}  // namespace

// ---- the HUD listener ----

void QuestsNotificationListener::Start() {
    StartCoroutine(SubscribeWhenReady());
    // Keeps an enable that comes before Start from launching a set-up of its own.
    _startCalled = true;
}

void QuestsNotificationListener::OnEnable() {
    // A deactivation stopped the set-up before it was done: it starts again.
    if (_startCalled && !_isInitialized) StartCoroutine(SubscribeWhenReady());
}

platform::Routine QuestsNotificationListener::SubscribeWhenReady() {
    while (!QuestsSource::IsAvailable()) co_await platform::NextFrame{};
    while (!QuestsSource::IsInitialized()) co_await platform::NextFrame{};
    // The set-up can be started more than once, so handlers from an earlier run are removed first.
    _following.DropAll();
    _quests = QuestsSource::AllQuests();
    for (IQuest* quest : _quests)
        if (quest) FollowQuest(_following, quest, [this] { Evaluate(); });
    Evaluate();
    _isInitialized = true;
}

void QuestsNotificationListener::Evaluate() {
    // A quest at 0.8 does not count, one at 1.0 does, and once claimed it no longer does.
    for (IQuest* quest : _quests)
        if (quest && !quest->IsClaimed() && quest->ProgressNormilized() >= 1.0) return SetNotify(true);
    SetNotify(false);
}

// ---- the tab ----

void QuestsTabNotifier::Initialize(CatalogTabHeader* tab, int tabIndex) {
    CatalogTabNotifier::Initialize(tab, tabIndex);
    // A header set up again follows only its new tab.
    _following.DropAll();
    _quests.clear();
    CatalogTabController* tabs = tab ? tab->TabsController() : nullptr;
    // Without a controller the list stays empty and Evaluate turns the dot off.
    if (tabs)
        for (ICatalogable* item : tabs->GetTabProducts(tabIndex))
            if (auto* quest = dynamic_cast<IQuest*>(item)) {
                _quests.push_back(quest);
                FollowQuest(_following, quest, [this] { Evaluate(); });
            }
    Evaluate();
}

void QuestsTabNotifier::Evaluate() {
    bool on = false;
    // The tab compares raw numbers: with a target of 5, a progress of 4 leaves the dot off and 5
    // lights it until the claim.
    for (IQuest* quest : _quests)
        if (quest && !quest->IsClaimed() && quest->Progress() >= quest->Target()) {
            on = true;
            break;
        }
    SetNotify(on);
}

}  // namespace Fennmoor::Nookhaven::View
