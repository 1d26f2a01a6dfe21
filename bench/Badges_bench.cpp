// The red dots: one wallet change reaching every dot of the HUD and of the catalog tabs.
//
// BM_BadgesWalletChange: the game scene with its HUD dots (furniture, food, guests, team, quests), and the
// tab dots of the four zones' food and furniture catalogs and of the guests' and team's tabs, all
// subscribed; each iteration is one change of the coins (up one, then down one), which every dot that
// follows the coins evaluates. Reports "dots" (the tab and HUD notifiers reached). The goal is under 100 us
// a change.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/Goals.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "screens/badges/BadgeNotifier.h"
#include "screens/badges/FoodBadges.h"
#include "screens/badges/FurnitureBadges.h"

namespace {

using Fennmoor::Nookhaven::CurrencyType;
using Fennmoor::Nookhaven::EconomyManager;

void BM_BadgesWalletChange(benchmark::State& state) {
    platform::testkit::World world;
    platform::SceneManager::LoadSceneNow("Scenes/Game");
    world.Step(2);
    std::string tabs;
    for (int zone = 0; zone < 4; ++zone) {
        const std::string n = std::to_string(zone);
        tabs += std::string(tabs.empty() ? "" : ",") + R"({"name": "FoodTab)" + n + R"(", "components": [{"type": "FoodTabNotifier"}]},
            {"name": "FurnitureTab)" + n + R"(", "components": [{"type": "FurnitureTabNotifier"}]})";
    }
    world.AddAsset("Scenes/BadgeTabs", R"({"type": "Scene", "objects": [)" + tabs + R"(,
      {"name": "Guests", "components": [{"type": "CatalogTabController", "_catalogsGroup": {"asset": "Products/Catalogs/Guests"},
         "_autoPopulate": true, "_headersParent": "./Headers", "_tabHeaderTemplate": "Catalog/GuestsTabHeader", "_resetOnEnable": false,
         "_tabDatas": [{"Index": -1, "TabContainer": "./Headers"}]}], "children": [{"name": "Headers"}]},
      {"name": "Team", "components": [{"type": "CatalogTabController", "_catalogsGroup": {"asset": "Products/Catalogs/Workers"},
         "_autoPopulate": true, "_headersParent": "./Headers", "_tabHeaderTemplate": "Catalog/TeamTabHeader", "_resetOnEnable": false,
         "_tabDatas": [{"Index": -1, "TabContainer": "./Headers"}]}], "children": [{"name": "Headers"}]}]})");
    platform::SceneManager::LoadSceneNow("BadgeTabs", platform::LoadSceneMode::Additive);
    world.Step();
    for (int zone = 0; zone < 4; ++zone) {
        const std::string n = std::to_string(zone);
        platform::GameObject::Find("FoodTab" + n)->GetComponent<Fennmoor::Nookhaven::View::FoodTabNotifier>()->Initialize(nullptr, zone);
        platform::GameObject::Find("FurnitureTab" + n)->GetComponent<Fennmoor::Nookhaven::View::FurnitureTabNotifier>()->Initialize(nullptr, zone);
    }
    double dots = 0;
    for (auto* n : platform::Engine::Get().FindObjectsOfType<Fennmoor::Nookhaven::View::BadgeNotifier>()) dots += n->FollowedCount() > 0;
    for (auto* n : platform::Engine::Get().FindObjectsOfType<Fennmoor::Nookhaven::View::TabBadgeNotifier>()) dots += n->FollowedCount() > 0;

    EconomyManager* economy = EconomyManager::Instance();
    economy->AddCurrency(1000, CurrencyType::SoftCurrency);
    double step = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        economy->AddCurrency(step, CurrencyType::SoftCurrency);
        step = -step;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
    state.counters["dots"] = dots;
    state.counters["change_us"] = us;
    nh::bench::Goal("one wallet change evaluating every HUD and tab dot over the four zones under 100 us", "change_us", us, 100, false);
}
BENCHMARK(BM_BadgesWalletChange)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
