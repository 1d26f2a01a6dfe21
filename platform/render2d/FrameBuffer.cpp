/*
 * Draws sprites in software into pixel buffers, for the screen or a render texture. Compose clears
 * the buffer, then for each matching camera by depth fills its area, sorts the renderers its mask
 * admits and hands each to DrawRenderer, which projects the bounds and calls DrawSprite. Screen()
 * caches its picture per frame and, through gNoting, also records the rectangles drawn. The
 * buffer, that record, the counter and gNoting are plain shared state without locking, so all of
 * this belongs on one thread.
 */
#include "platform/render2d/FrameBuffer.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/render2d/Renderer.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/render2d/Texture2D.h"

namespace platform {

namespace {
PixelBuffer& ScreenBuffer() {
    static PixelBuffer screen;
    return screen;
}
// Counts every Compose call, for textures as well as the screen and even when the size is empty.
int64_t gCompositions = 0;
std::vector<FrameBuffer::DrawnRect>& ScreenDrawn() {
    static std::vector<FrameBuffer::DrawnRect> drawn;
    return drawn;
}
// Where Compose notes the renderers it drew (the screen's composition only).
std::vector<FrameBuffer::DrawnRect>* gNoting = nullptr;

// Source over destination, in 8-bit channels.
inline void Blend(Color32& dst, Color32 src) {
    // Opaque and fully transparent sources are the common cases and skip the arithmetic; the
    // results equal those of the formula below.
    if (src.a == 255) {
        dst = src;
        return;
    }
    if (src.a == 0) return;
    const unsigned a = src.a, ia = 255 - a;
    // Adding 127 rounds to nearest in integers: 200 over 100 at alpha 128 is (25600 + 12700 + 127)
    // / 255 = 150.
    dst.r = static_cast<uint8_t>((src.r * a + dst.r * ia + 127) / 255);
    dst.g = static_cast<uint8_t>((src.g * a + dst.g * ia + 127) / 255);
    dst.b = static_cast<uint8_t>((src.b * a + dst.b * ia + 127) / 255);
    // An opaque destination stays opaque: alpha 128 over 255 gives 128 + 127 = 255. The sum cannot
    // pass 255, so the cast loses nothing.
    dst.a = static_cast<uint8_t>(a + (dst.a * ia + 127) / 255);
}
inline Color32 Tint(Color32 texel, Color32 tint) {
    // A tint channel of 255 leaves the texel as it is, and 0 clears it.
    return {static_cast<uint8_t>((texel.r * tint.r + 127) / 255), static_cast<uint8_t>((texel.g * tint.g + 127) / 255),
            static_cast<uint8_t>((texel.b * tint.b + 127) / 255), static_cast<uint8_t>((texel.a * tint.a + 127) / 255)};
}

// The first and one-past-last pixel whose centre lies in [from, to), kept inside [lo, hi).
std::pair<int, int> Span(float from, float to, int lo, int hi) {
    // Pixel i has its centre at i + 0.5, so 2.5 to 5.5 covers pixels 2, 3 and 4. With the end
    // excluded, rectangles that share an edge never draw the same pixel twice, which would show
    // with translucent sprites.
    int first = static_cast<int>(std::ceil(from - 0.5f)), last = static_cast<int>(std::ceil(to - 0.5f));
    // May return first >= last when nothing is covered; callers test for that before using the
    // range.
    return {std::max(first, lo), std::min(last, hi)};
}

// One renderer with its sort keys, gathered before sorting so that comparisons need no lookups.
// The distance depends on the camera, so the entries are rebuilt for each one.
struct Drawn {
    SpriteRenderer* renderer;
    SortingInfo group;  // the sorting group's (or the renderer's own) sorting
    int layerValue;     // the renderer's own, inside its group
    int order;
    float distance;
    size_t index;
};

// Projects two opposite corners of the world bounds, so what is drawn is always an upright
// rectangle: a rotated sprite fills its bounding box. The four limits are the camera's area in
// pixels, right and top excluded.
void DrawRenderer(PixelBuffer& out, const Camera& camera, const SpriteRenderer& r, int left, int bottom, int right, int top) {
    const Bounds b = r.bounds();
    const Vector3 p0 = camera.WorldToScreenPoint(b.min()), p1 = camera.WorldToScreenPoint(b.max());
    // DrawSprite notes nothing when the sprite is clipped away. Comparing sizes keeps this centre
    // from overwriting the entry of the renderer before it.
    const size_t noted = gNoting ? gNoting->size() : 0;
    // A turned camera can swap the projected corners, hence the min and max.
    FrameBuffer::DrawSprite(out, std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y), r.sprite(), r.color(),
                            r.flipX(), r.flipY(), FrameBuffer::RectInt{left, bottom, right - left, top - bottom}, r.gameObject()->Name(), gNoting);
    if (gNoting && gNoting->size() > noted) gNoting->back().world = b.center;
}
}  // namespace

