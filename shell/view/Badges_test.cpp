#include <gtest/gtest.h>

#include "platform/testing/World.h"
#include "shell/view/MultiNotificationListener.h"
#include "shell/view/ViewNotificationIndicator.h"

using namespace platform;
using namespace Fennmoor::View;

namespace {

// A badge source switched by hand.
class FlagNotifier : public Behaviour, public INotifier {
public:
    bool on = false;
    Event<bool> changed;
    void Set(bool value) {
        on = value;
        changed.Raise(on);
    }
    bool ShouldNotify() const override { return on; }
    EventHandle AddNotificationStateChanged(std::function<void(bool)> l) override { return changed.Subscribe(std::move(l)); }
    void RemoveNotificationStateChanged(EventHandle& h) override { changed.Unsubscribe(h); }
};

struct BadgesTest : ::testing::Test {
    testkit::World world;

    FlagNotifier* Source(const std::string& name, bool on = false) {
        auto* n = GameObject::Create(name)->AddComponent<FlagNotifier>();
        n->on = on;
        return n;
    }
    // An indicator whose badge starts hidden; created inactive so that it is configured before it wakes.
    ViewNotificationIndicator* Indicator(GameObject* notifierObject, GameObject*& badge, std::vector<bool>* seen = nullptr) {
        GameObject* g = GameObject::Create("Indicator");
        g->SetActive(false);
        badge = GameObject::Create("Dot", g->transform());
        badge->SetActive(false);
        auto* indicator = g->AddComponent<ViewNotificationIndicator>();
        indicator->notifierObject = notifierObject;
        indicator->notification = badge;
        if (seen) {
            indicator->notificationTurnedOn.AddListener([seen] { seen->push_back(true); });
            indicator->notificationTurnedOff.AddListener([seen] { seen->push_back(false); });
        }
        g->SetActive(true);
        return indicator;
    }
};

}  // namespace

TEST_F(BadgesTest, IndicatorFollowsItsNotifierAndLetsGoWhenDestroyed) {
    FlagNotifier* source = Source("Quests", true);
    GameObject* badge = nullptr;
    std::vector<bool> seen;
    ViewNotificationIndicator* indicator = Indicator(source->gameObject(), badge, &seen);
    EXPECT_TRUE(badge->activeSelf());  // the current state is applied when the indicator wakes
    source->Set(false);
    EXPECT_FALSE(badge->activeSelf());
    source->Set(false);  // applied again although nothing changed
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));

    Object::DestroyImmediate(indicator->gameObject());
    EXPECT_EQ(source->changed.ListenerCount(), 0u);
    source->Set(true);  // no call reaches the destroyed indicator
}

TEST_F(BadgesTest, IndicatorWithoutANotifierKeepsItsBadge) {
    GameObject* badge = nullptr;
    // No source object: its own object, which carries no notifier.
    ViewNotificationIndicator* indicator = Indicator(nullptr, badge);
    EXPECT_FALSE(indicator->HasSource());
    EXPECT_FALSE(badge->activeSelf());

    // A source destroyed before the indicator wakes counts as unset.
    GameObject* gone = GameObject::Create("Gone");
    gone->AddComponent<FlagNotifier>()->on = true;
    GameObject* stale = GameObject::Create("Stale");
    stale->SetActive(false);
    auto* own = stale->AddComponent<FlagNotifier>();
    own->on = true;
    auto* second = stale->AddComponent<ViewNotificationIndicator>();
    second->notifierObject = gone;
    Object::DestroyImmediate(gone);
    stale->SetActive(true);
    EXPECT_TRUE(second->HasSource());  // fell back to the notifier on its own object
}

TEST_F(BadgesTest, AggregateNotifiesWhileAnySourceDoes) {
    FlagNotifier* food = Source("Food");
    FlagNotifier* staff = Source("Staff");
    GameObject* plain = GameObject::Create("NoNotifier");

    GameObject* g = GameObject::Create("Hud");
    g->SetActive(false);
    auto* multi = g->AddComponent<MultiNotificationListener>();
    multi->_notifiers = {food->gameObject(), plain, staff->gameObject()};
    std::vector<bool> raised;
    multi->AddNotificationStateChanged([&](bool v) { raised.push_back(v); });
    EXPECT_EQ(raised, (std::vector<bool>{false}));  // a new listener hears the state at once
    EXPECT_FALSE(multi->ShouldNotify());            // no sources yet
    g->SetActive(true);                             // enable: false again (sources not collected yet)
    world.Step();                                   // start: collects two sources, reports false
    EXPECT_EQ(multi->SourceCount(), 2u);
    EXPECT_EQ(raised, (std::vector<bool>{false, false, false}));

    staff->on = true;  // changed without an event: seen at the next change of any source
    EXPECT_EQ(raised.back(), false);
    food->Set(false);
    EXPECT_EQ(raised.back(), true);
    staff->Set(false);
    EXPECT_EQ(raised.back(), false);

    // Nested under a badge: applied twice on waking (the subscription's call and the read).
    food->on = true;
    GameObject* badge = nullptr;
    std::vector<bool> seen;
    Indicator(g, badge, &seen);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    food->Set(false);
    EXPECT_FALSE(badge->activeSelf());

    // Destroying the aggregate detaches it from its sources.
    Object::DestroyImmediate(g);
    EXPECT_EQ(food->changed.ListenerCount(), 0u);
    EXPECT_EQ(staff->changed.ListenerCount(), 0u);
}

TEST_F(BadgesTest, AggregateIgnoresItselfAndDestroyedSources) {
    FlagNotifier* shop = Source("Shop", true);
    GameObject* g = GameObject::Create("Self");
    g->SetActive(false);
    auto* multi = g->AddComponent<MultiNotificationListener>();
    multi->_notifiers = {g, shop->gameObject()};
    g->SetActive(true);
    world.Step();
    EXPECT_EQ(multi->SourceCount(), 1u);
    EXPECT_TRUE(multi->ShouldNotify());
    Object::DestroyImmediate(shop->gameObject());
    EXPECT_FALSE(multi->ShouldNotify());
}
