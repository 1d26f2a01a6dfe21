#pragma once
#include <vector>

#include "platform/engine/Routine.h"
#include "screens/badges/BadgeNotifier.h"

namespace Fennmoor::Nookhaven::View {

class IQuest;

// The quests button's dot: a daily quest or achievement is complete and waits to be claimed. It waits for
// the quests controller to load, then follows every quest's events until it is destroyed (also while
// disabled).
//
// Scene data: {"type": "QuestsNotificationListener"}.
class QuestsNotificationListener : public BadgeNotifier {
public:
    void Evaluate();
    bool Initialized() const { return _isInitialized; }

    void Start() override;
    void OnEnable() override;

private:
    platform::Routine SubscribeWhenReady();
    bool _isInitialized = false;
    bool _startCalled = false;
    std::vector<IQuest*> _quests;
};

// The dot of one quests tab: one of the tab's quests reached its target unclaimed.
//
// Scene data: {"type": "QuestsTabNotifier", "_showWhenSelected": false}.
class QuestsTabNotifier : public TabBadgeNotifier {
public:
    void Initialize(CatalogTabHeader* tab, int tabIndex) override;
    void Evaluate();
    void Deserialize(platform::SceneReader& reader) override { CatalogTabNotifier::Deserialize(reader); }

private:
    std::vector<IQuest*> _quests;
};

}  // namespace Fennmoor::Nookhaven::View
