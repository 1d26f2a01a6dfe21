// Snapshots and the remote-cheats server, served from a loopback server.
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/system/JsonGlue.h"
#include "qa/snapshots/SnapshotTesting.h"
#include "services/web/HttpRequestCore.h"

using namespace platform;
using platform::device::DeviceInfo;
using platform::device::NativeDialogs;
using platform::net::LoopbackServer;
using VuvodFramework::Cheats::SnapShot;
using VuvodFramework::Cheats::SnapshotSystem;
using VuvodFramework::Cheats::TypeSH;

namespace {

// How often each outcome event was raised, and the last server id.
struct Outcomes {
    int uploaded = 0, uploadFailed = 0, updated = 0, updateFailed = 0, downloaded = 0, downloadFailed = 0, id = 0;
    // In the order of the subscriptions, which the destructor relies on: handle 0 belongs to the
    // one event that carries an id, and handle i from 1 on to events[i - 1].
    std::vector<EventHandle> handles;
    Outcomes() {
        handles.push_back(SnapshotSystem::OnUploadSetSuccess.Subscribe([this](int v) { ++uploaded, id = v; }));
        handles.push_back(SnapshotSystem::OnUploadSetFail.Subscribe([this] { ++uploadFailed; }));
        handles.push_back(SnapshotSystem::OnUpdateSetSuccess.Subscribe([this] { ++updated; }));
        handles.push_back(SnapshotSystem::OnUpdateSetFail.Subscribe([this] { ++updateFailed; }));
        handles.push_back(SnapshotSystem::OnDownloadSetSuccess.Subscribe([this] { ++downloaded; }));
        handles.push_back(SnapshotSystem::OnDownloadSetFail.Subscribe([this] { ++downloadFailed; }));
    }
    // The events are static and outlive this object, and the callbacks write to it through `this`;
    // left subscribed, they would write to a dead object.
    ~Outcomes() {
        SnapshotSystem::OnUploadSetSuccess.Unsubscribe(handles[0]);
        for (size_t i = 1; i < handles.size(); ++i) {
            platform::Event<>* events[] = {&SnapshotSystem::OnUploadSetFail, &SnapshotSystem::OnUpdateSetSuccess, &SnapshotSystem::OnUpdateSetFail,
                                           &SnapshotSystem::OnDownloadSetSuccess, &SnapshotSystem::OnDownloadSetFail};
            events[i - 1]->Unsubscribe(handles[i]);
        }
    }
    // A copy would unsubscribe the same handles a second time, and the callbacks would still count
    // in the first object.
    Outcomes(const Outcomes&) = delete;
    int Total() const { return uploaded + uploadFailed + updated + updateFailed + downloaded + downloadFailed; }
};

// The service host points at the loopback server, so uploads and downloads go through the HTTP
// client. The POST handler reads `reply` at each request, so a test can change the answer without
// registering anew.
struct SnapshotServer : snapshottest::StoreFixture {
    LoopbackServer server;
    std::string reply = R"({"success":1,"insertId":42})";
    Outcomes outcomes;

    SnapshotServer() {
        net::HostPolicy::SetServiceHost(server.BaseUrl());
        GameObject::Create("Web")->AddComponent<Brackenfold::Http::HttpRequestCore>();
        DeviceInfo::SetUniqueIdentifier("device-1");
        DeviceInfo::SetApplicationIdentifier("com.example.inn");
        DeviceInfo::SetVersion("1.2.3");
        server.Handle("POST", "/api/v2/cheats/game/snapshots", [this](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, reply}; });
    }
    // The host is a process-wide setting and would otherwise stay on a server that is gone.
    ~SnapshotServer() override { net::HostPolicy::SetServiceHost(""); }
    // Waits for the first outcome, then steps twice more so that a wrong second one would be
    // counted too. It looks at the fixture's running total: once an outcome is in, a later call
    // does not wait, so the loops below use an Outcomes of their own.
    bool Settle() {
        const bool done = world.StepUntil([&] { return outcomes.Total() > 0; });
        world.Step(2);
        return done;
    }
    std::vector<LoopbackServer::Received> Received(const std::string& method) const {
        std::vector<LoopbackServer::Received> out;
        for (const auto& r : server.Requests())
            if (r.method == method) out.push_back(r);
        return out;
    }
};

