/*
 * Exercises GameEvent channels, their listeners, EventsList and channels that carry a value.
 * Responses log a name when they run, so expectations fix both order and number of calls.
 * Listeners register by being enabled, so the helpers wire them on an inactive object and activate
 * it last. Several responses change the listener list during a send to check how the walk goes on.
 */
#include "core/patterns/GameEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/patterns/CustomGameEvent.h"
#include "core/patterns/EventsList.h"
#include "core/patterns/GameEventListener.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace VuvodFramework::Events;

namespace {

std::vector<std::string> gCalls;

class ScoreChannel : public CustomGameEvent<int> {};

class ScoreListener : public CustomGameEventListener<int> {
public:
    Ref<ScoreChannel> channel;
    SceneEvent<int> response;
    // The base class reaches the channel and the response through these two overrides, so the
    // fields can keep their own concrete types.
    CustomGameEvent<int>* CustomEvent() const override { return channel.Get(); }
    SceneEvent<int>& CustomResponse() override { return response; }
};

// Counts calls bound in scene data.
class Bell : public Behaviour {
public:
    int rings = 0;
    // Scene data here passes 10 and 20, so -1 means that RingWith has not run.
    int lastValue = -1;
    void Ring() { ++rings; }
    void RingWith(int v) { lastValue = v; }
};
// Registration lets scene data create a Bell by type name and bind its methods by theirs.
NH_REGISTER_COMPONENT(Bell);
NH_STATIC_INIT([] {
    ComponentRegistry::RegisterMethod("Bell", "Ring", &Bell::Ring);
    ComponentRegistry::RegisterMethod("Bell", "RingWith", &Bell::RingWith);
});

struct GameEventTest : ::testing::Test {
    testkit::World world;
    GameEvent* channel = nullptr;
    GameEventTest() {
        gCalls.clear();
        // Must be added before the load below can find it. The asset is then named "DoorOpened",
        // which the log test relies on.
        world.AddAsset("Events/DoorOpened", R"({"type": "GameEvent"})");
        channel = Resources::Load<GameEvent>("Events/DoorOpened");
    }
    // An enabled listener on `channel` that records its name when it responds.
    GameEventListener* Listen(const std::string& name, std::function<void()> also = nullptr) {
        GameObject* g = GameObject::Create(name);
        // On an active object OnEnable could run inside AddComponent, while Event is still empty,
        // and the listener would miss its registration.
        g->SetActive(false);
        auto* l = g->AddComponent<GameEventListener>();
        l->Event = channel;
        // Both values are captured by copy because the response outlives this call.
        l->Response.AddListener([name, also] {
            // Logged before the extra action, so that action already sees its own listener's entry
            // in gCalls.
            gCalls.push_back(name);
            if (also) also();
        });
        g->SetActive(true);
        return l;
    }
};

}  // namespace

TEST_F(GameEventTest, SendCallsTheLastRegisteredFirst) {
    ASSERT_NE(channel, nullptr);
    Listen("A");
    Listen("B");
    Listen("C");
    channel->Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(GameEventTest, ResponsesMayUnregisterThemselvesOrSeveralListeners) {
    GameEventListener* a = Listen("A");
    GameEventListener* b = nullptr;
    // b is captured by reference because it is assigned only when Listen returns; the response
    // reads it later, during the send.
    b = Listen("B", [&] { b->SetEnabled(false); });
    Listen("C");
    channel->Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"C", "B", "A"}));
    gCalls.clear();
    channel->Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"C", "A"}));

    // The top listener disables itself and the one below: the walk goes on from the new end.
    gCalls.clear();
    // The list is now A, C, so the back entry is C.
    GameEventListener* c = channel->Listeners().back().Get();
    GameEventListener* d = nullptr;
    d = Listen("D", [&] {
        c->SetEnabled(false);
        d->SetEnabled(false);
    });
    channel->Send();
    // With A, C, D registered, D runs first and removes C and itself. The walk continues at A, and
    // C is not called.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"D", "A"}));
    EXPECT_EQ(channel->Listeners().size(), 1u);
    EXPECT_EQ(channel->Listeners().front().Get(), a);

    // A listener that clears the whole list ends the walk.
    gCalls.clear();
    Listen("E", [&] { a->SetEnabled(false); Object::DestroyImmediate(GameObject::Find("E")); });
    channel->Send();
    EXPECT_EQ(gCalls, std::vector<std::string>{"E"});
    // Both entries are gone: A because it was disabled, E because its object was destroyed.
    EXPECT_TRUE(channel->Listeners().empty());
}

