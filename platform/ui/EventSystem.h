#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/EventData.h"

namespace platform {

class BaseInputModule;

// The scene's UI event dispatcher: each frame its input module turns the frame's input into pointer
// events on the objects the raycasters find. The first enabled one is `current`; disabling it stops UI
// input, and a second one stays idle while the first is enabled.
class EventSystem : public Behaviour {
public:
    static EventSystem* current();
    static const std::vector<Ref<EventSystem>>& All();

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    GameObject* firstSelectedGameObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* g) { _firstSelected = g; }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* data = nullptr);
    bool alreadySelecting() const { return _selecting; }
    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int v) { _pixelDragThreshold = v; }
    bool sendNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool v) { _sendNavigationEvents = v; }
    BaseInputModule* currentInputModule() const;

    // Everything under a screen point, in hit order: raycaster priority, sorting layer and order, depth,
    // distance.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);
    // Whether a pointer (finger id, or -1 for the mouse) is over any object a raycaster reports.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The same, counting only hits on UI canvases (not world colliders).
    bool IsPointerOverUI(int pointerId = -1) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(SceneReader& reader) override;

private:
    bool PointerPosition(int pointerId, Vector2& position) const;
    // The input modules among the components beside it, in component order; looked for again only once a
    // component was added or destroyed anywhere (asked every frame).
    const std::vector<BaseInputModule*>& Modules() const;
    mutable std::vector<BaseInputModule*> _modules;
    mutable std::array<uint64_t, 2> _modulesAt{~uint64_t(0), ~uint64_t(0)};
    Ref<GameObject> _selected;
    Ref<GameObject> _firstSelected;
    bool _selecting = false;
    int _pixelDragThreshold = 10;
    bool _sendNavigationEvents = true;
};

// Turns input into events for its event system (a component beside it).
class BaseInputModule : public Behaviour {
public:
    virtual void Process() = 0;
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    EventSystem* eventSystem() const;
    // The object a pointer is over (the last one processed).
    virtual GameObject* GetCurrentFocusedGameObject(int pointerId) const { return nullptr; }

    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);

protected:
    // Sends exit to the objects the pointer left and enter to those it entered, up to their common parent.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);

private:
    // The event system beside it, found again only once a component was added or destroyed anywhere.
    mutable EventSystem* _eventSystem = nullptr;
    mutable std::array<uint64_t, 2> _eventSystemAt{~uint64_t(0), ~uint64_t(0)};
};

// The standard touch and mouse module: press, release, click, drag (past the drag threshold), scroll,
// enter and exit, one pointer per finger and per mouse button.
class StandaloneInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    void Process() override;
    void UpdateModule() override;
    GameObject* GetCurrentFocusedGameObject(int pointerId) const override;
    bool forceModuleActive() const { return _forceModuleActive; }
    void SetForceModuleActive(bool v) { _forceModuleActive = v; }

    // The pointer of a touch, raycast at its position; tells whether the touch began or ended now.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // Press and release handling of one pointer (down, selection, up, click, drop, end of drag).
    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    PointerEventData* GetPointerData(int id);
    void RemovePointerData(int id);
    void OnDisable() override;

protected:
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    PointerEventData& GetOrCreate(int id, bool& created);
    void Raycast(PointerEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> _pointerData;
    Vector2 _lastMousePosition;
    bool _forceModuleActive = false;
};

}  // namespace platform
