/*
 * Raises chosen objects over a blocker by changing their sorting, and undoes it later.
 * AddToHighlight picks the way to lift an object, takes a record of its state before touching it,
 * and then fades the blocker in. RemoveHighlight walks the records, restores or destroys what was
 * changed, and fades the blocker out. An object with a Highlightable keeps its own records, so the
 * system stores just a reference to that component. The whole scheme rests on a record being taken
 * while the object is not lifted.
 */
#include "progression/tutorial/HighlightSystem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

NH_REGISTER_COMPONENT_AS(Fennmoor::Highlight::HighlightSystem, "HighlightSystem");
NH_REGISTER_COMPONENT_AS(Fennmoor::Highlight::Highlightable, "Highlightable");

namespace Fennmoor::Highlight {

using platform::Canvas;
using platform::GameObject;
using platform::SortingGroup;

namespace {
// Must run before the canvas is changed, since it copies the values that removal writes back.
// byDefault tells removal whether to restore the canvas or destroy it.
HighlightSystem::SortingSettings CanvasRecord(Canvas* canvas, bool byDefault) {
    HighlightSystem::SortingSettings s;
    s.Canvas = canvas;
    s.Override = canvas->overrideSorting();
    s.SortingLayer = canvas->sortingLayerName();
    s.SortingOrder = canvas->sortingOrder();
    s.HasCanvasByDefault = byDefault;
    return s;
}

HighlightSystem::SortingSettings GroupRecord(SortingGroup* group, bool byDefault) {
    HighlightSystem::SortingSettings s;
    s.Group = group;
    // The layer belongs to the object and not to the group, so it is recorded even for a group the
    // system has just added.
    s.PhysicsLayer = group->gameObject()->layer();
    s.SortingLayer = group->sortingLayerName();
    s.SortingOrder = group->sortingOrder();
    s.HasGroupByDefault = byDefault;
    return s;
}
}  // namespace

// ---- SortingSettings ----

void HighlightSystem::SortingSettings::Highlight(const std::string& sortingLayer, int sortingOrder, int physicsLayer) {
    // The records built in this file set either the canvas or the group; the other reference stays
    // empty and its block is skipped. The type is qualified because the member Canvas hides its
    // name here.
    if (platform::Canvas* canvas = this->Canvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(sortingLayer);
        canvas->SetSortingOrder(sortingOrder);
    }
    if (platform::SortingGroup* group = Group.Get()) {
        group->SetSortingLayerName(sortingLayer);
        group->SetSortingOrder(sortingOrder);
        group->gameObject()->SetLayer(physicsLayer);
    }
}

void HighlightSystem::SortingSettings::RemoveHighlight() {
    if (platform::Canvas* canvas = this->Canvas.Get()) {
        if (HasCanvasByDefault) {
            canvas->SetSortingLayerName(SortingLayer);
            canvas->SetSortingOrder(SortingOrder);
            canvas->SetOverrideSorting(Override);
        } else {
            // At once, so the object can be lifted again within the same frame.
            if (auto* raycaster = canvas->gameObject()->GetComponent<platform::GraphicRaycaster>())
                platform::Object::DestroyImmediate(raycaster);
            platform::Object::DestroyImmediate(canvas);
        }
    }
    if (platform::SortingGroup* group = Group.Get()) {
        // The layer goes back first because the object is reached through the group, which may be
        // destroyed just below. It is restored in both cases, as lifting changes it in both.
        group->gameObject()->SetLayer(PhysicsLayer);
        if (HasGroupByDefault) {
            group->SetSortingLayerName(SortingLayer);
            group->SetSortingOrder(SortingOrder);
        } else {
            platform::Object::DestroyImmediate(group);
        }
    }
}

// ---- HighlightSystem ----

void HighlightSystem::InitializeSingleton() {
    GameObject* blocker = _highlightBlocker.Get();
    // Without a blocker, lifting and putting back still work; the fading is skipped here, in
    // ShowBlocker and in RemoveHighlight.
    if (!blocker) return;
    if (!_highlightCanvasGroup) _highlightCanvasGroup = blocker->GetOrAddComponent<platform::CanvasGroup>();
    blocker->SetActive(false);
    // Starting from zero lets the first show fade in from fully transparent.
    _highlightCanvasGroup->SetAlpha(0);
}

void HighlightSystem::ShowBlocker(HighlightType type) {
    GameObject* blocker = _highlightBlocker.Get();
    if (!blocker) return;
    // A fade-out still running would deactivate the blocker when it completes, so it has to be
    // stopped before the blocker is shown again.
    platform::Tweens::Kill(_highlightCanvasGroup.Get());
    blocker->SetActive(true);
    // Transparent fades to alpha 0 but leaves the blocker active, which is what keeps it taking
    // touches.
    platform::Tweens::Fade(_highlightCanvasGroup.Get(), type == HighlightType::Transparent ? 0.0f : 1.0f, _fadeDuration);
}

bool HighlightSystem::IsLifted(const GameObject* object) const {
    for (const Lifted& l : _currentHighlightedObjects)
        if (l.object == object) return true;
    return false;
}

void HighlightSystem::AddToHighlight(GameObject* object, HighlightType type) {
    // A second record of a lifted object would store the highlight sorting as its default, and
    // removal would leave it raised. A null or already lifted object still reaches ShowBlocker, so
    // a repeated call can change the blocker's type.
    if (object && !IsLifted(object)) {
        // The order of the cases matters: a Highlightable overrides the object's own canvas or
        // group, and an existing canvas is reused before one is added. A RectTransform marks a UI
        // object, which gets a canvas; other objects use a sorting group.
        if (auto* highlightable = object->GetComponent<Highlightable>()) {
            _currentHighlightedObjects.push_back({object, nullptr, highlightable});
            highlightable->Highlight(HighlightLayer, HighlightOrder, PhysicsLayer);
        } else if (auto* canvas = object->GetComponent<Canvas>()) {
            HighlightCanvas(canvas, true);
        } else if (dynamic_cast<platform::RectTransform*>(object->transform())) {
            auto* added = object->AddComponent<Canvas>();
            object->AddComponent<platform::GraphicRaycaster>();
            // Passing false marks the canvas as added, so removal destroys it together with the
            // raycaster.
            HighlightCanvas(added, false);
        } else if (auto* group = object->GetComponent<SortingGroup>()) {
            HighlightSortingGroup(group, true);
        } else {
            HighlightSortingGroup(object->AddComponent<SortingGroup>(), false);
        }
    }
    ShowBlocker(type);
}

void HighlightSystem::HighlightCanvas(Canvas* canvas, bool byDefault) {
    if (!canvas) return;
    auto record = std::make_unique<SortingSettings>(CanvasRecord(canvas, byDefault));
    record->Highlight(HighlightLayer, HighlightOrder, PhysicsLayer);  // a canvas keeps its physics layer
    _currentHighlightedObjects.push_back({canvas->gameObject(), std::move(record), nullptr});
}

void HighlightSystem::HighlightSortingGroup(SortingGroup* group, bool byDefault) {
    // The record is filled before the lift below; swapping the two would save the highlight values
    // as the defaults.
    if (!group) return;
    auto record = std::make_unique<SortingSettings>(GroupRecord(group, byDefault));
    record->Highlight(HighlightLayer, HighlightOrder, PhysicsLayer);
    _currentHighlightedObjects.push_back({group->gameObject(), std::move(record), nullptr});
}

void HighlightSystem::RemoveHighlight() {
    // The list is emptied before anything is restored, so from here on IsLifted reports false and
    // an object can be lifted afresh.
    auto lifted = std::move(_currentHighlightedObjects);
    _currentHighlightedObjects.clear();
    for (Lifted& l : lifted) {
        // Entries with settings are undone by the system; the others go through their
        // Highlightable, unless that has been destroyed since.
        if (l.settings) l.settings->RemoveHighlight();
        else if (Highlightable* h = l.highlightable.Get()) h->RemoveHighlight();
    }
    GameObject* blocker = _highlightBlocker.Get();
    if (!blocker) return;
    platform::Tweens::Kill(_highlightCanvasGroup.Get());
    // The callback runs after the fade, when the blocker may already be gone, so it holds a
    // checked reference and not the raw pointer.
    platform::Ref<GameObject> fading(blocker);
    platform::Tweens::Fade(_highlightCanvasGroup.Get(), 0.0f, _fadeDuration).OnComplete([fading] {
        if (fading) fading->SetActive(false);
    });
}

void HighlightSystem::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    r.Read("HighlightLayer", HighlightLayer);
    r.Read("HighlightOrder", HighlightOrder);
    r.Read("PhysicsLayer", PhysicsLayer);
    r.Read("_fadeDuration", _fadeDuration);
    r.ReadRef("_highlightBlocker", _highlightBlocker);
    r.ReadRef("_highlightCanvasGroup", _highlightCanvasGroup);
}

