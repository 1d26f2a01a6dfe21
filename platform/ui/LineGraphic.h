#pragma once
#include <utility>
#include <vector>

#include "platform/render2d/Vector.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A line on the canvas through points given in the canvas units of its rectangle's space: one line from
// point to point, or, as a line list, one segment for each pair of points (a cross of two lines through
// four points). Nothing is drawn; tests and overlays read its segments.
class LineGraphic : public Graphic {
public:
    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    // Sets point `index`, growing the list with zero points up to it.
    void SetPoint(size_t index, Vector2 point);
    float lineThickness() const { return _lineThickness; }
    void SetLineThickness(float thickness);
    bool lineList() const { return _lineList; }
    void SetLineList(bool list);
    // The segments drawn, in order (an odd last point of a line list draws nothing).
    std::vector<std::pair<Vector2, Vector2>> Segments() const;

    // Graphic fields and "points" (a flat list x0, y0, x1, y1, ...), "lineThickness", "lineList".
    void Deserialize(SceneReader& reader) override;

private:
    std::vector<Vector2> _points;
    float _lineThickness = 2;
    bool _lineList = false;
};

}  // namespace platform
