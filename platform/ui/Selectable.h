#pragma once
#include "platform/ui/Graphic.h"
#include <string>

#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Color.h"
#include "platform/ui/EventData.h"

namespace platform {


// The tints of a selectable's states and how fast it fades between them.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return {}; }
};

// The base of every control: interactable state (with the canvas groups above it), visual state
// transitions and selection by pointer.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    // Interactable and allowed by every canvas group above it.
    bool IsInteractable() const;
    Transition transition() const { return _transition; }
    void SetTransition(Transition t) { _transition = t; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& c);
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return _isPointerDown; }
    bool isPointerInside() const { return _isPointerInside; }
    void Select();

    // Re-evaluates the state after a canvas group above it changed.
    void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(SceneReader& reader) override;

protected:
    // Shows a state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    bool IsHighlighted() const;

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
    bool _hasSelection = false;
    SelectionState _shown = SelectionState::Normal;
};

// A control that runs onClick when tapped (pressed and released on it) while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    SceneEvent<>& onClick() { return _onClick; }
    // Runs the click as a tap would (nothing when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void Deserialize(SceneReader& reader) override;

private:
    SceneEvent<> _onClick;
};

}  // namespace platform
