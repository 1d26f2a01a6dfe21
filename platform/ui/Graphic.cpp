/*
 * Holds the state behind drawn UI elements: their colour and tint fades, draw order, hit
 * rectangle, estimated sizes and the links found in rich text. Changes that affect the look end in
 * the dirty methods, which count rebuilds and, for vertices, notify subscribers. Fades run as a
 * coroutine that moves the tint frame by frame, while the remembered target lets a disabled
 * graphic jump to its end state. Link hit tests rely on regions supplied from outside after the
 * text has been parsed.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <functional>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Regex.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

NH_REGISTER_COMPONENT(Image);
NH_REGISTER_COMPONENT(RawImage);
NH_REGISTER_COMPONENT(Text);
NH_REGISTER_COMPONENT(RichText);



// ---- Graphic ----

void Graphic::SetColor(Color c) {
    if (_color == c) return;
    _color = c;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const { return gameObject() ? Canvas::Of(gameObject()) : nullptr; }
RectTransform* Graphic::rectTransform() const { return CastComponent<RectTransform>(transform()); }

// Walks the canvas tree depth first and numbers its enabled graphics, an object's own before its
// children's. A canvas with one graphic at 0 and two childless children holding one each gives
// those 1 and 2. GraphicRaycaster::KeepDrawn numbers the same way, so the two must change
// together. Each call repeats the walk.
int Graphic::depth() const {
    Canvas* c = canvas();
    if (!c || !isActiveAndEnabled()) return -1;
    int index = 0, found = -1;
    std::function<void(Transform*)> walk = [&](Transform* t) {
        // Once the graphic is found, the remaining branches return at once.
        if (found >= 0 || !t->gameObject()->activeInHierarchy()) return;
        for (const auto& component : t->gameObject()->Components()) {
            auto* g = component->IsAlive() ? CastComponent<Graphic>(component.get()) : nullptr;
            if (!g || !g->enabled()) continue;
            if (g == this) found = index;
            ++index;
        }
        for (Transform* child : t->Children()) {
            // Graphics under a nested canvas are that canvas's (the walk goes only through objects of this one).
            if (Canvas::OwnOf(child->gameObject())) continue;
            walk(child);
        }
    };
    walk(c->transform());
    return found;
}

Color Graphic::ShownColor() const {
    Color c = _color * _tint;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Starting from the present tint keeps the channels that were not asked for. Fading alpha to 0
    // from (1, 0.5, 0.5, 1) aims at (1, 0.5, 0.5, 0).
    Color to = _tint;
    if (useRGB) { to.r = target.r; to.g = target.g; to.b = target.b; }
    if (useAlpha) to.a = target.a;
    // A request for the target already reached is dropped. While a fade runs, the same target
    // restarts it from the present tint with the new duration.
    if (to == _tintTarget && !_fade.Running()) return;
    _tintTarget = to;
    if (_fade.Running()) StopCoroutine(_fade);
    // With no time to spend, or while inactive, the tint takes its target at once instead of
    // through a coroutine.
    if (duration <= 0 || !isActiveAndEnabled()) {
        _tint = to;
        return;
    }
    _fade = StartCoroutine(Fade(_tint, to, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

// Waits a frame before the first step, so the tint is unchanged in the frame the fade starts. With
// a duration of 0.5 and frames of 0.25 it is halfway after one frame and done after two.
Routine Graphic::Fade(Color from, Color to, float duration, bool unscaled) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        _tint = Color::Lerp(from, to, elapsed / duration);
    }
    // Lands exactly on the target even when the last frame overshot the duration.
    _tint = to;
}

void Graphic::OnDisable() {
    // A fade cut short by deactivation lands on its target, as the renderer would show on return.
    _tint = _tintTarget;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}
// Only this notice reaches the registered callbacks; layout and material changes just raise the
// count. SetAllDirty therefore adds three to the count but calls subscribers once.
void Graphic::SetVerticesDirty() {
    ++_dirtyCount;
    _dirty.Raise();
}
void Graphic::SetLayoutDirty() { ++_dirtyCount; }
void Graphic::SetMaterialDirty() { ++_dirtyCount; }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

float Graphic::preferredWidth() const { return rectTransform() ? rectTransform()->rect().width : 0; }
float Graphic::preferredHeight() const { return rectTransform() ? rectTransform()->rect().height : 0; }

void Graphic::Deserialize(SceneReader& r) {
    ReadColor(r, "color", _color);
    r.Read("raycastTarget", _raycastTarget);
    r.Read("material", _material);
}

// ---- Image ----

void Image::SetFillAmount(float v) {
    // Clamping before the comparison means that setting 1.5 on a full image counts as no change
    // and raises no notice.
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == _fillAmount) return;
    _fillAmount = v;
    SetVerticesDirty();
}

void Image::Deserialize(SceneReader& r) {
    Graphic::Deserialize(r);
    ReadSprite(r, "sprite", _sprite);
    // "type" names the component itself, so the image type has a key of its own.
    r.Read("imageType", _type);
    r.Read("fillMethod", _fillMethod);
    float fill;
    if (r.Read("fillAmount", fill)) _fillAmount = std::clamp(fill, 0.0f, 1.0f);
    r.Read("fillOrigin", _fillOrigin);
    r.Read("fillClockwise", _fillClockwise);
    r.Read("preserveAspect", _preserveAspect);
    r.Read("alphaHitTestMinimumThreshold", _alphaHitTestMinimumThreshold);
}

void RawImage::Deserialize(SceneReader& r) {
    Graphic::Deserialize(r);
    r.Read("texture", _texture);
    std::vector<float> uv;
    // A list of any length other than four is ignored and the present rectangle stays.
    if (r.Read("uvRect", uv) && uv.size() == 4) _uvRect = {uv[0], uv[1], uv[2], uv[3]};
}

// ---- text ----

void TextGraphic::SetText(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

// Drops everything from an opening angle bracket to the next closing one, whether or not the tag
// is known. An empty pair of brackets and an opening one that is never closed stay as text.
std::string TextGraphic::parsedText() const {
    if (!_richText) return _text;
    std::string out;
    out.reserve(_text.size());
    for (size_t i = 0; i < _text.size(); ++i) {
        if (_text[i] == '<') {
            size_t close = _text.find('>', i);
            if (close != std::string::npos && close > i + 1) {
                i = close;
                continue;
            }
        }
        out += _text[i];
    }
    return out;
}

// An estimate, not a font measurement: half the font size for each code point of the longest line,
// tags left out. Lines of 2 and 4 characters at size 20 give 4 * 20 * 0.5 = 40.
float TextGraphic::preferredWidth() const {
    std::string shown = parsedText();
    size_t longest = 0, current = 0;
    for (unsigned char c : shown) {
        if (c == '\n') { longest = std::max(longest, current); current = 0; continue; }
        if ((c & 0xC0) != 0x80) ++current;  // count code points
    }
    longest = std::max(longest, current);
    return static_cast<float>(longest) * _fontSize * 0.5f;
}

// Counts line breaks only, without wrapping: two lines at size 20 give 2 * 20 * 1.2 = 48.
float TextGraphic::preferredHeight() const {
    if (_text.empty()) return 0;
    size_t lines = 1 + static_cast<size_t>(std::count(_text.begin(), _text.end(), '\n'));
    return static_cast<float>(lines) * _fontSize * 1.2f;
}

void TextGraphic::Deserialize(SceneReader& r) {
    Graphic::Deserialize(r);
    r.Read("text", _text);
    r.Read("fontSize", _fontSize);
    r.Read("alignment", _alignment);
    r.Read("font", _font);
    r.Read("richText", _richText);
    if (auto* rich = dynamic_cast<RichText*>(this)) {
        std::string t = _text;
        // RichText::SetText returns early on equal text, so the text is emptied first; otherwise
        // the links of the loaded text would not be parsed.
        _text.clear();
        rich->SetText(t);
    }
}

void RichText::SetText(std::string value) {
    if (value == text()) return;
    TextGraphic::SetText(std::move(value));
    ParseLinks();
}

void RichText::ParseLinks() {
    std::vector<TextLinkInfo> links;
    // Compiled once and shared by all texts. The lazy second group stops at the nearest closing
    // tag, so two links in a row give two entries.
    static const Regex re(R"re(<link=["']?([^"'>]*)["']?>(.*?)</link>)re");
    for (const auto& m : re.Matches(text())) {
        TextLinkInfo info;
        info.linkId = m.Groups[1].Value;
        info.linkText = m.Groups[2].Value;
        // Keep a region placed earlier for the same link.
        for (const auto& old : _links)
            if (old.linkId == info.linkId && old.linkText == info.linkText) info.regions = old.regions;
        links.push_back(std::move(info));
    }
    // Replaced only after the loop, which still reads regions from the old list.
    _links = std::move(links);
}

void RichText::SetLinkRegions(int index, std::vector<Rect> regions) {
    if (index < 0 || index >= static_cast<int>(_links.size())) return;
    _links[static_cast<size_t>(index)].regions = std::move(regions);
}

void RichText::ForceMeshUpdate() {
    ++_meshUpdates;
    SetVerticesDirty();
}

// Returns the index of the first link with a region holding the point, edges included, or -1.
// Regions are compared in the text rectangle's local space, and a link without regions is never
// hit.
int TextUtilities::FindIntersectingLink(const RichText* text, Vector2 screenPoint, const Camera* camera) {
    if (!text || !text->rectTransform()) return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(text->rectTransform(), screenPoint, camera, local)) return -1;
    const auto& links = text->links();
    for (size_t i = 0; i < links.size(); ++i)
        for (const Rect& r : links[i].regions)
            if (local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax()) return static_cast<int>(i);
    return -1;
}

}  // namespace platform