Color32 FrameBuffer::SpriteColour(const Sprite* sprite) {
    // A sprite made while running (no content path, no atlas) has no name of the content's: it draws white.
    if (!sprite || sprite->Name().empty() || (sprite->ResourcePath().empty() && !sprite->atlas())) return Color32(255, 255, 255, 255);
    // FNV-1a over the name, spread over the hue circle; saturated and bright enough to tell apart.
    uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps by definition, so a name gets the same colour on every run and
    // platform.
    for (unsigned char c : sprite->Name()) hash = (hash ^ c) * 16777619u;
    // Ranges over [0, 6), one unit per sector of the hue circle, so the switch's default is sector
    // 5.
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    // Saturation runs from 0.45 to 0.74 and value from 0.72 to 0.97, drawn from higher hash bits
    // so that names of equal hue can still differ.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    const float value = 0.72f + static_cast<float>((hash >> 17) % 26u) / 100.0f;
    // At hue 1.5, x is half the chroma: green is full and red halfway. Adding m then lifts all
    // channels to reach the wanted value.
    const float chroma = value * saturation, x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = value - chroma;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return Color32::From(Color(r + m, g + m, b + m, 1));
}

void FrameBuffer::DrawSprite(PixelBuffer& out, float x0, float y0, float x1, float y1, const Sprite* sprite, Color tintColour, bool flipX,
                             bool flipY, RectInt clip, const std::string& name, std::vector<DrawnRect>* noted) {
    // Written as a negation so that NaN coordinates are rejected along with empty or reversed
    // rectangles.
    if (!(x1 > x0) || !(y1 > y0)) return;
    // The clip is cut to the buffer first, so the loops below index pixels without further checks.
    const auto [ax, bx] = Span(x0, x1, std::max(clip.x, 0), std::min(clip.x + clip.width, out.width));
    const auto [ay, by] = Span(y0, y1, std::max(clip.y, 0), std::min(clip.y + clip.height, out.height));
    if (ax >= bx || ay >= by) return;
    if (noted) noted->push_back({name, RectInt{ax, ay, bx - ax, by - ay}, sprite ? sprite->Name() : std::string(), Vector3::zero()});
    const Color32 tint = Color32::From(tintColour);
    const Texture2D* texture = sprite ? sprite->texture() : nullptr;
    // The pixel count must match the texture's size, because the texel index below relies on it.
    // Otherwise the sprite is drawn as a flat rectangle in its name's colour.
    const bool textured = texture && texture->DrawnPixels().size() == static_cast<size_t>(texture->width) * texture->height &&
                          !texture->DrawnPixels().empty();
    if (!textured) {
        const Color32 fill = Tint(SpriteColour(sprite), tint);
        for (int y = ay; y < by; ++y) {
            Color32* row = &out.pixels[static_cast<size_t>(y) * out.width];
            for (int x = ax; x < bx; ++x) Blend(row[x], fill);
        }
        return;
    }
    // Nearest texel of the sprite's rectangle, mirrored by the flips.
    const Rect rect = sprite->rect();
    const std::vector<Color32>& texels = texture->DrawnPixels();
    const int tw = texture->width, th = texture->height;
    // Texels per screen pixel, from the unclipped size, so a partly hidden sprite keeps its scale.
    const float sx = rect.width / (x1 - x0), sy = rect.height / (y1 - y0);
    // The source column is the same for every row, so it is worked out once per x.
    std::vector<int> columns(static_cast<size_t>(bx - ax));
    for (int x = ax; x < bx; ++x) {
        // Samples at the pixel's centre. Four texels over eight pixels give a step of 0.5: the
        // first pixel reads u = 0.25, texel 0, or 3.75, texel 3, when flipped.
        float u = (x + 0.5f - x0) * sx;
        if (flipX) u = rect.width - u;
        // Keeps rounding at the edges, or a rectangle reaching outside the texture, from indexing
        // past it.
        columns[x - ax] = std::clamp(static_cast<int>(std::floor(rect.x + u)), 0, tw - 1);
    }
    const bool white = tint == Color32(255, 255, 255, 255);
    for (int y = ay; y < by; ++y) {
        float v = (y + 0.5f - y0) * sy;
        if (flipY) v = rect.height - v;
        const int ty = std::clamp(static_cast<int>(std::floor(rect.y + v)), 0, th - 1);
        const Color32* texRow = &texels[static_cast<size_t>(ty) * tw];
        // Row 0 is the bottom one, as in the camera's screen coordinates.
        Color32* row = &out.pixels[static_cast<size_t>(y) * out.width];
        for (int x = ax; x < bx; ++x) Blend(row[x], white ? texRow[columns[x - ax]] : Tint(texRow[columns[x - ax]], tint));
    }
}

