#pragma once
// Shared by the store model's tests: a world with its own content folder (so the shipped stores stay out),
// a save with two double wallets and some variables to compare, an inventory of shop items, and a
// trading catalog that a test may replace before its first use.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/inventory/InventoryDatabase.h"
#include "core/save/SaveManager.h"
#include "economy/stores/TradingManager.h"
#include "economy/stores/TradingObject.h"
#include "platform/testing/World.h"
#include "platform/system/NumberFormat.h"
#include "shell/popups/AnalyticsSink.h"

namespace storetest {

// Saved variables.
inline constexpr const char* kGold = "5e000000-0000-4000-8000-000000000001";   // Double, default 0
inline constexpr const char* kGems = "5e000000-0000-4000-8000-000000000002";   // Double, default 0
inline constexpr const char* kLevel = "5e000000-0000-4000-8000-000000000003";  // Int, default 3
inline constexpr const char* kFlag = "5e000000-0000-4000-8000-000000000004";   // String, default "1"
inline constexpr const char* kSeen = "5e000000-0000-4000-8000-000000000005";   // DateTime
inline constexpr const char* kCap = "5e000000-0000-4000-8000-000000000006";    // Int, default 5
// Items of the inventory "Shop" (id 1): id, GUID, name, top amount.
inline constexpr const char* kLamp = "6f000000-0000-4000-8000-000000000001";   // 100001 "Lamp", top 10
inline constexpr const char* kChair = "6f000000-0000-4000-8000-000000000002";  // 100002 "Chair", top 1
inline constexpr const char* kRug = "6f000000-0000-4000-8000-000000000003";    // 100003 "Rug", top 3
inline constexpr const char* kLamp2 = "6f000000-0000-4000-8000-000000000004";  // 100004 "Lamp", top 1
inline constexpr const char* kToken = "6f000000-0000-4000-8000-000000000005";  // 100005 "Token", unlimited
inline constexpr const char* kVase = "6f000000-0000-4000-8000-000000000006";   // 100006 "Vase", top 1, in no product

inline std::string Variable(const std::string& id, const std::string& name, const char* collection, int type, const char* def) {
    return "{\"idVariable\":\"" + id + "\",\"nameVariable\":\"" + name + "\",\"nameCollection\":\"" + collection +
           "\",\"owner\":2,\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"" + def + "\"}";
}

// The stored-data variable of item n (1 to 6).
inline std::string ItemVariable(int n) { return "7a000000-0000-4000-8000-00000000000" + std::to_string(n); }

inline std::string DefinitionsJson() {
    std::string vars = Variable(kGold, "Gold", "Shop", 5, "0") + "," + Variable(kGems, "Gems", "Shop", 5, "0") + "," +
                       Variable(kLevel, "Level", "Shop", 0, "3") + "," + Variable(kFlag, "Flag", "Shop", 2, "1") + "," +
                       Variable(kSeen, "Seen", "Shop", 4, "2024-03-01 00:00:00.0000000") + "," + Variable(kCap, "Cap", "Shop", 0, "5");
    for (int n = 1; n <= 6; ++n) vars += "," + Variable(ItemVariable(n), "InventoryStoredData_10000" + std::to_string(n), "InventoryStoredData", 2, "{}");
    return "{\"type\":\"SaveController\",\"Collections\":{\"Collections\":[{\"nameCollection\":\"Shop\"},"
           "{\"nameCollection\":\"InventoryStoredData\"}]},\"Variables\":[" +
           vars + "]}";
}

inline std::string Item(int n, const char* guid, const char* name, const std::string& extra) {
    return "{\"id\":10000" + std::to_string(n) + ",\"localID\":" + std::to_string(n) + ",\"uniqueID\":\"" + guid + "\",\"dataName\":\"" + name +
           "\",\"storedData\":{\"storedJsonSmVariableID\":\"" + ItemVariable(n) + "\"}" + extra + "}";
}

inline std::string InventoryJson() {
    return std::string("{\"type\":\"InventoryDatabase\",\"inventories\":[{\"id\":1,\"uniqueID\":\"6e000000-0000-4000-8000-000000000001\",") +
           "\"dataName\":\"Shop\",\"items\":[" + Item(1, kLamp, "Lamp", ",\"topAmount\":10") + "," + Item(2, kChair, "Chair", ",\"topAmount\":1") + "," +
           Item(3, kRug, "Rug", ",\"topAmount\":3") + "," + Item(4, kLamp2, "Lamp", ",\"topAmount\":1") + "," +
           Item(5, kToken, "Token", ",\"hasUnlimitedAmount\":true") + "," + Item(6, kVase, "Vase", ",\"topAmount\":1") + "]}]}";
}

inline std::string Currency(const char* guid, bool variable = true) {
    return std::string("{\"variableSelected\":") + (variable ? "true" : "false") + ",\"guid\":\"" + guid + "\"}";
}

// A product record bound to an item, priced and sold in the two default currencies.
inline std::string Product(const char* item, const std::string& costs, const std::string& sells, const std::string& extra = "") {
    return std::string("{\"itemGUID\":\"") + item + "\",\"costAmmounts\":" + costs + ",\"sellAmmounts\":" + sells + extra + "}";
}

// The default catalog: gold and gems; products Lamp (index 7), Chair (3), Rug (5), the second Lamp (9);
// services "Polish" (index 0, no hook) and "Tip" (index 4).
inline std::string CatalogJson() {
    return "{\"type\":\"TradingObject\",\"defualtCurrencies\":[" + Currency(kGold) + "," + Currency(kGems) + "],\"Products\":[" +
           Product(kLamp, "[10,2]", "[4,1]", ",\"isRenewable\":true") + "," + Product(kChair, "[5,0]", "[2,0]") + "," +
           Product(kRug, "[3,1]", "[1,0]") + "," + Product(kLamp2, "[1,0]", "[0,0]") +
           "],\"indexProducts\":[7,3,5,9],\"Services\":[{\"name\":\"Polish\",\"costAmmounts\":[2,0]},"
           "{\"name\":\"Tip\",\"costAmmounts\":[1,1]}],\"indexServices\":[0,4]}";
}

// Records what the store model reports to analytics, in place of the analytics service, while it lives.
class RecordingSink {
public:
    using Sink = Brackenfold::CentrilizedManager::AnalyticsSink;
    struct Sent {
        std::string channel;  // "event" (the facade's), "events" (the backend sink's) or "to"
        std::string name;
        std::map<std::string, std::string> parameters;
        std::vector<AnalyticProviders> providers;
    };
    static inline std::vector<Sent> sent;

