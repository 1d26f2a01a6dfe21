#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Wadewell {

class SpecialGuestController;

// What a special visitor does while it is in the inn. Its controller sets it up when the visit starts
// and tells it when the visitor was driven away (by taps, or by itself when its time ran out).
class SpecialGuestActions : public platform::Behaviour {
public:
    SpecialGuestController* Controller() const { return _controller.Get(); }
    // Keeps the controller, then Initialize.
    void PreInitialize(SpecialGuestController* controller);
    virtual void Initialize() = 0;
    virtual void OnRepelled(bool autoRepelled) = 0;

    // "_controller": path.
    void Deserialize(platform::SceneReader& reader) override;

protected:
    platform::Ref<SpecialGuestController> _controller;
};

}  // namespace Wadewell
