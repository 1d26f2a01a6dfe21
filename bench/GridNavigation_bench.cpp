// The walking grid's A* search on 64 x 64 and 256 x 256 grids with walls and blocks, beside
// Boost.Graph's astar_search on the same cells, edges and start/goal pairs.
//
// BM_GridAstar and BM_BoostAstar time one pass over all pairs each, with the game's heuristic.
// BM_GridAstarVersusBoost/N/H times both pair by pair in the same run, with the game's Manhattan
// heuristic on both sides (H = 0) or an octile one on both (H = 1), and reports per pass "grid_us" and
// "boost_us", their ratio "boost_over_grid" (and "boost_over_grid_found" over the pairs that have a
// path), how many pairs got the same path cost from both ("same_cost" of "pairs"; "boost_lower" of the
// others are cheaper by Boost) and the summed costs.
//
// With Manhattan the costs can differ: it overestimates diagonal steps, so an A* result depends on the
// order of equal picks and on whether closed nodes are reopened (the grid keeps the game's pick order and
// never reopens; astar_search reopens closed vertices and breaks ties its own way). The octile estimate
// never overestimates on this grid, so both searches find optimal paths and the costs agree on every
// pair: that is the like-for-like comparison, and the one the goal reads. The game keeps its own heuristic.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "bench/Goals.h"
#include "hotel/navigation/AstarGrid.h"
#include "hotel/navigation/NavigationTestScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"

namespace {
using Bogstead::AstarGrid;
using Bogstead::Cell;
using Bogstead::testscene::Block;

constexpr int kPairs = 32;

// A small fixed generator, so every run and machine gets the same grid and pairs.
struct Lcg {
    uint64_t state;
    int Below(int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
    }
};

// Walls every 8 columns and every 16 rows with 2-cell gaps, and square blocks of 1 to 3 cells.
std::vector<Block> Obstacles(int n) {
    Lcg rng{static_cast<uint64_t>(n) * 7919};
    std::vector<Block> blocks;
    auto wall = [&](bool vertical, int at) {
        int from = 0;
        while (from < n) {
            int length = 3 + rng.Below(12);
            int to = std::min(n, from + length);
            if (vertical) blocks.push_back({at, from, 1, to - from});
            else blocks.push_back({from, at, to - from, 1});
            from = to + 2;
        }
    };
    for (int x = 5; x < n; x += 8) wall(true, x);
    for (int y = 11; y < n; y += 16) wall(false, y);
    for (int i = 0; i < n * n / 96; ++i) {
        int size = 1 + rng.Below(3);
        blocks.push_back({rng.Below(n - size), rng.Below(n - size), size, size});
    }
    return blocks;
}

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

struct FoundGoal {};
struct GoalVisitor : boost::default_astar_visitor {
    Vertex goal;
    void examine_vertex(Vertex u, const Graph&) const {
        if (u == goal) throw FoundGoal{};
    }
};

struct ManhattanToGoal : boost::astar_heuristic<Graph, float> {
    int width, gx, gy;
    float operator()(Vertex v) const {
        int x = static_cast<int>(v) % width, y = static_cast<int>(v) / width;
        return static_cast<float>(std::abs(x - gx) + std::abs(y - gy));
    }
};

constexpr float kSqrt2 = 1.41421356f;
// The octile distance: diagonal steps cost the square root of two, as the grid's do.
float Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return static_cast<float>(std::max(dx, dy)) + (kSqrt2 - 1) * static_cast<float>(std::min(dx, dy));
}
float GridOctile(Cell a, Cell b) { return Octile(a.x - b.x, a.y - b.y); }

struct OctileToGoal : boost::astar_heuristic<Graph, float> {
    int width, gx, gy;
    float operator()(Vertex v) const { return Octile(static_cast<int>(v) % width - gx, static_cast<int>(v) / width - gy); }
};

// One size's world: the scanned grid, the same cells as a Boost graph, and the pairs.
struct Fixture {
    int n = 0;
    std::unique_ptr<platform::testkit::World> world;
    platform::Ref<AstarGrid> grid;
    Graph graph;
    std::vector<std::pair<Cell, Cell>> pairs;
    std::vector<Vertex> predecessors;
    std::vector<float> distances;

    explicit Fixture(int size)
        : n(size), world(std::make_unique<platform::testkit::World>()), graph(static_cast<size_t>(size) * size) {
        world->AddAsset("Settings/Layers", R"({"layers": {"12": "Ground", "13": "Obstacle"}})");
        world->AddAsset("Scenes/Walk", Bogstead::testscene::GridScene(n, n, Obstacles(n)));
        platform::SceneManager::LoadSceneNow("Walk");
        grid = AstarGrid::Instance();

        // Every cell is a vertex (index y * n + x, as the grid stores its nodes); each walkable cell has
        // an edge to each walkable neighbour, in the grid's neighbour order, with the same step costs.
        const auto& nodes = grid->Nodes();
        for (const Bogstead::GridNode& node : nodes) {
            if (!node.walkable()) continue;
            Vertex from = node.cellPos.y * n + node.cellPos.x;
            for (Bogstead::GridNode* next : grid->GetNeighbors(node.cellPos, false)) {
                int dx = std::abs(next->cellPos.x - node.cellPos.x), dy = std::abs(next->cellPos.y - node.cellPos.y);
                boost::add_edge(from, next->cellPos.y * n + next->cellPos.x, dx + dy == 2 ? std::sqrt(2.0f) : 1.0f, graph);
            }
        }
        predecessors.resize(nodes.size());
        distances.resize(nodes.size());

        Lcg rng{static_cast<uint64_t>(n) * 104729};
        auto walkableCell = [&] {
            while (true) {
                Cell c{rng.Below(n), rng.Below(n), 0};
                if (grid->GetNode(c)->walkable()) return c;
            }
        };
        while (static_cast<int>(pairs.size()) < kPairs) {
            Cell a = walkableCell(), b = walkableCell();
            if (AstarGrid::Heuristic(a, b) >= n / 2) pairs.push_back({a, b});  // across several walls
        }
    }

