// Tweens of UI and sprite components: thin forms of the getter and setter tweens, with the component
// as the target, so killing or destroying it stops them.
#include "platform/render2d/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// The colour of a graphic or a sprite renderer, read and written.
template <typename T>
std::function<Color()> GetColor(T* c) {
    return [c] { return c->color(); };
}
template <typename T>
std::function<void(Color)> SetColor(T* c) {
    return [c](Color v) { c->SetColor(v); };
}
}  // namespace

Tween Tweens::ColorTo(Graphic* g, Color end, float duration) {
    if (!g) return {};
    return ColorTo(g, GetColor(g), SetColor(g), end, duration);
}

Tween Tweens::Fade(Graphic* g, float alpha, float duration) {
    if (!g) return {};
    return Fade(g, GetColor(g), SetColor(g), alpha, duration);
}

Tween Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    if (!group) return {};
    return Value(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

Tween Tweens::FillAmount(Image* image, float end, float duration) {
    if (!image) return {};
    return Value(image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end, duration);
}

Tween Tweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    if (!rect) return {};
    return Vector(rect, [rect] { return rect->anchoredPosition(); }, [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, end, duration);
}

Tween Tweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    if (!rect) return {};
    return Vector(rect, [rect] { return rect->sizeDelta(); }, [rect](Vector2 s) { rect->SetSizeDelta(s); }, end, duration);
}

Tween Tweens::ColorTo(SpriteRenderer* r, Color end, float duration) {
    if (!r) return {};
    return ColorTo(r, GetColor(r), SetColor(r), end, duration);
}

Tween Tweens::Fade(SpriteRenderer* r, float alpha, float duration) {
    if (!r) return {};
    return Fade(r, GetColor(r), SetColor(r), alpha, duration);
}

}  // namespace platform
