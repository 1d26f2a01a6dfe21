// The code field reaching the QA tools: codes the rewards server does not grant are redeemed at the
// remote-cheats server, and the touch-overlay codes toggle the testers' overlay.
#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/PointerInput.h"
#include "services/web/CodeFieldTesting.h"

using namespace platform;
using codefieldtesting::CodeFieldTest;

namespace {

constexpr const char* kRedeem = "/api/v2/cheats/game/redeem/abc";

struct CodeRedemptionTest : CodeFieldTest {
    int redeemStatus = 200;
    std::string redeemReply;
    CodeRedemptionTest() {
        server.Handle("GET", kRedeem, [this](const net::LoopbackServer::Received&) {
            return net::LoopbackServer::Reply{redeemStatus, redeemReply, "application/json"};
        });
    }
    static std::vector<std::string> Keys(const net::LoopbackServer::Received& r) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : r.params) keys.push_back(key);
        return keys;
    }
};

TEST_F(CodeRedemptionTest, ACodeTheRewardsServerDoesNotGrantIsRedeemedWithItsCleanedParameters) {
    // An empty payload: its run counts the code.
    redeemReply = R"({"success":1,"bundle":{"json":"{\"Variables\":[],\"Methods\":[]}"}})";
    Send("ABC 10, 20");
    Await(2);
    const auto claim = server.Requests().at(0);
    EXPECT_EQ(claim.Param("reward"), "abc");
    const auto redeem = server.Requests().at(1);
    EXPECT_EQ(redeem.path, kRedeem);
    EXPECT_EQ(Keys(redeem), (std::vector<std::string>{"bundleName", "version", "lrc", "params"})) << "no dui for a device not registered";
    EXPECT_EQ(redeem.Param("params"), "10,20");
    EXPECT_EQ(redeem.Param("lrc"), "0");
    EXPECT_EQ(VuvodFramework::Cheats::CheatsManager::GetCheatUses("abc"), 1) << "the payload ran and counted";

    // A registered device sends its identifier; no parameters, no "params". A refusal of both servers
    // shows "WRONG CODE!".
    Preferences::SetInt("dUIToServer", 1);
    rewardsStatus = 500;
    redeemReply = R"({"success":0,"message":"unknown code"})";
    Send("abc");
    Await(4);
    const auto again = server.Requests().at(3);
    EXPECT_EQ(Keys(again), (std::vector<std::string>{"dui", "bundleName", "version", "lrc"}));
    EXPECT_EQ(again.Param("dui"), "device-1");
    EXPECT_EQ(again.Param("lrc"), "1");
    EXPECT_EQ(Shown(), "WRONG CODE!");
    EXPECT_FALSE(field->isCheatBeingProcessed);

    // A reply of the rewards server without bundles goes on too; an unreachable redeem fails the same way.
    rewardsStatus = 200;
    rewardsReply = R"({"success":0,"reply":"","game":"Wadewell"})";
    redeemStatus = 404;
    redeemReply = "";
    Send("abc");
    Await(6);
    EXPECT_EQ(server.Requests().at(5).path, kRedeem);
    EXPECT_EQ(Shown(), "WRONG CODE!");
}

// The overlay of the game scene, alone.
const char* kOverlay = R"({"type": "Scene", "objects": [
  {"name": "QAOverlay", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Pointers", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
     "components": [{"type": "PointerInput", "txtFps": "./Fps"}],
     "children": [{"name": "Fps", "rectTransform": {}, "components": [{"type": "Text"}]}]}]}]})";

TEST_F(CodeRedemptionTest, TheTouchOverlayCodesToggleTheOverlayWithAndWithoutItsCross) {
    world.AddAsset("Scenes/OverlayAlone", kOverlay);
    SceneManager::LoadSceneNow("OverlayAlone", LoadSceneMode::Additive);
    world.Step(2);
    ASSERT_TRUE(PointerInput::Instance);
    ASSERT_FALSE(PointerInput::Shown());
    Send("\xC3\xB1ViewTouchDot");
    EXPECT_TRUE(PointerInput::Shown());
    EXPECT_FALSE(PointerInput::Instance->OnlyPointers);
    Send("\xC3\xB1ViewTouchXhairDot");
    EXPECT_FALSE(PointerInput::Shown()) << "the second code toggles it back";
    Send("\xC3\xB1ViewTouchXhairDot");
    EXPECT_TRUE(PointerInput::Shown());
    EXPECT_TRUE(PointerInput::Instance->OnlyPointers);
    EXPECT_TRUE(server.Requests().empty()) << "local codes are not claimed";
}

}  // namespace