// ---- Highlightable ----

void Highlightable::RegisterDefaultState() {
    // Cleared first so that a repeated call replaces the records and does not double them. The
    // listed parts belong to the scene, hence the true passed below: removal restores them and
    // does not destroy them.
    _defaultSortingSettings.clear();
    for (const auto& canvas : _highlightableCanvases)
        if (canvas) _defaultSortingSettings.push_back(CanvasRecord(canvas.Get(), true));
    for (const auto& group : _highlightableGroups)
        if (group) _defaultSortingSettings.push_back(GroupRecord(group.Get(), true));
    _defaultStateSaved = true;
}

void Highlightable::Highlight(const std::string& sortingLayer, int sortingOrder, int physicsLayer) {
    // Covers a lift that comes before Awake. Later lifts reuse the same records, so sorting
    // changed between two lifts is overwritten by the first recorded state on removal.
    if (!_defaultStateSaved) RegisterDefaultState();
    // Each record holds one listed canvas or group.
    for (auto& settings : _defaultSortingSettings) settings.Highlight(sortingLayer, sortingOrder, physicsLayer);
}

void Highlightable::RemoveHighlight() {
    // The records are kept, ready for the next lift.
    for (auto& settings : _defaultSortingSettings) settings.RemoveHighlight();
}

void Highlightable::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_highlightableCanvases", _highlightableCanvases);
    r.ReadRefs("_highlightableGroups", _highlightableGroups);
}

}  // namespace Fennmoor::Highlight
