/*
 * Connects the progression to the modules that need it by handing them small functions, so those
 * modules need not call its classes directly. The first part fills the service tables for the
 * economy, login sessions, guide, quest badges and shop. The second part registers cleanup of
 * static state that would otherwise outlive a world. The lambdas capture nothing and look up their
 * target when called, so no controller is fetched during installation itself.
 */
#include "progression/Install.h"

#include <string>
#include <vector>

#include "economy/rewards/ProgressionServices.h"
#include "platform/engine/Engine.h"
#include "progression/ads/AdsControllerBridge.h"
#include "progression/guide/TodoGuideSystem.h"
#include "progression/pass/PassSystemManager.h"
#include "progression/quests/QuestDescriptionData.h"
#include "progression/quests/QuestsController.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"
#include "progression/tracker/QuestDatabase.h"
#include "progression/tracker/QuestManager.h"
#include "progression/tutorial/NHTutorialControllerBase.h"
#include "screens/badges/QuestsSource.h"
#include "screens/shop/ShopProgression.h"
#include "shell/startup/LoginSessions.h"

// The progression has no frame service of its own. It answers what the economy and the hotel ask of it and
// registers the resets every new world starts with, in the order they run.
void InstallProgression() {
    using namespace Fennmoor::Nookhaven;
    using Tutorial::NHTutorialControllerBase;
    // Designated initializers must follow the order in which the struct declares its members.
    ProgressionServices::Install({
        .isAnyTutorialRunning = [] { return NHTutorialControllerBase::IsAnyTutorialRunning(); },
        .currentDay = [] { return PlayerSessionInfo::CurrentDay(); },
        .currentSession = [] { return PlayerSessionInfo::CurrentSession(); },
        .reportStatistic = [](const std::string& name, double amount) { StatisticsController::Instance()->ReportStatistic(name, amount); },
        .reportPersistentStatistic = [](const std::string& name, double amount) {
            // Unlike reportStatistic above, this one passes the controller's result back to the
            // caller.
            return StatisticsController::Instance()->ReportPersistentStatistic(name, amount);
        },
    });
    // Uses the same source as currentSession above, so both consumers see the same session number.
    Brackenfold::VuvodFramework::LoginSessions::Install([] { return PlayerSessionInfo::CurrentSession(); });
    // Availability is a separate question from the instance, so a caller can ask without fetching
    // the guide. The cast makes the lambda return the interface pointer.
    View::ITodoGuide::Install({
        .instance = [] { return static_cast<View::ITodoGuide*>(Guide::TodoGuideSystem::Instance()); },
        .isInstanceAvailable = [] { return Guide::TodoGuideSystem::IsInstanceAvailable(); },
    });
    View::QuestsSource::Install({
        .isAvailable = [] { return Quests::QuestsController::IsInstanceAvailable(); },
        .isInitialized = [] { return Quests::QuestsController::Instance()->IsInitialized(); },
        .allQuests = [] {
            // A vector of derived pointers does not convert to a vector of interface pointers, so
            // each quest is converted on its own. The caller gets a fresh list on each call, while
            // the quests themselves are not copied.
            std::vector<View::IQuest*> quests;
            for (Quests::QuestDescriptionData* quest : Quests::QuestsController::Instance()->AllQuests()) quests.push_back(quest);
            return quests;
        },
    });
    // The callback is taken by value and moved on, so ownership passes to the ad bridge without
    // another copy.
    ShopProgression::Install({
        .showGeneralAd = [](ShopProgression::AdCallback callback, AdsControllerBridge::AdType type, AdsControllerBridge::AdCategory category,
                            bool bypass) { AdsControllerBridge::ShowGeneralAd(std::move(callback), type, category, bypass); },
        .isTutorialFinished = [](const std::string& id) { return NHTutorialControllerBase::IsTutorialFinished(id); },
    });
    // Drops the subscribers of the previous world, whose handlers could otherwise run against
    // objects that are gone.
    platform::Engine::RegisterWorldSetup("PlayerSessionInfo", [](platform::Engine&) { PlayerSessionInfo::DayChanged.Clear(); });
    platform::Engine::RegisterWorldSetup("NHTutorialControllerBase", [](platform::Engine&) { NHTutorialControllerBase::ClearRegistry(); });
    platform::Engine::RegisterWorldSetup("AdsControllerBridge", [](platform::Engine&) { AdsControllerBridge::Reset(); });
    // Events and database are reset in one step, events first, so no other registered setup runs
    // between the two.
    platform::Engine::RegisterWorldSetup("QuestManager", [](platform::Engine&) {
        Brackenfold::VuvodFramework::Quests::QuestManager::ResetEvents();
        Brackenfold::VuvodFramework::Quests::QuestDatabase::Reset();
    });
    platform::Engine::RegisterWorldSetup("PassSystemManager", [](platform::Engine&) { Brackenfold::PassSystem::PassSystemManager::ResetEvents(); });
}
