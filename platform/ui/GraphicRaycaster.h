#pragma once
#include "platform/ui/BaseRaycaster.h"

namespace platform {

class Canvas;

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
    bool _ignoreReversedGraphics = true;
};

}  // namespace platform
