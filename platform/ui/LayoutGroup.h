#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Vector.h"

namespace platform {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Left, right, top and bottom insets (integers).
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Overrides a child's sizes in its parent's layout, or keeps it out of the layout.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;
    void Deserialize(SceneReader& reader) override;
};

// Sizes of a child as a layout sees them.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// Places the active children of its rectangle; laid out again every frame after LateUpdate work and on
// request. Children are anchored to the top left of the group.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool reverseArrangement = false;

    RectTransform* rectTransform() const;
    // The children the layout places (active, not ignoring layout), in sibling order.
    std::vector<RectTransform*> rectChildren() const;
    void CollectRectChildren(std::vector<RectTransform*>& out) const;
    // Lays the children out now.
    virtual void CalculateLayout() = 0;
    // The group's own preferred size after the last layout.
    Vector2 preferredSize() const { return _preferredSize; }

    static LayoutSizes ChildSizes(RectTransform* child, int axis);
    void LateUpdate() override { CalculateLayout(); }
    void Deserialize(SceneReader& reader) override;

protected:
    // Counts the layouts under way: the outermost one starts a new pass. Within one pass no game code
    // runs, so a group laid out earlier in it comes out the same while no transform changed since.
    struct Pass {
        Pass();
        ~Pass();
    };
    // Places a child along an axis at `pos` from the group's top or left edge with `size`.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    float AlignmentOnAxis(int axis) const;
    Vector2 _preferredSize;
    // Room kept from one layout to the next (a layout runs every frame); a group is never laid out
    // inside its own layout.
    std::vector<RectTransform*> _children;
    std::vector<LayoutSizes> _sizes;

private:
    uint64_t _laidOutInPass = 0, _laidOutAtChange = 0;  // when this group's last layout ended
};

// Children in one row (horizontal) or one column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    void CalculateLayout() override;
    void Deserialize(SceneReader& reader) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void LayoutAxis(int axis, const std::vector<RectTransform*>& children, bool alongMain);
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of a fixed size, filled row by row or column by column.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void CalculateLayout() override;
    void Deserialize(SceneReader& reader) override;
};

// Sizes its own rectangle to what its layout group prefers.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Deserialize(SceneReader& reader) override;
};

class LayoutRebuilder {
public:
    // Lays out the groups in this rectangle and below it now (children first, so parents see their sizes).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void MarkLayoutForRebuild(RectTransform* root) { ForceRebuildLayoutImmediate(root); }
};

}  // namespace platform