TEST_F(SnapshotServer, AnUploadPostsTheFormInOrderAndASnapshotWithAServerIdSendsNothing) {
    const Ptr s = Make(3);
    // Changed after the snapshot was made: the upload must send the values it has now, not those
    // of its making.
    s->Name("Before the party");
    s->Description("two guests");
    SnapshotSystem::UploadSnapshot(s);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(outcomes.uploaded, 1);
    EXPECT_EQ(outcomes.id, 42);
    EXPECT_EQ(outcomes.Total(), 1);
    const auto posts = Received("POST");
    ASSERT_EQ(posts.size(), 1u);
    const net::QueryFields expected{{"json", snapshottest::SaveWithLevel(3)},
                                    {"name", "Before the party"},
                                    {"description", "two guests"},
                                    {"deviceUniqueIdentifier", "device-1"},
                                    {"version", "1.2.3"},
                                    {"bundleName", "com.example.inn"},
                                    {"version", "1.2.3"},
                                    {"creationTime", "2026-12-25 09:05:38.1234567"}};
    // Compared as a list, which also fixes the order and the two "version" fields.
    EXPECT_EQ(posts[0].params, expected);

    // With a server id other than -1 the same snapshot is not sent again; a null one is ignored.
    s->IDServer(7);
    SnapshotSystem::UploadSnapshot(s);
    SnapshotSystem::UploadSnapshot(nullptr);
    world.Step(5);
    EXPECT_EQ(net::HttpClient::InFlight(), 0);
    EXPECT_EQ(Received("POST").size(), 1u);
}

TEST_F(SnapshotServer, AReplyHoldingUpdateRaisesOnlyTheUpdateEventsAndAnUnreadableOneFailsTheUpload) {
    struct Case {
        std::string reply;
        int Outcomes::*raised;
    };
    // "Update" is looked for in the raw text, so it decides even when the reply is a refusal or no
    // JSON; "yes" is no whole number and makes its reply unreadable.
    const Case cases[] = {
        {R"({"success":1,"insertId":5,"message":"Updated"})", &Outcomes::updated},
        {R"({"success":0,"message":"no Update today"})", &Outcomes::updateFailed},
        {R"({"success":0,"message":"refused"})", &Outcomes::uploadFailed},
        {"Update failed: server error", &Outcomes::updateFailed},
        {"<html>busy</html>", &Outcomes::uploadFailed},
        {R"({"success":"yes"})", &Outcomes::uploadFailed},
    };
    for (const Case& c : cases) {
        // Starts at zero for each case and unsubscribes at its end; a total of 1 then proves that
        // no other event came along.
        Outcomes seen;
        reply = c.reply;
        SnapshotSystem::UploadSnapshot(Make(1));
        ASSERT_TRUE(world.StepUntil([&] { return seen.Total() > 0; })) << c.reply;
        world.Step(2);
        EXPECT_EQ(seen.*c.raised, 1) << c.reply;
        EXPECT_EQ(seen.Total(), 1) << c.reply;
    }
}

