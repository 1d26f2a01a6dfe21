/*
 * Holds a line's points and mode and works out its segments on request. Setters mark the vertices
 * dirty after each change, while Segments builds a fresh list per call, so no derived copy has to
 * be kept in step.
 */
#include "platform/ui/LineGraphic.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace platform {

NH_REGISTER_COMPONENT(LineGraphic);

void LineGraphic::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    SetVerticesDirty();
}

void LineGraphic::SetPoint(size_t index, Vector2 point) {
    if (index >= _points.size()) _points.resize(index + 1);
    _points[index] = point;
    SetVerticesDirty();
}

void LineGraphic::SetLineThickness(float thickness) {
    _lineThickness = std::max(thickness, 0.0f);
    SetVerticesDirty();
}

void LineGraphic::SetLineList(bool list) {
    _lineList = list;
    SetVerticesDirty();
}

std::vector<std::pair<Vector2, Vector2>> LineGraphic::Segments() const {
    std::vector<std::pair<Vector2, Vector2>> out;
    const size_t step = _lineList ? 2 : 1;
    // Comparing i + 1 avoids the unsigned wrap that size() - 1 would give on an empty list. Four
    // points yield 0-1, 1-2, 2-3 with step 1, and 0-1, 2-3 with step 2.
    for (size_t i = 0; i + 1 < _points.size(); i += step) out.emplace_back(_points[i], _points[i + 1]);
    return out;
}

void LineGraphic::Deserialize(SceneReader& r) {
    Graphic::Deserialize(r);
    std::vector<float> flat;
    if (r.Read("points", flat)) {
        _points.clear();
        // A trailing x without its y is dropped.
        for (size_t i = 0; i + 1 < flat.size(); i += 2) _points.push_back({flat[i], flat[i + 1]});
    }
    if (float thickness = _lineThickness; r.Read("lineThickness", thickness)) _lineThickness = std::max(thickness, 0.0f);
    r.Read("lineList", _lineList);
}

}  // namespace platform
