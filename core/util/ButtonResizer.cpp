/*
 * Gives a button a larger touch area by building an invisible child object when the component
 * awakes. Awake settles which RectTransform to measure, falling back to the one on the same
 * object, and then Create reads its size once, so later changes to the size or multiplier do not
 * reach the child.
 */
#include "core/util/ButtonResizer.h"

#include "core/util/GizmoPass.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Graphic.h"

namespace ZQV_Framework {
using namespace platform;

NH_REGISTER_COMPONENT(ButtonResizer);

void ButtonResizer::Deserialize(SceneReader& r) {
    r.Read("scaleMutiplier", scaleMutiplier);
    r.ReadRef("rectTransform", rectTransform);
}

void ButtonResizer::Awake() {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    Create();
}

void ButtonResizer::Create() {
    GameObject* area = GameObject::Create("ResizedButton");
    auto* rt = area->AddComponent<RectTransform>();
    auto* image = area->AddComponent<Image>();
    rt->SetParent(transform(), false);
    rt->SetAnchoredPosition({0, 0});
    Vector2 measured = rectTransform ? rectTransform->sizeDelta() : Vector2();
    // The anchors stretched below make this an addition to the parent's size: a 200 wide button at
    // multiplier 1.5 gets 150 more, 350 in total.
    rt->SetSizeDelta(measured * scaleMutiplier * 0.5f);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 0.5f});
    image->SetColor(Color(0, 0, 0, 0));
    resizedButton = area;
}

void ButtonResizer::OnDrawGizmosSelected() const {
    if (!rectTransform) return;
    auto corners = rectTransform->GetWorldCorners();
    // Corners: bottom-left, top-left, top-right, bottom-right.
    Vector3 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[1].y) / 2, 0};
    for (auto& c : corners) c = centre + (c - centre) * scaleMutiplier;
    GizmoPass::SetColor(Color::green());
    for (size_t i = 0; i < 4; ++i) GizmoPass::DrawLine(corners[i], corners[(i + 1) % 4]);
}

}  // namespace ZQV_Framework
