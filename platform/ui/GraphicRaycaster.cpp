/*
 * Finds the graphics of one canvas that lie under a screen point and appends them to the shared
 * results, topmost first. The tree walk that gives each graphic its depth is kept between queries
 * and repeated only when its stamp changes. Conditions such as the raycast flag, the rectangle,
 * canvas groups and facing are tested anew on every query against that kept list.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>
#include <climits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/TreeChanges.h"
#include "platform/render2d/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

NH_REGISTER_COMPONENT(GraphicRaycaster);

namespace {
// Overlay canvases draw over everything a camera shows.
constexpr int kOverlayPriority = 1 << 20;
struct Hit {
    Graphic* graphic;
    int depth;
};
}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->EventCamera() : nullptr;
}

// Overlay canvases start at 1048576, so a sorting order of 5 gives 1048581, while other canvases
// give 0. This one adds the canvas's own order; renderOrderPriority adds the root canvas's.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (c && c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return kOverlayPriority + c->sortingOrder();
    return 0;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (c && c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return kOverlayPriority + c->rootCanvas()->sortingOrder();
    return 0;
}

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Camera* cam = eventCamera();
    // Outside the camera's part of the screen nothing of this canvas is hit.
    if (cam && !cam->pixelRect().Contains(screenPosition)) return;

    KeepDrawn(c);
    std::vector<Hit> hits;
    for (const Drawn& d : _drawn) {
        Graphic* g = d.graphic.Get();
        // The flag and rectangle are tested here because KeepDrawn does not filter by them.
        if (!g || !g->raycastTarget() || !g->Raycast(screenPosition, cam)) continue;
        GameObject* go = g->gameObject();
        if (!CanvasGroup::GroupsAllowRaycast(go)) continue;
        if (_ignoreReversedGraphics && cam) {
            Vector3 facing = g->transform()->rotation() * Vector3::forward();
            // Zero or less means the graphic is edge-on or turned away from the camera: one facing
            // along the camera's forward is kept, one turned half round is skipped.
            if (Vector3::Dot(cam->transform()->forward(), facing) <= 0) continue;
        }
        hits.push_back({g, d.depth});
    }
    // Higher depth is drawn later and so lies on top: depths 0, 2 and 5 are reported as 5, 2, 0.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    for (const Hit& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = this;
        r.depth = h.depth;
        r.sortingLayer = c->sortingLayerValue();
        r.sortingOrder = c->sortingOrder();
        r.screenPosition = screenPosition;
        Vector3 world;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(h.graphic->rectTransform(), screenPosition, cam, world)) r.worldPosition = world;
        // Measured along the camera's forward axis, not in a straight line: a point 4 ahead and 3
        // to the side is at 4.
        r.distance = cam ? Vector3::Dot(world - cam->transform()->position(), cam->transform()->forward()) : 0;
        // The index carries on from results already in the list, which is not cleared here.
        r.index = static_cast<int>(results.size());
        results.push_back(r);
    }
}

void GraphicRaycaster::KeepDrawn(Canvas* c) {
    // A change in any of the four parts forces a new walk; with all equal the kept list is used as
    // it stands.
    const Stamp now{c, Engine::WorldsStarted(), Transform::UiChanges(), Canvas::Made()};
    if (now == _drawnFor) return;
    _drawn.clear();
    // One walk in drawing order gives every graphic of this canvas its depth. Below the canvas, an object
    // with an enabled canvas of its own starts a nested canvas, whose graphics are its own raycaster's.
    struct Walk {
        const Transform* canvas;
        std::vector<Drawn>& drawn;
        int depth = 0;
        void Visit(Transform* t) {
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) return;
            // The starting canvas is exempt, since its own object carries a canvas and the walk
            // would otherwise end there.
            if (t != canvas && Canvas::OwnOf(go)) return;
            for (const auto& component : go->Components()) {
                auto* g = component->IsAlive() ? CastComponent<Graphic>(component.get()) : nullptr;
                if (!g || !g->enabled()) continue;
                // Numbered before the children are visited, so a parent's graphics lie beneath
                // those of its children.
                drawn.push_back({g, depth++});
            }
            for (Transform* child : t->Children()) Visit(child);
        }
    } walk{c->transform(), _drawn};
    walk.Visit(c->transform());
    _drawnFor = now;
}

void GraphicRaycaster::Deserialize(SceneReader& r) { r.Read("ignoreReversedGraphics", _ignoreReversedGraphics); }

}  // namespace platform
