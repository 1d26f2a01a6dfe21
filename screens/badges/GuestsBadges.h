#pragma once
#include <vector>

#include "platform/engine/Routine.h"
#include "screens/badges/BadgeNotifier.h"

namespace Fennmoor::Framework::Utilities::Patterns {
class SceneObjectListener;
}
namespace Fennmoor::Nookhaven {
class CatalogGroup;
class CharacterData;
class NormalGuestData;
namespace Data {
class UnlockData;
class UpgradeData;
}  // namespace Data
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The guests button's dot: a guest is new, has an upgrade ready, or can be bought. Its full evaluations
// run at most once per 0.1 s of real time; a call inside that window is run once at its end.
//
// Scene data: {"type": "GuestsNotificationListener", "_guests": catalog group path, "_guestsScreenListener":
// path of a SceneObjectListener (the guests screen; its close evaluates)}.
class GuestsNotificationListener : public BadgeNotifier {
public:
    static constexpr float EvaluationInterval = 0.1f;

    void Evaluate();
    bool Initialized() const { return _initialized; }
    // The full evaluations run so far.
    int EvaluationCount() const { return _evaluations; }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine SetUp();
    platform::Routine TrailingEvaluation(float delay);
    void EvaluateNow();

    platform::Ref<CatalogGroup> _guests;
    std::vector<platform::Ref<NormalGuestData>> _allNormalGuests;
    std::vector<platform::Ref<CharacterData>> _allGuests;
    platform::Ref<Fennmoor::Framework::Utilities::Patterns::SceneObjectListener> _guestsScreenListener;
    float _lastCheckTime = 0;
    bool _hasChecked = false;
    bool _initialized = false;
    int _evaluations = 0;
    platform::Coroutine _trailing;
};

// The dot of one tab of the guests catalog: the same rule over the tab's guests. A tab that is not selected
// keeps its dot on until the player opens it. An enable follows the guests again whenever a disable
// stopped it.
//
// Scene data: {"type": "GuestsTabNotifier", "_showWhenSelected": false}.
class GuestsTabNotifier : public TabBadgeNotifier {
public:
    void Initialize(CatalogTabHeader* tab, int tabIndex) override;
    void OnTabSelected() override;
    void Evaluate();
    bool Listening() const { return _listening; }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override { CatalogTabNotifier::Deserialize(reader); }

private:
    void Subscribe();

    bool _isSubscribed = false;
    bool _listening = false;  // the product and wallet listeners are held now
    std::vector<platform::Ref<CharacterData>> _guests;
    float _initializationTime = 0;
};

}  // namespace Fennmoor::Nookhaven::View
