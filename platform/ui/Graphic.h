#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Event.h"

namespace platform {

class Camera;
class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour, a tint that transitions cross-fade (the renderer's colour), and
// whether it catches pointers. Nothing is drawn; "dirty" notices count the rebuilds a renderer would do.
class Graphic : public Behaviour {
public:
    Color color() const { return _color; }
    void SetColor(Color c);
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    const std::string& material() const { return _material; }
    void SetMaterial(std::string name) { _material = std::move(name); SetMaterialDirty(); }

    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // Draw order inside its canvas (later is drawn on top); -1 when not drawn.
    int depth() const;
    // The colour shown: the colour times the cross-faded tint and the canvas groups' alpha.
    Color ShownColor() const;

    // The tint a transition fades to over `duration` seconds (unscaled when asked).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color canvasRendererColor() const { return _tint; }
    Color crossFadeTarget() const { return _tintTarget; }

    // Rebuild notices.
    void SetAllDirty();
    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty();
    int dirtyCount() const { return _dirtyCount; }
    EventHandle RegisterDirtyVerticesCallback(std::function<void()> fn) { return _dirty.Subscribe(std::move(fn)); }

    // Whether a screen point hits this graphic (its rectangle, by default).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Sizes a layout would give it when it controls the size.
    virtual float preferredWidth() const;
    virtual float preferredHeight() const;

    void OnDisable() override;
    // "color", "raycastTarget", "material".
    void Deserialize(SceneReader& reader) override;

private:
    Routine Fade(Color from, Color to, float duration, bool unscaled);
    Color _color = Color::white();
    bool _raycastTarget = true;
    std::string _material;
    Color _tint = Color::white();
    Color _tintTarget = Color::white();
    Coroutine _fade;
    int _dirtyCount = 0;
    Event<> _dirty;
};

// A sprite on the canvas, possibly drawn only in part (a fill bar or a radial timer).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* s) { _sprite = s; SetAllDirty(); }
    // The sprite shown: the override while one is set, else the sprite.
    Sprite* overrideSprite() const { return _overrideSprite ? _overrideSprite.Get() : _sprite.Get(); }
    void SetOverrideSprite(Sprite* s) { _overrideSprite = s; SetAllDirty(); }
    Type type() const { return _type; }
    void SetType(Type t) { _type = t; SetVerticesDirty(); }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; SetVerticesDirty(); }
    // Kept in [0, 1].
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float v);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int v) { _fillOrigin = v; SetVerticesDirty(); }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; SetVerticesDirty(); }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; SetVerticesDirty(); }
    float alphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) { _alphaHitTestMinimumThreshold = v; }

    // Graphic fields and "sprite" (a resource path, "Atlases/Icons[Coin]" for an atlas sprite, null for
    // none), "imageType" (0 simple, 1 sliced, 2 tiled, 3 filled), "fillMethod", "fillAmount",
    // "fillOrigin", "fillClockwise", "preserveAspect", "alphaHitTestMinimumThreshold".
    void Deserialize(SceneReader& reader) override;

private:
    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _alphaHitTestMinimumThreshold = 0;
};

// A texture shown through a texture-coordinate rectangle (scrolling backgrounds move the rectangle).
class RawImage : public Graphic {
public:
    const std::string& texture() const { return _texture; }
    void SetTexture(std::string name) { _texture = std::move(name); SetMaterialDirty(); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { _uvRect = r; SetVerticesDirty(); }
    void Deserialize(SceneReader& reader) override;

private:
    std::string _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace platform
