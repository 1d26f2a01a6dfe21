#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Matrix4x4.h"
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Vector.h"

namespace platform {

// Placement of a game object in its parent, and the parent/child tree.
class Transform : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; Changed(); }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; Changed(); }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; Changed(); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    // Local space to world space: the parents' placements applied over this one (translation, rotation,
    // scale each); MultiplyPoint3x4 of it is TransformPoint.
    Matrix4x4 localToWorldMatrix() const;
    // Its inverse; the zero matrix when a scale of zero makes it singular.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Transform* parent() const { return _parent; }
    // Re-parents; keeps the world placement when worldPositionStays, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void DetachChildren();
    Transform* root() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    Transform* Find(std::string_view path) const;  // "Child/Grandchild"
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The path from the root ("Root/Child").
    std::string Path() const;

    // Raised after the placement changes (layout and UI listen).
    virtual void OnTransformChanged() {}
    // How many times any transform's placement or parent changed.
    static uint64_t Changes() { return s_changes; }
    // How many times something changed that a hit test or a canvas reads of the UI: an object holding a
    // rect transform (or one above such an object) was switched on or off, moved to another parent or
    // place among its siblings, gained a component or had a behaviour enabled or disabled. The world's
    // objects coming and going leave it as it is.
    static uint64_t UiChanges() { return s_uiChanges; }
    // Whether a rect transform is this one or under it (kept once it was, however it moves).
    bool HoldsUi() const { return _rectBelow; }
    static void UiChanged() { ++s_uiChanges; }

protected:
    // A rect transform marks itself and those above it as holding UI.
    void MarkUi() {
        _rectBelow = true;
        for (Transform* t = _parent; t && !t->_rectBelow; t = t->_parent) t->_rectBelow = true;
    }
    void Changed() {
        ++s_changes;
        Invalidate();
        OnTransformChanged();
    }
    // Values a subclass works out from its placement or its parents' are kept as long as the kept
    // placements are: a change of this transform or of one above it drops them with them.
    static constexpr uint8_t kDerivedA = 16, kDerivedB = 32, kDerivedC = 64;
    bool DerivedKept(uint8_t bit) const { return _kept & bit; }
    void KeepDerived(uint8_t bit) const {
        _kept |= bit;
        NoteKept();
    }

private:
    friend class GameObject;
    friend class Engine;
    // The world placement is found on first use after a change of this transform or of one above it, and
    // kept until the next: reading it costs nothing while nothing above moves.
    enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kMatrix = 8 };
    // Drops the kept placements of this transform and of every one under it.
    void Invalidate();
    // Notes that this transform keeps a placement: it and those above it are then marked as having kept
    // ones under them, so that Invalidate visits only the branches that keep some.
    void NoteKept() const;
    mutable uint8_t _kept = 0;           // which placements are kept
    mutable bool _keptBelow = false;     // this transform or one under it keeps a placement
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
    mutable Matrix4x4 _worldMatrix;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    bool _rectBelow = false;
    static inline uint64_t s_changes = 0;
    static inline uint64_t s_uiChanges = 0;
};

}  // namespace platform
