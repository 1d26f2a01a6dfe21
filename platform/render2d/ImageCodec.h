#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render2d/Color.h"

namespace platform {

// PNG and JPEG files in and out (libpng, libjpeg). Pixels are rows from the bottom up, as textures keep
// them. Pictures are outside input: the size in the header is checked before anything is allocated,
// and no decoder error escapes (each answers none with a sentence in `error`).
class ImageCodec {
public:
    // The largest width or height a picture may have.
    static constexpr int kMaxSide = 4096;

    struct Image {
        int width = 0;
        int height = 0;
        bool hasAlpha = false;  // the file keeps transparency (PNG with an alpha channel or a transparent colour)
        std::vector<Color32> pixels;
    };

    // A PNG or a JPEG, told by its signature.
    static std::optional<Image> Decode(const uint8_t* data, size_t size, std::string& error);
    static bool IsPng(const uint8_t* data, size_t size);
    static bool IsJpeg(const uint8_t* data, size_t size);

    // Empty, with `error`, when the pixels cannot be written.
    static std::vector<uint8_t> EncodePng(int width, int height, const Color32* pixels, bool withAlpha, std::string& error);
    // quality 1..100 (clamped); the alpha channel is dropped.
    static std::vector<uint8_t> EncodeJpeg(int width, int height, const Color32* pixels, int quality, std::string& error);
};

}  // namespace platform
