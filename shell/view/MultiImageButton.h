#pragma once
#include <vector>

#include "platform/engine/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace Fennmoor::View {

// The graphics a MultiImageButton tints together.
class MultiImageTargetGraphics : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Graphic>> targetGraphics;
    const std::vector<platform::Ref<platform::Graphic>>& GetTargetGraphics() const { return targetGraphics; }
    void Deserialize(platform::SceneReader& reader) override;
};

// A button that cross-fades several graphics to the colour of its state at once, and reports its
// pointer presses and releases.
class MultiImageButton : public platform::Button {
public:
    platform::Ref<MultiImageTargetGraphics> targetGraphics;  // found on the same object when unset
    platform::SceneEvent<> PointerDown;
    platform::SceneEvent<> PointerUp;

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::vector<platform::Ref<platform::Graphic>> graphics;
};

}  // namespace Fennmoor::View
