/*
 * Paints the screen-space canvases into a pixel buffer. DrawScreenCanvases collects and sorts the
 * enabled canvases, DrawCanvas walks the objects of each, and DrawGraphic fills one rectangle per
 * visible image or text. Later rectangles cover earlier ones, so the sort and the walk together
 * decide what ends up on top.
 */
#include "platform/ui/CanvasCapture.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
constexpr float kTextOpacity = 1.0f / 3;

void DrawGraphic(PixelBuffer& out, const Canvas& canvas, const Graphic& graphic, std::vector<FrameBuffer::DrawnRect>* noted) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const bool text = dynamic_cast<const TextGraphic*>(&graphic) != nullptr;
    if (!image && !text) return;
    Color colour = graphic.ShownColor();
    if (text) colour.a *= kTextOpacity;
    // Tested after the text factor; a fully transparent graphic is neither painted nor noted.
    if (colour.a <= 0) return;
    const RectTransform* rect = graphic.rectTransform();
    if (!rect) return;
    const Camera* camera = canvas.EventCamera();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    // A turned rectangle is reduced to the upright box around its corners: x of 10, 40, 50 and 20
    // gives 10 to 50. The first corner seeds both ends, since starting from 0 would stretch the
    // box to the origin.
    for (const Vector3& corner : rect->GetWorldCorners()) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        x0 = first ? p.x : std::min(x0, p.x), x1 = first ? p.x : std::max(x1, p.x);
        y0 = first ? p.y : std::min(y0, p.y), y1 = first ? p.y : std::max(y1, p.y);
        first = false;
    }
    FrameBuffer::DrawSprite(out, x0, y0, x1, y1, image ? image->overrideSprite() : nullptr, colour, false, false,
                            FrameBuffer::RectInt{0, 0, out.width, out.height}, graphic.gameObject()->Name(), noted);
}

// The canvas's own graphics in drawing order: its tree, depth first, without the parts under a nested canvas.
void DrawCanvas(PixelBuffer& out, const Canvas& canvas, const Transform& at, std::vector<FrameBuffer::DrawnRect>* noted) {
    if (!at.gameObject()->activeInHierarchy()) return;
    // An object's own graphics come before its children's, so children paint over their parent.
    for (const Graphic* graphic : at.gameObject()->GetComponents<Graphic>())
        if (graphic->enabled()) DrawGraphic(out, canvas, *graphic, noted);
    // An enabled nested canvas has its own entry in the sorted list, so walking into it here would
    // draw it twice.
    for (const Transform* child : at.Children())
        if (Canvas::Of(child->gameObject()) == &canvas) DrawCanvas(out, canvas, *child, noted);
}
}  // namespace

void CanvasCapture::DrawScreenCanvases(PixelBuffer& out, std::vector<FrameBuffer::DrawnRect>* noted) {
    struct Entry {
        const Canvas* canvas;
        bool overlay;
        int layer, order;
        size_t index;
    };
    std::vector<Entry> canvases;
    for (const Canvas* canvas : Engine::Get().FindObjectsOfType<Canvas>()) {
        if (!canvas->isActiveAndEnabled()) continue;
        // A nested canvas follows the mode of its root; its own mode counts when it has no root.
        const RenderMode mode = canvas->rootCanvas() ? canvas->rootCanvas()->renderMode() : canvas->renderMode();
        // A camera canvas without its camera is drawn as an overlay, as it is laid out.
        if (mode == RenderMode::WorldSpace) continue;
        canvases.push_back({canvas, mode == RenderMode::ScreenSpaceOverlay || !canvas->EventCamera(), canvas->sortingLayerValue(),
                            canvas->sortingOrder(), canvases.size()});
    }
    // false sorts before true, so a camera canvas on layer 9 still precedes an overlay on layer 0.
    // The unique index keeps equal canvases in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.overlay, a.layer, a.order, a.index) < std::tie(b.overlay, b.layer, b.order, b.index);
    });
    for (const Entry& e : canvases) DrawCanvas(out, *e.canvas, *e.canvas->transform(), noted);
}

}  // namespace platform
