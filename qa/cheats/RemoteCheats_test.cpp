// Remote-cheat payloads: variable operations, then cheat calls, then the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/device/NativeDialogs.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "services/analytics/FirebaseManager.h"

using namespace platform;
using Brackenfold::VuvodFramework::SaveManager;
using VuvodFramework::Cheats::CheatsManager;
using VuvodFramework::Cheats::CheatSystemUtility;

namespace {

// Calls of the Note cheat, each as number:text, such as "7:seven". The cheat is registered once
// for the whole program and cannot reach a fixture, so it writes to this global, which the fixture
// clears before each test.
std::vector<std::string> gCalls;

// A holder of this file's own, which gives the payloads a cheat with known ids and an effect the
// tests can see.
class RemoteTestCheats : public VuvodFramework::Cheats::CheatDefinition {};
void RegisterRemoteTestCheats() {
    CheatSystemUtility::RegisterClass<RemoteTestCheats>("RemoteTestCheats", {"7A0B1C2D-3E4F-4051-8263-748596A7B8C9", "Remote test cheats"});
    CheatSystemUtility::RegisterCheat<int, std::string>("RemoteTestCheats", "Note", {"8B1C2D3E-4F50-4162-9374-8596A7B8C9DA", "Notes"},
        [](int n, std::string text) { gCalls.push_back(std::to_string(n) + ":" + text); }, {{"n"}, {"text"}});
}
// Runs before main, so the cheat is declared by the time a payload names it.
NH_STATIC_INIT(&RegisterRemoteTestCheats);

// The save definitions of the repository: System:Level (Int) and Economy:HardCurrency (Double).
constexpr const char* kLevel = "c405b288-45ff-45a4-8f0a-1d021278f953";
constexpr const char* kGems = "7a2e3d4b-9c5f-4a6b-8d7e-1f2a3b4c5d6e";

// Writes one variable operation as JSON, with the value as a string and the operation as a bare
// number. Nothing is escaped, so neither text may contain a quote. In these tests operation 0
// replaces the value and 2 adds to it.
std::string Operation(const std::string& id, const std::string& value, int operation) {
    return R"({"idVariable":")" + id + R"(","value":")" + value + R"(","operation":)" + std::to_string(operation) + "}";
}
// Joins the operations with commas and puts `methods` between the brackets as it stands. It must
// therefore be ready JSON, or empty for a payload without calls.
std::string Payload(const std::vector<std::string>& variables, const std::string& methods) {
    std::string list;
    for (const auto& v : variables) list += (list.empty() ? "" : ",") + v;
    return R"({"Variables":[)" + list + R"(],"Methods":[)" + methods + "]}";
}
// The class id is in lower case here and in upper case at its registration, so running this call
// also shows that case does not matter.
const std::string kNote = R"({"classGUID":"7a0b1c2d-3e4f-4051-8263-748596a7b8c9","methodGUID":"8B1C2D3E-4F50-4162-9374-8596A7B8C9DA",
    "parameters":[{"type":"System.Int32","value":"7"},{"type":"System.String","value":"seven"}]})";

// Gives each test its own data directory and a level of 4. That start value differs from the
// fallback 0, so a level that was never written cannot pass for an unchanged one.
struct RemoteCheatsTest : ::testing::Test {
    testkit::World world;
    testkit::TempDir dir;
    testkit::LogCapture log;
    RemoteCheatsTest() {
        // The path has to point to the temporary directory before SaveManager is initialized in
        // it.
        device::PersistentData::SetPath(dir.path());
        gCalls.clear();
        SaveManager::Initialize();
        SaveManager::SetPersistentVariable("System:Level", 4);
    }
    static int Level() { return SaveManager::GetPersistentVariable<int>("System:Level", 0); }
    static double Gems() { return SaveManager::GetPersistentVariable<double>("Economy:HardCurrency", 0); }
};

TEST_F(RemoteCheatsTest, APayloadAppliesItsOperationsInOrderRunsItsCallsAndCountsOnce) {
    // From level 4, operation 0 sets 10 and operation 2 adds 5, which gives 15. Applied in the
    // other order the result would be 10.
    CheatsManager::RedeemJSONCheats(Payload({Operation(kLevel, "10", 0), Operation(kLevel, "5", 2), Operation(kGems, "2.5", 0)}, kNote), "giftcode");
    EXPECT_EQ(Level(), 15);
    EXPECT_EQ(Gems(), 2.5);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"7:seven"}));
    EXPECT_TRUE(log.Contains("Success"));
    EXPECT_EQ(CheatsManager::GetCheatUses("giftcode"), 1);
    // A pushed payload without a counter runs and is not counted; missing arrays read as empty.
    CheatsManager::RedeemJSONCheats(R"({"Variables":[)" + Operation(kLevel, "1", 2) + "]}", "");
    CheatsManager::RedeemJSONCheats("{}", "empty");
    EXPECT_EQ(Level(), 16);
    // The counts are stored as one JSON object in the order they were first made: "giftcode"
    // stands before "empty", which sorting by name would reverse. The run with no counter name
    // leaves no entry.
    EXPECT_EQ(Preferences::GetString("CEMS"), R"({"giftcode":1,"empty":1})");
}

