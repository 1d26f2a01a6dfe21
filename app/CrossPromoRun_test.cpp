// The app with its services pointed at a loopback fake (`--service-host`) that serves a cross-promotion
// configuration and its picture: a returning player's start-up shows the full-screen promotion at the end
// of the consent chain from the configuration and the picture an earlier run stored in its data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/net/LoopbackServer.h"
#include "platform/testing/World.h"
#include "services/crosspromo/CrossPromoTesting.h"

namespace {
using namespace platform;
using platform::net::LoopbackServer;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const LoopbackServer& server, const std::string& method, const std::string& path) {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.method == method && r.path == path;
    return n;
}

TEST(AppCrossPromo, TheStartUpShowsTheServedPromotionAndTheNextRunUsesTheStoredCopy) {
    testkit::World world;
    testkit::TempDir dir;
    LoopbackServer server;
    using namespace BrackenfoldCrossPromo::testing;
    const std::string config = Config(server.BaseUrl() + "/media/", {App("tidemoor", 1, {{"p.png", "INTERSTITIAL_PORTRAIT_1536x2048"}})});
    server.Handle("POST", "/graphql", [&](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, config, "application/json"}; });
    server.Handle("GET", "/media/tidemoor/p.png", [png = Png(8, 8)](const LoopbackServer::Received&) {
        return LoopbackServer::Reply{200, png, "image/png"};
    });
    // A returning adult in the second session: no promotion yet; the next session's start-up shows one.
    dir.Write("data/preferences.json", R"({"PlayerAge": {"type": "int", "value": 30}, "HasShownGDPR": {"type": "int", "value": 1},
        "TutorialFinished": {"type": "int", "value": 1}, "MySessions": {"type": "int", "value": 2}})");
    auto run = [&](const std::string& name, int seconds) {
        const std::string out = dir.File(name + ".txt");
        const std::string command = std::string("'") + NH_APP_EXECUTABLE + "' --seconds " + std::to_string(seconds) + " --utc-offset 0 --verbose --data '" +
                                    dir.File("data") + "' --service-host " + server.BaseUrl() + " > '" + out + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(out);
        return ReadFile(out);
    };

    // The first run fetches the configuration and the picture while it plays: the requests keep the wall
    // clock on their own threads while the run's clock is simulated, so the run is long enough for both to
    // come in before it ends.
    const std::string first = run("first", 300);
    EXPECT_NE(first.find("[CrossPromo] Config json from API: "), std::string::npos) << first;
    EXPECT_NE(first.find("[SplashScreenController] The start-up has finished: \"MySessions\" is 3."), std::string::npos) << first;
    EXPECT_EQ(Count(server, "POST", "/graphql"), 1);
    EXPECT_EQ(Count(server, "GET", "/media/tidemoor/p.png"), 1);
    EXPECT_EQ(ReadFile(dir.File("data/crosspromo/tidemoor/p.png")), Png(8, 8));

    // The next takes both from the data folder and shows the promotion at the end of the consent chain.
    const std::string second = run("second", 30);
    EXPECT_NE(second.find("[CrossPromo] Using existent config file from "), std::string::npos) << second;
    EXPECT_NE(second.find("(already downloaded)"), std::string::npos) << second;
    const size_t shown = second.find("[CrossPromo] showing ad of size InterstitialPortrait for tidemoor");
    ASSERT_NE(shown, std::string::npos) << second;
    EXPECT_LT(second.find("[SplashScreenController] The advertising consent form has closed"), shown) << second;
    EXPECT_NE(second.find("The full-screen cross-promotion was asked for: shown."), std::string::npos) << second;
    // The player closes it with its close control, and the start-up goes on to the game.
    EXPECT_NE(second.find("[HeadlessPlayer] A promotion of another game is shown: closing it."), std::string::npos) << second;
    EXPECT_NE(second.find("[SplashScreenController] The start-up has finished: \"MySessions\" is 4."), std::string::npos) << second;
    EXPECT_EQ(Count(server, "POST", "/graphql"), 1) << "the stored configuration is used";
    EXPECT_EQ(Count(server, "GET", "/media/tidemoor/p.png"), 1) << "the stored picture is used";
}

}  // namespace
