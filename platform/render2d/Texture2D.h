#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Rect.h"
#include "platform/render2d/Vector.h"

namespace platform {

// How a texture keeps its pixels: RGB24 has no transparency (alpha reads 1); RGBA32 and ARGB32 keep it.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
const char* TextureFormatName(TextureFormat format);

// A texture: its size and, when made while running or loaded from a picture, its pixels (rows from the
// bottom up, (0, 0) the bottom left). Changed pixels are drawn once applied (Apply), as a texture's
// upload is. Content describes a size only: {"type": "Texture2D", "width": 256, "height": 256}.
// Destroying it frees its pixels.
class Texture2D : public Asset {
public:
    // The size; change it through LoadImage or Reinitialize only.
    int width = 0;
    int height = 0;
    // The largest side Create and Reinitialize allow.
    static constexpr int kMaxSide = 16384;

    void Read(const AssetReader& reader) override;
    // A texture made while running, owned by the world, with pixels (transparent black; RGB24 black).
    // A side outside 1..kMaxSide is logged and gives a texture of no pixels.
    static Texture2D* Create(int width, int height, std::string name = "Texture");
    static Texture2D* Create(int width, int height, TextureFormat format, bool mipChain, std::string name = "Texture");
    Vector2 texelSize() const { return {width > 0 ? 1.0f / width : 0, height > 0 ? 1.0f / height : 0}; }

    TextureFormat format() const { return _format; }
    bool hasMipChain() const { return _mipChain; }
    // It keeps pixels (a content texture describes a size only).
    bool HasPixels() const;
    // New size and format; the pixels start over (false, logged, for a side outside 1..kMaxSide).
    bool Reinitialize(int width, int height, TextureFormat format);

    // Out-of-range coordinates are clamped to the edge; a texture without pixels reads clear.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Every pixel, row by row from the bottom; SetPixels takes exactly width x height of them (any other
    // count is logged and changes nothing).
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);
    const std::vector<Color32>& Pixels32() const { return _pixels; }

    // Makes the changed pixels the drawn ones.
    void Apply(bool updateMipmaps = true);
    // The pixels as last applied (what a frame draws); empty before the first Apply.
    const std::vector<Color32>& DrawnPixels() const { return _drawn; }

    // Replaces size, format and pixels with a PNG or JPEG picture (ARGB32 when the picture keeps
    // transparency, else RGB24) and applies them. A broken, truncated or oversized picture (above 4096
    // pixels a side) is logged and answers false, and the texture is left as it was.
    bool LoadImage(const std::vector<uint8_t>& data);
    bool LoadImage(const uint8_t* data, size_t size);
    // The pixels as a PNG file (with transparency unless RGB24) or a JPEG (quality 1..100); empty,
    // logged, for a texture without pixels.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // Copies the rectangle `source` (pixels of the active target: the active render texture, else the
    // screen as this frame draws it) to (destX, destY) of this texture. Only the part inside both the
    // target and this texture is copied; the rest of the texture keeps its pixels. Call it at the end of
    // the frame, when everything has moved.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = false);

protected:
    void OnObjectDestroyed() override;

private:
    Color32 Stored(Color32 c) const;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _mipChain = false;
    std::vector<Color32> _pixels;
    std::vector<Color32> _drawn;
};

}  // namespace platform
