// The code field of the code-field test scene: its presses, its local codes, the rewards claim and its
// replies, and the older promo field. The remote-cheats server is the QA tools' (their tests); here nothing
// fills that port, so a code the rewards server does not grant fails.
#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Regex.h"
#include "platform/ui/InputField.h"
#include "services/analytics/FirebaseManager.h"
#include "services/web/CodeFieldTesting.h"
#include "services/web/VuvodNetInputField.h"

using namespace platform;
using Brackenfold::CentrilizedManager::FirebaseManager;
using Brackenfold::Http::PasswordController;
using codefieldtesting::CodeFieldTest;

namespace {

size_t EventCount(const std::string& name) {
    size_t n = 0;
    for (const auto& e : FirebaseManager::FIFOEvents) n += e.first == name ? 1 : 0;
    return n;
}

TEST_F(CodeFieldTest, APressIsTakenHalfASecondAfterTheLastAndNotWhileTheLastIsUnderWay) {
    // A local code runs at every press taken and leaves the lock to its 2 s timeout.
    field->SetinputText("EraseRemoteSaveFile");
    auto erased = [] { return device::NativeDialogs::Toasts().size(); };
    Press();
    world.Step(1);
    EXPECT_EQ(erased(), 1u);
    EXPECT_EQ(LastToast(), "Failed to Delete Cloud Game Data") << "no cloud provider";
    world.StepSeconds(0.3);
    Press();
    world.StepSeconds(0.7);
    Press();
    EXPECT_EQ(erased(), 1u) << "a press within 0.5 s, and one while locked, are ignored";
    world.StepSeconds(1.1);
    Press();
    EXPECT_EQ(erased(), 2u) << "the lock is over 2 s after the press";
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Contains("CheckLocalCheats"));
}

TEST_F(CodeFieldTest, LocalCodesRunTheirActionAndTellAnalyticsOfTheCheater) {
    sdk::AdsMediation::Get().SetRewardedAvailable(true);
    Send("PlayVd");
    world.StepSeconds(2);
    EXPECT_EQ(EventCount("AdPlacement_Video"), 1u) << "the ads tool was asked for a rewarded video";
    EXPECT_EQ(EventCount("Cheater"), 1u);
    EXPECT_EQ(Shown(), "PlayVd") << "the field keeps the typed text";
    // Not on the list: claimed, whatever its name holds.
    Send("playvd");
    Await(1);
    EXPECT_EQ(EventCount("AdPlacement_Video"), 1u);
}

TEST_F(CodeFieldTest, AClaimSendsTheDeviceAndTheCodeEscapedOnceMoreThanTheForm) {
    rewardsStatus = 404;
    Send("\xC3\x91" "andu 10, 20");  // "Ñandu", then its parameters
    Await(1);
    const auto claim = server.Requests().at(0);
    EXPECT_EQ(claim.path, "/api/claimV2/");
    ASSERT_EQ(claim.params.size(), 2u);
    EXPECT_EQ(claim.params[0], (std::pair<std::string, std::string>{"uuid", "device-1"}));
    EXPECT_EQ(claim.params[1], (std::pair<std::string, std::string>{"reward", "%C3%B1andu"})) << "the lower-cased code only";
    EXPECT_EQ(Shown(), "WRONG CODE!") << "not granted, and no remote-cheats server in this program";

    // A text that does not read as code and parameter is claimed whole.
    Send("A.b c");
    Await(2);
    EXPECT_EQ(server.Requests().at(1).Param("reward"), "a.b%20c");
}

TEST_F(CodeFieldTest, AMinorsClaimsCarryOneInstallIdAndNeverTheDevicesIdentifier) {
    Preferences::SetInt("PlayerAge", 12);
    rewardsStatus = 404;
    Send("first");
    Await(1);
    Send("second");
    Await(2);
    const std::string id = server.Requests().at(0).Param("uuid");
    EXPECT_FALSE(id.empty());
    EXPECT_NE(id, "device-1");
    EXPECT_EQ(server.Requests().at(1).Param("uuid"), id);
    EXPECT_EQ(Preferences::GetString(PasswordController::InstallIdKey), id);
}