// An operation on no defined variable, or with a value that does not read, ends the run: the operations before
// it stay applied, those after it and the calls are not run, and nothing is counted (the open-cheats code opens
// nothing).
TEST_F(RemoteCheatsTest, AFailingVariableOperationEndsTheRunUncounted) {
    // One way for an operation to fail, and a part of the log text that belongs to that failure
    // alone.
    struct Case {
        const char* what;
        std::string failing;
        const char* logged;
    };
    // The failing operation stands second in the payload, so the run reports it as operation 1,
    // counting from zero. The unreadable value is also logged by a message with its own count,
    // where the same operation is number 0 with none after it.
    const Case cases[] = {
        {"no such variable", Operation("0f0f0f0f-0000-4000-8000-000000000000", "1", 0), "which is not a defined variable"},
        {"a value that does not read", Operation(kLevel, "lots", 2), "Operation 0 and the 0 after it were not applied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before leaves the level at 9, and its log holds the same "stopped" text.
        // Without these resets the second case could pass on what the first one left.
        SaveManager::SetPersistentVariable("System:Level", 4);
        SaveManager::SetPersistentVariable("Economy:HardCurrency", 0.0);
        log.Clear();
        CheatsManager::RedeemJSONCheats(Payload({Operation(kLevel, "9", 0), c.failing, Operation(kGems, "3", 0)}, kNote), "\xC3\xB1grovelamps");
        EXPECT_EQ(Level(), 9) << "the operation before it stays applied";
        EXPECT_EQ(Gems(), 0) << "the one after it is not";
        EXPECT_TRUE(log.ContainsSubstring(c.logged));
        EXPECT_TRUE(log.ContainsSubstring("stopped at its variable operation 1"));
        EXPECT_TRUE(gCalls.empty());
        EXPECT_EQ(CheatsManager::GetCheatUses("\xC3\xB1grovelamps"), 0);
        // The preference must not be created at all, not even without entries.
        EXPECT_FALSE(Preferences::HasKey("CEMS"));
        EXPECT_FALSE(device::PersistentData::DirectoryExists(dir.File("SnapShots"))) << "the snapshot store stays closed";
    }
}

TEST_F(RemoteCheatsTest, LeftPlaceholdersOrAMalformedPayloadChangeNothing) {
    // Two placeholders with a gap between their numbers, to show that the message names the ones
    // actually left and gathers them all in one line.
    const std::string held = Payload({Operation(kLevel, "%%0%%", 0), Operation(kGems, "%%2%%", 0)}, kNote);
    CheatsManager::RedeemJSONCheats(held, "gift");
    EXPECT_TRUE(log.Contains("Missing parameters: %%0%%,%%2%% in the cheat gift"));
    ASSERT_FALSE(device::NativeDialogs::Toasts().empty());
    EXPECT_EQ(device::NativeDialogs::Toasts().back().text, "Missing parameters: %%0%%,%%2%% in the cheat gift");
    EXPECT_EQ(device::NativeDialogs::Toasts().back().length, device::ToastLength::Long);
    // From text that is no JSON, through a wrong top-level type and wrong types for the arrays or
    // their elements, to a good operation followed by a bad call. The last would set the level to
    // 1 if operations were applied before the calls were checked, so the level of 4 below shows
    // that the whole payload is read first.
    for (const std::string& malformed : {std::string("{not json"), std::string("[]"), std::string(R"({"Variables":{}})"),
                                         std::string(R"({"Variables":[1]})"), std::string(R"({"Methods":"x"})"),
                                         std::string(R"({"Variables":[)") + Operation(kLevel, "1", 0) + R"(],"Methods":[3]})"}) {
        CheatsManager::RedeemJSONCheats(malformed, "gift");
        EXPECT_TRUE(log.ContainsSubstring("The remote cheat \"gift\" could not be run")) << malformed;
    }
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(CheatsManager::GetCheatUses("gift"), 0);
    EXPECT_FALSE(Preferences::HasKey("CEMS"));
}

// The payload does nothing itself; it is the counting under this code that creates the snapshot
// directory. The failing-operation test checks the opposite, that an uncounted run leaves it
// closed.
TEST_F(RemoteCheatsTest, TheOpenCheatsCodeCountedByAPayloadOpensTheSnapshots) {
    ASSERT_FALSE(device::PersistentData::DirectoryExists(dir.File("SnapShots")));
    CheatsManager::RedeemJSONCheats("{}", "\xC3\xB1grovelamps");
    EXPECT_TRUE(device::PersistentData::DirectoryExists(dir.File("SnapShots")));
    EXPECT_EQ(Preferences::GetString("CEMS"), "{\"\xC3\xB1grovelamps\":1}");
}

TEST_F(RemoteCheatsTest, PushedCheatsRunAndCountUnderTheirMessagesCounter) {
    using Brackenfold::CentrilizedManager::FirebaseManager;
    auto* remote = GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
    // The two messages each add 1 to the level, 4 to 6, but only the first carries the Note call
    // and a counter, hence one entry in gCalls and one count.
    remote->OnMessageReceived("server", {.data = {{"cheats", Payload({Operation(kLevel, "1", 2)}, kNote)}, {"cheatCounter", "pushA"}}});
    remote->OnMessageReceived("server", {.data = {{"cheats", Payload({Operation(kLevel, "1", 2)}, "")}}});
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(Preferences::GetString("CEMS"), R"({"pushA":1})") << "a message without a counter is not counted";
    EXPECT_FALSE(log.ContainsSubstring("Nothing fills this port"));
}

}  // namespace
