/*
 * Keeps a texture's pixels in memory and creates, edits, decodes, encodes and captures them. Edits
 * go to `_pixels`, and Apply copies that to `_drawn`, so the setters and ReadPixels need an Apply
 * afterwards, while LoadImage does it itself. A texture read from content gets its size but no
 * pixels. The pixel methods therefore check HasPixels, directly or through CountFits, before they
 * index the buffer.
 */
#include "platform/render2d/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AssetReader.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/render2d/ImageCodec.h"
#include "platform/render2d/RuntimeAssets.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_ASSET(Texture2D);

const char* TextureFormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return "RGB24";
        case TextureFormat::RGBA32: return "RGBA32";
        case TextureFormat::ARGB32: return "ARGB32";
    }
    // Reached when the value is none of the named formats, for instance after a cast from a
    // number.
    return "?";
}

namespace {
bool SideFits(int side) { return side >= 1 && side <= Texture2D::kMaxSide; }
}  // namespace

void Texture2D::Read(const AssetReader& r) {
    r.Read("width", width);
    r.Read("height", height);
}

Texture2D* Texture2D::Create(int w, int h, std::string name) { return Create(w, h, TextureFormat::RGBA32, false, std::move(name)); }

Texture2D* Texture2D::Create(int w, int h, TextureFormat format, bool mipChain, std::string name) {
    auto t = std::make_unique<Texture2D>();
    t->SetName(std::move(name));
    t->_mipChain = mipChain;
    // A refused size still gives a texture, not null: it has the format asked for but no pixels,
    // so callers can test HasPixels.
    if (!t->Reinitialize(w, h, format)) t->_format = format;
    return RuntimeAssets::Keep(std::move(t));
}

bool Texture2D::Reinitialize(int w, int h, TextureFormat format) {
    // Checked before the first write, so a refused size leaves the texture as it was.
    if (!SideFits(w) || !SideFits(h)) {
        Log::Error("[Texture2D] A texture of " + std::to_string(w) + " x " + std::to_string(h) +
                   " pixels cannot be made: each side must be 1 to " + std::to_string(kMaxSide) + ".");
        return false;
    }
    width = w;
    height = h;
    _format = format;
    // Starts as opaque black without an alpha channel and as transparent black with one. The cast
    // comes before the multiplication so that the product is worked out in size_t and not in int.
    _pixels.assign(static_cast<size_t>(w) * h, format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0));
    // The old picture may have another size, so it is dropped; Apply fills it again.
    _drawn.clear();
    return true;
}

// The count must match the size exactly. This is what keeps y * width + x inside the buffer for
// any x and y within the sides.
bool Texture2D::HasPixels() const { return width > 0 && height > 0 && _pixels.size() == static_cast<size_t>(width) * height; }

// RGB24 has no alpha, so a colour written to it is made opaque: (10, 20, 30, 0) is kept as (10,
// 20, 30, 255). The setters and ReadPixels store through here.
Color32 Texture2D::Stored(Color32 c) const {
    if (_format == TextureFormat::RGB24) c.a = 255;
    return c;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!HasPixels()) return Color::clear();
    // Reading outside gives the nearest edge pixel: on a 4 x 4 texture (5, -1) reads (3, 0).
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return _pixels[static_cast<size_t>(y) * width + x].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Unlike reading, writing outside is ignored; clamping here would smear stray pixels along the
    // edges.
    if (!HasPixels() || x < 0 || y < 0 || x >= width || y >= height) return;
    _pixels[static_cast<size_t>(y) * width + x] = Stored(Color32::From(color));
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    if (!HasPixels()) return out;
    out.reserve(_pixels.size());
    for (Color32 c : _pixels) out.push_back(c.ToColor());
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const { return HasPixels() ? _pixels : std::vector<Color32>{}; }