    RecordingSink() : _previous(Sink::Installed()) {
        sent.clear();
        Sink::Install({
            .sendEvent = [](const std::string& name) { sent.push_back({"event", name, {}, {}}); },
            .sendEventWithData =
                [](const std::string& name, const Sink::Data& data) {
                    auto& e = sent.emplace_back(Sent{"event", name, {}, {}});
                    for (const auto& [key, value] : data)
                        e.parameters[key] = std::visit(
                            [](const auto& v) -> std::string {
                                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
                                else return platform::ToString(v);
                            },
                            value);
                },
            .sendEventTo = [](const std::string& name, const std::vector<AnalyticProviders>& to) { sent.push_back({"to", name, {}, to}); },
            .sendEvents =
                [](const std::string& name, const Sink::Parameters& parameters) {
                    auto& e = sent.emplace_back(Sent{"events", name, {}, {}});
                    for (const auto& p : parameters) e.parameters[p.name] = p.ValueText();
                },
            .analyticsInitialized = [] { return true; },
        });
    }
    ~RecordingSink() {
        Sink::Install(_previous);
        sent.clear();
    }
    RecordingSink(const RecordingSink&) = delete;
    RecordingSink& operator=(const RecordingSink&) = delete;

private:
    Sink::Functions _previous;
};

struct StoreFixture : ::testing::Test {
    platform::testkit::TempDir content;
    platform::testkit::World world{content.path()};
    RecordingSink analytics;

    StoreFixture() {
        world.AddAsset("SaveManager/CollectionsNew", DefinitionsJson());
        world.AddAsset("Inventory/InventoryDatabase", InventoryJson());
        world.AddAsset("Stores/Trading", CatalogJson());
        // The game clock is the device's local time: Tuesday 5 March 2024, 12:00, without offset.
        world.clock().SetUtc(platform::DateTime(2024, 3, 5, 12, 0, 0));
    }

    static Brackenfold::VuvodFramework::TradingObject& Catalog() { return *Brackenfold::VuvodFramework::TradingManager::tradingObject(); }
    static Brackenfold::VuvodFramework::Inventory::InventoryItemData& ItemOf(const char* guid) {
        return *Brackenfold::VuvodFramework::Inventory::InventoryDatabase::GetItemByUniqueID(std::string_view(guid));
    }
    static double Balance(const char* variable) {
        return Brackenfold::VuvodFramework::SaveManager::GetPersistentVariable<double>(std::string_view(variable), -1.0);
    }
    static void SetBalance(const char* variable, double value) {
        Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable(std::string_view(variable), value);
    }
    // The parameters of the analytics events of that name, in the order sent (both channels).
    static std::vector<std::map<std::string, std::string>> Sent(const std::string& name) {
        std::vector<std::map<std::string, std::string>> out;
        for (const auto& e : RecordingSink::sent)
            if (e.name == name && e.channel != "to") out.push_back(e.parameters);
        return out;
    }
    // The providers each event of that name was addressed to.
    static std::vector<std::vector<AnalyticProviders>> SentTo(const std::string& name) {
        std::vector<std::vector<AnalyticProviders>> out;
        for (const auto& e : RecordingSink::sent)
            if (e.name == name && e.channel == "to") out.push_back(e.providers);
        return out;
    }
};

}  // namespace storetest
