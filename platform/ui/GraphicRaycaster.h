#pragma once
#include <cstdint>
#include <vector>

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
    struct Drawn {
        Graphic* graphic;
        int depth;
    };
    struct Stamp {
        const Canvas* canvas = nullptr;
        uint64_t tree = 0, structure = 0, active = 0, enabled = 0, destroyed = 0;
        bool operator==(const Stamp&) const = default;
    };
    void KeepDrawn(Canvas* canvas);
    std::vector<Drawn> _drawn;
    Stamp _drawnFor;
    bool _ignoreReversedGraphics = true;
};

}  // namespace platform
