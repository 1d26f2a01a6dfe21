/*
 * Turns pointer, selection and interactability changes into one visual state and tints a graphic
 * to match. The event handlers record a flag and then re-evaluate; the evaluation picks a state
 * from the flags, compares it with the one last shown and starts a color fade when they differ.
 * Enabling and disabling bypass that comparison and paint at once. Button adds a click event on
 * top, reached by pointer, by submit or from code through the same check.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

NH_REGISTER_COMPONENT(Selectable);
NH_REGISTER_COMPONENT(Button);


void Selectable::SetInteractable(bool v) {
    if (_interactable == v) return;
    _interactable = v;
    if (!v) {
        EventSystem* es = EventSystem::current();
        // A control that stops being interactable gives up the selection. The alreadySelecting
        // check avoids starting a second selection change inside one that is still running.
        if (es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting()) es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

// The control's own flag is tested first, so the canvas groups are asked only when it is on.
bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

void Selectable::SetColors(const ColorBlock& c) {
    _colors = c;
    EvaluateAndTransitionToSelectionState();
}

// The order of the tests is the priority of the states. A selected control held down with the
// pointer shows Pressed; on release it shows Selected, not Highlighted, although the pointer is
// still inside.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_isPointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsHighlighted() const { return isActiveAndEnabled() && IsInteractable() && _isPointerInside && !_isPointerDown && !_hasSelection; }

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    // An inactive control keeps collecting flags without repainting; OnEnable works out the state
    // afresh.
    if (!isActiveAndEnabled()) return;
    SelectionState s = currentSelectionState();
    // Without this test, repeated events would restart the fade toward a color already being
    // shown. An instant request goes through even when the state is unchanged.
    if (s == _shown && !instant) return;
    _shown = s;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Only ColorTint is drawn here. With another transition the caller has still updated _shown,
    // so an override can draw the state itself.
    if (_transition != Transition::ColorTint || !_targetGraphic) return;
    Color c;
    switch (state) {
        case SelectionState::Normal: c = _colors.normalColor; break;
        case SelectionState::Highlighted: c = _colors.highlightedColor; break;
        case SelectionState::Pressed: c = _colors.pressedColor; break;
        case SelectionState::Selected: c = _colors.selectedColor; break;
        case SelectionState::Disabled: c = _colors.disabledColor; break;
    }
    _targetGraphic->CrossFadeColor(c * _colors.colorMultiplier, instant ? 0 : _colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Selecting comes before the press flag is set. Pressed outranks Selected, so the evaluation
    // below ends on Pressed for an interactable control.
    if (IsInteractable() && EventSystem::current()) Select();
    _isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // The scene's own choice wins; the graphic on the same object is just the fallback.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem* es = EventSystem::current();
    // OnDisable cleared this flag, so it is read back from the event system, which may already
    // have this object selected.
    _hasSelection = es && es->currentSelectedGameObject() == gameObject();
    _shown = currentSelectionState();
    DoStateTransition(_shown, true);
}

// The flags are dropped first because the matching exit, release or deselect events may not arrive
// while the control is off. A stale flag would otherwise show up as Pressed or Highlighted on the
// next enable.
void Selectable::OnDisable() {
    _isPointerDown = false;
    _isPointerInside = false;
    _hasSelection = false;
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting()) es->SetSelectedGameObject(nullptr);
    _shown = SelectionState::Normal;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Deserialize(SceneReader& r) {
    r.Read("interactable", _interactable);
    r.Read("transition", _transition);
    r.ReadRef("targetGraphic", _targetGraphic);
    r.ReadRecord("colors", [this](SceneReader& c) {
        ReadColor(c, "normalColor", _colors.normalColor);
        ReadColor(c, "highlightedColor", _colors.highlightedColor);
        ReadColor(c, "pressedColor", _colors.pressedColor);
        ReadColor(c, "selectedColor", _colors.selectedColor);
        ReadColor(c, "disabledColor", _colors.disabledColor);
        c.Read("colorMultiplier", _colors.colorMultiplier);
        c.Read("fadeDuration", _colors.fadeDuration);
    });
}

// ---- Button ----

void Button::Press() {
    // Clicks, submits and direct calls all meet here, so this one test covers them. IsInteractable
    // does not look at whether the component is enabled, hence both conditions.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Deserialize(SceneReader& r) {
    Selectable::Deserialize(r);
    r.ReadEvent("onClick", _onClick);
}

}  // namespace platform
