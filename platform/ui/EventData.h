#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/BaseRaycaster.h"

namespace platform {

class EventSystem;

// The base of every UI event: whether a handler used it, and the event system it came from.
struct BaseEventData {
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
    GameObject* selectedObject() const;
};

// One pointer (a finger or a mouse button) as the event system tracks it between events.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left, Right, Middle };
    using BaseEventData::BaseEventData;

    int pointerId = 0;               // the finger id; -1, -2, -3 for the mouse buttons
    InputButton button = InputButton::Left;
    Vector2 position;                // screen pixels
    Vector2 delta;                   // movement since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;      // the object that took the press (its down or click handler)
    Ref<GameObject> rawPointerPress;   // the object under the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

// The kinds of pointer and selection events, as event triggers name them.
enum class EventTriggerType {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, Drop = 6,
    Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11, InitializePotentialDrag = 12,
    BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16,
};

// Handler interfaces: a component that implements one receives that event on its object.
struct IEventSystemHandler { virtual ~IEventSystemHandler() = default; };
struct IPointerEnterHandler : virtual IEventSystemHandler { virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler : virtual IEventSystemHandler { virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler : virtual IEventSystemHandler { virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler : virtual IEventSystemHandler { virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler : virtual IEventSystemHandler { virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler : virtual IEventSystemHandler { virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
struct IBeginDragHandler : virtual IEventSystemHandler { virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler : virtual IEventSystemHandler { virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler : virtual IEventSystemHandler { virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler : virtual IEventSystemHandler { virtual void OnDrop(PointerEventData& e) = 0; };
struct IScrollHandler : virtual IEventSystemHandler { virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler : virtual IEventSystemHandler { virtual void OnSelect(BaseEventData& e) = 0; };
struct IDeselectHandler : virtual IEventSystemHandler { virtual void OnDeselect(BaseEventData& e) = 0; };
struct IUpdateSelectedHandler : virtual IEventSystemHandler { virtual void OnUpdateSelected(BaseEventData& e) = 0; };
struct ISubmitHandler : virtual IEventSystemHandler { virtual void OnSubmit(BaseEventData& e) = 0; };
struct ICancelHandler : virtual IEventSystemHandler { virtual void OnCancel(BaseEventData& e) = 0; };

// Sends events to the handlers on objects.
class ExecuteEvents {
public:
    // Calls every active handler of type H on the object; true when there was one.
    template <typename H, typename D>
    static bool Execute(GameObject* target, D& data, void (H::*fn)(D&)) {
        if (!target || !target->IsAlive()) return false;
        std::vector<Ref<Component>> handlers;
        for (auto& c : target->Components())
            if (IsHandler<H>(c.get())) handlers.emplace_back(c.get());
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (!c || !IsHandler<H>(c)) continue;
            Call(c, [&] { (CastComponent<H>(c)->*fn)(data); });
        }
        return !handlers.empty();
    }
    // Overload for handlers that take the base event data.
    template <typename H>
    static bool Execute(GameObject* target, PointerEventData& data, void (H::*fn)(BaseEventData&)) {
        BaseEventData& base = data;
        return Execute<H, BaseEventData>(target, base, fn);
    }
    // The object itself or its nearest ancestor that handles H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* g = root; g && g->IsAlive(); g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }
    // Sends to the nearest object up the hierarchy that handles H; returns that object.
    template <typename H, typename D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute<H, D>(target, data, fn);
        return target;
    }
    template <typename H>
    static bool CanHandle(GameObject* g) {
        if (!g || !g->IsAlive()) return false;
        for (auto& c : g->Components())
            if (IsHandler<H>(c.get())) return true;
        return false;
    }

private:
    template <typename H>
    static bool IsHandler(Component* c) {
        if (!c->IsAlive() || !CastComponent<H>(c)) return false;
        auto* b = CastComponent<Behaviour>(c);
        return !b || b->isActiveAndEnabled();
    }
    static void Call(Component* c, const std::function<void()>& fn);
};

}  // namespace platform
