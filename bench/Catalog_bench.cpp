// The catalog page: filling a 40-tile page from the grid's pool of tiles, and filling it again.
//
// BM_CatalogPageFill: one fill of a 40-tile page of the shipped furniture tile (every tile drops its
// product and takes the next, its renderers following the new product), after a first fill that made
// the tiles; the time per iteration is the time of one fill. Reports "live_object_growth" (game objects made after the first fill:
// 0 when every fill reuses the pool). The goal is under 1 ms a fill with no growth.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "screens/catalog/ProductsCatalogView.h"

namespace {

void BM_CatalogPageFill(benchmark::State& state) {
    platform::testkit::World world;
    world.AddAsset("Scenes/CatalogBench", R"({"type": "Scene", "objects": [
      {"name": "Economy", "components": [{"type": "EconomyManager"}]},
      {"name": "Page", "components": [{"type": "ProductsCatalogView", "_grid": "./Grid"}],
       "children": [{"name": "Grid", "components": [{"type": "CustomGrid", "_columns": 3, "_rowsParent": "./Rows",
                                                    "_itemTemplate": "Catalog/FurnitureTile", "_rowTemplate": "Catalog/Row"}],
                     "children": [{"name": "Rows", "components": [{"type": "VerticalLayoutGroup"}]}]}]}]})");
    platform::SceneManager::LoadSceneNow("CatalogBench");
    world.Step();
    // Forty furniture slots of the shipped zones, repeated.
    std::vector<ICatalogable*> all;
    for (int zone = 0; zone < 4; ++zone) {
        auto* catalog = dynamic_cast<Fennmoor::Nookhaven::ProductsCatalogData*>(
            platform::Resources::Load("Products/Catalogs/Zone0" + std::to_string(zone) + "_Furniture"));
        for (ICatalogable* p : catalog->Products()) all.push_back(p);
    }
    std::vector<ICatalogable*> page40, other40;
    for (size_t i = 0; page40.size() < 40; ++i) page40.push_back(all[i % all.size()]);
    for (size_t i = 1; other40.size() < 40; ++i) other40.push_back(all[i % all.size()]);
    auto* view = platform::GameObject::Find("Page")->GetComponent<Fennmoor::Nookhaven::View::ProductsCatalogView>();
    view->SetCatalog(page40, nullptr);
    const size_t objectsAfterFirst = platform::Engine::Get().GameObjectCount();
    bool flip = false;
    for (auto _ : state) {
        view->SetCatalog(flip ? page40 : other40, nullptr);
        flip = !flip;
    }
    state.counters["live_object_growth"] =
        static_cast<double>(platform::Engine::Get().GameObjectCount()) - static_cast<double>(objectsAfterFirst);
}
BENCHMARK(BM_CatalogPageFill)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