TEST_F(SnapshotServer, ADownloadAsksForTheNumberAddsAnImportantOnlineSnapshotAndItsDialogAppliesIt) {
    // The literal needs a delimiter of its own, because the text holds a closing parenthesis
    // followed by a quote after "QA phone", which would end a plain raw string.
    Json bundle = Json::parse(R"j({"idSnapshot":7,"name":"Shared","description":"from QA","version":"1.2.0",
        "device":{"description":"Pixel (QA phone)","OS":"Android 14"},"creationTime":"2026-11-02 10:20:30.0000000"})j");
    // The save goes in as a string value, so dump() escapes its quotes: JSON text inside JSON.
    bundle["json"] = snapshottest::SaveWithLevel(6);
    const std::string body = Json{{"success", 1}, {"message", ""}, {"bundle", bundle}}.dump();
    server.Handle("GET", "/api/v2/cheats/game/snapshots/7", [body](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, body}; });
    // Applying a snapshot loads the first scene, so one has to exist.
    world.AddAsset("BuildSettings", R"({"scenes": ["Scenes/SnapshotServerFirst"]})");
    world.AddAsset("Scenes/SnapshotServerFirst", R"({"type": "Scene", "objects": []})");
    SnapshotSystem::DownloadSnapshot("007");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(outcomes.downloaded, 1);
    const auto gets = Received("GET");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].path, "/api/v2/cheats/game/snapshots/7");
    EXPECT_EQ(gets[0].params, (net::QueryFields{{"bundleName", "com.example.inn"}, {"version", "1.2.3"}, {"dui", "device-1"}}));

    ASSERT_EQ(All().size(), 1u);
    const Ptr s = All()[0];
    EXPECT_EQ(s->IDServer(), 7);
    EXPECT_EQ(s->Type(), TypeSH::online);
    EXPECT_TRUE(s->Important());
    EXPECT_EQ(s->Author(), "Pixel (QA phone)");
    EXPECT_EQ(s->OS(), "Android 14");
    EXPECT_EQ(s->Version(), "1.2.0");
    // Built from the creation time in the bundle, not from the time of the download.
    EXPECT_EQ(s->Filename(), "Snapshot_2026-11-02T10-20-30.0000000");
    EXPECT_EQ(s->Timestamp(), DateTime(2026, 11, 2, 10, 20, 30));
    EXPECT_EQ(s->GetJSON(), snapshottest::SaveWithLevel(6));
    EXPECT_EQ(SnapshotSystem::SHDB->ExistServerSnapshot(7), s);

    const auto dialog = NativeDialogs::OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Snapshot download");
    EXPECT_EQ(dialog->message, "Snapshot 7 downloaded successfully");
    EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Ok", "Apply snapshot"}));
    // Button 1 is "Apply snapshot"; the drain that follows lets its action run before the level is
    // checked.
    ASSERT_TRUE(NativeDialogs::Press(dialog->id, 1));
    MainThread::Drain();
    EXPECT_EQ(Level(), 6);
    EXPECT_FALSE(Preferences::HasKey("SnapShotOriginal")) << "applying touches no restore key";
}

TEST_F(SnapshotServer, ARefusedOrUnreadableDownloadFailsAndAnIdThatIsNoNumberIsNotSent) {
    std::string body = R"({"success":0,"message":"no such snapshot"})";
    // `body` is captured by reference, so each round of the loop answers with the text it has just
    // set.
    server.Handle("GET", "/api/v2/cheats/game/snapshots/8", [&](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, body}; });
    for (const std::string text : {R"({"success":0,"message":"no such snapshot"})", "not json",
                                   R"({"success":1,"bundle":{"creationTime":"yesterday","json":"[]"}})"}) {
        Outcomes seen;
        body = text;
        SnapshotSystem::DownloadSnapshot("8");
        ASSERT_TRUE(world.StepUntil([&] { return seen.Total() > 0; })) << text;
        world.Step(2);
        EXPECT_EQ(seen.downloadFailed, 1) << text;
        EXPECT_EQ(seen.Total(), 1) << text;
    }
    // The date is checked before the record is stored, so even the third reply, a success with a
    // bad date, leaves nothing behind.
    EXPECT_TRUE(All().empty());
    EXPECT_FALSE(NativeDialogs::OpenDialog());

    const size_t sent = server.Requests().size();
    for (const char* id : {"", "abc", "1.5", "99999999999"}) SnapshotSystem::DownloadSnapshot(id);
    // None of these ids raises an event to wait for; the steps give a wrongly sent request time to
    // arrive.
    world.Step(5);
    EXPECT_EQ(server.Requests().size(), sent);
}

}  // namespace
