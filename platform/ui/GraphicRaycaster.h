#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/BaseRaycaster.h"

namespace platform {

class Canvas;
class Graphic;

// Finds the graphics of its canvas under a screen point: raycast targets that are active, inside their
// rectangle and not in a group that lets touches through; the topmost (last drawn) first.
class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { _ignoreReversedGraphics = v; }

    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    // Overlay canvases are hit before anything seen through a camera.
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    Canvas* canvas() const;
    void Deserialize(SceneReader& reader) override;

private:
    // The canvas's enabled graphics in drawing order with their depths, kept while no object, component,
    // parent, sibling order, activation or enabled state changes anywhere: a hit test then reads the list
    // rather than walking the tree.
    // A graphic destroyed meanwhile reads as gone (those left keep their order); a canvas destroyed under
    // this one gives its graphics back to it, so its going makes the list again.
    struct Drawn {
        Ref<Graphic> graphic;
        int depth;
    };
    struct Stamp {
        const Canvas* canvas = nullptr;
        uint64_t worlds = 0, ui = 0, canvases = 0;
        bool operator==(const Stamp&) const = default;
    };
    void KeepDrawn(Canvas* canvas);
    std::vector<Drawn> _drawn;
    Stamp _drawnFor;
    bool _ignoreReversedGraphics = true;
};

}  // namespace platform
