// Pictures (PNG, JPEG): any bytes load or are refused with the texture unchanged, never beyond 4096 pixels
// a side; a loaded picture written back as PNG loads again to the same pixels.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/render2d/Texture2D.h"

using platform::Texture2D;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    // Two textures for the whole run, so that the world's assets do not grow with every input.
    static Texture2D* picture = Texture2D::Create(2, 2, platform::TextureFormat::ARGB32, false, "Fuzzed");
    static Texture2D* again = Texture2D::Create(2, 2, platform::TextureFormat::ARGB32, false, "Again");
    const int width = picture->width, height = picture->height;
    const auto before = picture->Pixels32();
    if (!picture->LoadImage(data, size)) {
        if (picture->width != width || picture->height != height || picture->Pixels32() != before) std::abort();
        return 0;
    }
    if (picture->width < 1 || picture->height < 1 || picture->width > 4096 || picture->height > 4096) std::abort();
    if (picture->Pixels32().size() != static_cast<size_t>(picture->width) * picture->height) std::abort();
    if (picture->Pixels32().size() > (1u << 18)) return 0;  // large ones: the round trip only slows the search
    if (!again->LoadImage(picture->EncodeToPNG()) || again->Pixels32() != picture->Pixels32() || again->format() != picture->format())
        std::abort();
    return 0;
}