namespace {
// Shared check of the bulk setters: the list must hold exactly one colour per pixel, or nothing is
// written.
bool CountFits(const Texture2D& t, size_t count) {
    if (t.HasPixels() && count == t.Pixels32().size()) return true;
    Log::Error("[Texture2D] " + std::to_string(count) + " pixels were given to \"" + t.Name() + "\", which has " +
               std::to_string(t.width) + " x " + std::to_string(t.height) + "; nothing was changed.");
    return false;
}
}  // namespace

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (!CountFits(*this, colors.size())) return;
    for (size_t i = 0; i < colors.size(); ++i) _pixels[i] = Stored(Color32::From(colors[i]));
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!CountFits(*this, colors.size())) return;
    for (size_t i = 0; i < colors.size(); ++i) _pixels[i] = Stored(colors[i]);
}

void Texture2D::Apply(bool) {
    // A full copy, so later edits stay out of `_drawn` until the next call. The flag has no
    // effect.
    if (HasPixels()) _drawn = _pixels;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data) { return LoadImage(data.data(), data.size()); }

bool Texture2D::LoadImage(const uint8_t* data, size_t size) {
    std::string error;
    // Decoding goes to a separate image first, which is why a failure can leave the texture
    // untouched.
    auto image = ImageCodec::Decode(data, size, error);
    if (!image) {
        Log::Error("[Texture2D] The picture of " + std::to_string(size) + " bytes cannot be loaded into \"" + Name() + "\": " +
                   error + "; the texture is unchanged.");
        return false;
    }
    width = image->width;
    height = image->height;
    // Size and format follow the picture and replace what the texture had before.
    _format = image->hasAlpha ? TextureFormat::ARGB32 : TextureFormat::RGB24;
    _pixels = std::move(image->pixels);
    Apply();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::string error;
    std::vector<uint8_t> out;
    if (HasPixels()) out = ImageCodec::EncodePng(width, height, _pixels.data(), _format != TextureFormat::RGB24, error);
    else error = "it has no pixels";
    // An empty result stands for failure, whether there were no pixels or the encoder gave a
    // reason.
    if (out.empty()) Log::Error("[Texture2D] \"" + Name() + "\" cannot be written as PNG: " + error + ".");
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::string error;
    std::vector<uint8_t> out;
    if (HasPixels()) out = ImageCodec::EncodeJpeg(width, height, _pixels.data(), quality, error);
    else error = "it has no pixels";
    if (out.empty()) Log::Error("[Texture2D] \"" + Name() + "\" cannot be written as JPEG: " + error + ".");
    return out;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool) {
    if (!HasPixels()) {
        Log::Error("[Texture2D] \"" + Name() + "\" has no pixels to read into.");
        return;
    }
    RenderTexture* target = RenderTexture::active();
    // Without an active render texture the pixels come from the screen.
    const PixelBuffer& from = target ? target->Pixels() : FrameBuffer::Screen();
    // Whole pixels of the rectangle, then the part inside the target and, once moved, inside this texture.
    const long sx0 = std::lround(source.x), sy0 = std::lround(source.y);
    long sx1 = sx0 + std::lround(source.width), sy1 = sy0 + std::lround(source.height);
    long dx = destX - sx0, dy = destY - sy0;  // source pixel + d = destination pixel
    // Starts late enough that neither side is negative: with sx0 = 0 and destX = -3, dx is -3 and
    // x0 is 3, so the first three columns are skipped.
    long x0 = std::max({sx0, 0L, -dx}), y0 = std::max({sy0, 0L, -dy});
    // Ends at whichever comes first, the rectangle, the source or this texture: with a width of 8
    // and dx = 2, x stops before 6 and the last column written is 7.
    long x1 = std::min({sx1, static_cast<long>(from.width), static_cast<long>(width) - dx});
    long y1 = std::min({sy1, static_cast<long>(from.height), static_cast<long>(height) - dy});
    if (from.pixels.empty()) return;
    // Without any overlap the end is not past the start, and nothing is copied.
    for (long y = y0; y < y1; ++y)
        for (long x = x0; x < x1; ++x) _pixels[static_cast<size_t>(y + dy) * width + (x + dx)] = Stored(*from.At(static_cast<int>(x), static_cast<int>(y)));
}

// Width and height stay, but with the buffers empty HasPixels is false and the pixel methods treat
// the texture as having none.
void Texture2D::OnObjectDestroyed() {
    _pixels = {};
    _drawn = {};
}

}  // namespace platform
