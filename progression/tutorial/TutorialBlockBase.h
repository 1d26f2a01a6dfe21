#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "progression/tutorial/TutorialKeys.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Brackenfold {

class TutorialBlock;

// A scene component bound to one tutorial block: it hears the block start and finish (OnTrigger,
// OnFinish, which derived blocks override, calling the base). When created after its block finished it
// removes its object instead. Its callbacks leave the block's lists with it.
//
// Scene data: "key" (the TutorialKeys value), "onTrigger", "onFinish" (listeners).
class TutorialBlockBase : public platform::Behaviour {
public:
    TutorialKeys key = TutorialKeys::None;
    platform::SceneEvent<> onTrigger;
    platform::SceneEvent<> onFinish;

    virtual void OnTrigger() { onTrigger.Invoke(); }
    virtual void OnFinish() { onFinish.Invoke(); }

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    TutorialBlockBase() = default;
    // The manager's block of the key (null, logged, when it has none).
    TutorialBlock* Block() const;

private:
    platform::ScopedSubscription _triggerListener;
    platform::ScopedSubscription _finishListener;
};

// A block with an OK button that finishes it, showing its objects while it runs.
//
// Scene data: the block's fields, "okButton" (path), "objectsToShow" (paths).
class BasicTutorialBlock : public TutorialBlockBase {
public:
    platform::Ref<platform::Button> okButton;
    std::vector<platform::Ref<platform::GameObject>> objectsToShow;

    void OnOkButtonPress();
    void OnTrigger() override;
    void OnFinish() override;
    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::ScopedSubscription _okListener;
};

}  // namespace Brackenfold
