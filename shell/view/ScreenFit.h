#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

// Components that fit their object to the device's screen. The screen is landscape when its height is
// strictly smaller than its width (a square screen is portrait). Each decides once, when it is created
// (or, for the layout ones, when it starts), and does not follow later changes.
namespace ScreenFit {
bool IsLandscape();
}  // namespace ScreenFit

// Local scale and position by orientation.
class ChangeTransformDependingScreenOrientation : public platform::Behaviour {
public:
    float scaleLandscape = 1, scalePortrait = 1;
    platform::Vector3 positionLandscape, positionPortrait;
    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
};

// The UI rectangle's local scale by orientation.
class ScaleRectTransformDependingScreenOrientation : public platform::Behaviour {
public:
    float scaleLandscape = 1, scalePortrait = 1;
    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
};

// Copies the anchored position and size of one of two template rectangles, by orientation.
class SetRectTransformDepedingScreenOrientation : public platform::Behaviour {
public:
    platform::Ref<platform::RectTransform> setLandscape;
    platform::Ref<platform::RectTransform> setPortraitscape;
    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
};

// Places the object at a percentage of the screen's width, as seen by the main camera at the object's depth.
class SetXPositionAspectRatioDependant : public platform::Behaviour {
public:
    int screenRange = 0;  // 0..100
    bool useAbsoluteScale = false;
    // World x of the screen's left and right edges, once placed.
    platform::Vector2 screenSizePoints;
    bool UseAbsoluteScale() const { return useAbsoluteScale; }
    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
};

// Gives a layout element the height of its grandparent's rectangle.
class AutoHeight : public platform::Behaviour {
public:
    platform::Ref<platform::LayoutElement> layoutElementComponent;
    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
};

// Sizes a grid's cells so that two fit its great-grandparent's rectangle: side by side in landscape,
// stacked in portrait.
class Calcule : public platform::Behaviour {
public:
    platform::Ref<platform::GridLayoutGroup> Grid;
    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
};
