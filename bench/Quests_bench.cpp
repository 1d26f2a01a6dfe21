// The quests: one statistic report that 30 quests, the guide's current task and their views follow.
//
// BM_StatisticReachingQuests: one report of a statistic that 30 quests follow (none finishes), while the
// to-do guide's current task counts it and a quest page of 30 tiles, ordered by its QuestsView, and the
// guide widget show them; the time per iteration is one report with everything that answers it. The goal is
// under 20 us a report. Each of the 30 quests reads its progress from the saved statistic, so the save's
// variable lookups are most of the time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "progression/guide/TaskData.h"
#include "progression/guide/TodoGuideSystem.h"
#include "progression/quests/QuestDescriptionData.h"
#include "progression/quests/QuestsController.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "progression/statistics/StatisticsController.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/progression/QuestViews.h"
#include "bench/Goals.h"

namespace {

using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;

constexpr int kQuests = 30;
constexpr const char* kStat = "InviteGuests";

void BM_StatisticReachingQuests(benchmark::State& state) {
    platform::testkit::World world;
    producttest::Content content;
    content.Inventory("Tasks", {"Task_Invite"}).Wallets();
    content.Variable(producttest::Id('e', 1), kStat, PersistentStatsMF::Collection, 5, "0");
    content.Variable(producttest::Id('f', 1), kStat, Quests::QuestDescriptionData::Collection, 2, "");
    content.Variable(producttest::Id('d', 1), "CurrentDay", Quests::QuestDescriptionData::Collection, 0, "0").Install(world);
    // Thirty quests over one statistic, none of which finishes while the benchmark runs.
    std::string products;
    for (int i = 0; i < kQuests; ++i) {
        const std::string path = "Quests/Q" + std::to_string(i);
        world.AddAsset(path, std::string(R"({"type": "QuestDescriptionData", "_statName": ")") + kStat + R"(", "_target": 1000000000})");
        products += (i ? ", \"" : "\"") + path + "\"";
    }
    world.AddAsset("Quests/Daily", R"({"type": "ProductsCatalogData", "_products": [)" + products + "]}");
    world.AddAsset("Quests/Group", R"({"type": "CatalogGroup", "_catalogs": ["Quests/Daily"]})");
    world.AddAsset("Tasks/Invite", R"({"type": "TaskData", "_inventoryItem": "Task_Invite", "_taskType": 0, "_requiredAmount": 1000000000})");
    std::string tiles;
    for (int i = 0; i < kQuests; ++i)
        tiles += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) +
                 R"(", "components": [{"type": "ProductCatalogViewItem"}, {"type": "QuestItemView", "_txtProgress": "./Text"}],
                    "children": [{"name": "Text", "components": [{"type": "Text"}]}]})";
    world.AddAsset("Scenes/QuestsBench", R"({"type": "Scene", "objects": [
      {"name": "Order", "components": [{"type": "QuestsView"}]},
      {"name": "Widget", "components": [{"type": "GuideWidgetView", "_txtTaskProgress": "./Progress", "_widgetParent": "./Progress"}],
       "children": [{"name": "Progress", "components": [{"type": "Text"}]}]},)" + tiles + "]}");
    SaveManager::Initialize();
    platform::SceneManager::LoadSceneNow("QuestsBench");
    auto* stats = StatisticsController::Instance();
    stats->SetPersistentHelper(platform::GameObject::Create("Helper")->AddComponent<PersistentStatsMF>());
    auto* guide = platform::GameObject::Create("Guide")->AddComponent<Guide::TodoGuideSystem>();
    guide->SetTasks({platform::Resources::Load<Guide::TaskData>("Tasks/Invite")});
    auto* quests = platform::GameObject::Create("Quests")->AddComponent<Quests::QuestsController>();
    quests->SetCurrentDayVar(std::string(Quests::QuestDescriptionData::Collection) + ":CurrentDay");
    quests->SetQuestsCatalog(platform::Resources::Load<CatalogGroup>("Quests/Group"));
    platform::GameObject::Create("Session")->AddComponent<PlayerSessionInfo>();
    world.StepSeconds(1.5);  // the guide takes its task a second after it starts
    std::vector<View::ProductCatalogViewItem*> items;
    for (int i = 0; i < kQuests; ++i) {
        auto* item = platform::GameObject::Find("T" + std::to_string(i))->GetComponent<View::ProductCatalogViewItem>();
        item->SetGameProduct(platform::Resources::Load<Quests::QuestDescriptionData>("Quests/Q" + std::to_string(i)), nullptr);
        items.push_back(item);
    }
    auto* order = platform::GameObject::Find("Order")->GetComponent<View::QuestsView>();
    order->OnItemsLoaded(items);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(stats->ReportPersistentStatistic(kStat, 1));
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
    state.counters["followers"] = static_cast<double>(order->LoadedQuests().size()) + (guide->CurrentTask() ? 1 : 0);
    state.counters["report_us"] = us;
    nh::bench::Goal("one statistic report reaching 30 quests, the guide and their views under 20 us", "report_us", us, 20, false);
}
BENCHMARK(BM_StatisticReachingQuests)->Unit(benchmark::kMicrosecond);

}  // namespace
