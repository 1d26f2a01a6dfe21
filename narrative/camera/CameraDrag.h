#pragma once
#include "platform/engine/Component.h"

namespace Brackenfold::Cameras::Drag {

// The camera of a narrative scene. When it is created it registers itself with the locator
// (Vuvod::CameraDrag()); dragging, bounds, inertia and focusing on activities come with the narrative
// scenes.
class CameraDrag : public platform::Behaviour {
public:
    void Awake() override;
};

}  // namespace Brackenfold::Cameras::Drag