    std::optional<Bogstead::CellPath> GridPath(const std::pair<Cell, Cell>& p, bool octile) {
        return octile ? grid->FindPathAStar(p.first, p.second, false, &GridOctile) : grid->FindPathAStar(p.first, p.second, false);
    }

    // The path's cost, summed step by step as the search does; -1 without a path.
    float GridCost(const std::pair<Cell, Cell>& p, bool octile) {
        auto path = GridPath(p, octile);
        if (!path) return -1;
        float cost = 0;
        for (size_t i = 1; i < path->size(); ++i) cost += Cell::Distance((*path)[i - 1], (*path)[i]);
        return cost;
    }

    float BoostCost(const std::pair<Cell, Cell>& p, bool octile) {
        if (octile) {
            OctileToGoal h;
            h.width = n;
            h.gx = p.second.x;
            h.gy = p.second.y;
            return BoostSearch(p, h);
        }
        ManhattanToGoal h;
        h.width = n;
        h.gx = p.second.x;
        h.gy = p.second.y;
        return BoostSearch(p, h);
    }

    template <typename Heuristic>
    float BoostSearch(const std::pair<Cell, Cell>& p, const Heuristic& h) {
        Vertex start = p.first.y * n + p.first.x, goal = p.second.y * n + p.second.x;
        GoalVisitor visitor;
        visitor.goal = goal;
        try {
            boost::astar_search(graph, start, h,
                                boost::predecessor_map(predecessors.data()).distance_map(distances.data()).visitor(visitor));
        } catch (const FoundGoal&) {
            return distances[goal];
        }
        return -1;
    }
};

Fixture& FixtureFor(int n) {
    // Kept between runs of one size; remade after another size or an engine reset elsewhere.
    static Fixture* current = nullptr;
    if (!current || current->n != n || !current->grid) {
        delete current;
        current = new Fixture(n);
    }
    return *current;
}

void BM_GridAstar(benchmark::State& state) {
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& p : f.pairs) benchmark::DoNotOptimize(f.grid->FindPathAStar(p.first, p.second, false));
    state.SetItemsProcessed(state.iterations() * kPairs);
}

void BM_BoostAstar(benchmark::State& state) {
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& p : f.pairs) benchmark::DoNotOptimize(f.BoostCost(p, false));
    state.SetItemsProcessed(state.iterations() * kPairs);
}

void BM_GridAstarVersusBoost(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    const bool octile = state.range(1) != 0;
    int same = 0, boostLower = 0;
    double gridCost = 0, boostCost = 0;
    std::vector<bool> found;
    for (const auto& p : f.pairs) {
        float ours = f.GridCost(p, octile), theirs = f.BoostCost(p, octile);
        const bool equal = std::fabs(ours - theirs) <= 1e-4f * std::max(1.0f, theirs);
        same += equal;
        boostLower += !equal && theirs < ours;
        found.push_back(ours >= 0);
        gridCost += std::max(0.0f, ours);
        boostCost += std::max(0.0f, theirs);
    }
    // Seconds per side, over all pairs and over the pairs that have a path.
    double grid = 0, boost = 0, gridFound = 0, boostFound = 0;
    for (auto _ : state) {
        double pass = 0;
        for (size_t i = 0; i < f.pairs.size(); ++i) {
            auto t0 = Clock::now();
            benchmark::DoNotOptimize(f.GridPath(f.pairs[i], octile));
            auto t1 = Clock::now();
            benchmark::DoNotOptimize(f.BoostCost(f.pairs[i], octile));
            auto t2 = Clock::now();
            double ours = std::chrono::duration<double>(t1 - t0).count(), theirs = std::chrono::duration<double>(t2 - t1).count();
            grid += ours;
            boost += theirs;
            if (found[i]) {
                gridFound += ours;
                boostFound += theirs;
            }
            pass += ours + theirs;
        }
        state.SetIterationTime(pass);
    }
    double passes = static_cast<double>(state.iterations());
    state.counters["grid_us"] = grid / passes * 1e6;
    state.counters["boost_us"] = boost / passes * 1e6;
    state.counters["boost_over_grid"] = grid > 0 ? boost / grid : 0;
    state.counters["boost_over_grid_found"] = gridFound > 0 ? boostFound / gridFound : 0;
    state.counters["pairs"] = kPairs;
    state.counters["found"] = static_cast<double>(std::count(found.begin(), found.end(), true));
    state.counters["same_cost"] = same;
    state.counters["boost_lower"] = boostLower;  // of the pairs that differ, those where Boost's path is cheaper
    state.counters["grid_cost"] = gridCost;
    state.counters["boost_cost"] = boostCost;
    if (octile) {
        const std::string size = fmt::format("{0} x {0}", f.n);
        nh::bench::Goal("A* at least twice as fast as Boost.Graph's, octile, " + size, "boost_over_grid", boost / grid, 2, true);
        nh::bench::Goal("A* and Boost.Graph's path costs equal on every pair, octile, " + size, "pairs with equal costs", same, kPairs, true);
    }
}

BENCHMARK(BM_GridAstar)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAstar)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAstarVersusBoost)->Args({64, 0})->Args({64, 1})->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAstar)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostAstar)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAstarVersusBoost)->Args({256, 0})->Args({256, 1})->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace
