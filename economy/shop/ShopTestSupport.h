#pragma once
// Shared by the shop tests: the game clock, the shop's saved dates and products authored in code.
#include <string>
#include <utility>
#include <vector>

#include "economy/products/ProductTestSupport.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/shop/IapProduct.h"
#include "platform/engine/Resources.h"
#include "platform/system/DateTime.h"
#include "platform/testing/World.h"
#include "shell/popups/AnalyticsSink.h"

namespace shoptest {

using Brackenfold::CentrilizedManager::AnalyticsSink;

// The saved date of product n: 'd' for a window start, 'e' for a last claim.
inline std::string DateVar(char kind, int n) { return producttest::Id(kind, n); }

// The game clock reads the device's local time; the device is nine hours ahead of UTC.
inline void SetGameClock(platform::testkit::World& world, platform::DateTime local) {
    world.clock().SetLocalOffset(platform::TimeSpan(9, 0, 0));
    world.clock().SetUtc(local - platform::TimeSpan(9, 0, 0));
}

inline std::vector<std::pair<std::string, AnalyticsSink::Data>>& SentEvents() {
    static std::vector<std::pair<std::string, AnalyticsSink::Data>> events;
    return events;
}

// Save definitions with the saved dates of products 1 to 9 (never written: the minimum date), the wallets
// and the given inventories; analytics and the play-day counters recorded.
class ShopContent {
public:
    explicit ShopContent(platform::testkit::World& world) : _world(world) {
        for (int n = 1; n <= 9; ++n) {
            _content.Variable(DateVar('d', n), "Window" + std::to_string(n), "Shop", 4, "0001-01-01 00:00:00");
            _content.Variable(DateVar('e', n), "LastClaim" + std::to_string(n), "Shop", 4, "0001-01-01 00:00:00");
        }
        _content.Wallets();
        SentEvents().clear();
        AnalyticsSink::Install({nullptr,
                                [](const std::string& name, const AnalyticsSink::Data& data) { SentEvents().emplace_back(name, data); },
                                nullptr, nullptr, nullptr});
        Fennmoor::Nookhaven::ProgressionServices::Install({nullptr, [] { return 3; }, [] { return 12; }, nullptr, nullptr});
    }
    ~ShopContent() {
        AnalyticsSink::Install({});
        Fennmoor::Nookhaven::ProgressionServices::Install({});
    }
    producttest::Content& Content() { return _content; }
    void Install() { _content.Install(_world); }

    // A product asset at "Shop/<name>" with the given fields.
    Fennmoor::Nookhaven::IapProduct* Product(const std::string& name, const std::string& fields) {
        _world.AddAsset("Shop/" + name, "{\"type\":\"IapProduct\"" + (fields.empty() ? "" : "," + fields) + "}");
        return platform::Resources::Load<Fennmoor::Nookhaven::IapProduct>("Shop/" + name);
    }

private:
    platform::testkit::World& _world;
    producttest::Content _content;
};

}  // namespace shoptest
