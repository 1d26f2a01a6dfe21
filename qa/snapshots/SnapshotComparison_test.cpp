// The difference of two saved states, as the cheat menu copies it.
#include "qa/snapshots/SnapshotComparison.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "platform/testing/World.h"

using namespace platform;
using VuvodFramework::Cheats::SnapshotComparison;

namespace {

// Of the repository's save definitions: System:Level (default "1"), Economy:SoftCurrency (default "0"),
// an inventory record (default "{}").
constexpr const char* kLevel = "c405b288-45ff-45a4-8f0a-1d021278f953";
constexpr const char* kCoins = "6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d";
constexpr const char* kItem = "8820a6de-6c48-4dd2-a071-1ff29adaf1a2";

std::string Save(std::initializer_list<std::pair<const char*, const char*>> values) {
    std::string text = "[";
    for (const auto& [id, value] : values) text += std::string(text.size() > 1 ? "," : "") + R"({"value":")" + value + R"(","IdVariable":")" + id + "\"}";
    return text + "]";
}

struct SnapshotDifference : ::testing::Test {
    testkit::World world;
    SnapshotDifference() { Brackenfold::VuvodFramework::SaveManager::Initialize(); }
    static std::string Diff(const std::string& a, const std::string& b) {
        auto groups = SnapshotComparison::Compare(a, b);
        EXPECT_TRUE(groups);
        return groups ? SnapshotComparison::ToJson(*groups) : "";
    }
};

TEST_F(SnapshotDifference, ChangesAreGroupedByCollectionInTheSecondStatesOrderAsCompactJson) {
    EXPECT_EQ(Diff(Save({{kLevel, "3"}, {kCoins, "10"}}), Save({{kLevel, "3"}, {kCoins, "10"}})), "[]");
    EXPECT_EQ(Diff(Save({{kLevel, "3"}}), Save({{kLevel, "4"}})),
              R"([{"collection":"System","variables":[{"idVar":"c405b288-45ff-45a4-8f0a-1d021278f953","name":"Level","val1":"3","val2":"4",)"
              R"("overValue":null,"included":true}],"GroupIncluded":true}])");
    // Absent from the first state: against the default, and a default value is no change. Values only in
    // the first state are not reported; texts are compared exactly.
    EXPECT_EQ(Diff(Save({{kItem, "{\\\"a\\\":1}"}}), Save({{kLevel, "1"}, {kCoins, "5"}, {kItem, "{\\\"a\\\": 1}"}})),
              R"([{"collection":"Economy","variables":[{"idVar":"6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d","name":"SoftCurrency","val1":"0",)"
              R"("val2":"5","overValue":null,"included":true}],"GroupIncluded":true},{"collection":"InventoryStoredData","variables":[)"
              R"({"idVar":"8820a6de-6c48-4dd2-a071-1ff29adaf1a2","name":"InventoryItemStoredData_100001","val1":"{\"a\":1}","val2":"{\"a\": 1}",)"
              R"("overValue":null,"included":true}],"GroupIncluded":true}])");
    // A value of a variable no longer defined is left out.
    EXPECT_EQ(Diff("[]", Save({{"00000000-0000-4000-8000-00000000abcd", "1"}})), "[]");
    EXPECT_FALSE(SnapshotComparison::Compare("[]", "{not a save"));
}

}  // namespace
