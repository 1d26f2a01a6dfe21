/*
 * Places the children of row, column and grid groups and works out the size each group would
 * prefer. CalculateLayout collects the children, writes their positions through SetChildAlongAxis,
 * stores _preferredSize and lets Fit resize the group's own rectangle. Rows and columns first
 * measure each child with ChildSizes, which may lay out a nested group on the way; a grid gives
 * each child its cell size instead. Two counters shared by all groups let a nested group skip a
 * repeated layout, and LayoutRebuilder runs the same work at once from the leaves up.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

NH_REGISTER_COMPONENT(LayoutElement);
NH_REGISTER_COMPONENT(HorizontalLayoutGroup);
NH_REGISTER_COMPONENT(VerticalLayoutGroup);
NH_REGISTER_COMPONENT(GridLayoutGroup);
NH_REGISTER_COMPONENT(ContentSizeFitter);

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Accepts a list in the order left, right, top, bottom, used only when it has exactly four
// numbers, or a record with named sides; a side that is not given keeps its value.
void ReadPadding(SceneReader& r, RectOffset& p) {
    std::vector<int> v;
    if (r.Read("padding", v) && v.size() == 4) p = {v[0], v[1], v[2], v[3]};
    r.ReadRecord("padding", [&](SceneReader& pr) {
        pr.Read("left", p.left);
        pr.Read("right", p.right);
        pr.Read("top", p.top);
        pr.Read("bottom", p.bottom);
    });
}

// Applies a content size fitter on the group's object from the group's preferred size.
void Fit(LayoutGroup& group) {
    auto* fitter = group.GetComponent<ContentSizeFitter>();
    RectTransform* rt = group.rectTransform();
    if (!fitter || !fitter->isActiveAndEnabled() || !rt) return;
    if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, group.preferredSize().x);
    if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, group.preferredSize().y);
}
}  // namespace

void LayoutElement::Deserialize(SceneReader& r) {
    r.Read("ignoreLayout", ignoreLayout);
    r.Read("minWidth", minWidth);
    r.Read("minHeight", minHeight);
    r.Read("preferredWidth", preferredWidth);
    r.Read("preferredHeight", preferredHeight);
    r.Read("flexibleWidth", flexibleWidth);
    r.Read("flexibleHeight", flexibleHeight);
    r.Read("layoutPriority", layoutPriority);
}

void ContentSizeFitter::Deserialize(SceneReader& r) {
    r.Read("horizontalFit", horizontalFit);
    r.Read("verticalFit", verticalFit);
}

// ---- LayoutGroup ----

RectTransform* LayoutGroup::rectTransform() const { return CastComponent<RectTransform>(transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    CollectRectChildren(out);
    return out;
}

// Clears and refills the caller's vector so its storage can be reused. A disabled LayoutElement
// does not keep its child out, and reversing comes last, so it affects only the children that are
// placed.
void LayoutGroup::CollectRectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* t : transform()->Children()) {
        auto* rt = CastComponent<RectTransform>(t);
        if (!rt || !t->gameObject()->activeInHierarchy()) continue;
        auto* le = t->gameObject()->GetComponent<LayoutElement>();
        if (le && le->isActiveAndEnabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    if (reverseArrangement) std::reverse(out.begin(), out.end());
}

namespace {
// The depth counts layouts nested in one another, and the pass number names the outermost one. The
// first pass is 1, so a group whose stamp is still 0 counts as not yet laid out.
int gLayoutDepth = 0;
uint64_t gLayoutPass = 0;
}  // namespace

LayoutGroup::Pass::Pass() {
    // Only the step from depth 0 opens a new pass: when a row measures a nested column, the
    // column's Pass raises the depth to 2 and keeps the row's number.
    if (gLayoutDepth++ == 0) ++gLayoutPass;
}
LayoutGroup::Pass::~Pass() { --gLayoutDepth; }

LayoutSizes LayoutGroup::ChildSizes(RectTransform* child, int axis) {
    LayoutSizes s;
    GameObject* g = child->gameObject();
    // A nested group reports what it prefers; a graphic its content; otherwise the current size.
    if (auto* group = g->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        // Asked once for each axis: laid out again only when something moved since its last layout in
        // this pass (its parent resized it along the first axis, say).
        if (group->_laidOutInPass != gLayoutPass || group->_laidOutAtChange != Transform::Changes()) {
            group->CalculateLayout();
            // Stamped after the layout, not before: placing children moves transforms, and an
            // earlier change count would be out of date at once and force another layout for the
            // second axis.
            group->_laidOutInPass = gLayoutPass;
            group->_laidOutAtChange = Transform::Changes();
        }
        s.preferred = Axis(group->preferredSize(), axis);
    } else if (auto* graphic = g->GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled() && CastComponent<Image>(graphic) == nullptr) {
        s.preferred = axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight();
    } else {
        // An Image comes here too, so it is measured by its current rectangle and not by its
        // content.
        s.preferred = Axis(child->rect().size(), axis);
    }
    // A negative value means no override, while zero is a real one. The minimum wins in the end:
    // min 50 with preferred 30 gives preferred 50.
    if (auto* le = g->GetComponent<LayoutElement>(); le && le->isActiveAndEnabled()) {
        float mn = axis == 0 ? le->minWidth : le->minHeight;
        float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (mn >= 0) s.min = mn;
        if (pr >= 0) s.preferred = pr;
        if (fl >= 0) s.flexible = fl;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Anchored to the top left; `pos` runs right from the left edge, down from the top edge. A layout runs
    // every frame: a value that is already in place is not set again, since each set places the child's
    // whole subtree anew.
    const auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    if (axis == 0) amin.x = amax.x = 0;
    else amin.y = amax.y = 1;
    if (!same(amin, child->anchorMin())) child->SetAnchorMin(amin);
    if (!same(amax, child->anchorMax())) child->SetAnchorMax(amax);
    Vector2 sd = child->sizeDelta();
    if (axis == 0) sd.x = size;
    else sd.y = size;
    if (!same(sd, child->sizeDelta())) child->SetSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    // The anchored position is that of the pivot, not of the edge: pos 10, size 100 and pivot.x
    // 0.5 give x = 60. Vertically the sign flips, so pos 10, size 40 and pivot.y 0.5 give y = -30.
    if (axis == 0) ap.x = pos + size * pivot.x;
    else ap.y = -pos - size * (1 - pivot.y);
    if (!same(ap, child->anchoredPosition())) child->SetAnchoredPosition(ap);
}

void LayoutGroup::Deserialize(SceneReader& r) {
    ReadPadding(r, padding);
    r.Read("childAlignment", childAlignment);
    r.Read("reverseArrangement", reverseArrangement);
}

// Relies on TextAnchor listing three columns for each row: LowerCenter is 7, so 7 % 3 = 1 gives
// 0.5 across and 7 / 3 = 2 gives 1 down. Reordering the enum would break this.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// ---- horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::LayoutAxis(int axis, const std::vector<RectTransform*>& children, bool alongMain) {
    RectTransform* rt = rectTransform();
    const float size = Axis(rt->rect().size(), axis);
    const float padStart = axis == 0 ? padding.left : padding.top;
    const float padTotal = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float inner = size - padTotal;

    std::vector<LayoutSizes>& sizes = _sizes;
    sizes.clear();
    float totalPreferred = 0, totalFlexible = 0, largest = 0;
    for (RectTransform* c : children) {
        LayoutSizes s = ChildSizes(c, axis);
        // Read after ChildSizes, because laying out a nested group there may have let its fitter
        // resize this child.
        if (!control) s.preferred = Axis(c->rect().size(), axis);
        if (expand) s.flexible = std::max(s.flexible, 1.0f);
        sizes.push_back(s);
        totalPreferred += s.preferred;
        totalFlexible += s.flexible;
        largest = std::max(largest, s.preferred);
    }
    float preferredTotal;
    if (alongMain) {
        // The check for no children matters because size() - 1 is unsigned and would wrap to a
        // huge number.
        float spacingTotal = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
        preferredTotal = totalPreferred + spacingTotal + padTotal;
        // With inner 300, preferred sizes 50 and 70 and spacing 10, extra is 170. A negative value
        // shrinks nothing: children keep their preferred sizes and run past the padding. The extra
        // stays out of preferredTotal, which therefore does not grow with the room available.
        float extra = inner - totalPreferred - spacingTotal;
        float pos = padStart;
        if (extra > 0 && !(control && totalFlexible > 0)) pos += extra * AlignmentOnAxis(axis);
        for (size_t i = 0; i < children.size(); ++i) {
            float childSize = sizes[i].preferred;
            // Shared by weight: an extra of 80 with flexible 1 and 3 adds 20 and 60.
            if (extra > 0 && totalFlexible > 0 && control) childSize += extra * sizes[i].flexible / totalFlexible;
            float slot = childSize;
            if (extra > 0 && totalFlexible > 0 && !control && expand) slot += extra * sizes[i].flexible / totalFlexible;
            SetChildAlongAxis(children[i], axis, pos + (slot - childSize) * AlignmentOnAxis(axis), childSize);
            pos += slot + spacing;
        }
    } else {
        preferredTotal = largest + padTotal;
        for (size_t i = 0; i < children.size(); ++i) {
            float childSize = control && expand ? std::max(inner, sizes[i].min) : sizes[i].preferred;
            // Capped at the inner size but never below the minimum: inner 100, preferred 140 and
            // min 120 give min(140, 120) = 120.
            if (control && !expand) childSize = std::min(std::max(sizes[i].preferred, sizes[i].min), std::max(inner, sizes[i].min));
            float offset = (inner - childSize) * AlignmentOnAxis(axis);
            SetChildAlongAxis(children[i], axis, padStart + offset, childSize);
        }
    }
    if (axis == 0) _preferredSize.x = preferredTotal;
    else _preferredSize.y = preferredTotal;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout() {
    if (!rectTransform() || !isActiveAndEnabled()) return;
    Pass pass;
    std::vector<RectTransform*>& children = _children;
    CollectRectChildren(children);
    int main = _vertical ? 1 : 0;
    LayoutAxis(main, children, true);
    // Runs second so that a nested group resized along the main axis is measured again at its new
    // size.
    LayoutAxis(1 - main, children, false);
    Fit(*this);
}

void HorizontalOrVerticalLayoutGroup::Deserialize(SceneReader& r) {
    LayoutGroup::Deserialize(r);
    r.Read("spacing", spacing);
    r.Read("childForceExpandWidth", childForceExpandWidth);
    r.Read("childForceExpandHeight", childForceExpandHeight);
    r.Read("childControlWidth", childControlWidth);
    r.Read("childControlHeight", childControlHeight);
    r.Read("childScaleWidth", childScaleWidth);
    r.Read("childScaleHeight", childScaleHeight);
}

// ---- grid ----

void GridLayoutGroup::CalculateLayout() {
    RectTransform* rt = rectTransform();
    if (!rt || !isActiveAndEnabled()) return;
    Pass pass;
    std::vector<RectTransform*>& children = _children;
    CollectRectChildren(children);
    const Vector2 size = rt->rect().size();
    const int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    auto fitCount = [](float space, float cell, float gap) {
        // Solves n * cell + (n - 1) * gap <= space for n: space 320, cell 100 and gap 10 give 330
        // / 110 = 3. The 0.001 keeps an exact fit from rounding down to 2, and at least one cell
        // is always counted.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = n > 0 ? (n + columns - 1) / columns : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = n > 0 ? (n + rows - 1) / rows : 1;
    } else if (startAxis == Axis::Horizontal) {
        columns = fitCount(size.x - padding.horizontal(), cellSize.x, spacing.x);
        rows = n > 0 ? (n + columns - 1) / columns : 1;
    } else {
        rows = fitCount(size.y - padding.vertical(), cellSize.y, spacing.y);
        columns = n > 0 ? (n + rows - 1) / rows : 1;
    }
    int cellsX = std::min(columns, std::max(n, 1)), cellsY = std::min(rows, std::max(n, 1));
    // Counts the lines really filled, which can be fewer than the constraint: 5 children with
    // FixedRowCount 4 get 2 columns, and filling row by row then takes only 3 rows. Alignment and
    // mirroring use this block.
    if (startAxis == Axis::Horizontal) cellsY = n > 0 ? (n + columns - 1) / columns : 1;
    else cellsX = n > 0 ? (n + rows - 1) / rows : 1;
    Vector2 used{cellsX * cellSize.x + (cellsX - 1) * spacing.x, cellsY * cellSize.y + (cellsY - 1) * spacing.y};
    float startX = padding.left + (size.x - padding.horizontal() - used.x) * AlignmentOnAxis(0);
    float startY = padding.top + (size.y - padding.vertical() - used.y) * AlignmentOnAxis(1);
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int y = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors within the filled block, not the whole rectangle: with three cells across, child
        // 0 moves from x = 0 to x = 2.
        if (right) x = cellsX - 1 - x;
        if (lower) y = cellsY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
    // An empty grid still prefers one cell plus padding, since both cell counts are at least 1.
    _preferredSize = {padding.horizontal() + used.x, padding.vertical() + used.y};
    Fit(*this);
}

void GridLayoutGroup::Deserialize(SceneReader& r) {
    LayoutGroup::Deserialize(r);
    r.Read("cellSize", cellSize);
    r.Read("spacing", spacing);
    r.Read("startCorner", startCorner);
    r.Read("startAxis", startAxis);
    r.Read("constraint", constraint);
    r.Read("constraintCount", constraintCount);
}

// ---- rebuilder ----

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    std::function<void(Transform*)> visit = [&](Transform* t) {
        for (Transform* c : t->Children()) visit(c);
        // Groups on inactive objects return at once by themselves. Called outside a layout, each
        // group here opens its own pass, so a row or column lays out its nested groups again while
        // measuring them.
        for (LayoutGroup* g : t->gameObject()->GetComponents<LayoutGroup>()) g->CalculateLayout();
    };
    visit(root);
}

}  // namespace platform
