#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Rect.h"
#include "platform/system/Event.h"

namespace platform {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas in a screen-space mode sizes its rect transform to the screen
// (divided by its scale factor) and places it: an overlay canvas in screen pixels, a camera canvas on a
// plane `planeDistance` in front of its camera. Nested canvases take their sorting from the root unless
// they override it.
class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float d);
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { _referencePixelsPerUnit = v; }

    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }
    // The sorting this canvas draws with: its own when root or overriding, else its root's.
    const std::string& sortingLayerName() const;
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int sortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int sortingLayerValue() const { return SortingLayerValue(sortingLayerName()); }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas that owns an object's graphics: the nearest enabled canvas on it or above it.
    static Canvas* Of(const GameObject* object);
    // The first enabled canvas on the object itself, if any (a walk down from a canvas meets its nested
    // ones so).
    static Canvas* OwnOf(const GameObject* object);
    RectTransform* rectTransform() const;
    // The screen area the canvas covers, in pixels.
    Rect pixelRect() const;
    // The camera that turns screen points into this canvas's plane (none for an overlay canvas).
    Camera* EventCamera() const;

    // Re-sizes and re-places a root canvas for the current screen and camera.
    void Refresh();
    // Refreshes every canvas and lays out every layout group now.
    static void ForceUpdateCanvases();

    // The place of a sorting layer in drawing order (0, the first, for an unknown name). Every world
    // resolves names through render2d's SortingLayer list ("Settings/SortingLayers"), the one renderers
    // and sorting groups use; tests and tools may install another resolver.
    static void SetSortingLayerResolver(std::function<int(const std::string&)> resolver);
    static int SortingLayerValue(const std::string& name);

    Canvas() { ++s_canvases; }
    // How many canvases were made or destroyed so far.
    static uint64_t Made() { return s_canvases; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Deserialize(SceneReader& reader) override;

protected:
    void OnObjectDestroyed() override { ++s_canvases; }

private:
    // Whether a canvas is a root, and its root, depend only on the enabled canvases above it: they are
    // kept until a parent, a canvas or a behaviour's enabled state changes anywhere.
    struct Kept {
        uint64_t worlds = 0, ui = 0, canvases = 0;
        bool operator==(const Kept&) const = default;
    };
    static Kept Now();
    void KeepRoot() const;
    static inline uint64_t s_canvases = 0;
    // What a canvas without a camera was last placed for: it stays placed while these and its placement
    // are unchanged.
    struct PlacedFor {
        int width = -1, height = -1;
        float scaleFactor = 0;
        RenderMode mode = RenderMode::WorldSpace;
        bool operator==(const PlacedFor&) const = default;
    };
    PlacedFor _placedFor;
    mutable Kept _kept;
    mutable bool _isRoot = false;
    mutable Canvas* _root = nullptr;
    mutable RectTransform* _rt = nullptr;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    EventHandle _screenChanged;
};

// Sets its canvas's scale factor from the screen: a constant factor, or scaled to a reference resolution
// matched by width, height or a blend of both (the blend is taken on a logarithmic scale).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode m) { _uiScaleMode = m; Handle(); }
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 v) { _referenceResolution = v; Handle(); }
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { _screenMatchMode = m; Handle(); }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float v);
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float v) { _scaleFactor = v; Handle(); }
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { _referencePixelsPerUnit = v; Handle(); }
    float defaultSpriteDPI() const { return _defaultSpriteDPI; }

    // Recomputes the canvas's scale factor now.
    void Handle();
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(SceneReader& reader) override;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    float _defaultSpriteDPI = 96;
    EventHandle _screenChanged;
};

}  // namespace platform