TEST_F(GameEventTest, RegistrationsFollowEnablingAndCountEachTime) {
    GameEventListener* a = Listen("A");
    // Enabling has already registered A once; duplicates are not merged, so one send calls it
    // twice.
    channel->RegisterListener(a);  // twice
    channel->Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A", "A"}));
    // Disabling takes away one of the two entries, so the disabled listener still answers once
    // through the other.
    a->SetEnabled(false);
    gCalls.clear();
    channel->Send();
    EXPECT_EQ(gCalls, std::vector<std::string>{"A"});

    // One registered during the walk is passed; it answers the next send.
    a->SetEnabled(true);
    gCalls.clear();
    // Enabling again brought A back to two entries; this leaves one, with B registered above it.
    channel->UnregisterListener(a);
    Listen("B", [&] {
        // B has just logged itself into a cleared log, so the size is 1 on its first call and Late
        // is created then.
        if (gCalls.size() == 1) Listen("Late");
    });
    channel->Send();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"B", "A"}));

    // Destroyed listeners leave; a listener without a channel does nothing.
    Object::DestroyImmediate(GameObject::Find("B"));
    // Its Event stays empty, so neither enabling nor disabling touches a channel.
    auto* lone = GameObject::Create("Lone")->AddComponent<GameEventListener>();
    lone->SetEnabled(false);
    gCalls.clear();
    channel->Send();
    // Late was added at the end during the earlier send, so with B destroyed it now runs before A.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Late", "A"}));
}

TEST_F(GameEventTest, ShowListenersLogsASeparatorThenEachListenerLastFirst) {
    Listen("Door");
    Listen("Lamp");
    // Started after the listeners are set up, so the three entries come from ShowListeners: one
    // separator and two listeners.
    testkit::LogCapture logs;
    channel->ShowListeners();
    auto entries = logs.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, "<color=magenta>###########################################</color>");
    EXPECT_EQ(entries[1].message, "<color=magenta>[DoorOpened]</color><color=cyan>[Lamp]</color>");
    EXPECT_EQ(entries[1].context, "Lamp");
    EXPECT_EQ(entries[2].message, "<color=magenta>[DoorOpened]</color><color=cyan>[Door]</color>");
    EXPECT_EQ(entries[2].level, LogLevel::Info);
}

TEST_F(GameEventTest, ListenersAndTheirResponsesComeFromSceneData) {
    // Calls name the Bell object before it appears in the data, so bindings have to resolve after
    // the objects are read. Panel's first event passes 10; its second passes 20 and then rings.
    world.AddAsset("Scenes/Hall", R"({"objects": [
        {"name": "Listener", "components": [{"type": "GameEventListener", "Event": "Events/DoorOpened",
            "Response": [{"target": "Bell", "component": "Bell", "method": "Ring"}]}]},
        {"name": "Panel", "components": [{"type": "EventsList", "events": [
            {"calls": [{"target": "Bell", "method": "RingWith", "arg": 10}]},
            {"calls": [{"target": "Bell", "method": "RingWith", "arg": 20}, {"target": "Bell", "method": "Ring"}]}]}]},
        {"name": "Bell", "components": [{"type": "Bell"}]}]})");
    SceneManager::LoadSceneNow("Hall");
    auto* bell = GameObject::Find("Bell")->GetComponent<Bell>();
    channel->Send();
    EXPECT_EQ(bell->rings, 1);

    auto* list = GameObject::Find("Panel")->GetComponent<EventsList>();
    ASSERT_EQ(list->events.size(), 2u);
    list->InvokeEvent(1);
    EXPECT_EQ(bell->lastValue, 20);
    EXPECT_EQ(bell->rings, 2);
    // These are the nearest indices on either side of the valid 0 and 1.
    for (int outside : {-1, 2}) list->InvokeEvent(outside);
    EXPECT_EQ(bell->rings, 2);
    // Goes through the registered method name instead of a direct call; index 0 selects the event
    // that passes 10.
    EXPECT_TRUE(ComponentRegistry::InvokeMethod(*list, "InvokeEvent", 0));
    EXPECT_EQ(bell->lastValue, 10);
}

TEST_F(GameEventTest, ValueChannelsPassTheValueLastFirstWithoutSeparator) {
    auto owned = std::make_unique<ScoreChannel>();
    ScoreChannel* score = owned.get();
    score->SetName("Score");
    // The move empties `owned` but leaves the channel at the same address, so the raw pointer
    // taken earlier still refers to it.
    Resources::Put("Events/Score", std::move(owned));
    std::vector<std::string> heard;
    auto listen = [&](const std::string& name) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(false);
        auto* l = g->AddComponent<ScoreListener>();
        l->channel = score;
        l->response.AddListener([&heard, name](int v) { heard.push_back(name + std::to_string(v)); });
        g->SetActive(true);
        return l;
    };
    listen("A");
    ScoreListener* b = listen("B");
    score->Send(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"B5", "A5"}));
    // Deactivating the object disables its listener, which takes B off the channel.
    b->gameObject()->SetActive(false);
    heard.clear();
    score->Send(6);
    EXPECT_EQ(heard, std::vector<std::string>{"A6"});

    testkit::LogCapture logs;
    score->ShowListeners();
    // One line for the one remaining listener, and no separator line as GameEvent prints.
    EXPECT_EQ(logs.Lines(), std::vector<std::string>{"<color=magenta>[Score]</color><color=cyan>[A]</color>"});
}
