#pragma once
// The code-field test scene against a loopback rewards server, for the tests of the code field and of the
// QA tools it reaches.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "services/web/PasswordController.h"

namespace codefieldtesting {

struct CodeFieldTest : ::testing::Test {
    platform::testkit::World world;
    platform::testkit::LogCapture log;
    platform::net::LoopbackServer server;
    // The rewards server's answer to every claim.
    int rewardsStatus = 200;
    std::string rewardsReply;
    Brackenfold::Http::PasswordController* field = nullptr;

    CodeFieldTest() {
        using platform::device::DeviceInfo;
        platform::net::HostPolicy::SetServiceHost(server.BaseUrl());
        DeviceInfo::SetUniqueIdentifier("device-1");
        DeviceInfo::SetApplicationIdentifier("games.bracken.nookhaven");
        DeviceInfo::SetVersion("0.1.0");
        server.Handle("POST", "/api/claimV2/", [this](const platform::net::LoopbackServer::Received&) {
            return platform::net::LoopbackServer::Reply{rewardsStatus, rewardsReply, "application/json"};
        });
        platform::SceneManager::LoadSceneNow("Scenes/CodeFieldTest");
        world.Step(2);
        field = platform::GameObject::Find("Canvas/CodeField")->GetComponent<Brackenfold::Http::PasswordController>();
    }
    ~CodeFieldTest() override { platform::net::HostPolicy::SetServiceHost(""); }

    // Types the text and presses accept, once any earlier press's lock is over.
    void Send(const std::string& text) {
        world.StepSeconds(2.1);
        field->SetinputText(text);
        Press();
    }
    void Press() { platform::GameObject::Find("Canvas/CodeField/Accept")->GetComponent<platform::Button>()->Press(); }
    // Steps until the servers have had `count` requests and every reply is handled.
    void Await(size_t count) {
        ASSERT_TRUE(world.StepUntil([&] { return server.Requests().size() >= count; })) << "no request came";
        world.StepUntil([] { return platform::net::HttpClient::InFlight() == 0; });
        world.Step(2);
    }
    std::string Shown() const { return field->inputText(); }
    std::string LastToast() const {
        const auto toasts = platform::device::NativeDialogs::Toasts();
        return toasts.empty() ? std::string() : toasts.back().text;
    }
    // A grant of this game's code with the given bundles (a JSON array, or none for no member).
    static std::string Grant(const std::string& bundles, const std::string& game = "Wadewell") {
        return R"({"success":1,"reply":"Enjoy!","message":"ok","game":")" + game + "\"" + (bundles.empty() ? "" : R"(,"bundles":)" + bundles) + "}";
    }
};

}  // namespace codefieldtesting