TEST_F(CodeFieldTest, AGrantedCodeShowsItsReplyOnceAndTheStatedAgeIsKeptWithinBounds) {
    struct Case {
        const char* code;
        const char* bundles;
        int age;  // 0: none stored
    };
    for (const Case& c : {Case{"old", R"([{"reward_type":"agegate","quantity":70}])", 65}, Case{"young", R"([{"reward_type":"AgeGate","quantity":0}])", 1},
                          Case{"gems", R"([{"reward_type":"GEMS","quantity":50},{"reward_type":"COINS","quantity":9}])", 0}}) {
        SCOPED_TRACE(c.code);
        Preferences::DeleteKey("PlayerAge");
        rewardsReply = Grant(c.bundles);
        const size_t before = server.Requests().size();
        Send(c.code);
        Await(before + 1);
        EXPECT_EQ(Shown(), "Enjoy!");
        EXPECT_EQ(Preferences::GetInt("PlayerAge", 0), c.age);
        EXPECT_FALSE(field->isCheatBeingProcessed) << "a grant frees the field";
    }
    EXPECT_EQ(Preferences::GetString(PasswordController::CodesUsedKey), "old,young,gems,");

    // The same code again: the server grants it, the device does not.
    Send("OLD");
    Await(4);
    EXPECT_EQ(Shown(), "u.u");
    // A grant for another game changes nothing.
    rewardsReply = Grant("[]", "Elsewhere");
    Send("fresh");
    Await(5);
    EXPECT_EQ(Shown(), "u.u");
    EXPECT_EQ(Preferences::GetString(PasswordController::CodesUsedKey), "old,young,gems,");
}

TEST_F(CodeFieldTest, UsedCodesAreComparedEntryByEntryAndAnEmptyBundleListIsAGrant) {
    rewardsReply = Grant("[]");
    Send("xabc");
    Await(1);
    EXPECT_EQ(Shown(), "Enjoy!");
    Send("abc");
    Await(2);
    EXPECT_EQ(Shown(), "Enjoy!") << "abc is not xabc";
    EXPECT_EQ(Preferences::GetString(PasswordController::CodesUsedKey), "xabc,abc,");
    for (const auto& [used, text, expected] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"xabc,", "abc", false}, {"abc,", "abc", true}, {"x,abc,", "abc", true}, {"abcd,", "abc", false},
             {"a b, c,", "a b, c", true}, {"", "", false}}) {
        SCOPED_TRACE(used + " / " + text);
        EXPECT_EQ(PasswordController::CodeUsed(used, text), expected);
    }

    // No bundles at all: not a grant here, so on to the remote-cheats server.
    rewardsReply = Grant("");
    Send("third");
    Await(3);
    EXPECT_EQ(Shown(), "WRONG CODE!");
    // A body that is not JSON is logged with the body, and the field waits for its timeout.
    rewardsReply = "<html>oops</html>";
    Send("fourth");
    Await(4);
    EXPECT_TRUE(log.Contains("<html>oops</html>"));
    EXPECT_EQ(Shown(), "fourth");
}

TEST(CodeFieldMailTest, MailAddressesFollowThePattern) {
    for (const auto& [address, valid] : std::vector<std::pair<std::string, bool>>{
             {"tester@bracken.games", true}, {"Tester.Bob@Bracken.Games", true}, {"\"odd one\"@bracken.games", true},
             {".tester@bracken.games", false}, {"tester.@bracken.games", false}, {"te..ster@bracken.games", false},
             {"tester@bracken", false}, {"tester@-bracken.games", false}, {"tester@bracken.g4mes", false}, {"tester", false}}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(PasswordController::IsValidEmail(address), valid);
    }
}

// The older promo field: secret-room and cheater codes are known here, the rest is claimed at the web host.
TEST_F(CodeFieldTest, TheOlderPromoFieldKnowsSecretsAndCheatersAndChecksTheGameOfAReply) {
    using Brackenfold::NetPromo::VuvodNetInputField;
    auto* promo = GameObject::Find("Canvas/PromoField/Input")->GetComponent<VuvodNetInputField>();
    auto* input = promo->GetComponent<RichInputField>();
    auto* send = GameObject::Find("Canvas/PromoField/Send")->GetComponent<Button>();
    std::string promoReply;
    server.Handle("POST", "/api/claim-reward", [&](const net::LoopbackServer::Received&) { return net::LoopbackServer::Reply{200, promoReply, "application/json"}; });

    input->SetText("lanternroom");
    send->Press();
    EXPECT_EQ(EventCount("Secret:_lanternroom"), 1u) << "a secret-room code in any case";
    input->SetText("RefillOddBargains");
    send->Press();
    EXPECT_EQ(input->text(), "Cheater cheater!");
    EXPECT_EQ(EventCount("Cheater"), 1u);
    input->SetText("refilloddbargains");
    promoReply = R"({"game":"Elsewhere","reply":"Yours!"})";
    send->Press();
    Await(1);
    EXPECT_EQ(input->text(), "Wrong game!") << "a cheater code matches exactly; this one was claimed";
    const auto claim = server.Requests().at(0);
    EXPECT_EQ(claim.Param("reward"), "refilloddbargains");
    EXPECT_EQ(claim.Param("gameName"), "Nookhaven");
    EXPECT_TRUE(Regex::IsMatch(claim.Param("uuid"), R"(^\d{4}-\d{4}-\d{12}-\d{8}$)")) << claim.Param("uuid");

    input->SetText("spring");
    promoReply = R"({"game":"Thimbleroot","reply":"Yours!"})";
    send->Press();
    Await(2);
    EXPECT_EQ(input->text(), "Yours!");
}

}  // namespace
