#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Graphic.h"

namespace Fennmoor::Framework::UI::Utilities {

// Scrolls the texture of an image by moving its texture rectangle, in scaled time.
class UIUvScroller : public platform::Behaviour {
public:
    platform::Ref<platform::RawImage> target;  // the image on the same object when unset
    float ySpeed = 1;
    float xSpeed = 1;
    bool scroll = false;
    bool useRandomStartScroll = false;

    void Start() override;
    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Fennmoor::Framework::UI::Utilities
