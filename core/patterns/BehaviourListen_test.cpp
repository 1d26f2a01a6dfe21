// How a behaviour listens, over every kind of event the game listens to: the listener of Listen ends
// with the behaviour (and stays while its object waits in a pool), the listener of ListenWhileEnabled
// ends at each disable and comes back with the enable that subscribes it again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

struct Ping {
    int value = 0;
};

// Listens through `subscribe` at Awake (Listen) or at every OnEnable (ListenWhileEnabled); counts calls.
class Ear : public Behaviour {
public:
    enum class Form { UntilDestroyed, WhileEnabled };
    using Subscribe = std::function<Listening(Ear&, Form)>;
    static inline Subscribe pending;
    static inline Form pendingForm = Form::UntilDestroyed;

    void Awake() override {
        _subscribe = pending;
        _form = pendingForm;
        if (_form == Form::UntilDestroyed) _subscribe(*this, _form);
    }
    void OnEnable() override {
        if (_form == Form::WhileEnabled) _subscribe(*this, _form);
    }

    template <typename Source, typename... Handler>
    Listening Hear(Form form, Source&& source, Handler&&... handler) {
        return form == Form::UntilDestroyed ? Listen(std::forward<Source>(source), std::forward<Handler>(handler)...)
                                            : ListenWhileEnabled(std::forward<Source>(source), std::forward<Handler>(handler)...);
    }
    void OnPing(IEventPublisher*, const Ping&) { ++calls; }
    size_t Held() const { return ListenerCount() + ListenerCountWhileEnabled(); }

    int calls = 0;

private:
    Subscribe _subscribe;
    Form _form = Form::UntilDestroyed;
};

// One kind of event source: how an ear subscribes to it and how it is raised.
struct Kind {
    std::string name;
    std::function<Listening(Ear&, Ear::Form)> subscribe;
    std::function<void()> raise;
};

struct BehaviourListenTest : ::testing::Test {
    testkit::World world;
    Event<int> event;
    SceneEvent<std::string> sceneEvent;
    Button* button = nullptr;
    Toggle* toggle = nullptr;

    std::vector<Kind> Kinds() {
        button = GameObject::Create("Button")->AddComponent<Button>();
        toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
        return {
            {"Event",
             [this](Ear& ear, Ear::Form form) { return ear.Hear(form, event, [&ear](int) { ++ear.calls; }); },
             [this] { event.Raise(1); }},
            {"scene event",
             [this](Ear& ear, Ear::Form form) { return ear.Hear(form, sceneEvent, [&ear](std::string) { ++ear.calls; }); },
             [this] { sceneEvent.Invoke("x"); }},
            {"UI click",
             [this](Ear& ear, Ear::Form form) { return ear.Hear(form, button->onClick(), [&ear] { ++ear.calls; }); },
             [this] { button->onClick().Invoke(); }},
            {"UI value",
             [this](Ear& ear, Ear::Form form) { return ear.Hear(form, toggle->onValueChanged(), [&ear](bool) { ++ear.calls; }); },
             [this] { toggle->onValueChanged().Invoke(true); }},
            {"accessor's subscription",
             [this](Ear& ear, Ear::Form form) { return ear.Hear(form, ScopedSubscription(event.Subscribe([&ear](int) { ++ear.calls; }))); },
             [this] { event.Raise(2); }},
            {"bus message",
             [](Ear& ear, Ear::Form form) { return ear.Hear(form, EventBus::Instance().Messages<Ping>(), &ear, &Ear::OnPing); },
             [] { EventBus::Instance().PublishEvent<Ping>(nullptr, Ping{3}); }},
        };
    }

    static Ear* Make(const std::string& name, const Ear::Subscribe& subscribe, Ear::Form form) {
        Ear::pending = subscribe;
        Ear::pendingForm = form;
        return GameObject::Create(name)->AddComponent<Ear>();
    }
};

}  // namespace

TEST_F(BehaviourListenTest, EachKindOfEventEndsItsListenerWithTheBehaviourOrAtDisable) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);

        // Until destroyed: kept while disabled and while its object waits in a pool, gone once destroyed.
        Ear* life = Make("Life", kind.subscribe, Ear::Form::UntilDestroyed);
        kind.raise();
        EXPECT_EQ(life->calls, 1);
        life->SetEnabled(false);
        life->gameObject()->SetActive(false);
        kind.raise();
        life->gameObject()->SetActive(true);
        life->SetEnabled(true);
        kind.raise();
        EXPECT_EQ(life->calls, 3);
        EXPECT_EQ(life->Held(), 1u);
        Ref<Ear> lifeRef(life);
        int* lifeCalls = &life->calls;
        const int before = *lifeCalls;
        Object::DestroyImmediate(life->gameObject());
        EXPECT_FALSE(lifeRef);
        kind.raise();  // the object is not freed yet: a listener left behind would count here
        EXPECT_EQ(*lifeCalls, before);

        // While enabled: gone at disable and at deactivation, back at each enable, gone once destroyed.
        Ear* enabled = Make("Enabled", kind.subscribe, Ear::Form::WhileEnabled);
        kind.raise();
        EXPECT_EQ(enabled->calls, 1);
        enabled->SetEnabled(false);
        EXPECT_EQ(enabled->Held(), 0u);
        kind.raise();
        EXPECT_EQ(enabled->calls, 1);
        enabled->SetEnabled(true);
        kind.raise();
        EXPECT_EQ(enabled->calls, 2);
        enabled->gameObject()->SetActive(false);
        kind.raise();
        enabled->gameObject()->SetActive(true);
        enabled->gameObject()->SetActive(true);  // no second enable, so no second listener
        kind.raise();
        EXPECT_EQ(enabled->calls, 3);
        EXPECT_EQ(enabled->Held(), 1u);
        int* enabledCalls = &enabled->calls;
        Object::DestroyImmediate(enabled->gameObject());
        kind.raise();
        EXPECT_EQ(*enabledCalls, 3);

        // A listening stopped early ends that listener alone, in either form.
        Ear* early = Make("Early", kind.subscribe, Ear::Form::UntilDestroyed);
        Listening second = kind.subscribe(*early, Ear::Form::WhileEnabled);
        kind.raise();
        EXPECT_EQ(early->calls, 2);
        second.Stop();
        kind.raise();
        EXPECT_EQ(early->calls, 3);
        Object::DestroyImmediate(early->gameObject());
        world.Step();  // the destroyed objects are freed
    }
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(sceneEvent.ListenerCount(), 0u);
    EXPECT_EQ(EventBus::Instance().ListenerCount<Ping>(), 0u);
}

TEST_F(BehaviourListenTest, AListenerMadeBeforeTheBehaviourWokeEndsWithItToo) {
    GameObject* inactive = GameObject::Create("Asleep");
    inactive->SetActive(false);
    Ear::pending = [this](Ear& ear, Ear::Form form) { return ear.Hear(form, event, [&ear](int) { ++ear.calls; }); };
    Ear::pendingForm = Ear::Form::WhileEnabled;
    Ear* ear = inactive->AddComponent<Ear>();  // no Awake while its object is inactive
    ASSERT_FALSE(ear->AwakeCalled());
    Ear::pending(*ear, Ear::Form::UntilDestroyed);  // set up by another object
    EXPECT_EQ(event.ListenerCount(), 1u);
    Object::DestroyImmediate(inactive);
    EXPECT_TRUE(event.Empty());
}