const PixelBuffer& FrameBuffer::Screen() {
    PixelBuffer& screen = ScreenBuffer();
    const int64_t frame = Time::frameCount();
    // Repeated reads in one frame share a composition, so a change made after the first read shows
    // only in the next frame, unless the size changes. The returned reference is to the shared
    // buffer, which the next composition overwrites.
    if (screen.composedFrame != frame || screen.width != platform::Screen::width() || screen.height != platform::Screen::height()) {
        ScreenDrawn().clear();
        gNoting = &ScreenDrawn();
        Compose(screen, platform::Screen::width(), platform::Screen::height(), nullptr);
        // Cleared again so that composing a render texture does not add to the screen's record.
        gNoting = nullptr;
        screen.composedFrame = frame;
    }
    return screen;
}

void FrameBuffer::Compose(PixelBuffer& out, int width, int height, const RenderTexture* target) {
    ++gCompositions;
    out.width = std::max(width, 0);
    out.height = std::max(height, 0);
    // Starts opaque black, which remains wherever no camera draws.
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, Color32(0, 0, 0, 255));
    if (out.pixels.empty()) return;

    const Engine& engine = Engine::Get();
    std::vector<Camera*> cameras;
    // A null target selects the cameras without a texture, those that draw to the screen.
    for (Camera* c : engine.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->targetTexture() == target) cameras.push_back(c);
    if (cameras.empty()) return;
    // Cameras of greater depth paint over lesser ones; the stable sort keeps equal depths in the
    // order they were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    std::vector<SpriteRenderer*> renderers;
    for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>())
        if (r->isVisible() && r->sprite()) renderers.push_back(r);

    for (const Camera* camera : cameras) {
        const Rect area = camera->pixelRect();
        const auto [left, right] = Span(area.x, area.x + area.width, 0, out.width);
        const auto [bottom, top] = Span(area.y, area.y + area.height, 0, out.height);
        if (left >= right || bottom >= top) continue;
        const Color32 background = Color32::From(camera->backgroundColor);
        // Replaces the pixels instead of blending, so even a translucent background hides an
        // earlier camera's picture in this area.
        for (int y = bottom; y < top; ++y) std::fill_n(&out.pixels[static_cast<size_t>(y) * out.width + left], right - left, background);

        const Vector3 forward = camera->transform()->forward(), eye = camera->transform()->position();
        std::vector<Drawn> drawn;
        drawn.reserve(renderers.size());
        for (size_t i = 0; i < renderers.size(); ++i) {
            SpriteRenderer* r = renderers[i];
            const int layer = r->gameObject()->layer();
            // The range test comes first because shifting by a negative or too large count is
            // undefined; a layer outside 0 to 31 is drawn whatever the mask.
            if (layer >= 0 && layer < 32 && !(camera->cullingMask & (1 << layer))) continue;
            drawn.push_back({r, Renderer::SortingFor(r->gameObject()), SortingLayer::GetLayerValueFromID(r->sortingLayerID()),
                             r->sortingOrder(), Vector3::Dot(r->bounds().center - eye, forward), i});
        }
        std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
            // The distances are swapped between the two sides, so farther sprites sort first and
            // nearer ones cover them. The index comes last and is unique, which makes the order of
            // full ties repeatable although std::sort is not stable.
            return std::tie(a.group.layerValue, a.group.order, a.layerValue, a.order, b.distance, a.index) <
                   std::tie(b.group.layerValue, b.group.order, b.layerValue, b.order, a.distance, b.index);
        });
        for (const Drawn& d : drawn) DrawRenderer(out, *camera, *d.renderer, left, bottom, right, top);
    }
}

int64_t FrameBuffer::Compositions() { return gCompositions; }
const std::vector<FrameBuffer::DrawnRect>& FrameBuffer::ScreenRectangles() { return ScreenDrawn(); }

// Returns the shared drawing state to its start, including the active render texture, so that one
// run does not see another's picture or counts.
void FrameBuffer::Reset() {
    ScreenBuffer() = {};
    ScreenDrawn().clear();
    gCompositions = 0;
    RenderTexture::SetActive(nullptr);
}

}  // namespace platform
