/*
 * Places and sizes objects from the screen's shape or from an ancestor's rectangle. Scene data
 * fills the fields first, then each component acts once, in Awake or Start. The orientation
 * choices share a single landscape test; the two layout components climb the hierarchy through a
 * common helper and write to a layout component given by reference. When a needed rectangle,
 * reference or camera is missing, the object is left as it was.
 */
#include "shell/view/ScreenFit.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

using platform::RectTransform;
using platform::Vector3;

bool ScreenFit::IsLandscape() { return platform::Screen::height() < platform::Screen::width(); }

namespace {
// The rectangle of the ancestor `levels` up, or of the nearest ancestor above it that has one.
RectTransform* AncestorRect(const platform::Component& c, int levels) {
    platform::Transform* t = c.transform();
    // A hierarchy with fewer levels ends in null here, which skips the search below and gives
    // null.
    for (int i = 0; i < levels && t; ++i) t = t->parent();
    // The search starts at the ancestor reached, so the level count is a minimum: with 2, the
    // direct parent is never used.
    for (; t; t = t->parent())
        if (auto* rect = dynamic_cast<RectTransform*>(t)) return rect;
    return nullptr;
}
}  // namespace

void ChangeTransformDependingScreenOrientation::Deserialize(platform::SceneReader& reader) {
    reader.Read("scaleLandscape", scaleLandscape);
    reader.Read("scalePortrait", scalePortrait);
    reader.Read("positionLandscape", positionLandscape);
    reader.Read("positionPortrait", positionPortrait);
}

void ChangeTransformDependingScreenOrientation::Awake() {
    // Read once, so that scale and position belong to the same orientation.
    const bool landscape = ScreenFit::IsLandscape();
    transform()->SetLocalScale(Vector3::one() * (landscape ? scaleLandscape : scalePortrait));
    transform()->SetLocalPosition(landscape ? positionLandscape : positionPortrait);
}

void ScaleRectTransformDependingScreenOrientation::Deserialize(platform::SceneReader& reader) {
    reader.Read("scaleLandscape", scaleLandscape);
    reader.Read("scalePortrait", scalePortrait);
}

void ScaleRectTransformDependingScreenOrientation::Awake() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform()))
        rect->SetLocalScale(Vector3::one() * (ScreenFit::IsLandscape() ? scaleLandscape : scalePortrait));
}

void SetRectTransformDepedingScreenOrientation::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("setLandscape", setLandscape);
    reader.ReadRef("setPortraitscape", setPortraitscape);
}

void SetRectTransformDepedingScreenOrientation::Awake() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    RectTransform* source = ScreenFit::IsLandscape() ? setLandscape.Get() : setPortraitscape.Get();
    // Without a template for the current orientation the rectangle keeps its own values; the other
    // template is not used instead.
    if (!rect || !source) return;
    rect->SetAnchoredPosition(source->anchoredPosition());
    rect->SetSizeDelta(source->sizeDelta());
}

void SetXPositionAspectRatioDependant::Deserialize(platform::SceneReader& reader) {
    reader.Read("screenRange", screenRange);
    reader.Read("useAbsoluteScale", useAbsoluteScale);
}

void SetXPositionAspectRatioDependant::Awake() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        platform::Log::Error("[SetXPositionAspectRatioDependant] There is no main camera to place \"" + gameObject()->Name() + "\" by.");
        return;
    }
    const Vector3 own = transform()->position();
    // Depth is the distance along z, which a perspective view needs because its width grows with
    // it. For an object at z 4 and a camera at z -10 it is 14.
    const float depth = own.z - camera->transform()->position().z;
    const float left = camera->ScreenToWorldPoint({0, 0, depth}).x;
    const float right = camera->ScreenToWorldPoint({static_cast<float>(platform::Screen::width()), 0, depth}).x;
    screenSizePoints = {left, right};
    const float percent = (right - left) / 100.0f;
    // Edges at -8 and 12 make one percent 0.2 wide, so a range of 50 gives -8 + 0.2 * 50 = 2.
    const float x = left + percent * static_cast<float>(screenRange);
    using platform::ToString;
    platform::Log::Info("Screen:" + ToString(left) + " " + ToString(right));
    platform::Log::Info("One Percent of the screen is:" + ToString(percent) + " Final Position: " + ToString(left) + " + (" +
                        std::to_string(screenRange) + "+" + ToString(percent) + ") = " + ToString(x));
    transform()->SetPosition({x, own.y, own.z});
}

void AutoHeight::Deserialize(platform::SceneReader& reader) { reader.ReadRef("layoutElementComponent", layoutElementComponent); }

void AutoHeight::Start() {
    RectTransform* rect = AncestorRect(*this, 2);
    if (layoutElementComponent && rect) layoutElementComponent->preferredHeight = rect->rect().height;
}

void Calcule::Deserialize(platform::SceneReader& reader) { reader.ReadRef("Grid", Grid); }

void Calcule::Start() {
    RectTransform* rect = AncestorRect(*this, 3);
    if (!Grid || !rect) return;
    const float w = rect->rect().width, h = rect->rect().height;
    const bool landscape = ScreenFit::IsLandscape();
    const auto& pad = Grid->padding;
    // Spacing and padding are taken off both axes of each cell. With an 800 by 600 rectangle,
    // spacing (10, 20) and paddings of 5 at the sides and 10 above and below, landscape gives 400
    // - 20 = 380 by 600 - 40 = 560, and portrait 780 by 300 - 40 = 260.
    Grid->cellSize = {(landscape ? w / 2 : w) - (Grid->spacing.x + pad.left + pad.right),
                      (landscape ? h : h / 2) - (Grid->spacing.y + pad.top + pad.bottom)};
}

NH_REGISTER_COMPONENT(ChangeTransformDependingScreenOrientation);
NH_REGISTER_COMPONENT(ScaleRectTransformDependingScreenOrientation);
NH_REGISTER_COMPONENT(SetRectTransformDepedingScreenOrientation);
NH_REGISTER_COMPONENT(SetXPositionAspectRatioDependant);
NH_REGISTER_COMPONENT(AutoHeight);
NH_REGISTER_COMPONENT(Calcule);
