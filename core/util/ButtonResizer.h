#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace ZQV_Framework {

// Widens a button's touch area: at creation it adds a transparent child image ("ResizedButton") that
// stretches over the button and reaches out by half the measured size times `scaleMutiplier` per axis.
class ButtonResizer : public platform::Behaviour {
public:
    float scaleMutiplier = 1;
    platform::Ref<platform::RectTransform> rectTransform;

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;
    // The editor outline of the widened area, drawn into the marker pass while selected.
    void OnDrawGizmosSelected() const;

    platform::Ref<platform::GameObject> resizedButton;

private:
    void Create();
};

}  // namespace ZQV_Framework
