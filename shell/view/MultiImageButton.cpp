/*
 * Applies a button's state colours to a group of graphics and adds events to its pointer handling.
 * A state change reaches DoStateTransition, which takes the graphics from MultiImageTargetGraphics
 * and the colours from the button's own colour block. Scene data supplies the group, the graphics
 * in it and the event listeners.
 */
#include "shell/view/MultiImageButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::View {

NH_REGISTER_COMPONENT(MultiImageTargetGraphics);
NH_REGISTER_COMPONENT(MultiImageButton);

void MultiImageTargetGraphics::Deserialize(platform::SceneReader& reader) { reader.ReadRefs("targetGraphics", targetGraphics); }

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    // A group found here is kept for later transitions; when none is found, the search is repeated
    // at the next transition.
    if (!targetGraphics) targetGraphics = GetComponent<MultiImageTargetGraphics>();
    if (!targetGraphics) return;
    graphics = targetGraphics->GetTargetGraphics();
    if (graphics.empty()) return;
    const platform::ColorBlock& block = colors();
    platform::Color color = platform::Color::white();
    switch (state) {
        case SelectionState::Normal: color = block.normalColor; break;
        case SelectionState::Highlighted: color = block.highlightedColor; break;
        case SelectionState::Pressed: color = block.pressedColor; break;
        case SelectionState::Selected: color = block.selectedColor; break;
        case SelectionState::Disabled: color = block.disabledColor; break;
    }
    for (const auto& graphic : graphics)
        if (graphic) graphic->CrossFadeColor(color, instant ? 0 : block.fadeDuration, true, true);
}

void MultiImageButton::OnPointerDown(platform::PointerEventData& e) {
    // The base button handles the press before listeners hear of it; OnPointerUp keeps the same
    // order.
    Button::OnPointerDown(e);
    PointerDown.Invoke();
}

void MultiImageButton::OnPointerUp(platform::PointerEventData& e) {
    Button::OnPointerUp(e);
    PointerUp.Invoke();
}

void MultiImageButton::Deserialize(platform::SceneReader& reader) {
    Button::Deserialize(reader);
    reader.ReadRef("targetGraphics", targetGraphics);
    reader.ReadEvent("PointerDown", PointerDown);
    reader.ReadEvent("PointerUp", PointerUp);
}

}  // namespace Fennmoor::View
