/*
 * Once a frame the event system that was enabled first lets its modules update, then has one of
 * them turn touches, or the mouse when there are none, into pointer events. For each pointer the
 * module refreshes stored pointer data, raycasts at its position and runs press and release, hover
 * and drag on the first object hit. That data carries state from frame to frame, so deltas, press
 * targets and hover chains depend on these steps keeping their order. Lookups needed every frame
 * or tap are kept beside counters of engine changes and redone when a counter moves.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/engine/TreeChanges.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/ui/GraphicRaycaster.h"

namespace platform {

NH_REGISTER_COMPONENT(EventSystem);
NH_REGISTER_COMPONENT(StandaloneInputModule);

namespace {
// Held in the order of enabling, which decides which system is current. As a local static the list
// is built at the first call, whatever the order in which other statics start.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}
// The active raycasters in the order of the walk, kept while no object, component, parent, sibling or
// scene order, activation or enabled state changes anywhere (every tap asks for them, often twice).
const std::vector<BaseRaycaster*>& ActiveRaycasters() {
    struct Kept {
        // One value per counter, compared as a whole: a single counter that moved is enough to
        // search again.
        std::array<uint64_t, 7> stamp{};
        std::vector<BaseRaycaster*> list;
    };
    static Kept kept;
    Engine& engine = Engine::Get();
    // The list holds plain pointers, so the count of destroyed objects must be part of the stamp;
    // without it a dead raycaster could be handed out.
    const std::array<uint64_t, 7> now{Engine::WorldsStarted(), detail::TreeChanges(), GameObject::StructureChanges(), GameObject::ActiveChanges(),
                                      Behaviour::EnabledSets(), Object::Destroyed(), engine.WalkChanges()};
    // An empty list is never reused: the all-zero stamp before the first search cannot pass for a
    // match, and a scene without raycasters is searched at every call.
    if (now == kept.stamp && !kept.list.empty()) return kept.list;
    kept.list.clear();
    for (BaseRaycaster* r : engine.FindObjectsOfType<BaseRaycaster>())
        if (r->isActiveAndEnabled()) kept.list.push_back(r);
    kept.stamp = now;
    return kept.list;
}
}  // namespace

// ---- events ----

void ExecuteEvents::Call(Component* c, const std::function<void()>& fn) {
    // Only exceptions derived from std::exception end here, logged under the component's name;
    // anything else thrown goes on to the caller. The component is touched only on that failure
    // path.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, c->Name());
    }
}

GameObject* BaseEventData::selectedObject() const { return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr; }
// Null when the current raycast hit nothing or when the raycaster that was hit has no camera, so
// callers must accept both.
Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}
// Taken from the raycast stored at the press, so it stays the same camera while the pointer moves
// over objects of other raycasters.
Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

// ---- EventSystem ----

EventSystem* EventSystem::current() {
    auto& list = Systems();
    // References that have gone dead are dropped before the front is read; otherwise a system
    // destroyed at the front would hide the live ones behind it.
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list.empty() ? nullptr : list.front().Get();
}

const std::vector<Ref<EventSystem>>& EventSystem::All() {
    // Called for its pruning alone, so that the list returned holds no dead references at that
    // moment.
    current();
    return Systems();
}

// Enabling appends, so a system that is switched off and on again loses its place: with A and B
// enabled, toggling A leaves B, A and makes B current.
void EventSystem::OnEnable() { Systems().emplace_back(this); }
void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
}

// Modules that are disabled are in the list too, since enabling is not part of the stamp; callers
// have to check the state of each one themselves.
const std::vector<BaseInputModule*>& EventSystem::Modules() const {
    const std::array<uint64_t, 2> now{GameObject::StructureChanges(), Object::Destroyed()};
    if (_modulesAt != now) {
        _modules.clear();
        for (const auto& c : gameObject()->Components())
            if (auto* m = CastComponent<BaseInputModule>(c.get())) _modules.push_back(m);
        _modulesAt = now;
    }
    return _modules;
}

// The first module in component order that is willing wins, and null means that no input is
// processed this frame.
BaseInputModule* EventSystem::currentInputModule() const {
    // Asked every frame: the modules are read in place (the check changes none).
    for (BaseInputModule* m : Modules())
        if (m->IsAlive() && m->ShouldActivateModule()) return m;
    return nullptr;
}

void EventSystem::Update() {
    // This keeps two enabled systems from both answering the same tap.
    if (current() != this) return;
    // A copy, so that a module adding a component moves nothing under the walk.
    const std::vector<BaseInputModule*> modules = Modules();
    // A module's update may destroy another one of the copied list, hence the check for life
    // before each call.
    for (BaseInputModule* m : modules)
        if (m->IsAlive() && m->isActiveAndEnabled()) m->UpdateModule();
    // Chosen only after the updates, so a module that was disabled during them is not picked.
    // Every enabled module is updated, but just one processes input.
    if (BaseInputModule* m = currentInputModule()) m->Process();
}

// Handlers run inside this call, so a deselect or select handler that tries to change the
// selection is refused with an error instead of nesting a second change in the first.
void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* data) {
    if (_selecting) {
        Log::Error("[EventSystem] Attempting to select " + (selected ? selected->Name() : std::string("nothing")) +
                   " while already selecting an object.");
        return;
    }
    // Selecting what is already selected sends no events at all.
    if (selected == _selected.Get()) return;
    BaseEventData local(this);
    // Handlers get the caller's event data when there is some, such as the pointer press that
    // caused the change, and a plain one otherwise.
    BaseEventData& e = data ? *data : local;
    _selecting = true;
    // The old object is told while it still is the selection and the new one once it has become
    // it, so a handler that asks for the current selection finds its own object.
    ExecuteEvents::Execute<IDeselectHandler, BaseEventData>(_selected.Get(), e, &IDeselectHandler::OnDeselect);
    _selected = selected;
    ExecuteEvents::Execute<ISelectHandler, BaseEventData>(_selected.Get(), e, &ISelectHandler::OnSelect);
    _selecting = false;
}

// Returns true when a goes before b. Each rule decides only if the ones before it tie: larger
// values come first for priorities, layers, orders and depth, the smaller one for distance and
// index.
bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module && a.module && b.module) {
        Camera* ca = a.module->eventCamera();
        Camera* cb = b.module->eventCamera();
        // Camera depth counts only if both raycasters have a camera; if one has none, the sort
        // order priority decides. With depths 1 and 0 the hit seen by the camera of depth 1 comes
        // first.
        if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority()) return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority()) return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is compared only between hits of one raycaster; across raycasters the distance decides
    // next.
    if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    // The index is a hit's place in its own raycaster's results, so on a full tie the order the
    // raycaster reported is kept.
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    // Cleared first, so callers can pass the same vector again and again.
    results.clear();
    // A copy: a raycaster may change what is kept (none does today).
    const std::vector<BaseRaycaster*> raycasters = ActiveRaycasters();
    for (BaseRaycaster* r : raycasters) {
        std::vector<RaycastResult> own;
        r->Raycast(data.position, own);
        for (size_t i = 0; i < own.size(); ++i) {
            // Module, index and screen position are filled in here for every hit, so a raycaster
            // needs to set none of them. The comparer relies on module and index.
            own[i].module = r;
            own[i].index = static_cast<int>(i);
            own[i].screenPosition = data.position;
        }
        results.insert(results.end(), own.begin(), own.end());
    }
    // Stable, so hits that tie in everything, index included, stay in the order in which their
    // raycasters were asked.
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

bool EventSystem::PointerPosition(int pointerId, Vector2& position) const {
    // Any negative id stands for the mouse, whichever button it belongs to. The position is
    // written even when the answer is false, and a touch on the screen is enough for true without
    // a mouse.
    if (pointerId < 0) {
        Vector3 m = Input::mousePosition();
        position = {m.x, m.y};
        return Input::mousePresent() || Input::touchCount() > 0;
    }
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) {
            position = t.position;
            return true;
        }
    // A finger that is not among this frame's touches has no position, and the output is left as
    // it was.
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Judged at the pointer's current position, so it does not depend on whether this system has
    // processed the frame yet.
    Vector2 at;
    if (PointerPosition(pointerId, at)) {
        PointerEventData probe(const_cast<EventSystem*>(this));
        probe.position = at;
        std::vector<RaycastResult> hits;
        RaycastAll(probe, hits);
        return !hits.empty();
    }
    // Reached when the pointer has no position now, for example a finger already lifted. The
    // module's stored data then answers, and for a touch that is gone once its release was
    // processed.
    BaseInputModule* m = currentInputModule();
    return m && m->GetCurrentFocusedGameObject(pointerId) != nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    Vector2 at;
    // Unlike the test for any object, this one does not fall back on stored data: a pointer
    // without a position is over nothing.
    if (!PointerPosition(pointerId, at)) return false;
    // Only the UI's raycasters are asked (the world's hits do not count), and the first hit answers.
    const std::vector<BaseRaycaster*> raycasters = ActiveRaycasters();
    std::vector<RaycastResult> hits;
    for (BaseRaycaster* r : raycasters) {
        if (!dynamic_cast<GraphicRaycaster*>(r)) continue;
        hits.clear();
        r->Raycast(at, hits);
        if (!hits.empty()) return true;
    }
    return false;
}

void EventSystem::Deserialize(SceneReader& r) {
    r.Read("pixelDragThreshold", _pixelDragThreshold);
    r.Read("sendNavigationEvents", _sendNavigationEvents);
    r.ReadRef("firstSelected", _firstSelected);
}

// ---- BaseInputModule ----

EventSystem* BaseInputModule::eventSystem() const {
    const std::array<uint64_t, 2> now{GameObject::StructureChanges(), Object::Destroyed()};
    // A null result is kept as well, so a module without an event system beside it does not search
    // again at each call.
    if (_eventSystemAt != now) {
        _eventSystem = GetComponent<EventSystem>();
        _eventSystemAt = now;
    }
    return _eventSystem;
}

// Hits without an object are passed over. If none has one, the result is a default one, which
// callers read as the pointer being over nothing.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& r : results)
        if (r.gameObject) return r;
    return {};
}

// Hover runs along the whole parent chain. With Panel holding A and B, a move from A to B sends
// exit to A and enter to B, while Panel and all above it hear nothing. A move from A to a child of
// A only enters the child, and the way back only exits it.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // With a new object but no old one, as at first contact or when the old one was destroyed,
    // whatever is left in the hover list still gets its exit before the new chain is entered.
    if (!newEnter || !data.pointerEnter) {
        // Leaving everything.
        for (auto& h : data.hovered)
            if (h) ExecuteEvents::Execute<IPointerExitHandler, PointerEventData>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter && newEnter) return;
    // The common ancestor stays entered.
    GameObject* common = nullptr;
    // Without an old object there is no common ancestor, and the new chain is entered up to its
    // root.
    if (data.pointerEnter) {
        for (Transform* t = newEnter->transform(); t && !common; t = t->parent())
            for (Transform* o = data.pointerEnter->transform(); o; o = o->parent())
                if (o == t) { common = t->gameObject(); break; }
        for (Transform* t = data.pointerEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler, PointerEventData>(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            // Taken off the list along with its exit, or leaving everything later would send it a
            // second one.
            std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.Get() == t->gameObject(); });
        }
    }
    // Set before the enter events go out, so their handlers already see the new object in the
    // data.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler, PointerEventData>(t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->gameObject());
    }
}

void BaseInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    EventSystem* es = eventSystem();
    if (!es) return;
    // The selection is compared with the object that would handle a selection at or above the
    // pressed one, so pressing a label inside the selected button keeps the button selected.
    // Pressing anything else only clears the selection; selecting the new object is left to its
    // own handlers.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

// ---- StandaloneInputModule ----

PointerEventData& StandaloneInputModule::GetOrCreate(int id, bool& created) {
    auto it = _pointerData.find(id);
    // The flag tells callers that the position in the data is not from an earlier frame, so no
    // delta may be taken from it.
    created = it == _pointerData.end();
    if (created) {
        auto data = std::make_unique<PointerEventData>(eventSystem());
        data->pointerId = id;
        it = _pointerData.emplace(id, std::move(data)).first;
    }
    return *it->second;
}

PointerEventData* StandaloneInputModule::GetPointerData(int id) {
    auto it = _pointerData.find(id);
    return it == _pointerData.end() ? nullptr : it->second.get();
}

// Destroys the data, so references obtained for this id must not be used afterwards.
void StandaloneInputModule::RemovePointerData(int id) { _pointerData.erase(id); }

void StandaloneInputModule::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    // Without an event system the hits stay empty, which also clears the result of the frame
    // before.
    if (EventSystem* es = eventSystem()) es->RaycastAll(data, hits);
    data.pointerCurrentRaycast = FindFirstRaycast(hits);
}

PointerEventData& StandaloneInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
    bool created = false;
    PointerEventData& data = GetOrCreate(touch.fingerId, created);
    data.Reset();
    data.eventSystem = eventSystem();
    // A finger seen for the first time counts as pressed whatever its phase, so one that was
    // already down when the module was enabled still gets a press.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data.position = touch.position;
    // Must come before the position is overwritten, as it needs the one of the last frame: from
    // 544 to 570 gives 26. A press starts at zero.
    data.delta = pressed ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    Raycast(data);
    return data;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        // Set before the potential drag handler below runs; a handler that clears it makes the
        // drag begin at the first movement.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Comes before the down event, so an object that selects itself when pressed is not
        // deselected right after.
        DeselectIfSelectionChanged(currentOverGo, data);
        if (data.pointerEnter.Get() != currentOverGo) {
            HandlePointerExitAndEnter(data, currentOverGo);
            data.pointerEnter = currentOverGo;
        }
        // The press belongs to the object that handled the down event, found going up from the one
        // hit. If nobody handles it, the nearest click handler is taken, so objects that know only
        // clicks still work.
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler, PointerEventData>(currentOverGo, data, &IPointerDownHandler::OnPointerDown);
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        float now = Time::unscaledTime();
        // Presses on one object less than 0.3 seconds apart add up: at 1.0, 1.2 and 1.6 seconds
        // the counts are 1, 2 and 1. This needs data that outlives the release, as that of the
        // mouse does.
        if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < 0.3f) ++data.clickCount;
        else data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = currentOverGo;
        data.lastPress = newPressed;
        // Looked up apart from the press, so a button can take the press while the panel around it
        // takes the drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
        if (data.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler, PointerEventData>(data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        // Up goes to the object that was pressed, wherever the pointer is now, and before any
        // click or drop.
        ExecuteEvents::Execute<IPointerUpHandler, PointerEventData>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // A click needs the pressed object itself to be the click handler under the pointer. One
        // that took the press without handling clicks therefore also keeps its parent from being
        // clicked. A drop is sent only when there was no click.
        if (data.pointerPress && data.pointerPress.Get() == upHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler, PointerEventData>(data.pointerPress.Get(), data, &IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler, PointerEventData>(currentOverGo, data, &IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // The end of the drag follows the drop, and the dragging flag is cleared only after its
        // handler has run.
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler, PointerEventData>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag = nullptr;
        // A lifted finger hovers over nothing. The left mouse button passes here too, and the move
        // that follows in the same frame enters the objects again.
        HandlePointerExitAndEnter(data, nullptr);
        data.pointerEnter = nullptr;
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    EventSystem* es = eventSystem();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    // Measured from where the press began, so slow movement adds up over frames. Both sides are
    // squared: with a threshold of 10, a move of 4 pixels gives 16 against 100 and waits, one of
    // 30 gives 900 and begins.
    if (!data.dragging && (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler, PointerEventData>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (data.dragging) {
        // When the drag belongs to another object than the press, the pressed one is released now
        // and loses its click. If both are the same object it stays pressed and can still be
        // clicked at the end.
        if (data.pointerPress != data.pointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler, PointerEventData>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler, PointerEventData>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    }
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const auto touches = Input::touches();  // a copy: handlers may inject
    for (const Touch& touch : touches) {
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false, released = false;
        PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(data, pressed, released);
        // The release has already sent the exits, and a move after it would enter the objects
        // again just before the data is removed.
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            RemovePointerData(touch.fingerId);
        }
    }
    // Any touch in this frame makes the caller leave the mouse alone.
    return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
    // The order matters: the index is also the button number asked of the input and is cast to the
    // button of the event.
    static const int ids[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    Vector3 m = Input::mousePosition();
    Vector2 pos{m.x, m.y};
    for (int b = 0; b < 3; ++b) {
        bool created = false;
        PointerEventData& data = GetOrCreate(ids[b], created);
        data.Reset();
        data.eventSystem = eventSystem();
        data.delta = created ? Vector2{} : pos - data.position;
        data.position = pos;
        // Scrolling is reported with the left pointer only, or one turn of the wheel would be sent
        // three times.
        data.scrollDelta = b == 0 ? Input::mouseScrollDelta() : Vector2{};
        data.button = static_cast<PointerEventData::InputButton>(b);
        Raycast(data);
        bool pressed = Input::GetMouseButtonDown(b), released = Input::GetMouseButtonUp(b);
        if (pressed || released) ProcessTouchPress(data, pressed, released);
        // Hover follows the left pointer alone, so moving the mouse does not enter each object
        // once per button.
        if (b == 0) {
            ProcessMove(data);
            if (data.IsScrolling()) {
                GameObject* scrollHandler = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get());
                ExecuteEvents::Execute<IScrollHandler, PointerEventData>(scrollHandler, data, &IScrollHandler::OnScroll);
            }
        }
        if (Input::GetMouseButton(b) || released) ProcessDrag(data);
    }
    _lastMousePosition = pos;
}

void StandaloneInputModule::UpdateModule() {
    Vector3 m = Input::mousePosition();
    _lastMousePosition = {m.x, m.y};
}

void StandaloneInputModule::Process() {
    EventSystem* es = eventSystem();
    // The selected object gets its update before the pointer events of the frame, which may change
    // the selection.
    if (es && es->currentSelectedGameObject()) {
        BaseEventData e(es);
        ExecuteEvents::Execute<IUpdateSelectedHandler, BaseEventData>(es->currentSelectedGameObject(), e, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    if (!ProcessTouchEvents() && Input::mousePresent()) ProcessMouseEvent();
}

GameObject* StandaloneInputModule::GetCurrentFocusedGameObject(int pointerId) const {
    auto it = _pointerData.find(pointerId);
    // The default id of -1 in the event system's query is the left mouse pointer here, the one
    // that tracks hover.
    return it == _pointerData.end() ? nullptr : it->second->pointerEnter.Get();
}

void StandaloneInputModule::OnDisable() {
    // Pointers still down are released without a click, so nothing stays pressed.
    for (auto& [id, data] : _pointerData) {
        if (data->pointerPress)
            ExecuteEvents::Execute<IPointerUpHandler, PointerEventData>(data->pointerPress.Get(), *data, &IPointerUpHandler::OnPointerUp);
        if (data->pointerDrag && data->dragging)
            ExecuteEvents::Execute<IEndDragHandler, PointerEventData>(data->pointerDrag.Get(), *data, &IEndDragHandler::OnEndDrag);
        HandlePointerExitAndEnter(*data, nullptr);
    }
    // A finger still down when the module is enabled again finds no data and so starts over with a
    // new press.
    _pointerData.clear();
}

}  // namespace platform
