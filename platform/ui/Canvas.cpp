/*
 * Sizes and places root canvases for the screen or a camera, works out their scale factor, and
 * combines canvas groups up the object tree. A screen change reaches both Canvas and CanvasScaler;
 * the scaler computes a factor and hands it to the canvas, whose Refresh writes the rect
 * transform. Which canvas is the root is cached per canvas and checked against global counters on
 * each use. Canvas groups keep no such cache: each query walks up from the object it is asked
 * about.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/TreeChanges.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

NH_REGISTER_COMPONENT(Canvas);
NH_REGISTER_COMPONENT(CanvasScaler);
NH_REGISTER_COMPONENT(CanvasGroup);

namespace {
// A static inside a function is built on first use, so a resolver can be installed during start-up
// whatever order the files' own statics are built in.
std::function<int(const std::string&)>& Resolver() {
    static std::function<int(const std::string&)> resolver;
    return resolver;
}
}  // namespace

void Canvas::SetSortingLayerResolver(std::function<int(const std::string&)> r) { Resolver() = std::move(r); }
// Without a resolver each name maps to 0, the first place.
int Canvas::SortingLayerValue(const std::string& name) { return Resolver() ? Resolver()(name) : 0; }

// ---- Canvas ----

void Canvas::SetRenderMode(RenderMode m) { _renderMode = m; Refresh(); }
void Canvas::SetWorldCamera(Camera* c) { _worldCamera = c; Refresh(); }
void Canvas::SetPlaneDistance(float d) { _planeDistance = d; Refresh(); }
// Refresh divides by the factor, so zero, negative and NaN values all become 1.
void Canvas::SetScaleFactor(float f) {
    _scaleFactor = f > 0 ? f : 1;
    Refresh();
}

Canvas* Canvas::OwnOf(const GameObject* object) {
    for (const auto& component : object->Components())
        if (component->IsAlive())
            if (auto* c = CastComponent<Canvas>(component.get()); c && c->enabled()) return c;
    return nullptr;
}

// The search begins at the object itself, and a null object gives null.
Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        if (Canvas* c = OwnOf(g)) return c;
    return nullptr;
}

// A change in one of the three counters makes each canvas look up its root again at its next use,
// even when the change was in another tree.
Canvas::Kept Canvas::Now() { return {Engine::WorldsStarted(), Transform::UiChanges(), s_canvases}; }

// The search starts at the parent, so a canvas with no enabled canvas above it is its own root
// even while it is disabled. Otherwise the canvas above is asked in turn, which brings the cache
// of each canvas on the way up to date too.
void Canvas::KeepRoot() const {
    const Kept now = Now();
    if (_kept == now) return;
    if (!transform()) {  // not on an object yet
        // _kept stays as it was, so this answer is not cached and the real one is found once the
        // canvas sits on an object.
        _isRoot = true, _root = const_cast<Canvas*>(this), _rt = nullptr;
        return;
    }
    Transform* p = transform()->parent();
    Canvas* above = p ? Of(p->gameObject()) : nullptr;
    _isRoot = !above;
    _rt = CastComponent<RectTransform>(transform());
    _root = above ? above->rootCanvas() : const_cast<Canvas*>(this);
    _kept = now;
}

bool Canvas::isRootCanvas() const {
    KeepRoot();
    return _isRoot;
}

Canvas* Canvas::rootCanvas() const {
    KeepRoot();
    return _root;
}

// Sorting comes straight from the root: a canvas nested inside an overriding canvas still takes
// the root's values, not those of the canvas between them.
const std::string& Canvas::sortingLayerName() const {
    if (isRootCanvas() || _overrideSorting) return _sortingLayerName;
    return rootCanvas()->_sortingLayerName;
}

int Canvas::sortingOrder() const {
    if (isRootCanvas() || _overrideSorting) return _sortingOrder;
    return rootCanvas()->_sortingOrder;
}

RectTransform* Canvas::rectTransform() const {
    KeepRoot();
    return _rt;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A camera canvas without a camera counts as an overlay, both here and in Refresh.
    // Camera::main() is therefore used only for a world-space canvas that names no camera.
    if (root->_renderMode == RenderMode::ScreenSpaceCamera && !root->_worldCamera) return nullptr;
    return root->_worldCamera ? root->_worldCamera.Get() : Camera::main();
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->_renderMode == RenderMode::ScreenSpaceCamera && root->_worldCamera) return root->_worldCamera->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Runs every frame from LateUpdate as well as after setters and screen changes, so the usual case
// for a canvas without a camera is the early return below. World-space canvases keep the placement
// they were given.
void Canvas::Refresh() {
    if (!IsAlive() || !isRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Camera* cam = EventCamera();
    // With a camera the size is recorded as -1, which matches no real screen. If the camera goes
    // away later, the comparison fails and the canvas is placed again in screen pixels.
    const PlacedFor now{cam ? -1 : Screen::width(), cam ? -1 : Screen::height(), _scaleFactor, _renderMode};
    // A canvas with a camera never stops here, because the camera may have moved, turned or zoomed
    // since the last frame.
    if (!cam && now == _placedFor && rt->PlacementMarked()) return;
    // Without a camera the placement follows from the screen and the scale alone.
    auto placed = [&] {
        _placedFor = now;
        if (!cam) rt->MarkPlacement();
    };
    Rect px = pixelRect();
    // Dividing here and scaling by the same factor later cover the same pixels: a 1920 by 1080
    // screen at factor 2 gives a rect of 960 by 540 with scale 2, centred on (960, 540).
    Vector2 size{px.width / _scaleFactor, px.height / _scaleFactor};
    Vector3 position{px.x + px.width / 2, px.y + px.height / 2, 0};
    Quaternion rotation = Quaternion::identity();
    float scale = _scaleFactor;
    if (cam) {
        position = cam->ScreenToWorldPoint({position.x, position.y, _planeDistance});
        rotation = cam->transform()->rotation();
        // One canvas unit spans _scaleFactor pixels. At factor 2 and 0.01 world units per pixel
        // the scale is 0.02, so a rect 960 wide covers 19.2 world units.
        scale = _scaleFactor * cam->WorldUnitsPerPixel();
    }
    bool same = rt->anchorMin() == Vector2{} && rt->anchorMax() == Vector2{} && rt->pivot() == Vector2{0.5f, 0.5f} &&
                rt->sizeDelta() == size && rt->position() == position && rt->localScale() == Vector3{scale, scale, scale};
    if (same) {
        placed();
        return;
    }
    // With both anchors on the same point, the size delta is the full size. The position is
    // written last, so nothing the earlier setters do to it can remain.
    rt->SetAnchorMin({});
    rt->SetAnchorMax({});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetLocalScale({scale, scale, scale});
    rt->SetRotation(rotation);
    rt->SetPosition(position);
    placed();
}

// Canvases go first, so that layout groups work inside rects already sized for the current screen.
void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : Engine::Get().FindObjectsOfType<Canvas>()) c->Refresh();
    for (LayoutGroup* g : Engine::Get().FindObjectsOfType<LayoutGroup>()) g->CalculateLayout();
}

// The refresh after subscribing catches up on screen changes missed while disabled. The handler
// holds this pointer, so OnDisable has to remove it.
void Canvas::OnEnable() {
    _screenChanged = Screen::Changed().Subscribe([this] { Refresh(); });
    Refresh();
}
void Canvas::OnDisable() { Screen::Changed().Unsubscribe(_screenChanged); }
void Canvas::LateUpdate() { Refresh(); }

// Fields are filled without a Refresh, so placement waits for the next one. The scale factor is
// not read here: it comes from a scaler or stays as it was.
void Canvas::Deserialize(SceneReader& r) {
    r.Read("renderMode", _renderMode);
    r.ReadRef("worldCamera", _worldCamera);
    r.Read("planeDistance", _planeDistance);
    r.Read("overrideSorting", _overrideSorting);
    r.Read("sortingLayerName", _sortingLayerName);
    r.Read("sortingOrder", _sortingOrder);
    r.Read("referencePixelsPerUnit", _referencePixelsPerUnit);
}

// ---- CanvasScaler ----

void CanvasScaler::SetMatchWidthOrHeight(float v) {
    _matchWidthOrHeight = std::clamp(v, 0.0f, 1.0f);
    Handle();
}

// Does nothing unless the scaler is active and sits beside a root canvas in a screen-space mode. A
// nested canvas gets its scale through its parents.
void CanvasScaler::Handle() {
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    float factor = _scaleFactor;
    if (_uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // A reference side of zero or less becomes 1, which keeps the divisions below defined.
        float rw = _referenceResolution.x > 0 ? _referenceResolution.x : 1, rh = _referenceResolution.y > 0 ? _referenceResolution.y : 1;
        switch (_screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // Blending logarithms lets doubling and halving cancel out. With a reference of
                // 800 by 600 and a screen of 1600 by 300 the ratios are 2 and 0.5; an even blend
                // gives 2 to the power 0, or 1, where a plain average would give 1.25.
                float logW = std::log2(w / rw), logH = std::log2(h / rh);
                factor = std::pow(2.0f, logW + (logH - logW) * _matchWidthOrHeight);
                break;
            }
            // The smaller ratio leaves the canvas at least as large as the reference on both axes;
            // the larger one, used by Shrink, leaves it no larger. A 1600 by 600 screen against
            // 800 by 600 gives 1 here and 2 for Shrink.
            case ScreenMatchMode::Expand: factor = std::min(w / rw, h / rh); break;
            case ScreenMatchMode::Shrink: factor = std::max(w / rw, h / rh); break;
        }
    } else if (_uiScaleMode == ScaleMode::ConstantPhysicalSize) {
        // A screen that reports no DPI falls back to the sprite DPI, which makes the factor 1. A
        // 192 DPI screen against 96 gives 2.
        float dpi = Screen::dpi() > 0 ? Screen::dpi() : _defaultSpriteDPI;
        factor = dpi / _defaultSpriteDPI;
    }
    // This overwrites the value the canvas itself was given. The next call is the one that
    // refreshes the canvas.
    canvas->SetReferencePixelsPerUnit(_referencePixelsPerUnit);
    canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnEnable() {
    _screenChanged = Screen::Changed().Subscribe([this] { Handle(); });
    Handle();
}
void CanvasScaler::OnDisable() { Screen::Changed().Unsubscribe(_screenChanged); }

void CanvasScaler::Deserialize(SceneReader& r) {
    r.Read("uiScaleMode", _uiScaleMode);
    r.Read("referenceResolution", _referenceResolution);
    r.Read("screenMatchMode", _screenMatchMode);
    r.Read("matchWidthOrHeight", _matchWidthOrHeight);
    r.Read("scaleFactor", _scaleFactor);
    r.Read("referencePixelsPerUnit", _referencePixelsPerUnit);
}

// ---- CanvasGroup ----

namespace {
// Visits active groups from the object upwards. A group that ignores its parents is still visited,
// as are other groups on the same object; the walk ends only after that object is done.
template <typename F>
void WalkGroups(const GameObject* object, F&& visit) {
    for (const GameObject* g = object; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        bool stop = false;
        for (const auto& component : g->Components()) {
            auto* group = component->IsAlive() ? CastComponent<CanvasGroup>(component.get()) : nullptr;
            if (!group || !group->isActiveAndEnabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

// One group that refuses is enough, and an object under no group is allowed.
bool CanvasGroup::GroupsAllowInteraction(const GameObject* o) {
    bool allow = true;
    WalkGroups(o, [&](const CanvasGroup& g) { allow = allow && g.interactable(); });
    return allow;
}
bool CanvasGroup::GroupsAllowRaycast(const GameObject* o) {
    bool allow = true;
    WalkGroups(o, [&](const CanvasGroup& g) { allow = allow && g.blocksRaycasts(); });
    return allow;
}
// Alphas multiply, so a group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if the inner one
// ignores its parents.
float CanvasGroup::EffectiveAlpha(const GameObject* o) {
    float a = 1;
    WalkGroups(o, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

// Selectables are not told about alpha; EffectiveAlpha picks the new value up at its next walk.
void CanvasGroup::SetAlpha(float a) { _alpha = std::clamp(a, 0.0f, 1.0f); }
void CanvasGroup::SetInteractable(bool v) {
    if (_interactable == v) return;
    _interactable = v;
    NotifySelectables();
}
// Changing this can bring groups higher up into play or take them out, so the selectables below
// may have a new answer.
void CanvasGroup::SetIgnoreParentGroups(bool v) {
    _ignoreParentGroups = v;
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
    // The setters may run before the group is on an object, when there is nobody to tell.
    if (!gameObject() || !IsAlive()) return;
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>(true)) s->OnCanvasGroupChanged();
}

void CanvasGroup::Deserialize(SceneReader& r) {
    r.Read("alpha", _alpha);
    r.Read("interactable", _interactable);
    r.Read("blocksRaycasts", _blocksRaycasts);
    r.Read("ignoreParentGroups", _ignoreParentGroups);
}

}  // namespace platform
